// An echo too large for the answer's memory bound (JwTextList::kUnitsInMemory): its lines
// go to the scratch file, and the answer, the saved file and Escape are what they are for a
// small echo.
#include <gtest/gtest.h>

#include <string>

#include "exchange/jg_data.h"
#include "platform/file_fault.h"
#include "platform/files.h"
#include "platform/key_source.h"
#include "support/test_files.h"
#include "util/files.h"
#include "util/number_text.h"
#include "util/utf.h"

namespace {

// Lines of four coordinates, written as the echo writes them back, so the echo of the
// lines is the lines themselves after the attribute lines of the first.
std::u16string CoordinateLines(int count) {
  std::u16string lines;
  for (int i = 0; i < count; ++i) {
    for (int k = 0; k < 4; ++k) {
      AppendFloatText(lines, (static_cast<double>(i) * 7919.0 + k * 104729.0) / 1000.0 - 5000.0);
      lines += k < 3 ? u" " : u"\r\n";
    }
  }
  return lines;
}

std::string EchoBytes(const std::u16string& lines) {
  TJGdata data;
  data.LoadText(lines);
  data.S_Init();
  data.S_EntAll(16, 16, -1, -1, -1, -1, -1, -1);
  return data.AnswerBytes();
}

// Twelve million units of answer, more than the eight million kept in memory.
constexpr int kLines = 300000;

}  // namespace

TEST(LargeEcho, AnswersAndSavesTheSameBytesAsASmallOne) {
  const std::u16string lines = CoordinateLines(kLines);
  // The attribute lines come before the first line; the other lines follow unchanged.
  const std::u16string first_line = lines.substr(0, lines.find(u'\n') + 1);
  const std::string small = EchoBytes(first_line);
  const std::string expected = small.substr(0, small.size() - first_line.size()) + Utf16ToUtf8(lines);

  TJGdata data;
  data.LoadText(lines);
  data.S_Init();
  data.S_EntAll(16, 16, -1, -1, -1, -1, -1, -1);
  ASSERT_GT(data.t_Mem.UnitsOf(data.t_MemN), JwTextList::kUnitsInMemory);
  ASSERT_EQ(data.AnswerBytes(), expected);
  // One at a time too: the first line from the scratch file, the last from memory.
  const int attribute_lines = data.t_MemN - kLines;
  EXPECT_EQ(data.t_Mem[attribute_lines], first_line.substr(0, first_line.size() - 2));
  const std::size_t last_start = lines.rfind(u'\n', lines.size() - 2) + 1;
  EXPECT_EQ(data.t_Mem[data.t_MemN - 1], lines.substr(last_start, lines.size() - 2 - last_start));

  ScratchFolder folder("ruvodim_large_echo");
  const std::u16string path = (folder / "JWC_TEMP.TXT").u16string();
  EXPECT_TRUE(Saved(data.SaveAnswerFile(path)));
  EXPECT_EQ(ReadBytes(folder / "JWC_TEMP.TXT"), expected);
}

// Escape after the first lines went to the scratch file throws them all away: the save
// writes "hq" as for any stopped echo with nothing to restore.
TEST(LargeEcho, EscapeLateInTheEchoLeavesNothing) {
  TJGdata data;
  data.LoadText(CoordinateLines(kLines));
  data.S_Init();
  int polls = 0;
  ScopedEscapeKeySource escape([&polls] { return ++polls == kLines / 100; });
  data.S_EntAll(16, 16, -1, -1, -1, -1, -1, -1);
  EXPECT_EQ(polls, kLines / 100);
  EXPECT_EQ(data.t_MemN, 0);
  EXPECT_EQ(data.AnswerBytes(), "hq\r\n");
}

// Lines that cannot be read back from the scratch file are no answer: none is made, and
// whichever way the save goes (through a temporary file, or in place when the folder takes
// no new file) the host's file stays, or "hq" takes its place when it cannot be written
// back, so the host never reads half an answer.
TEST(LargeEcho, AnAnswerThatCannotBeReadBackIsNotSaved) {
  TJGdata data;
  {
    ScopedFileFault fault(FileStep::kScratchRead);  // taken by the scratch file when it is made
    data.LoadText(CoordinateLines(kLines));
    data.S_Init();
    data.S_EntAll(16, 16, -1, -1, -1, -1, -1, -1);
  }
  EXPECT_EQ(data.AnswerBytes(), "");
  ScratchFolder folder("ruvodim_large_echo_unread");
  const std::u16string path = (folder / "JWC_TEMP.TXT").u16string();
  const std::string host_file = "the host's selection\r\n";
  const struct {
    FileStep save_faults;
    SaveOutcome expected;
    std::string left;
  } ways[] = {
      {FileStep::kNone, SaveOutcome::kOldKept, host_file},
      {FileStep::kCreate, SaveOutcome::kOldKept, host_file},
      {FileStep::kCreate | FileStep::kRestore, SaveOutcome::kFallbackWritten, "hq\r\n"},
  };
  for (const auto& way : ways) {
    ASSERT_TRUE(ReplaceFileContents(path, host_file));
    ScopedFileFault fault(way.save_faults);
    EXPECT_EQ(data.SaveAnswerFile(path).outcome, way.expected);
    EXPECT_EQ(ReadBytes(folder / "JWC_TEMP.TXT"), way.left);
  }
}
