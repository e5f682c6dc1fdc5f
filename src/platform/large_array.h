// The allocator of the dimension run's large arrays (the measurement points, the point
// grid's slots and links, the order of the points): an array of at least 1 MiB lives in a
// block of its own from AllocateLargeBlock (reserved_memory.h), backed by huge pages on
// Linux where the system offers them; a smaller one comes from operator new. Nothing else
// changes: LargeVector is a std::vector, and like one it throws std::bad_alloc when the
// system has no memory for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "platform/reserved_memory.h"

template <class T>
class LargeArrayAllocator {
 public:
  using value_type = T;

  LargeArrayAllocator() = default;
  template <class U>
  LargeArrayAllocator(const LargeArrayAllocator<U>&) {}

  T* allocate(std::size_t count) {
    if (count > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
    const std::size_t bytes = count * sizeof(T);
    if (bytes < kLargeArrayBytes) return static_cast<T*>(::operator new(bytes));
    void* const block = AllocateLargeBlock(bytes);
    if (block == nullptr) throw std::bad_alloc();
    return static_cast<T*>(block);
  }

  void deallocate(T* array, std::size_t count) {
    const std::size_t bytes = count * sizeof(T);
    if (bytes < kLargeArrayBytes) {
      ::operator delete(array);
    } else {
      FreeLargeBlock(array, bytes);
    }
  }

  template <class U>
  bool operator==(const LargeArrayAllocator<U>&) const {
    return true;
  }

 private:
  static constexpr std::size_t kLargeArrayBytes = std::size_t{1} << 20;
};

template <class T>
using LargeVector = std::vector<T, LargeArrayAllocator<T>>;
