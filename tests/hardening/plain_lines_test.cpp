// Random lines rich in plain numbers, read the fast way from their bytes and by the
// tokenizer (FuzzPlainLines): in both builds, each with its own C++ runtime's from_chars.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "harnesses.h"

namespace {

constexpr std::array<std::string_view, 16> kWords = {
    "ci", "pt", "sl", "sc", "so", "lc10", "lg", "lyF", "cn0", "hp1", "hk", "hs", "x1F", ".5", "$7", "#",
};
constexpr std::array<std::string_view, 12> kOddities = {
    "\"", "=", "\t", "\x01", "e5", "+", ".", "-", "x", "  ", "1.", ".0",
};

// 0 .. n - 1.
unsigned Below(std::mt19937& random, unsigned n) { return static_cast<unsigned>(random() % n); }

// A number of 1 to 24 digits, perhaps with leading zeros, a point and a sign.
std::string RandomNumber(std::mt19937& random) {
  std::string number = Below(random, 3) == 0 ? "-" : "";
  if (Below(random, 6) == 0) number.append(Below(random, 22), '0');
  const unsigned digits = 1 + Below(random, 24);
  const unsigned point = Below(random, 3) == 0 ? 0 : 1 + Below(random, digits);
  for (unsigned k = 0; k < digits; ++k) {
    if (k == point) number.push_back('.');
    number.push_back(static_cast<char>('0' + Below(random, 10)));
  }
  if (point == digits) number += "5";
  return number;
}

std::string RandomLines(unsigned seed, int count) {
  std::mt19937 random(seed);
  std::string lines;
  for (int i = 0; i < count; ++i) {
    if (Below(random, 4) == 0) lines += kWords[Below(random, kWords.size())];
    const unsigned tokens = 1 + Below(random, 22);
    for (unsigned t = 0; t < tokens; ++t) {
      if (!lines.empty() && lines.back() != '\n') lines += Below(random, 8) == 0 ? "   " : " ";
      lines += Below(random, 40) == 0 ? std::string(kOddities[Below(random, kOddities.size())]) : RandomNumber(random);
    }
    if (Below(random, 30) == 0) lines += " ";
    lines += Below(random, 2) == 0 ? "\r\n" : "\n";
  }
  return lines;
}

}  // namespace

TEST(PlainLines, RandomLinesReadAsTheTokenizerReadsThem) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    std::string found;
    for (const std::string& problem : FuzzPlainLines(RandomLines(seed, 2000))) found += problem + "\n";
    ASSERT_EQ(found, "") << "seed " << seed;
  }
}
