// Plain decimals read from their bytes must read as StrToFloatZ reads the same text, bit
// for bit, on both sides of every limit of the quick ways: 15 and 19 digits, 2^53, 22
// places after the point, leading zeros beyond 19 digits; and both readers (of a whole
// text, and of a text that ends in a blank) must agree.
#include "util/plain_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "util/number_text.h"
#include "util/utf.h"

namespace {

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// What both readers make of text; the value is that of StrToFloatZ when both take it.
void ExpectReadAsStrToFloatZ(const std::string& text, bool plain) {
  double whole = 0.5;
  ASSERT_EQ(ReadPlainNumber(text, whole), plain) << text;
  const std::string blank_ended = text + " ";
  double ended = 0.5;
  const char* const ended_end = ReadBlankEndedPlainNumber(blank_ended.data(), ended);
  if (!plain) {
    EXPECT_EQ(whole, 0.5) << text;
    EXPECT_EQ(ended_end, nullptr) << text;
    EXPECT_EQ(ended, 0.5) << text;
    return;
  }
  const std::uint64_t expected = Bits(StrToFloatZ(Utf8ToUtf16(text)));
  EXPECT_EQ(Bits(whole), expected) << text;
  EXPECT_EQ(ended_end, blank_ended.data() + text.size()) << text;
  EXPECT_EQ(Bits(ended), expected) << text;
}

}  // namespace

TEST(PlainNumber, TakesPlainDecimalsOnly) {
  const std::string zeros_400(400, '0');
  const struct {
    std::string text;
    bool plain;
  } cases[] = {
      {"0", true},
      {"-0", true},
      {"12.5", true},
      {"-3.25", true},
      {"0.1", true},
      {"123456789012345", true},                 // 15 digits: StrToFloatZ's own short way
      {"1234567890123456", true},                // 16 digits, still below 2^53
      {"9007199254740992", true},                // 2^53
      {"9007199254740993", true},                // 2^53 + 1: from_chars, rounded to even
      {"4503599627370497.5", true},              // a tie between two doubles
      {"0.9007199254740993", true},              // 16 places, more than 2^53 as digits
      {"0.0000000000000000000001", true},        // 22 places
      {"0.00000000000000000000001", true},       // 23 places: beyond the exact powers of ten
      {"1234567890123456789", true},             // 19 digits
      {"9999999999999999999", true},
      {"0.1234567890123456789", true},
      {"12345678901234567890", false},           // 20 significant digits
      {"0000000000000000000000012.5", true},     // leading zeros do not count
      {"-000000000000000000000000000", true},
      {"0." + zeros_400 + "1", true},            // below the smallest double
      {"0." + std::string(320, '0') + "49", true},  // a subnormal
      {"1" + zeros_400, false},
      {"", false},
      {"-", false},
      {"1.", false},
      {".5", false},
      {"-.5", false},
      {"+1", false},
      {"1e5", false},
      {"1E5", false},
      {" 1", false},
      {"1,5", false},
      {"--1", false},
      {"1-", false},
      {"1.2.3", false},
      {"0x10", false},
      {"$FF", false},
      {"inf", false},
      {"\xEF\xBC\x91", false},                    // a full-width digit
  };
  for (const auto& c : cases) ExpectReadAsStrToFloatZ(c.text, c.plain);
}

TEST(PlainNumber, AnyPlainDecimalReadsAsStrToFloatZ) {
  std::mt19937_64 random(20260131);
  std::uniform_int_distribution<int> digit_count(1, 24);
  std::uniform_int_distribution<int> digit(0, 9);
  for (int i = 0; i < 200000; ++i) {
    std::string text;
    const int leading_zeros = random() % 5 == 0 ? static_cast<int>(random() % 8) : 0;
    text.append(static_cast<std::size_t>(leading_zeros), '0');
    const int digits = digit_count(random);
    for (int k = 0; k < digits; ++k) text.push_back(static_cast<char>('0' + digit(random)));
    if (random() % 4 != 0) text.insert(1 + random() % text.size(), ".");
    if (text.back() == '.') text.push_back('5');
    if (random() % 3 == 0) text.insert(0, "-");
    std::size_t significant = 0;
    bool seen = false;
    for (char c : text) {
      seen = seen || (c >= '1' && c <= '9');
      if (seen && c >= '0' && c <= '9') ++significant;
    }
    ExpectReadAsStrToFloatZ(text, significant <= 19);
    if (::testing::Test::HasFailure()) return;
  }
}

// A number in a text ends at a blank and at nothing else; a whole text is one number.
TEST(PlainNumber, ANumberEndsAtABlank) {
  const std::string_view text = "12.5 7 ";
  double value = 0;
  EXPECT_EQ(ReadBlankEndedPlainNumber(text.data(), value), text.data() + 4);
  EXPECT_EQ(value, 12.5);
  EXPECT_EQ(ReadBlankEndedPlainNumber(text.data() + 5, value), text.data() + 6);
  EXPECT_EQ(value, 7);
  for (std::string_view stopped : {"1\t2 ", "1\" ", "1= ", "1\r ", "1x ", "1\0 "}) {
    EXPECT_EQ(ReadBlankEndedPlainNumber(stopped.data(), value), nullptr) << stopped;
  }
  EXPECT_FALSE(ReadPlainNumber("12.5 7", value));
  EXPECT_FALSE(ReadPlainNumber(std::string_view("12.5", 3), value));  // "12." is no plain decimal
  EXPECT_TRUE(ReadPlainNumber(std::string_view("12.5", 2), value));
  EXPECT_EQ(value, 12);
}
