// Large exchange files as the host would write them, for benchmarks.
#pragma once

#include <cstdint>
#include <string>

struct ExchangeShape {
  std::int64_t lines = 0;       // line entities to write, or
  std::int64_t size_bytes = 0;  // the size to reach
  bool plan = true;             // walls at `positions` x positions; else all coordinates distinct
  bool cp932 = false;           // code page 932 without a mark; else UTF-8 with a mark
  std::uint64_t seed = 1;
  int positions = 1000;
};

// Mostly line entities with 6 to 9 significant digits, an attribute line now and then, some
// arcs, points and texts with Japanese. Returns the file's bytes.
std::string GenerateExchangeFile(const ExchangeShape& shape);
