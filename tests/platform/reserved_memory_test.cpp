#include "platform/reserved_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

// The range holds what is written into its committed part, and keeps its place.
TEST(ReservedMemory, CommittedBytesHoldWhatIsWritten) {
  ReservedMemory memory;
  ASSERT_TRUE(memory.Reserve(std::size_t{64} << 20));
  EXPECT_GE(memory.reserved(), std::size_t{64} << 20);
  EXPECT_EQ(memory.committed(), 0u);
  void* const start = memory.data();
  ASSERT_TRUE(memory.CommitUpTo(100));
  EXPECT_GE(memory.committed(), 100u);
  std::memset(memory.data(), 0x5A, memory.committed());
  ASSERT_TRUE(memory.CommitUpTo(std::size_t{40} << 20));
  EXPECT_EQ(memory.data(), start);
  auto* bytes = static_cast<unsigned char*>(memory.data());
  EXPECT_EQ(bytes[99], 0x5A);
  EXPECT_EQ(bytes[(std::size_t{40} << 20) - 1], 0);  // fresh memory reads as zero
  bytes[(std::size_t{40} << 20) - 1] = 1;
  EXPECT_TRUE(memory.CommitUpTo(10));  // already there
  EXPECT_FALSE(memory.CommitUpTo(memory.reserved() + 1));
  EXPECT_GE(memory.committed(), std::size_t{40} << 20);
  memory.Release();
  EXPECT_EQ(memory.data(), nullptr);
  EXPECT_EQ(memory.committed(), 0u);
}

// What the system cannot give is refused, and the object stays empty and usable.
TEST(ReservedMemory, ARefusedReservationLeavesNothing) {
  ReservedMemory memory;
  EXPECT_FALSE(memory.Reserve(0));
  EXPECT_FALSE(memory.Reserve(SIZE_MAX / 4));
  EXPECT_EQ(memory.data(), nullptr);
  EXPECT_FALSE(memory.CommitUpTo(1));
  ASSERT_TRUE(memory.Reserve(4096));
  EXPECT_FALSE(memory.Reserve(4096));  // one range per object
  ASSERT_TRUE(memory.CommitUpTo(4096));
  static_cast<char*>(memory.data())[4095] = 'x';
}
