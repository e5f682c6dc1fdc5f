/*
 * Turns a measured length into the text at a dimension line. DimValueText drives the rest: it
 * scales the value, rounds it as a double, formats it with or without separators, then edits the
 * resulting string. Rounding comes before formatting, so the chosen mode decides the last digit.
 * The functions share no state, and non-finite values pass through as words.
 */
#include "util/value_text.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <system_error>

#include "util/char_width.h"

namespace {

constexpr int kMostFixedDecimals = 20;

// 10^n for n from 1 to 14, else 1.
double DecimalMultiplier(int n) {
  if (n < 1 || n > 14) return 1;
  double m = 1;
  // Powers of ten up to 10^14 are exact in a double, so the repeated product adds no error.
  for (int i = 0; i < n; ++i) m *= 10;
  return m;
}

void AppendAscii(std::u16string& out, const char* first, const char* last) {
  for (const char* p = first; p != last; ++p) out.push_back(static_cast<char16_t>(*p));
}

bool HasNonZeroDigit(std::u16string_view s) {
  for (char16_t u : s) {
    if (u >= u'1' && u <= u'9') return true;
  }
  return false;
}

}  // namespace

double RoundDigits(int n, int mode, double v) {
  const double m = DecimalMultiplier(n);
  double a = std::fabs(v) * m;
  // So large that it holds no decimals at all (and the product overflowed).
  if (std::isinf(a) && std::isfinite(v)) return v;
  // Mode 0 adds nothing, so the cut below just drops the extra decimals. With n 1 and mode 2,
  // -1.25 becomes 12.5, then 13, and returns as -1.3.
  if (mode == 1) {
    a += 0.9;
  } else if (mode != 0) {
    a += 0.5;
  }
  // Cut in double: a cast to an integer type would overflow for large lengths.
  const double cut = std::trunc(a) / m;
  // Negating a zero cut would give -0.
  if (cut == 0) return 0;
  // NaN fails both comparisons and returns as NaN; an infinity keeps its sign.
  return v < 0 ? -cut : cut;
}

std::u16string FloatToFixed(int n, double v) {
  if (std::isnan(v)) return u"NAN";
  if (std::isinf(v)) return v < 0 ? u"-INF" : u"INF";
  const int decimals = n < 0 ? 0 : (n > kMostFixedDecimals ? kMostFixedDecimals : n);
  // The largest double has 309 integer digits; a sign, a point and the decimals follow.
  char buffer[320 + kMostFixedDecimals];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) return u"INF";  // cannot happen: the buffer holds every double
  std::u16string out;
  // to_chars writes no terminating zero; result.ptr marks the end.
  AppendAscii(out, buffer, result.ptr);
  // With one decimal, -0.04 is written "-0.0" and leaves as "0.0".
  if (!out.empty() && out.front() == u'-' && !HasNonZeroDigit(out)) out.erase(0, 1);
  return out;
}

std::u16string FloatToGrouped(int n, double v) {
  const std::u16string plain = FloatToFixed(n, v);
  std::size_t digits_begin = 0;
  if (!plain.empty() && plain.front() == u'-') digits_begin = 1;
  // "INF" and "NAN" have no digits here, so the loop adds no comma and the final append copies the
  // word.
  std::size_t digits_end = digits_begin;
  while (digits_end < plain.size() && plain[digits_end] >= u'0' && plain[digits_end] <= u'9') ++digits_end;
  std::u16string out(plain, 0, digits_begin);
  const std::size_t integer_digits = digits_end - digits_begin;
  for (std::size_t i = 0; i < integer_digits; ++i) {
    // In "1234.500" the comma falls at i 1, where three integer digits remain; i > 0 keeps "123"
    // from starting with one.
    if (i > 0 && (integer_digits - i) % 3 == 0) out.push_back(u',');
    out.push_back(plain[digits_begin + i]);
  }
  out.append(plain, digits_end, std::u16string::npos);
  return out;
}

std::u16string TrimZeros(std::u16string_view s) {
  std::u16string_view exponent;
  const std::size_t e_at = s.find(u'E');
  if (e_at != std::u16string_view::npos) {
    exponent = s.substr(e_at);
    s = s.substr(0, e_at);
  }
  std::u16string out(s);
  // The point stops the loop below, so integer zeros survive and the string cannot run empty
  // there.
  if (out.find(u'.') != std::u16string::npos) {
    while (out.back() == u'0') out.pop_back();
    if (out.back() == u'.') out.pop_back();
  }
  out += exponent;
  return out;
}

std::u16string DimValueText(std::u16string_view prefix, std::u16string_view suffix, double value, int decimals,
                            int rounding, int zero_display, int unit, bool comma, bool add_unit, bool full_width) {
  // Dividing first makes the decimals count in the new unit: 1234 cut to two decimals gives 1.23.
  if (unit == 1) value /= 1000;
  const double rounded = RoundDigits(decimals, rounding, value);
  std::u16string number = comma ? FloatToGrouped(decimals, rounded) : FloatToFixed(decimals, rounded);
  // TrimZeros searches for half-width characters, so it must run before the full-width conversion.
  if (zero_display == 0) number = TrimZeros(number);
  if (full_width) number = ToFullWidth(number);
  std::u16string text(prefix);
  text += number;
  if (add_unit) text += unit == 0 ? u"mm" : u"\uFF4D";
  text += suffix;
  return text;
}
