#include "platform/scratch_file.h"

#include <gtest/gtest.h>

#include <string>

// Bytes read back from where they were written, also over and past earlier writes; nothing
// reads past the end or from a closed file.
TEST(ScratchFile, ReadsBackWhatWasWrittenWhereItWasWritten) {
  ScratchFile file;
  EXPECT_FALSE(file.WriteAt(0, "x", 1));
  ASSERT_TRUE(file.Open());
  EXPECT_FALSE(file.Open());
  const std::string big(3 << 20, 'b');
  ASSERT_TRUE(file.WriteAt(0, big.data(), big.size()));
  ASSERT_TRUE(file.WriteAt(5, "hello", 5));
  ASSERT_TRUE(file.WriteAt(big.size(), "end", 3));
  std::string read(13, '\0');
  ASSERT_TRUE(file.ReadAt(0, read.data(), read.size()));
  EXPECT_EQ(read, "bbbbbhellobbb");
  ASSERT_TRUE(file.ReadAt(big.size() - 2, read.data(), 5));
  EXPECT_EQ(read.substr(0, 5), "bbend");
  EXPECT_FALSE(file.ReadAt(big.size() + 1, read.data(), 3));
  file.Close();
  EXPECT_FALSE(file.ReadAt(0, read.data(), 1));
  ASSERT_TRUE(file.Open());  // a new, empty file
  EXPECT_FALSE(file.ReadAt(0, read.data(), 1));
}
