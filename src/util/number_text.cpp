#include "util/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "util/plain_number.h"

namespace {

bool IsDecimalDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

int HexDigitValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

std::size_t SkipBlanks(std::u16string_view s, std::size_t i) {
  while (i < s.size() && s[i] == u' ') ++i;
  return i;
}

// Length of the hexadecimal prefix at position i ("$", "x", "X", "0x", "0X"), or 0.
std::size_t HexPrefixLength(std::u16string_view s, std::size_t i) {
  if (i >= s.size()) return 0;
  if (s[i] == u'$' || s[i] == u'x' || s[i] == u'X') return 1;
  if (s[i] == u'0' && i + 1 < s.size() && (s[i + 1] == u'x' || s[i + 1] == u'X')) return 2;
  return 0;
}

int ReadHexadecimal(std::u16string_view digits, bool negative) {
  if (digits.empty() || digits.size() > 8) return 0;
  std::uint32_t value = 0;
  for (char16_t c : digits) {
    int digit = HexDigitValue(c);
    if (digit < 0) return 0;
    value = value * 16u + static_cast<std::uint32_t>(digit);
  }
  if (negative) value = 0u - value;
  return static_cast<int>(value);  // modular since C++20: keeps the 32 bits
}

int ReadDecimal(std::u16string_view digits, bool negative) {
  if (digits.empty()) return 0;
  constexpr std::int64_t kLimit = 2147483648LL;  // magnitude of the most negative Integer
  std::int64_t magnitude = 0;
  for (char16_t c : digits) {
    if (!IsDecimalDigit(c)) return 0;
    magnitude = magnitude * 10 + (c - u'0');
    if (magnitude > kLimit) return 0;
  }
  if (!negative && magnitude == kLimit) return 0;
  return static_cast<int>(negative ? -magnitude : magnitude);
}

// Copies the validated real syntax of s (without leading blanks and a leading "+") into
// ascii, which holds up to capacity characters. Returns the length copied; 0 when s is not
// a real of our syntax or holds no digit at all (a lone "." reads as 0 like any
// non-number); more than capacity when it does not fit (nothing useful copied then).
std::size_t CopyRealSyntax(std::u16string_view s, char* ascii, std::size_t capacity) {
  std::size_t i = SkipBlanks(s, 0);
  std::size_t length = 0;
  auto put = [&](char16_t c) {
    if (length < capacity) ascii[length] = static_cast<char>(c);
    ++length;
  };
  auto digits = [&]() {
    std::size_t count = 0;
    while (i < s.size() && IsDecimalDigit(s[i])) {
      put(s[i++]);
      ++count;
    }
    return count;
  };
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
    if (s[i] == u'-') put(u'-');
    ++i;
  }
  std::size_t mantissa_digits = digits();
  if (i < s.size() && s[i] == u'.') {
    put(s[i++]);
    mantissa_digits += digits();
  }
  if (mantissa_digits == 0) return 0;
  if (i < s.size() && (s[i] == u'E' || s[i] == u'e')) {
    put(u'e');
    ++i;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) put(s[i++]);
    if (digits() == 0) return 0;
  }
  return i == s.size() ? length : 0;
}

constexpr std::array<double, 16> kPowersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The numbers of the host's files are mostly a sign, digits and a ".", no more than 15
// digits. Such a number is read without a copy: its digits as an integer are exact in a
// double, and so is the power of ten it is divided by, so the one division rounds the
// value correctly, as std::from_chars would (Clinger's fast path). False for anything else.
bool ReadPlainDecimal(std::u16string_view s, double& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) negative = s[i++] == u'-';
  std::uint64_t digits = 0;
  int count = 0;
  int fraction = 0;
  bool point = false;
  for (; i < s.size(); ++i) {
    const char16_t c = s[i];
    if (IsDecimalDigit(c)) {
      if (++count > 15) return false;
      digits = digits * 10 + static_cast<std::uint64_t>(c - u'0');
      if (point) ++fraction;
    } else if (c == u'.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  if (count == 0) return false;
  value = static_cast<double>(digits) / kPowersOfTen[static_cast<std::size_t>(fraction)];
  if (negative) value = -value;
  return true;
}

double ConvertAscii(const char* first, const char* last) {
  double value = 0.0;
  auto result = std::from_chars(first, last, value, std::chars_format::general);
  if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value)) return 0.0;
  return value;
}

// For the ASCII form CopyRealSyntax gives, of a value that is not zero: the decimal order e
// with |value| = 0.d... x 10^e. A value out of a double's range has e above 308 when it is
// too large and below -322 when it is too small, so the sign of e tells which. The
// exponent is clamped far beyond both, so no digit string can overflow the count.
long long DecimalOrder(std::string_view ascii) {
  constexpr long long kClamp = 1000000000;
  std::size_t i = ascii.empty() || ascii[0] != '-' ? 0 : 1;
  long long order = 0;
  bool seen_point = false, seen_digit = false;
  for (; i < ascii.size() && ascii[i] != 'e'; ++i) {
    if (ascii[i] == '.') {
      seen_point = true;
    } else if (seen_digit) {
      if (!seen_point && order < kClamp) ++order;
    } else if (ascii[i] != '0') {
      seen_digit = true;
      if (!seen_point) order = 1;
    } else if (seen_point && order > -kClamp) {
      --order;  // a zero between the point and the first significant digit
    }
  }
  long long exponent = 0;
  bool negative = false;
  if (i < ascii.size()) {
    ++i;
    if (i < ascii.size() && (ascii[i] == '+' || ascii[i] == '-')) negative = ascii[i++] == '-';
    for (; i < ascii.size() && exponent < kClamp; ++i) exponent = exponent * 10 + (ascii[i] - '0');
  }
  return order + (negative ? -exponent : exponent);
}

// Significant digits and exponent of a positive finite double: value = 0.digits × 10^exponent.
struct DecimalDigits {
  std::array<char, 17> digits{};
  int count = 0;
  int exponent = 0;
};

// Reads the output of to_chars in scientific form ("d.ddde+XX") into digits and exponent.
DecimalDigits ReadScientific(const char* first, const char* last, int max_digits) {
  DecimalDigits result;
  const char* p = first;
  for (; p != last && *p != 'e'; ++p) {
    if (*p == '.') continue;
    if (result.count < max_digits) result.digits[static_cast<std::size_t>(result.count++)] = *p;
  }
  int scientific_exponent = 0;
  if (p != last) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), last, scientific_exponent);
  result.exponent = scientific_exponent + 1;
  return result;
}

// True when the exact binary value of a has nothing after its sixteenth significant digit
// (its correctly rounded seventeen digits having ended in "50"): then it lies exactly
// halfway between two 15-digit decimals.
bool IsExactFifteenDigitTie(double a) {
  // 767 significant digits hold the exact expansion of any double.
  static thread_local std::array<char, 800> exact;
  auto full = std::to_chars(exact.data(), exact.data() + exact.size(), a, std::chars_format::scientific, 780);
  int significant = 0;
  for (const char* p = exact.data(); p != full.ptr && *p != 'e'; ++p) {
    if (*p == '.') continue;
    ++significant;
    if (significant > 16 && *p != '0') return false;
  }
  return true;
}

void RoundUpLastDigit(DecimalDigits& d) {
  int i = d.count - 1;
  while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
    d.digits[static_cast<std::size_t>(i)] = '0';
    --i;
  }
  if (i >= 0) {
    ++d.digits[static_cast<std::size_t>(i)];
  } else {
    d.digits[0] = '1';
    ++d.exponent;
  }
}

// The digits of a rounded to 15 significant digits, trailing zeros dropped.
DecimalDigits FifteenDigits(double a) {
  char buffer[40];
  auto shortest = std::to_chars(buffer, buffer + sizeof buffer, a, std::chars_format::scientific);
  DecimalDigits result = ReadScientific(buffer, shortest.ptr, 17);
  // For a normal double, a shortest form of at most 15 digits is also the nearest 15-digit
  // decimal: 15-digit decimals lie more than two units in the last place apart. Subnormal
  // doubles are too coarse for that and take the long way.
  if (result.count > 15 || a < std::numeric_limits<double>::min()) {
    // Seventeen correctly rounded digits decide the fifteenth, unless they end in "50":
    // only then can the exact value lie on the other side of the midpoint, or on it.
    auto seventeen = std::to_chars(buffer, buffer + sizeof buffer, a, std::chars_format::scientific, 16);
    const DecimalDigits digits17 = ReadScientific(buffer, seventeen.ptr, 17);
    result = digits17;
    result.count = 15;
    const bool near_midpoint = digits17.digits[15] == '5' && digits17.digits[16] == '0';
    if (!near_midpoint) {
      if (digits17.digits[15] >= '5') RoundUpLastDigit(result);
    } else if (IsExactFifteenDigitTie(a)) {
      // to_chars would round the tie to even; ours goes away from zero.
      RoundUpLastDigit(result);
    } else {
      auto rounded = std::to_chars(buffer, buffer + sizeof buffer, a, std::chars_format::scientific, 14);
      result = ReadScientific(buffer, rounded.ptr, 15);
    }
  }
  while (result.count > 1 && result.digits[static_cast<std::size_t>(result.count - 1)] == '0') --result.count;
  return result;
}

void AppendAscii(std::u16string& out, const char* first, const char* last) {
  for (const char* p = first; p != last; ++p) out.push_back(static_cast<char16_t>(*p));
}

}  // namespace

std::u16string BoolToStr01(bool b) { return b ? u"1" : u"0"; }

int StrToIntZ(std::u16string_view s) {
  std::size_t i = SkipBlanks(s, 0);
  bool negative = false;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) negative = s[i++] == u'-';
  std::size_t prefix = HexPrefixLength(s, i);
  if (prefix > 0) return ReadHexadecimal(s.substr(i + prefix), negative);
  return ReadDecimal(s.substr(i), negative);
}

std::u16string IntToText(int n) {
  std::u16string out;
  AppendIntText(out, n);
  return out;
}

void AppendIntText(std::u16string& out, int n) {
  char buffer[16];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
  AppendAscii(out, buffer, result.ptr);
}

double StrToFloatZ(std::u16string_view s) {
  double plain = 0.0;
  if (ReadPlainDecimal(s, plain)) return plain;
  // Numbers of the exchange file are short: a stack buffer takes them without allocating.
  char stack[64];
  const std::size_t length = CopyRealSyntax(s, stack, sizeof stack);
  if (length == 0) return 0.0;
  if (length <= sizeof stack) return ConvertAscii(stack, stack + length);
  std::string heap(length, '\0');
  CopyRealSyntax(s, heap.data(), heap.size());
  return ConvertAscii(heap.data(), heap.data() + heap.size());
}

// A plain decimal of more than 19 digits may still have no more than 19 significant ones,
// after its leading zeros.
bool plain_number_detail::ReadLongPlainNumber(std::string_view s, double& value) {
  const bool negative = s[0] == '-';
  std::uint64_t mantissa = 0;
  std::size_t significant = 0;
  std::size_t fraction = 0;
  bool after_point = false;
  for (std::size_t i = negative ? 1 : 0; i < s.size(); ++i) {
    if (s[i] == '.') {
      after_point = true;
      continue;
    }
    if (after_point) ++fraction;
    const auto digit = static_cast<std::uint64_t>(s[i] - '0');
    if (mantissa == 0 && digit == 0) continue;
    if (++significant > kMostPlainDigits) return false;
    mantissa = mantissa * 10 + digit;
  }
  value = PlainReal(mantissa, fraction, negative, s.data(), s.data() + s.size());
  return true;
}

// The text StrToFloatZ hands to from_chars for a plain decimal is the plain decimal itself.
double plain_number_detail::ConvertPlainDecimal(const char* first, const char* last) {
  return ConvertAscii(first, last);
}

bool ReadPlainNumber(std::string_view s, double& value) {
  const char* const last = s.data() + s.size();
  double read = 0;
  auto at_end = [last](const char* at) { return at == last; };
  if (s.empty() || plain_number_detail::ReadPlainDecimal(s.data(), at_end, read) != last) return false;
  value = read;
  return true;
}

bool IsRealText(std::u16string_view s) {
  if (CopyRealSyntax(s, nullptr, 0) > 0) return true;
  std::size_t i = SkipBlanks(s, 0);
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) ++i;
  return s.substr(i) == u".";
}

bool RealOverflows(std::u16string_view s) {
  std::string ascii(CopyRealSyntax(s, nullptr, 0), '\0');
  if (ascii.empty()) return false;
  CopyRealSyntax(s, ascii.data(), ascii.size());
  double value = 0.0;
  const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value, std::chars_format::general);
  if (result.ec != std::errc::result_out_of_range && std::isfinite(value)) return false;
  return DecimalOrder(ascii) > 0;
}

std::u16string FloatToText(double x) {
  std::u16string out;
  AppendFloatText(out, x);
  return out;
}

void AppendFloatText(std::u16string& out, double x) {
  if (std::isnan(x)) {
    out += u"NAN";
    return;
  }
  if (std::isinf(x)) {
    out += x < 0 ? u"-INF" : u"INF";
    return;
  }
  if (x == 0) {
    out.push_back(u'0');
    return;
  }
  if (x < 0) out.push_back(u'-');
  DecimalDigits d = FifteenDigits(std::fabs(x));
  const int count = d.count;
  const int e = d.exponent;
  auto digit = [&d](int i) { return static_cast<char16_t>(d.digits[static_cast<std::size_t>(i)]); };
  if (e >= -3 && e <= 15) {
    if (e >= 1) {
      for (int i = 0; i < e; ++i) out.push_back(i < count ? digit(i) : u'0');
      if (count > e) {
        out.push_back(u'.');
        for (int i = e; i < count; ++i) out.push_back(digit(i));
      }
    } else {
      out += u"0.";
      out.append(static_cast<std::size_t>(-e), u'0');
      for (int i = 0; i < count; ++i) out.push_back(digit(i));
    }
    return;
  }
  out.push_back(digit(0));
  if (count > 1) {
    out.push_back(u'.');
    for (int i = 1; i < count; ++i) out.push_back(digit(i));
  }
  out.push_back(u'E');
  AppendIntText(out, e - 1);
}
