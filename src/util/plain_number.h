// Plain decimals read straight from ASCII bytes: the numbers of the host's entity and
// attribute lines, read by the tokenizer while it splits a line (LineTokens::SplitPlain).
//
// A plain decimal is an optional "-", one or more digits, and optionally a "." and one or
// more digits: no blank, no "+", no exponent, and at most 19 significant digits (leading
// zeros do not count). Its value is exactly what StrToFloatZ gives for the same characters:
// the correctly rounded double, -0 for "-0". Nothing here throws or allocates.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// True, with value set, when s is a plain decimal; false, with value as it was, for any
// other text.
bool ReadPlainNumber(std::string_view s, double& value);

namespace plain_number_detail {

// Powers of ten a double holds exactly.
inline constexpr std::array<double, 23> kExactPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr std::uint64_t kExactInDouble = std::uint64_t{1} << 53;
inline constexpr std::size_t kMostPlainDigits = 19;  // any 19 digits fit in 64 bits

// StrToFloatZ's conversion of a plain decimal by from_chars (util/number_text.cpp).
double ConvertPlainDecimal(const char* first, const char* last);
// A plain decimal of more than 19 digits, some of which may be leading zeros.
bool ReadLongPlainNumber(std::string_view s, double& value);

inline bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// Digits a double holds exactly divided by a power of ten it holds exactly: one correctly
// rounded division, the value from_chars gives too (Clinger's fast path). Other plain
// decimals go to from_chars.
inline double PlainReal(std::uint64_t mantissa, std::size_t fraction, bool negative, const char* first,
                        const char* last) {
  if (mantissa > kExactInDouble || fraction >= kExactPowersOfTen.size()) return ConvertPlainDecimal(first, last);
  const double magnitude = static_cast<double>(mantissa) / kExactPowersOfTen[fraction];
  return negative ? -magnitude : magnitude;
}

// Reads the plain decimal that starts at first and ends at a blank or where at_end(p) says
// the text ends; returns where it ends, or nullptr (value as it was) when the text there is
// no plain decimal.
template <class AtEnd>
inline const char* ReadPlainDecimal(const char* first, AtEnd at_end, double& value) {
  const char* at = first;
  const bool negative = !at_end(at) && *at == '-';
  if (negative) ++at;
  // Wraps for more than 19 digits; those are read again from the text.
  std::uint64_t mantissa = 0;
  const char* const whole = at;
  for (; !at_end(at) && IsDigit(*at); ++at) mantissa = mantissa * 10 + static_cast<std::uint64_t>(*at - '0');
  if (at == whole) return nullptr;
  std::size_t fraction = 0;
  if (!at_end(at) && *at == '.') {
    const char* const fraction_start = ++at;
    for (; !at_end(at) && IsDigit(*at); ++at) mantissa = mantissa * 10 + static_cast<std::uint64_t>(*at - '0');
    fraction = static_cast<std::size_t>(at - fraction_start);
    if (fraction == 0) return nullptr;
  }
  if (!at_end(at) && *at != ' ') return nullptr;
  const auto digits = static_cast<std::size_t>(at - whole) - (fraction > 0 ? 1 : 0);
  if (digits > kMostPlainDigits) {
    return ReadLongPlainNumber(std::string_view(first, static_cast<std::size_t>(at - first)), value) ? at : nullptr;
  }
  value = PlainReal(mantissa, fraction, negative, first, at);
  return at;
}

}  // namespace plain_number_detail

// Reads the plain decimal that starts at first in a text followed by a blank that is not
// part of it, so that no byte needs a test for the end of the text. Returns where the
// number ends (at a blank), or nullptr, with value as it was, when the text there is no
// plain decimal followed by a blank. Inline for the tokenizer's loop over every number of
// a file.
inline const char* ReadBlankEndedPlainNumber(const char* first, double& value) {
  return plain_number_detail::ReadPlainDecimal(first, [](const char*) { return false; }, value);
}
