#include <sys/mman.h>

#include <cstdint>

#include "platform/reserved_memory.h"

// The range is reserved without access and without memory accounting; CommitUpTo opens it
// for reading and writing front to back. The usable start is aligned to 2 MiB so that a
// huge page can back each full 2 MiB of it.
bool ReservedMemory::Reserve(std::size_t bytes) {
  if (base_ != nullptr || bytes == 0 || bytes > SIZE_MAX / 2) return false;
  const std::size_t size = RoundUpTo(bytes, kCommitGranule) + kCommitGranule;
  void* mapping = ::mmap(nullptr, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (mapping == MAP_FAILED) return false;
  const auto start = reinterpret_cast<std::uintptr_t>(mapping);
  const std::uintptr_t aligned = RoundUpTo(start, kCommitGranule);
  mapping_ = mapping;
  mapping_size_ = size;
  base_ = reinterpret_cast<void*>(aligned);
  reserved_ = size - (aligned - start);
  return true;
}

// The advice is a wish; a system without transparent huge pages ignores or refuses it.
void ReservedMemory::UseHugePages(std::size_t from, std::size_t to) {
  if (base_ == nullptr) return;
  const std::size_t first = RoundUpTo(from, kCommitGranule);
  const std::size_t last = (to < reserved_ ? to : reserved_) / kCommitGranule * kCommitGranule;
  if (first >= last) return;
#ifdef MADV_HUGEPAGE
  ::madvise(static_cast<char*>(base_) + first, last - first, MADV_HUGEPAGE);
#endif
}

bool ReservedMemory::OpenPages(void* from, std::size_t bytes) {
  return ::mprotect(from, bytes, PROT_READ | PROT_WRITE) == 0;
}

void ReservedMemory::Release() {
  if (mapping_ != nullptr) ::munmap(mapping_, mapping_size_);
  mapping_ = nullptr;
  mapping_size_ = 0;
  base_ = nullptr;
  reserved_ = 0;
  committed_ = 0;
}

// The block starts on a 2 MiB boundary, so that a huge page can back each full 2 MiB of it:
// a mapping larger by 2 MiB is cut down to the aligned part.
void* AllocateLargeBlock(std::size_t bytes) {
  if (bytes == 0 || bytes > SIZE_MAX / 2) return nullptr;
  const std::size_t size = RoundUpTo(bytes, kCommitGranule);
  const std::size_t mapped = size + kCommitGranule;
  void* mapping = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(mapping);
  const std::uintptr_t aligned = RoundUpTo(start, kCommitGranule);
  if (aligned > start) ::munmap(mapping, aligned - start);
  const std::size_t after = start + mapped - (aligned + size);
  if (after > 0) ::munmap(reinterpret_cast<void*>(aligned + size), after);
  void* const block = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
  ::madvise(block, size, MADV_HUGEPAGE);  // a wish, as for reserved ranges
#endif
  return block;
}

void FreeLargeBlock(void* block, std::size_t bytes) {
  if (block != nullptr) ::munmap(block, RoundUpTo(bytes, kCommitGranule));
}
