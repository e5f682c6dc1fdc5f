// ruvodim-cli run, called as main calls it: exit codes, messages and what it writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "app/cli/commands.h"
#include "app/settings_file.h"
#include "dimension/dimension_run.h"
#include "platform/file_fault.h"
#include "platform/files.h"
#include "util/utf.h"
#include "support/cli_capture.h"
#include "support/other_process.h"
#include "support/paused_clock.h"
#include "support/test_files.h"

namespace {

const std::filesystem::path kDataDir = std::filesystem::path(RUVODIM_TEST_DATA_DIR) / "dimension";

// A scratch folder holding a copy of one exchange file.
class CliRun : public testing::Test {
 protected:
  void Host(const char* fixture) {
    std::filesystem::copy_file(kDataDir / fixture, exchange());
    host_bytes_ = ReadBytes(exchange());
  }
  std::filesystem::path exchange() const { return dir_ / "JWC_TEMP.TXT"; }
  std::u16string dir() const { return dir_.path().u16string(); }

  const ScratchFolder dir_{"ruvodim_cli_run_test"};
  std::string host_bytes_;
};

TEST_F(CliRun, WritesTheAnswerIntoTheExchangeFile) {
  Host("three_points.txt");
  const CliResult result = RunCli(RunRunCommand, {u"--dir", dir(), u"--set", u"CheckBox7=1", u"--set", u"ComboBox3=1"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(ReadBytes(exchange()), ReadBytes(kDataDir / "answers" / "points_text_type1.txt"));
}

TEST_F(CliRun, OutPutsTheAnswerElsewhereAndIndicatedTakesIndicatedPoints) {
  Host("indicated_points.txt");
  const std::filesystem::path out = dir_ / "answer.txt";
  const CliResult result = RunCli(RunRunCommand, {u"--indicated", u"--out", out.u16string(), u"--dir", dir()});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(ReadBytes(out), ReadBytes(kDataDir / "answers" / "indicated_points_axis90.txt"));
  EXPECT_EQ(ReadBytes(exchange()), host_bytes_);
}

TEST_F(CliRun, FailedValidationWritesNothingAndExitsTwo) {
  Host("three_points.txt");
  const CliResult result = RunCli(RunRunCommand, {u"--dir", dir(), u"--set", u"CheckBox7=1", u"--set", u"Edit8=180"});
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_EQ(result.err, "矢印の角度を入力して下さい\n0より大きく180未満の数値を半角で入力して下さい（°）\n");
  EXPECT_EQ(ReadBytes(exchange()), host_bytes_);
  // A list index beyond the list's items is no selection.
  const CliResult no_text_type = RunCli(RunRunCommand, {u"--dir", dir(), u"--set", u"ComboBox3=11"});
  EXPECT_EQ(no_text_type.exit_code, 2);
  EXPECT_EQ(no_text_type.err, "寸法値の文字種類を指定して下さい\n");
  EXPECT_EQ(ReadBytes(exchange()), host_bytes_);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), std::filesystem::directory_iterator()), 1);
}

// An answer that could not be saved is no success: exit 5, and stderr says why and what is
// left of the file: the host's own file as it was (which the host reports as a run not
// done), "hq" when the host's bytes could not be written back, or less.
TEST_F(CliRun, AnAnswerThatCannotBeSavedExitsFiveAndSaysWhatIsLeft) {
  const std::string answer_path = Utf16ToUtf8(PathInFolder(dir(), u"JWC_TEMP.TXT"));
  using enum FileStep;
  const struct {
    FileStep faults;
    FileStep held;  // held for good by another program
    const char* said;
    const char* bytes;  // nullptr: no file; "host": the host's file
  } cases[] = {
      {kCreate | kOpenInPlace, kNone, "the folder is not writable; it is left as it was", "host"},
      {kCreate | kWriteInPlace, kNone, "it could not be written; it is left as it was", "host"},
      {kNone, kReplace | kOpenInPlace, "the file is in use by another program; it is left as it was", "host"},
      {kCreate | kWriteInPlace | kRestore, kNone,
       "it could not be written; it holds only the line hq, which the host takes for nothing done", "hq\r\n"},
      {kCreate | kWriteInPlace | kRestore | kWriteFallback, kNone, "it could not be written; no file is left there",
       nullptr},
      {kCreate | kWriteInPlace | kRestore | kWriteFallback | kRemove, kNone,
       "it could not be written; it could not be removed and was left empty", ""},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(exchange());
    Host("three_points.txt");
    CliResult result{};
    {
      ScopedPausedClock time;
      ScopedFileFault fault(c.faults);
      ScopedFileHold hold(c.held, kHeldForGood);
      result = RunCli(RunRunCommand, {u"--dir", dir(), u"--set", u"CheckBox7=1"});
    }
    EXPECT_EQ(result.exit_code, 5) << c.said;
    EXPECT_EQ(result.err, "ruvodim-cli run: cannot save the answer to " + answer_path + " (" + c.said + ")\n");
    if (c.bytes == nullptr) {
      EXPECT_FALSE(std::filesystem::exists(exchange())) << c.said;
    } else {
      EXPECT_EQ(ReadBytes(exchange()), std::string(c.bytes) == "host" ? host_bytes_ : c.bytes) << c.said;
    }
  }
  // --out in a folder that does not exist: nothing is written, the host's file stays.
  std::filesystem::remove(exchange());
  Host("three_points.txt");
  const std::filesystem::path nowhere = dir_ / "no-such-folder" / "answer.txt";
  const CliResult result = RunCli(RunRunCommand, {u"--dir", dir(), u"--set", u"CheckBox7=1", u"--out", nowhere.u16string()});
  EXPECT_EQ(result.exit_code, 5);
  EXPECT_EQ(result.err, "ruvodim-cli run: cannot save the answer to " + Utf16ToUtf8(nowhere.u16string()) +
                            " (the folder does not exist; nothing was written)\n");
  EXPECT_EQ(ReadBytes(exchange()), host_bytes_);
  // --out that has another name too (a hard link): refused, both names as they were.
  const std::filesystem::path linked = dir_ / "linked.txt";
  std::ofstream(linked, std::ios::binary) << "an older answer";
  std::filesystem::create_hard_link(linked, dir_ / "other_name.txt");
  const CliResult hard_linked =
      RunCli(RunRunCommand, {u"--dir", dir(), u"--set", u"CheckBox7=1", u"--out", linked.u16string()});
  EXPECT_EQ(hard_linked.exit_code, 5);
  EXPECT_EQ(hard_linked.err, "ruvodim-cli run: cannot save the answer to " + Utf16ToUtf8(linked.u16string()) +
                                 " (the file has other names too (hard links), which replacing it would leave with the "
                                 "old bytes; it is left as it was)\n");
  EXPECT_EQ(ReadBytes(linked), "an older answer");
  EXPECT_EQ(ReadBytes(dir_ / "other_name.txt"), "an older answer");
}

#ifndef _WIN32
// --out and --svg into what is no file: a pipe is written through and stays a pipe (one
// without a reader is told at once, not waited for), a link is followed to its file and
// stays a link, a folder is refused. Nothing takes the place of any of them.
TEST_F(CliRun, OutAndSvgIntoPipesLinksAndFolders) {
  Host("three_points.txt");
  const std::filesystem::path fifo = dir_ / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string fifo_name = Utf16ToUtf8(fifo.u16string());
  const CliArgs draw = {u"--dir", dir(), u"--set", u"CheckBox7=1", u"--set", u"ComboBox3=1"};
  auto run_with = [&](std::initializer_list<std::u16string> more) {
    CliArgs args = draw;
    args.insert(args.end(), more);
    return RunCli(RunRunCommand, args);
  };

  const CliResult out_to_pipe = run_with({u"--out", fifo.u16string()});
  EXPECT_EQ(out_to_pipe.exit_code, 5);
  EXPECT_EQ(out_to_pipe.err, "ruvodim-cli run: cannot save the answer to " + fifo_name +
                                 " (it is a pipe that no program reads; nothing was written)\n");
  const CliResult svg_to_pipe = run_with({u"--out", (dir_ / "answer.txt").u16string(), u"--svg", fifo.u16string()});
  EXPECT_EQ(svg_to_pipe.exit_code, 4);
  EXPECT_EQ(svg_to_pipe.err, "ruvodim-cli: cannot write the picture " + fifo_name +
                                 " (it is a pipe that no program reads; nothing was written)\n");
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_EQ(ReadBytes(exchange()), host_bytes_);

  std::filesystem::create_directory(dir_ / "answers");
  const std::filesystem::path kept = dir_ / "answers" / "kept.txt";
  std::ofstream(kept, std::ios::binary) << "an older answer";
  std::filesystem::create_symlink(kept, dir_ / "link");
  EXPECT_EQ(run_with({u"--out", (dir_ / "link").u16string()}).exit_code, 0);
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "link"));
  EXPECT_EQ(ReadBytes(kept), ReadBytes(kDataDir / "answers" / "points_text_type1.txt"));

  const CliResult out_to_folder = run_with({u"--out", (dir_ / "answers").u16string()});
  EXPECT_EQ(out_to_folder.exit_code, 5);
  EXPECT_EQ(out_to_folder.err, "ruvodim-cli run: cannot save the answer to " + Utf16ToUtf8((dir_ / "answers").u16string()) +
                                   " (it is a folder, a socket or a device that is not written to, not a file; nothing was written)\n");
  EXPECT_EQ(ReadBytes(exchange()), host_bytes_);
}
#else
// --out CON (or CONIN$) is the console, a device: under Wine, where the test has no console,
// it does not open, and the answer is refused as no file, rather than taken for a file whose
// old bytes could not be read.
TEST_F(CliRun, OutToTheConsoleIsADevice) {
  Host("three_points.txt");
  for (const char16_t* console : {u"CON", u"CONIN$"}) {
    const CliResult result = RunCli(RunRunCommand, {u"--dir", dir(), u"--set", u"CheckBox7=1", u"--out", console});
    EXPECT_EQ(result.exit_code, 5);
    EXPECT_EQ(result.err, "ruvodim-cli run: cannot save the answer to " + Utf16ToUtf8(console) +
                              " (it is a folder, a socket or a device that is not written to, not a file; nothing was written)\n");
  }
  EXPECT_EQ(ReadBytes(exchange()), host_bytes_);
}
#endif

// Two files of one run that are one file: the picture over the answer (it once replaced the
// answer and exited 0), over the host's file, or the answer or the picture over a settings
// file. Found by path after resolving and by the file's identity (another name of it), and
// refused before anything is written.
TEST_F(CliRun, TwoFilesOfOneRunThatAreOneFileAreRefused) {
  Host("three_points.txt");
  const std::filesystem::path settings = dir_ / "ruvodim.dat";
  ASSERT_TRUE(Saved(SaveSettingsFile(settings.u16string(), {})));
  const std::string settings_bytes = ReadBytes(settings);
  const std::filesystem::path old_answer = dir_ / "old.txt";
  std::ofstream(old_answer, std::ios::binary) << "an older answer";
  std::filesystem::create_hard_link(old_answer, dir_ / "old_other_name.txt");
  const std::u16string answer = (dir_ / "a.txt").u16string();
  const std::u16string exchange_path = exchange().u16string();
  const struct {
    CliArgs more;
    std::string named;
    std::u16string path;
  } cases[] = {
      {{u"--svg", exchange_path}, "--svg and the answer JWC_TEMP.TXT", exchange_path},
      {{u"--out", answer, u"--svg", answer}, "--svg and --out", answer},
      {{u"--out", answer, u"--svg", (dir_ / "sub" / ".." / "a.txt").u16string()}, "--svg and --out",
       (dir_ / "sub" / ".." / "a.txt").u16string()},
      {{u"--out", old_answer.u16string(), u"--svg", (dir_ / "old_other_name.txt").u16string()}, "--svg and --out",
       (dir_ / "old_other_name.txt").u16string()},
      {{u"--out", answer, u"--svg", exchange_path}, "--svg and the host's JWC_TEMP.TXT", exchange_path},
      {{u"--settings", settings.u16string(), u"--out", settings.u16string()}, "--out and --settings", settings.u16string()},
      {{u"--settings", settings.u16string(), u"--svg", settings.u16string()}, "--svg and --settings", settings.u16string()},
  };
  for (const auto& c : cases) {
    CliArgs args = {u"--dir", dir(), u"--set", u"CheckBox7=1"};
    args.insert(args.end(), c.more.begin(), c.more.end());
    const CliResult result = RunCli(RunRunCommand, args);
    EXPECT_EQ(result.exit_code, 1) << c.named;
    EXPECT_EQ(result.err, "ruvodim-cli run: " + c.named + " name the same file, " + Utf16ToUtf8(c.path) +
                              "; nothing was written\n");
    EXPECT_EQ(ReadBytes(exchange()), host_bytes_) << c.named;
    EXPECT_EQ(ReadBytes(settings), settings_bytes) << c.named;
    EXPECT_EQ(ReadBytes(old_answer), "an older answer") << c.named;
    EXPECT_FALSE(std::filesystem::exists(answer)) << c.named;
  }
#ifdef _WIN32
  // Windows names files in any case of letters.
  const std::u16string upper = (dir_ / "A.TXT").u16string();
  EXPECT_EQ(RunCli(RunRunCommand, {u"--dir", dir(), u"--set", u"CheckBox7=1", u"--out", answer, u"--svg", upper}).exit_code, 1);
#endif
  // The host's file named as the answer is the answer itself.
  EXPECT_EQ(RunCli(RunRunCommand, {u"--dir", dir(), u"--set", u"CheckBox7=1", u"--out", exchange_path}).exit_code, 0);
  EXPECT_NE(ReadBytes(exchange()), host_bytes_);
}

// A run killed while it saved left its temporary file beside JWC_TEMP.TXT; the next run
// removes it before it reads, and leaves that of a run still going on.
TEST_F(CliRun, RemovesTheTemporaryFileOfAKilledRun) {
  Host("three_points.txt");
  OtherProcess running;
  OtherProcess killed;
  killed.End();
  const std::string killed_file = "JWC_TEMP.TXT." + std::to_string(killed.Id()) + ".1.tmp";
  const std::string running_file = "JWC_TEMP.TXT." + std::to_string(running.Id()) + ".1.tmp";
  std::ofstream(dir_ / killed_file.c_str(), std::ios::binary) << "part of an answer";
  std::ofstream(dir_ / running_file.c_str(), std::ios::binary) << "part of an answer";
  const CliResult result = RunCli(RunRunCommand, {u"--dir", dir(), u"--set", u"CheckBox7=1", u"--set", u"ComboBox3=1"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(ReadBytes(exchange()), ReadBytes(kDataDir / "answers" / "points_text_type1.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / killed_file.c_str()));
  EXPECT_TRUE(std::filesystem::exists(dir_ / running_file.c_str()));

  // --out and --svg too, each beside the file it names.
  std::filesystem::remove(exchange());
  Host("three_points.txt");
  const std::string killed_out = "answer.txt." + std::to_string(killed.Id()) + ".1.tmp";
  const std::string killed_svg = "plan.svg." + std::to_string(killed.Id()) + ".2.tmp";
  for (const char* name : {"answer.txt", "plan.svg", killed_out.c_str(), killed_svg.c_str()}) {
    std::ofstream(dir_ / name, std::ios::binary) << "an earlier file";
  }
  EXPECT_EQ(RunCli(RunRunCommand, {u"--dir", dir(), u"--set", u"CheckBox7=1", u"--out", (dir_ / "answer.txt").u16string(),
                                   u"--svg", (dir_ / "plan.svg").u16string()})
                .exit_code,
            0);
  EXPECT_FALSE(std::filesystem::exists(dir_ / killed_out.c_str()));
  EXPECT_FALSE(std::filesystem::exists(dir_ / killed_svg.c_str()));
}

#ifdef _WIN32
// An extended-length folder ("\\?\Z:\...") takes the system's path as written, so the file
// name is joined with "\": "/" there once made the exchange file unreadable.
TEST_F(CliRun, AnExtendedLengthFolderIsTakenAsItIs) {
  Host("three_points.txt");
  const std::u16string extended = u"\\\\?\\" + std::filesystem::absolute(dir_.path()).make_preferred().u16string();
  const CliResult result =
      RunCli(RunRunCommand, {u"--dir", extended, u"--set", u"CheckBox7=1", u"--set", u"ComboBox3=1"});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(ReadBytes(exchange()), ReadBytes(kDataDir / "answers" / "points_text_type1.txt"));
  const CliResult missing = RunCli(RunRunCommand, {u"--dir", extended + u"\\none", u"--set", u"CheckBox7=1"});
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_EQ(missing.err,
            "ruvodim-cli run: cannot read " + Utf16ToUtf8(extended) + "\\none\\JWC_TEMP.TXT (no such file or folder)\n");
}
#endif

// Two points at one position along the axis: the message says how many points came.
TEST_F(CliRun, FewerThanTwoPointsExitsThreeAndLeavesTheExchangeFile) {
  Host("single_point.txt");
  const CliResult result = RunCli(RunRunCommand, {u"--dir", dir(), u"--set", u"CheckBox7=1"});
  EXPECT_EQ(result.exit_code, 3);
  EXPECT_EQ(result.err, "取得できた計測点は2点ですが、寸法の方向にはどれも同じ位置です。\n"
                        "寸法線を作図するには計測点が２つ以上必要です。\n");
  EXPECT_EQ(ReadBytes(exchange()), host_bytes_);
}

// The defaults take no kind of point from a selection: OK's check of the point boxes stops
// the run (exit 2) before anything is drawn, the picture included. Indicated points need no
// box and go on to the count of points.
TEST_F(CliRun, ARangeRunWithNoKindOfPointExitsTwoAndDrawsNothing) {
  Host("three_points.txt");
  const std::filesystem::path picture = dir_ / "run.svg";
  const CliResult result = RunCli(RunRunCommand, {u"--dir", dir(), u"--svg", picture.u16string()});
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_EQ(result.err, "範囲選択時の取得する点を指定して下さい\n");
  EXPECT_EQ(ReadBytes(exchange()), host_bytes_);
  EXPECT_FALSE(std::filesystem::exists(picture));

  const CliResult indicated = RunCli(RunRunCommand, {u"--dir", dir(), u"--indicated", u"--svg", picture.u16string()});
  EXPECT_EQ(indicated.exit_code, 3);
  EXPECT_EQ(indicated.err, "指示された計測点は0点です。\n寸法線を作図するには計測点が２つ以上必要です。\n");
}

// Too large to draw, whether OK's check says so (a pitch that overflows at the host's
// 1:100) or the run meets it (points at both ends of the double range): exit 2 with the
// message, the host's file as it was, no picture.
TEST_F(CliRun, NumbersTooLargeToDrawExitTwoAndWriteNothing) {
  const std::filesystem::path picture = dir_ / "run.svg";
  std::filesystem::copy_file(std::filesystem::path(RUVODIM_TEST_DATA_DIR) / "program" / "walls_at_1_100.txt", exchange());
  host_bytes_ = ReadBytes(exchange());
  const CliResult at_ok = RunCli(RunRunCommand, {u"--dir", dir(), u"--set", u"CheckBox5=1", u"--set", u"Edit10=1e308",
                                                 u"--svg", picture.u16string()});
  EXPECT_EQ(at_ok.exit_code, 2);
  EXPECT_EQ(at_ok.err, Utf16ToUtf8(kTooLargeMessage) + "\n");
  EXPECT_EQ(ReadBytes(exchange()), host_bytes_);
  EXPECT_FALSE(std::filesystem::exists(picture));
  EXPECT_EQ(RunCli(RunRunCommand, {u"--dir", dir(), u"--set", u"CheckBox5=1", u"--set", u"Edit10=1e305"}).exit_code, 0);
  std::filesystem::remove(exchange());

  std::filesystem::copy_file(std::filesystem::path(RUVODIM_TEST_DATA_DIR) / "program" / "far_apart_points.txt", exchange());
  host_bytes_ = ReadBytes(exchange());
  const CliResult in_run = RunCli(RunRunCommand, {u"--dir", dir(), u"--set", u"CheckBox7=1", u"--svg", picture.u16string()});
  EXPECT_EQ(in_run.exit_code, kExitTooLarge);
  EXPECT_EQ(in_run.err, "数値が大きすぎるため寸法線を作図できません。図寸の値、縮尺、図形の位置を確かめて下さい。\n");
  EXPECT_EQ(ReadBytes(exchange()), host_bytes_);
  EXPECT_FALSE(std::filesystem::exists(picture));
}

// A settings file saved by the dialog gives the values the dialog shows with it: the same
// run as the values set one by one, and the dialog's defaults (no text type) for what the
// file does not hold. A --set after it changes them further.
TEST_F(CliRun, ASettingsFileDrivesTheRunLikeTheDialog) {
  Host("three_points.txt");
  DialogSettings saved;
  saved.values.ComboBox3 = 1;
  saved.values.CheckBox7 = true;
  const std::filesystem::path settings = dir_ / "ruvodim.dat";
  ASSERT_TRUE(Saved(SaveSettingsFile(settings.u16string(), saved)));
  const std::filesystem::path out = dir_ / "answer.txt";
  const CliResult result = RunCli(RunRunCommand,
                                   {u"--dir", dir(), u"--settings", settings.u16string(), u"--out", out.u16string()});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(ReadBytes(out), ReadBytes(kDataDir / "answers" / "points_text_type1.txt"));

  const CliResult changed = RunCli(RunRunCommand,
                                    {u"--dir", dir(), u"--settings", settings.u16string(), u"--set", u"Edit8=180"});
  EXPECT_EQ(changed.exit_code, 2);
  EXPECT_EQ(changed.err, "矢印の角度を入力して下さい\n0より大きく180未満の数値を半角で入力して下さい（°）\n");

  std::ofstream(settings, std::ios::binary) << "50\r\n50\r\n";
  const CliResult position_only = RunCli(
      RunRunCommand, {u"--set", u"CheckBox7=1", u"--dir", dir(), u"--settings", settings.u16string()});
  EXPECT_EQ(position_only.exit_code, 2);
  EXPECT_EQ(position_only.err, "寸法値の文字種類を指定して下さい\n");

  const CliResult missing = RunCli(RunRunCommand, {u"--dir", dir(), u"--settings", (dir_ / "none.dat").u16string()});
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_EQ(missing.err,
            "ruvodim-cli run: cannot read " + Utf16ToUtf8((dir_ / "none.dat").u16string()) + " (no such file or folder)\n");
  EXPECT_EQ(ReadBytes(exchange()), host_bytes_);
}

// 軸角と直交 draws what the same file draws with its axis angle + 90, and line 30 of a settings
// file chooses it as --set does.
TEST_F(CliRun, AcrossTheAxisIsTheAnswerOfTheSameFileWithTheAxisAngleTurnedByNinety) {
  const std::filesystem::path plan = std::filesystem::path(RUVODIM_TEST_DATA_DIR) / ".." / ".." / "examples" /
                                     "floor_plan_rotated" / "JWC_TEMP.TXT";
  std::filesystem::copy_file(plan, exchange());
  std::string turned = ReadBytes(plan);
  const std::string axis_line = "\nhk 30\r\n";
  const std::size_t axis = turned.find(axis_line);
  ASSERT_NE(axis, std::string::npos);
  turned.replace(axis, axis_line.size(), "\nhk 120\r\n");
  const ScratchFolder turned_dir{"ruvodim_cli_run_turned"};
  std::ofstream(turned_dir / "JWC_TEMP.TXT", std::ios::binary) << turned;

  const CliArgs kinds = {u"--set", u"CheckBox5=1", u"--set", u"CheckBox8=1"};
  auto answer_of = [&](const std::u16string& folder, CliArgs more, const char* name) {
    CliArgs args = {u"--dir", folder, u"--out", (dir_ / name).u16string()};
    args.insert(args.end(), more.begin(), more.end());
    args.insert(args.end(), kinds.begin(), kinds.end());
    EXPECT_EQ(RunCli(RunRunCommand, args).exit_code, 0) << name;
    return ReadBytes(dir_ / name);
  };
  const std::string across = answer_of(dir(), {u"--set", u"ComboBox6=1"}, "across.txt");
  EXPECT_EQ(across, answer_of(turned_dir.path().u16string(), {}, "turned.txt"));
  EXPECT_NE(across, answer_of(dir(), {}, "along.txt"));

  DialogSettings saved;
  saved.values.ComboBox3 = 0;
  saved.values.ComboBox6 = 1;
  const std::filesystem::path settings = dir_ / "ruvodim.dat";
  ASSERT_TRUE(Saved(SaveSettingsFile(settings.u16string(), saved)));
  EXPECT_TRUE(ReadBytes(settings).ends_with("\r\n0\r\n1\r\n"));  // CheckBox9, then the direction
  EXPECT_EQ(answer_of(dir(), {u"--settings", settings.u16string()}, "from_settings.txt"), across);
  EXPECT_EQ(ReadBytes(exchange()), ReadBytes(plan));
}

// 自動 with the height point beside a column of points: a vertical stack.
TEST_F(CliRun, AutomaticStacksVerticallyForAHeightPointBesideThePoints) {
  Host("column_height_point_beside.txt");
  const CliResult result =
      RunCli(RunRunCommand, {u"--dir", dir(), u"--set", u"CheckBox7=1", u"--set", u"ComboBox6=2"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(ReadBytes(exchange()), ReadBytes(kDataDir / "answers" / "column_automatic_vertical.txt"));
}

TEST_F(CliRun, ArgumentsItDoesNotKnowAreUsageErrors) {
  Host("three_points.txt");
  const CliArgs bad[] = {
      {u"--frobnicate"}, {u"--dir"}, {u"--set", u"Edit99=1"}, {u"--set", u"CheckBox7=2"}, {u"--set", u"CheckBox7"},
      {u"--settings"}, {u"--set", u"ComboBox6=x"},
  };
  for (const CliArgs& args : bad) {
    const CliResult result = RunCli(RunRunCommand, args);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_NE(result.err.find("usage: ruvodim-cli run"), std::string::npos);
  }
  EXPECT_EQ(ReadBytes(exchange()), host_bytes_);
}

}  // namespace
