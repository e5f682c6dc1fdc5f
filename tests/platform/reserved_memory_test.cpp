#include "platform/reserved_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "platform/large_array.h"

// The range holds what is written into its committed part, and keeps its place, with
// huge pages asked for parts of it (some not committed yet, some beyond its end) or not.
TEST(ReservedMemory, CommittedBytesHoldWhatIsWritten) {
  ReservedMemory memory;
  memory.UseHugePages(0, std::size_t{8} << 20);  // nothing reserved: nothing to do
  ASSERT_TRUE(memory.Reserve(std::size_t{64} << 20));
  EXPECT_GE(memory.reserved(), std::size_t{64} << 20);
  EXPECT_EQ(memory.committed(), 0u);
  void* const start = memory.data();
  memory.UseHugePages(std::size_t{2} << 20, std::size_t{6} << 20);
  memory.UseHugePages(std::size_t{7} << 20, std::size_t{5} << 20);
  memory.UseHugePages(std::size_t{60} << 20, std::size_t{1} << 30);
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

// A large block is there whole at once, reads as zero, and on Linux starts where a huge
// page can back it.
TEST(LargeBlock, IsWritableZeroAndAligned) {
  const std::size_t bytes = (std::size_t{3} << 20) + 123;
  auto* const block = static_cast<unsigned char*>(AllocateLargeBlock(bytes));
  ASSERT_NE(block, nullptr);
#ifndef _WIN32
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % kCommitGranule, 0u);
#endif
  EXPECT_EQ(block[0], 0);
  EXPECT_EQ(block[bytes / 2], 0);
  block[0] = 1;
  block[bytes - 1] = 2;
  EXPECT_EQ(block[bytes - 1], 2);
  FreeLargeBlock(block, bytes);
  EXPECT_EQ(AllocateLargeBlock(0), nullptr);
}

// Growing across the size where storage moves to large blocks, and back, keeps every
// element, and each block is given back the way it was taken.
TEST(LargeVector, KeepsItsElementsAcrossTheLargeSize) {
  LargeVector<std::uint32_t> values;
  for (std::uint32_t i = 0; i < 600000; ++i) values.push_back(i * 7u);
  LargeVector<std::uint32_t> copy = values;
  copy.resize(1000);
  copy.shrink_to_fit();
  values.resize(300000);
  values.shrink_to_fit();
  EXPECT_EQ(values[299999], 299999u * 7u);
  EXPECT_EQ(copy[999], 999u * 7u);
  EXPECT_EQ(copy.size(), 1000u);
}
