#include "util/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "util/utf.h"

namespace {

struct IntCase {
  const char16_t* text;
  int value;
};

TEST(StrToIntZ, ReadsTheIntegerSyntaxOrZero) {
  const IntCase cases[] = {
      {u"12", 12},           {u" -7", -7},          {u"   +8", 8},          {u"$F", 15},
      {u"0x1a", 26},         {u"0X1A", 26},         {u"x10", 16},           {u"X10", 16},
      {u"-$10", -16},        {u"12a", 0},           {u"1.5", 0},            {u"", 0},
      {u"$", 0},             {u"-", 0},             {u"+", 0},              {u" ", 0},
      {u"7 ", 0},            {u"- 7", 0},           {u"\t7", 0},            {u"0x", 0},
      {u"2147483647", 2147483647},                  {u"2147483648", 0},     {u"-2147483648", -2147483647 - 1},
      {u"-2147483649", 0},   {u"99999999999999999999", 0},                   {u"$7FFFFFFF", 2147483647},
      {u"$80000000", -2147483647 - 1},              {u"$FFFFFFFF", -1},     {u"-$FFFFFFFF", 1},
      {u"$00000001", 1},     {u"$000000001", 0},    {u"$1G", 0},            {u"00012", 12},
      {u"\uFF11", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StrToIntZ(c.text), c.value) << Utf16ToUtf8(c.text);
  }
}

TEST(IntToText, WritesPlainDecimal) {
  EXPECT_EQ(IntToText(0), u"0");
  EXPECT_EQ(IntToText(-15), u"-15");
  EXPECT_EQ(IntToText(2147483647), u"2147483647");
  EXPECT_EQ(IntToText(-2147483647 - 1), u"-2147483648");
  EXPECT_EQ(BoolToStr01(true), u"1");
  EXPECT_EQ(BoolToStr01(false), u"0");
}

struct RealCase {
  const char16_t* text;
  double value;
};

TEST(StrToFloatZ, ReadsTheRealSyntaxOrZero) {
  const RealCase cases[] = {
      {u"2.5", 2.5},       {u"-1e3", -1000},     {u"1.5E+2", 150},  {u" 3", 3},       {u"3 ", 0},
      {u"1,5", 0},         {u"1e", 0},           {u"abc", 0},       {u"", 0},         {u".", 0},
      {u".5", 0.5},        {u"5.", 5},           {u"+.5e1", 5},     {u"-0", 0},       {u"1e-2", 0.01},
      {u"1E999", 0},       {u"-1e999", 0},       {u"1e-400", 0},    {u"0x10", 0},     {u"inf", 0},
      {u"nan", 0},         {u"1e+", 0},          {u"e5", 0},        {u"--1", 0},      {u"1.2.3", 0},
      {u"\t1", 0},         {u"1\u3000", 0},      {u"\uFF11", 0},
      {u"123456789012345678901234567890", 123456789012345678901234567890.0},
      {u"0.000000000000000000000000000001", 1e-30},
      {u"4.9406564584124654e-324", 4.9406564584124654e-324},
      {u"1.7976931348623157e308", 1.7976931348623157e308},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StrToFloatZ(c.text), c.value) << Utf16ToUtf8(c.text);
  }
  EXPECT_FALSE(std::signbit(StrToFloatZ(u"abc")));
}

// Which texts read as the number they show, and which read as 0 only because they are no
// number: the dialog refuses the second kind.
TEST(IsRealText, TheRealSyntaxWhateverItsValue) {
  for (const char16_t* real : {u"2.5", u" -1e3", u"+.5e1", u"5.", u".", u"-.", u"0", u"1e999", u"1e-400"}) {
    EXPECT_TRUE(IsRealText(real)) << Utf16ToUtf8(real);
  }
  for (const char16_t* other : {u"", u" ", u"3 ", u"1,5", u"1e", u"abc", u"0x10", u"inf", u"--1", u"1.2.3", u"\t1",
                                u"\uFF15", u"5mm", u"..", u"e5"}) {
    EXPECT_FALSE(IsRealText(other)) << Utf16ToUtf8(other);
  }
}

// Which texts the dialog must treat as too large: beyond the largest double, either sign,
// however the digits are written. Too small, zero, in range or not a number is no overflow.
TEST(RealOverflows, OnlyValuesBeyondTheLargestDouble) {
  const std::pair<const char16_t*, bool> cases[] = {
      {u"1e999", true},
      {u"-1e999", true},
      {u" +1E309", true},
      {u"1.8e308", true},
      {u"0.00001e314", true},
      {u"1000000000000000000000000000000000000000000000e300", true},
      {u"1e99999999999999999999999999", true},
      {u"1.7976931348623157e308", false},
      {u"-1.7976931348623157e308", false},
      {u"1e308", false},
      {u"1e-999", false},
      {u"-1e-99999999999999999999", false},
      {u"0e999", false},
      {u"0.000e99999", false},
      {u"100000e-5", false},
      {u"1e999 ", false},
      {u"abc", false},
      {u"", false},
  };
  for (const auto& [text, overflows] : cases) {
    EXPECT_EQ(RealOverflows(text), overflows) << Utf16ToUtf8(text);
  }
}

// The plain decimals of the host's files (sign, digits, one ".") take a short way; every
// bit must be what std::from_chars reads, on both sides of the 15 digits where it ends.
TEST(StrToFloatZ, PlainDecimalsReadAsFromCharsReadsThem) {
  std::mt19937_64 random(20261216);
  std::uniform_int_distribution<int> digit_count(1, 18);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> sign(0, 2);
  for (int i = 0; i < 200000; ++i) {
    const int digits = digit_count(random);
    std::string text;
    for (int k = 0; k < digits; ++k) text.push_back(static_cast<char>('0' + digit(random)));
    if (random() % 4 != 0) text.insert(random() % (text.size() + 1), ".");
    const std::string reference = sign(random) == 0 ? "-" + text : text;
    const std::string written = reference[0] != '-' && sign(random) == 0 ? "+" + reference : reference;
    double expected = 0;
    std::from_chars(reference.data(), reference.data() + reference.size(), expected);
    const double read = StrToFloatZ(Utf8ToUtf16(written));
    ASSERT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(expected)) << written;
  }
  EXPECT_TRUE(std::signbit(StrToFloatZ(u"-0.000")));
  EXPECT_TRUE(std::signbit(StrToFloatZ(u"-.0")));
  EXPECT_EQ(StrToFloatZ(u"999999999999999"), 999999999999999.0);
  EXPECT_EQ(StrToFloatZ(u"9007199254740993"), 9007199254740992.0);
  EXPECT_EQ(StrToFloatZ(u"0.1"), 0.1);
  EXPECT_EQ(StrToFloatZ(u"-."), 0.0);
  EXPECT_EQ(StrToFloatZ(u"1.2."), 0.0);
}

struct TextCase {
  double value;
  const char16_t* text;
};

TEST(FloatToText, WritesTheGeneralFormat) {
  const TextCase cases[] = {
      {3, u"3"},
      {2.5, u"2.5"},
      {-0.125, u"-0.125"},
      {0.0001, u"0.0001"},
      {0.00001, u"1E-5"},
      {1.5e-4, u"0.00015"},
      {-2.5e-7, u"-2.5E-7"},
      {1e20, u"1E20"},
      {1e15, u"1E15"},
      {123456789012345.0, u"123456789012345"},
      {123456789012344.5, u"123456789012345"},
      {-123456789012344.5, u"-123456789012345"},
      {1.0 / 3.0, u"0.333333333333333"},
      {2.0 / 3.0, u"0.666666666666667"},
      {100.0000000000001, u"100"},
      {0, u"0"},
      {-0.0, u"0"},
      {10, u"10"},
      {1234.5, u"1234.5"},
      {999999999999999.9, u"1E15"},
      {0.1 + 0.2, u"0.3"},
      {5e-324, u"4.94065645841247E-324"},
      {1.7976931348623157e308, u"1.79769313486232E308"},
      {std::numeric_limits<double>::quiet_NaN(), u"NAN"},
      {std::numeric_limits<double>::infinity(), u"INF"},
      {-std::numeric_limits<double>::infinity(), u"-INF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FloatToText(c.value), c.text) << c.value;
  }
}

// Ties at the fifteenth digit round away from zero; everything else rounds to nearest.
TEST(FloatToText, RoundsExactTiesAwayFromZero) {
  // 0.5 steps are exact in binary; each value is a 15-digit decimal plus one half.
  EXPECT_EQ(FloatToText(100000000000000.5), u"100000000000001");
  EXPECT_EQ(FloatToText(999999999999999.5), u"1E15");
  EXPECT_EQ(FloatToText(123456789012345.5), u"123456789012346");
  // Not a tie in binary (1.00000000000000510...): plain nearest, up.
  EXPECT_EQ(FloatToText(1.000000000000005), u"1.00000000000001");
  // 999999999999999.875 is no tie either: nearest is 1E15.
  EXPECT_EQ(FloatToText(999999999999999.875), u"1E15");
}

// A decimal of fifteen significant digits survives text -> real -> text -> real.
TEST(FloatToText, FifteenDigitDecimalsRoundTrip) {
  std::mt19937_64 random(20261215);
  std::uniform_int_distribution<std::int64_t> mantissa(100000000000000, 999999999999999);
  std::uniform_int_distribution<int> exponent(-40, 40);
  for (int i = 0; i < 20000; ++i) {
    const std::string decimal = std::to_string(mantissa(random)) + "e" + std::to_string(exponent(random));
    const double value = StrToFloatZ(Utf8ToUtf16(decimal));
    ASSERT_NE(value, 0.0) << decimal;
    EXPECT_EQ(StrToFloatZ(FloatToText(value)), value) << decimal;
  }
}

// The digits of |x| rounded to 15 significant digits the slow, obvious way: from the exact
// decimal expansion, a tie going away from zero. Returns the digits without trailing zeros
// and the exponent e with |x| = 0.digits * 10^e.
std::pair<std::string, int> ReferenceFifteenDigits(double x) {
  char exact[1200];
  const char* end = std::to_chars(exact, exact + sizeof exact, std::fabs(x), std::chars_format::scientific, 1000).ptr;
  std::string digits;
  const char* p = exact;
  for (; *p != 'e'; ++p) {
    if (*p != '.') digits.push_back(*p);
  }
  int exponent = std::atoi(std::string(p + 1, end).c_str()) + 1;
  const bool up = digits[15] >= '5';
  digits.resize(15);
  if (up) {
    int i = 14;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
      ++digits[static_cast<std::size_t>(i)];
    } else {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return {digits, exponent};
}

std::u16string ReferenceFloatText(double x) {
  if (x == 0) return u"0";
  auto [digits, e] = ReferenceFifteenDigits(x);
  std::string text = x < 0 ? "-" : "";
  const int count = static_cast<int>(digits.size());
  if (e >= -3 && e <= 15) {
    if (e >= 1) {
      for (int i = 0; i < e; ++i) text.push_back(i < count ? digits[static_cast<std::size_t>(i)] : '0');
      if (count > e) text += "." + digits.substr(static_cast<std::size_t>(e));
    } else {
      text += "0." + std::string(static_cast<std::size_t>(-e), '0') + digits;
    }
  } else {
    text += digits.substr(0, 1);
    if (count > 1) text += "." + digits.substr(1);
    text += "E" + std::to_string(e - 1);
  }
  return Utf8ToUtf16(text);
}

}  // namespace

// Against the obvious but slow reference, on random bit patterns, values with 16 and 17
// digits (as rotation gives them), and values right at and beside fifteen-digit ties.
TEST(FloatToText, AgreesWithTheExactReference) {
  std::mt19937_64 random(1215);
  std::vector<double> values;
  for (int i = 0; i < 20000; ++i) {
    const double x = std::bit_cast<double>(random());
    if (std::isfinite(x)) values.push_back(x);
  }
  std::uniform_real_distribution<double> coordinate(-1e6, 1e6);
  for (int i = 0; i < 20000; ++i) values.push_back(coordinate(random) * 0.8660254037844387);
  for (double tie : {123456789012344.5, 100000000000000.5, 0.5000000000000005, 8.5e-5}) {
    values.push_back(tie);
    values.push_back(std::nextafter(tie, 0.0));
    values.push_back(std::nextafter(tie, 1e300));
  }
  for (double x : values) EXPECT_EQ(FloatToText(x), ReferenceFloatText(x)) << std::hexfloat << x;
}
