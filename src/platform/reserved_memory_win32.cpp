#include <windows.h>

#include <cstdint>

#include "platform/reserved_memory.h"

namespace {

std::size_t RoundUp(std::size_t bytes, std::size_t step) { return (bytes + step - 1) / step * step; }

}  // namespace

// The range is reserved without access; CommitUpTo commits it front to back in large
// blocks, each in one call. Committed memory counts against the system's commit limit
// but takes physical memory only when written.
bool ReservedMemory::Reserve(std::size_t bytes) {
  if (base_ != nullptr || bytes == 0 || bytes > SIZE_MAX / 2) return false;
  const std::size_t size = RoundUp(bytes, kCommitGranule);
  void* mapping = VirtualAlloc(nullptr, size, MEM_RESERVE, PAGE_NOACCESS);
  if (mapping == nullptr) return false;
  mapping_ = mapping;
  mapping_size_ = size;
  base_ = mapping;
  reserved_ = size;
  return true;
}

bool ReservedMemory::CommitUpTo(std::size_t bytes) {
  if (bytes <= committed_) return true;
  if (base_ == nullptr || bytes > reserved_) return false;
  std::size_t target = RoundUp(bytes > committed_ + committed_ / 4 ? bytes : committed_ + committed_ / 4, kCommitGranule);
  if (target > reserved_) target = reserved_;
  char* from = static_cast<char*>(base_) + committed_;
  if (VirtualAlloc(from, target - committed_, MEM_COMMIT, PAGE_READWRITE) == nullptr) return false;
  committed_ = target;
  return true;
}

void ReservedMemory::Release() {
  if (mapping_ != nullptr) VirtualFree(mapping_, 0, MEM_RELEASE);
  mapping_ = nullptr;
  mapping_size_ = 0;
  base_ = nullptr;
  reserved_ = 0;
  committed_ = 0;
}
