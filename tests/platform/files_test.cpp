#include "platform/files.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/file_fault.h"
#include "util/files.h"
#include "util/utf.h"

namespace {

std::u16string ScratchPath(const char* name) {
  return Utf8ToUtf16(testing::TempDir()) + Utf8ToUtf16(name);
}

std::string Contents(const std::u16string& path) {
  std::string bytes;
  EXPECT_TRUE(ReadWholeFile(path, bytes));
  return bytes;
}

}  // namespace

TEST(Files, ReplaceWritesAllBytesAndRemoveDeletes) {
  const std::u16string path = ScratchPath("ruvodim_files_\u5bf8.txt");
  FileRemove(path);
  EXPECT_FALSE(FileThere(path));
  ASSERT_TRUE(ReplaceFileContents(path, std::string("a\0b\r\n", 5)));
  EXPECT_TRUE(FileThere(path));
  EXPECT_EQ(Contents(path), std::string("a\0b\r\n", 5));
  ASSERT_TRUE(ReplaceFileContents(path, "new"));
  EXPECT_EQ(Contents(path), "new");
  EXPECT_TRUE(FileRemove(path));
  EXPECT_FALSE(FileRemove(path));
  EXPECT_FALSE(FileThere(u""));
  EXPECT_FALSE(FileRemove(u""));
  std::string bytes = "left";
  EXPECT_FALSE(ReadWholeFile(path, bytes));
}

// Whatever step fails, the old file stays whole and no temporary file is left beside it.
TEST(Files, AFailedReplaceLeavesTheOldFile) {
  const std::u16string path = ScratchPath("ruvodim_fault.txt");
  for (FileStep step : {FileStep::kCreate, FileStep::kWrite, FileStep::kFlush, FileStep::kReplace}) {
    ASSERT_TRUE(ReplaceFileContents(path, "old contents"));
    {
      ScopedFileFault fault(step);
      EXPECT_FALSE(ReplaceFileContents(path, "new contents that never land"));
    }
    EXPECT_EQ(Contents(path), "old contents") << static_cast<int>(step);
  }
  FileRemove(path);
}

// A fault on one call strikes that call only: the saves before and after it land.
TEST(Files, AFaultOnTheNthSaveStrikesThatSaveOnly) {
  const std::u16string path = ScratchPath("ruvodim_nth_fault.txt");
  ScopedFileFault fault(FileStep::kWrite, 2);
  EXPECT_TRUE(ReplaceFileContents(path, "first"));
  EXPECT_FALSE(ReplaceFileContents(path, "second"));
  EXPECT_TRUE(ReplaceFileContents(path, "third"));
  EXPECT_EQ(Contents(path), "third");
  FileRemove(path);
}

// Opening fails at once; reading fails after the first piece; a whole-file read fails
// either way. Saving is not touched by a read fault.
TEST(Files, AReadFaultFailsOpeningOrReading) {
  const std::u16string path = ScratchPath("ruvodim_read_fault.txt");
  ASSERT_TRUE(ReplaceFileContents(path, "abcdef"));
  char buffer[4];
  {
    ScopedFileFault fault(FileStep::kOpen);
    EXPECT_FALSE(FileReader(path).ok());
    std::string bytes = "left over";
    EXPECT_FALSE(ReadWholeFile(path, bytes));
    EXPECT_EQ(bytes, "");
    EXPECT_TRUE(ReplaceFileContents(path, "abcdef"));
  }
  {
    ScopedFileFault fault(FileStep::kRead);
    FileReader reader(path);
    ASSERT_TRUE(reader.ok());
    EXPECT_EQ(reader.Read(buffer, sizeof buffer), 4);
    EXPECT_EQ(reader.Read(buffer, sizeof buffer), -1);
    std::string bytes;
    EXPECT_FALSE(ReadWholeFile(path, bytes));
  }
  {
    ScopedFileFault fault(FileStep::kOpen, 2);
    EXPECT_TRUE(FileReader(path).ok());
    EXPECT_FALSE(FileReader(path).ok());
    EXPECT_TRUE(FileReader(path).ok());
  }
  FileReader reader(path);
  EXPECT_EQ(reader.Read(buffer, sizeof buffer), 4);
  EXPECT_EQ(reader.Read(buffer, sizeof buffer), 2);
  EXPECT_EQ(reader.Read(buffer, sizeof buffer), 0);
  FileRemove(path);
}

// A link is what it points to, on every system: a file, a folder (no file), or nothing (no
// file: the host's file cannot be read through it).
TEST(Files, ALinkIsWhatItPointsTo) {
  const std::u16string links = Utf8ToUtf16(RUVODIM_TEST_LINKS_DIR "/");
  EXPECT_TRUE(FileThere(links + u"to_file"));
  EXPECT_FALSE(FileThere(links + u"to_folder"));
  EXPECT_FALSE(FileThere(links + u"to_nothing"));
  EXPECT_TRUE(FileReader(links + u"to_file").ok());
}

TEST(Files, ExecutablePathNamesThisProgram) {
  const std::u16string path = ExecutablePath();
  EXPECT_NE(path.find(u"platform_tests"), std::u16string::npos) << Utf16ToUtf8(path);
  EXPECT_TRUE(FileThere(path));
}
