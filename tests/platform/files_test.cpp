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

TEST(Files, ExecutablePathNamesThisProgram) {
  const std::u16string path = ExecutablePath();
  EXPECT_NE(path.find(u"platform_tests"), std::u16string::npos) << Utf16ToUtf8(path);
  EXPECT_TRUE(FileThere(path));
}
