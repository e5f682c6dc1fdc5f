#include <windows.h>

#include <cstdint>

#include "platform/reserved_memory.h"

// The range is reserved without access; CommitUpTo commits it front to back in large
// blocks, each in one call. Committed memory counts against the system's commit limit
// but takes physical memory only when written.
bool ReservedMemory::Reserve(std::size_t bytes) {
  if (base_ != nullptr || bytes == 0 || bytes > SIZE_MAX / 2) return false;
  const std::size_t size = RoundUpTo(bytes, kCommitGranule);
  void* mapping = VirtualAlloc(nullptr, size, MEM_RESERVE, PAGE_NOACCESS);
  if (mapping == nullptr) return false;
  mapping_ = mapping;
  mapping_size_ = size;
  base_ = mapping;
  reserved_ = size;
  return true;
}

void ReservedMemory::UseHugePages(std::size_t, std::size_t) {}

bool ReservedMemory::OpenPages(void* from, std::size_t bytes) {
  return VirtualAlloc(from, bytes, MEM_COMMIT, PAGE_READWRITE) != nullptr;
}

void ReservedMemory::Release() {
  if (mapping_ != nullptr) VirtualFree(mapping_, 0, MEM_RELEASE);
  mapping_ = nullptr;
  mapping_size_ = 0;
  base_ = nullptr;
  reserved_ = 0;
  committed_ = 0;
}

// Large pages need a privilege no drafter's account has: plain committed memory, which the
// system backs as it is written.
void* AllocateLargeBlock(std::size_t bytes) {
  if (bytes == 0 || bytes > SIZE_MAX / 2) return nullptr;
  return VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void FreeLargeBlock(void* block, std::size_t) {
  if (block != nullptr) VirtualFree(block, 0, MEM_RELEASE);
}
