/*
 * Checks how a length becomes dimension text, first end to end through DimValueText and then
 * through the numeric helpers for rounding, fixed-point output and zero trimming. Tables of cases
 * drive nearly all of it, with each DimValueText row naming just the settings that differ from the
 * defaults. The helpers differ in how they treat ties, so their expected values are not
 * interchangeable.
 */
#include "util/value_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "util/utf.h"

namespace {

// The dialog's defaults: 3 decimals, half up, zeros not shown, mm, no separators, no unit,
// half-width, no prefix or suffix.
struct ValueTextCase {
  double value;
  int decimals = 3;
  // 0 cuts, 1 rounds up and 2 rounds half up, as in the RoundDigits cases.
  int rounding = 2;
  // With 1 the text is padded to the full number of decimals; with 0 trailing zeros and a bare
  // point go.
  int zero_display = 0;
  // 1 divides the value by 1000 before rounding, so 1234.56 becomes 1.235 at three decimals.
  int unit = 0;
  bool comma = false;
  bool add_unit = false;
  // Widens digits, point and separators. The unit text does not follow it: mm stays half-width and
  // the metre sign is full-width either way.
  bool full_width = false;
  const char16_t* prefix = u"";
  const char16_t* suffix = u"";
  const char16_t* text = u"";
};

// The rows use designated initializers, which must follow the order of the fields in
// ValueTextCase.
std::u16string ValueText(const ValueTextCase& c) {
  return DimValueText(c.prefix, c.suffix, c.value, c.decimals, c.rounding, c.zero_display, c.unit, c.comma,
                      c.add_unit, c.full_width);
}

// Rounding comes before grouping, so 999.9996 carries to 1000 and gains a separator. A negative
// value that rounds to zero loses its sign.
TEST(DimValueText, FollowsEverySetting) {
  const ValueTextCase cases[] = {
      {.value = 1234.5, .text = u"1234.5"},
      {.value = 1234.5, .zero_display = 1, .text = u"1234.500"},
      {.value = 1234.5, .comma = true, .text = u"1,234.5"},
      {.value = 1234.5, .zero_display = 1, .comma = true, .text = u"1,234.500"},
      {.value = 1234.56, .unit = 1, .text = u"1.235"},
      {.value = 1234.5, .decimals = 0, .text = u"1235"},
      {.value = 1234.5678, .decimals = 2, .rounding = 0, .text = u"1234.56"},
      {.value = 1234.5004, .rounding = 1, .text = u"1234.501"},
      {.value = 1234.50005, .rounding = 1, .text = u"1234.5"},
      {.value = 1200, .text = u"1200"},
      {.value = 1200, .zero_display = 1, .text = u"1200.000"},
      {.value = 1234.5, .full_width = true, .text = u"１２３４．５"},
      {.value = 1234.5, .add_unit = true, .full_width = true, .text = u"１２３４．５mm"},
      {.value = 1234.56, .unit = 1, .add_unit = true, .text = u"1.235ｍ"},
      {.value = 1234.5, .prefix = u"L=", .suffix = u"(参考)", .text = u"L=1234.5(参考)"},
      {.value = 0.0004, .text = u"0"},
      {.value = 0.0004, .zero_display = 1, .text = u"0.000"},
      {.value = 100, .text = u"100"},
      {.value = 0.123456789, .decimals = 8, .zero_display = 1, .text = u"0.12345679"},
      {.value = 0.1, .decimals = 8, .text = u"0.1"},
      {.value = 1234567.25, .decimals = 1, .comma = true, .text = u"1,234,567.3"},
      {.value = 123456, .decimals = 0, .comma = true, .text = u"123,456"},
      {.value = 999.9996, .comma = true, .text = u"1,000"},
      {.value = 1234.5, .comma = true, .full_width = true, .text = u"１，２３４．５"},
      {.value = 1234.5, .unit = 0, .add_unit = true, .prefix = u" L ", .suffix = u" ", .text = u" L 1234.5mm "},
      {.value = 2500, .unit = 1, .add_unit = true, .full_width = true, .text = u"２．５ｍ"},
      {.value = -1.5, .decimals = 1, .text = u"-1.5"},
      {.value = -0.0004, .text = u"0"},
  };
  for (const auto& c : cases) EXPECT_EQ(ValueText(c), c.text) << c.value;
}

// Sizes are checked because a double can need 309 integer digits. Infinity and NaN come out as
// letters, which separators leave alone but full-width conversion still widens.
TEST(DimValueText, NeverOverflowsOnHugeOrNonFiniteLengths) {
  const double max = std::numeric_limits<double>::max();
  // 309 integer digits, 102 separators, the point and eight zeros.
  const std::u16string grouped = DimValueText(u"", u"", max, 8, 1, 1, 0, true, false, false);
  EXPECT_EQ(grouped.size(), 309u + 102u + 9u);
  EXPECT_EQ(grouped.substr(0, 8), u"179,769,");
  EXPECT_EQ(grouped.substr(grouped.size() - 9), u".00000000");
  EXPECT_EQ(DimValueText(u"", u"", 1e300, 8, 2, 0, 0, false, false, false).size(), 301u);
  EXPECT_EQ(DimValueText(u"", u"", std::numeric_limits<double>::infinity(), 3, 2, 0, 0, false, false, false), u"INF");
  EXPECT_EQ(DimValueText(u"", u"", std::numeric_limits<double>::quiet_NaN(), 3, 2, 0, 0, true, false, true), u"ＮＡＮ");
}

struct RoundCase {
  int n;
  int mode;
  double v;
  double result;
};

TEST(RoundDigits, CutsUpOrHalfUpOnTheMagnitude) {
  const RoundCase cases[] = {
      {1, 1, 12.301, 12.3},   {1, 1, 12.31, 12.4},     {1, 0, 12.39, 12.3},   {1, 2, 12.35, 12.4},
      {1, 2, -1.5, -1.5},     {1, 2, -1.26, -1.3},     {1, 0, -1.29, -1.2},   {0, 2, 2.5, 3},
      {0, 1, 2.05, 2},        {0, 1, 2.1, 3},          {-1, 2, 7.6, 8},       {15, 2, 7.6, 8},
      {14, 0, 0.5, 0.5},      {3, 2, 0, 0},            {3, 0, -0.0004, 0},    {2, 5, 1.005, 1.0},
      {0, 2, 1e300, 1e300},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(RoundDigits(c.n, c.mode, c.v), c.result) << c.n << " " << c.mode << " " << c.v;
  }
  // EXPECT_DOUBLE_EQ treats -0.0 and 0.0 as equal, so the sign bit needs its own check.
  EXPECT_FALSE(std::signbit(RoundDigits(3, 2, -0.0001)));
}

struct FixedCase {
  int n;
  double v;
  const char16_t* fixed;
  const char16_t* grouped;
};

// Ties go to even here, so 1234.5 at 0 decimals gives 1234, where DimValueText with half up gives
// 1235. A count of -3 acts as 0, and 25 stops at twenty decimals.
TEST(FloatToFixed, WritesExactlyNDecimalsWithFixedSeparators) {
  const FixedCase cases[] = {
      {3, 1234.5, u"1234.500", u"1,234.500"},
      {0, 1234.5, u"1234", u"1,234"},  // the binary value is exact: a tie, rounded to even
      {0, 0.4, u"0", u"0"},
      {2, -1234567.891, u"-1234567.89", u"-1,234,567.89"},
      {1, 999.96, u"1000.0", u"1,000.0"},
      {0, 100, u"100", u"100"},
      {0, 1000, u"1000", u"1,000"},
      {2, -0.001, u"0.00", u"0.00"},
      {-3, 2.5, u"2", u"2"},
      {25, 0.5, u"0.50000000000000000000", u"0.50000000000000000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FloatToFixed(c.n, c.v), c.fixed) << c.v;
    EXPECT_EQ(FloatToGrouped(c.n, c.v), c.grouped) << c.v;
  }
}

// An exponent is kept while the zeros before it go, so 1.50E+10 becomes 1.5E+10. A full-width
// point is not recognized, so text has to be trimmed before it is widened.
TEST(TrimZeros, DropsZerosAfterThePointOnly) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"100", u"100"},         {u"100.000", u"100"},     {u"1.250", u"1.25"},   {u"0.000", u"0"},
      {u"1.5E-10", u"1.5E-10"}, {u"1.50E+10", u"1.5E+10"}, {u"1.0E5", u"1E5"},   {u"", u""},
      {u"1,000.10", u"1,000.1"}, {u"１．５０", u"１．５０"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(TrimZeros(in), out) << Utf16ToUtf8(in);
}

}  // namespace
