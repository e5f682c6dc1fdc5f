#include "platform/reserved_memory.h"

// Committing only opens the pages; each is backed when first written. Steps that grow with
// the committed size keep the number of calls small.
bool ReservedMemory::CommitUpTo(std::size_t bytes) {
  if (bytes <= committed_) return true;
  if (base_ == nullptr || bytes > reserved_) return false;
  const std::size_t grown = committed_ + committed_ / 4;
  std::size_t target = RoundUpTo(bytes > grown ? bytes : grown, kCommitGranule);
  if (target > reserved_) target = reserved_;
  if (!OpenPages(static_cast<char*>(base_) + committed_, target - committed_)) return false;
  committed_ = target;
  return true;
}
