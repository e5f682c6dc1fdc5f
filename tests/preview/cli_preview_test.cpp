// ruvodim-cli preview and run --svg, called as main calls them: the pictures they write.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/cli/commands.h"
#include "exchange/jg_data.h"
#include "preview/svg_look.h"
#include "preview/svg_preview.h"
#include "support/cli_capture.h"
#include "support/test_files.h"
#include "util/utf.h"

namespace {

// The tests only read from this folder: where a command works on JWC_TEMP.TXT, the data file is
// copied into the scratch folder first, because a run may write its answer over it.
const std::filesystem::path kDataDir = std::filesystem::path(RUVODIM_TEST_DATA_DIR) / "dimension";

// GoogleTest builds a new fixture for each test, so no test relies on a picture or answer that
// another one wrote. Commands take UTF-16 arguments, which is why In gives a full path as a
// u16string, while the checks read the same files back through dir_.
class CliPicture : public testing::Test {
 protected:
  std::u16string In(const char* name) const { return (dir_ / name).u16string(); }

  const ScratchFolder dir_{"ruvodim_cli_picture_test"};
};

TEST_F(CliPicture, PreviewDrawsTheExchangeFileAndTheAnswer) {
  const std::filesystem::path exchange = kDataDir / "three_points.txt";
  const std::filesystem::path answer = kDataDir / "answers" / "points_markers_circle_and_triangle.txt";
  // The command gets the two paths, and the test then loads the same files itself and draws them
  // with PreviewSvg. Comparing bytes shows that the command adds nothing of its own to the
  // picture.
  const CliResult result =
      RunCli(RunPreviewCommand, {exchange.u16string(), u"--answer", answer.u16string(), u"--svg", In("p.svg")});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.err, "");
  TJGdata selection, answer_data;
  selection.OpenTempFile(exchange.u16string());
  answer_data.OpenTempFile(answer.u16string());
  EXPECT_EQ(ReadBytes(dir_ / "p.svg"), PreviewSvg(selection, answer_data));
  // Equal bytes would also come from two pictures that both lack the markers, so their number is
  // checked separately.
  EXPECT_EQ(CountIn(FindById(ReadSvg(ReadBytes(dir_ / "p.svg")), "answer"), "markers", "path"), 4);
}

TEST_F(CliPicture, RunDrawsTheAnswerItSavedAsPreviewDoesFromTheFile) {
  std::filesystem::copy_file(kDataDir / "three_points.txt", dir_ / "JWC_TEMP.TXT");
  // With --out the answer goes to a file of its own and JWC_TEMP.TXT keeps the selection, which
  // the preview below still has to read. Without --out the run would change that file and the two
  // pictures could not be compared.
  const CliResult run = RunCli(RunRunCommand, {u"--dir", dir_.path().u16string(), u"--set", u"CheckBox7=1", u"--out",
                                               In("answer.txt"), u"--svg", In("run.svg")});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err, "");
  const CliResult preview = RunCli(RunPreviewCommand, {In("JWC_TEMP.TXT"), u"--answer", In("answer.txt"), u"--svg",
                                                       In("preview.svg")});
  EXPECT_EQ(preview.exit_code, 0);
  EXPECT_EQ(ReadBytes(dir_ / "run.svg"), ReadBytes(dir_ / "preview.svg"));
  const XmlElement svg = ReadSvg(ReadBytes(dir_ / "run.svg"));
  EXPECT_EQ(CountIn(FindById(svg, "answer"), "texts", "text"), 2);
}

// The height line runs in the direction the run measured in: across a column of points with
// the height point beside it, for run --svg and for preview given the same values; preview
// without them takes the dialog's default, the axis angle.
TEST_F(CliPicture, TheHeightLineFollowsTheDirectionOfTheRun) {
  std::filesystem::copy_file(kDataDir / "column_height_point_beside.txt", dir_ / "JWC_TEMP.TXT");
  // ComboBox6=2 must be given to both commands: the exchange file and the answer do not tell
  // preview the direction, and without the value its line would be horizontal, as axis.svg shows
  // below.
  const CliResult run = RunCli(RunRunCommand, {u"--dir", dir_.path().u16string(), u"--set", u"CheckBox7=1", u"--set",
                                               u"ComboBox6=2", u"--out", In("answer.txt"), u"--svg", In("run.svg")});
  EXPECT_EQ(run.exit_code, 0);
  const CliResult preview =
      RunCli(RunPreviewCommand, {In("JWC_TEMP.TXT"), u"--answer", In("answer.txt"), u"--svg", In("preview.svg"),
                                 u"--set", u"CheckBox7=1", u"--set", u"ComboBox6=2"});
  EXPECT_EQ(preview.exit_code, 0);
  EXPECT_EQ(ReadBytes(dir_ / "run.svg"), ReadBytes(dir_ / "preview.svg"));
  const XmlElement run_svg = ReadSvg(ReadBytes(dir_ / "run.svg"));
  const XmlElement* vertical = FindById(run_svg, "height-line");
  ASSERT_NE(vertical, nullptr);
  EXPECT_EQ(AttributeOf(*vertical, "x1"), AttributeOf(*vertical, "x2"));
  // Equal x values alone would also fit a line of no length, so the y values must differ.
  EXPECT_NE(AttributeOf(*vertical, "y1"), AttributeOf(*vertical, "y2"));

  EXPECT_EQ(RunCli(RunPreviewCommand, {In("JWC_TEMP.TXT"), u"--svg", In("axis.svg")}).exit_code, 0);
  const XmlElement axis_svg = ReadSvg(ReadBytes(dir_ / "axis.svg"));
  const XmlElement* horizontal = FindById(axis_svg, "height-line");
  ASSERT_NE(horizontal, nullptr);
  EXPECT_EQ(AttributeOf(*horizontal, "y1"), AttributeOf(*horizontal, "y2"));

  // A refused value ends with exit code 1, and the message repeats the pair as it was typed before
  // the usage text.
  const CliResult bad = RunCli(RunPreviewCommand, {In("JWC_TEMP.TXT"), u"--svg", In("bad.svg"), u"--set", u"ComboBox7=1"});
  EXPECT_EQ(bad.exit_code, 1);
  EXPECT_EQ(bad.err, "ruvodim-cli preview: no such control or value: ComboBox7=1\n" + std::string(kPreviewHelp.usage));
}

TEST_F(CliPicture, RunWithTooFewPointsDrawsTheSelectionAlone) {
  std::filesystem::copy_file(kDataDir / "single_point.txt", dir_ / "JWC_TEMP.TXT");
  const CliResult run =
      RunCli(RunRunCommand, {u"--dir", dir_.path().u16string(), u"--set", u"CheckBox7=1", u"--svg", In("run.svg")});
  // Too few points gives an exit code of its own, yet the picture is still written and can be read
  // below.
  EXPECT_EQ(run.exit_code, kExitTooFewPoints);
  const XmlElement svg = ReadSvg(ReadBytes(dir_ / "run.svg"));
  EXPECT_EQ(CountIn(FindById(svg, "selection"), "points", "circle"), 2);
  // The answer group is present even when there is no answer; it just has no children.
  EXPECT_TRUE(FindById(svg, "answer")->children.empty());
}

TEST_F(CliPicture, APictureThatCannotBeWrittenIsReported) {
  const std::u16string nowhere = In("no-such-folder/p.svg");
  // Both commands must give this same text, so it starts with the program's name alone, unlike the
  // message for a bad value, which also names the subcommand.
  const std::string expected = "ruvodim-cli: cannot write the picture " + Utf16ToUtf8(nowhere) +
                               " (the folder does not exist; nothing was written)\n";
  const CliResult preview = RunCli(RunPreviewCommand, {(kDataDir / "three_points.txt").u16string(), u"--svg", nowhere});
  EXPECT_EQ(preview.exit_code, kExitPictureNotWritten);
  EXPECT_EQ(preview.err, expected);

  std::filesystem::copy_file(kDataDir / "three_points.txt", dir_ / "JWC_TEMP.TXT");
  // No --out here, so the answer goes into JWC_TEMP.TXT itself. The failed picture sets the exit
  // code but does not undo that save, which the last check sees as a file that differs from its
  // source.
  const CliResult run = RunCli(RunRunCommand, {u"--dir", dir_.path().u16string(), u"--set", u"CheckBox7=1", u"--svg", nowhere});
  EXPECT_EQ(run.exit_code, kExitPictureNotWritten);
  EXPECT_EQ(run.err, expected);
  EXPECT_NE(ReadBytes(dir_ / "JWC_TEMP.TXT"), ReadBytes(kDataDir / "three_points.txt"));  // the answer is saved
}

}  // namespace
