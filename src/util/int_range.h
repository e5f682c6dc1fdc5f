// Integers of 64 bits brought back into an int.
#pragma once

#include <cstdint>
#include <limits>

// value when an int holds it; beyond the range of int, the end nearer to it.
constexpr int HeldInInt(std::int64_t value) {
  constexpr std::int64_t kLowest = (std::numeric_limits<int>::min)();
  constexpr std::int64_t kHighest = (std::numeric_limits<int>::max)();
  return static_cast<int>(value < kLowest ? kLowest : value > kHighest ? kHighest : value);
}
