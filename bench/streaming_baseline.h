// The loading baseline: what any loader of the exchange file must do, and nothing more. It
// reads the file in 1 MiB pieces, cuts the lines, decodes each line from UTF-8 to UTF-16,
// splits it at blanks and converts every number with std::from_chars; it keeps nothing.
// The loader is judged as a ratio to it, measured in the same run.
//
// It does what the reference probe of the loading speed does (decode, tokenize, from_chars,
// streamed), step for step, so that its time is the reference time on any machine.
#pragma once

#include <cstdint>
#include <string>

struct BaselineCounts {
  std::int64_t lines = 0;
  std::int64_t numbers = 0;
  std::int64_t words = 0;       // tokens starting with a letter
  std::int64_t text_units = 0;  // units after a double quote
  std::int64_t bad = 0;         // tokens that are no number
  double total = 0;             // the sum of the numbers, so that nothing is optimised away
};

// Reads a UTF-8 exchange file (byte-order mark skipped). An unreadable file counts nothing.
BaselineCounts StreamingBaseline(const std::u16string& path);
