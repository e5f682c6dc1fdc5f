/*
 * Tests how LineTokens cuts a line into tokens and that its two ways of doing so agree. Split
 * takes UTF-16 text and is checked against token lists written by hand. SplitPlain takes bytes,
 * accepts plain number lines, and is checked against Split followed by StrToFloatZ and StrToIntZ.
 * The table loops reuse one object, so that a token or number left over from an earlier line would
 * show. When SplitPlain refuses a line, the object must read as an empty line.
 */
#include "exchange/tokenizer.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "util/number_text.h"
#include "util/utf.h"

namespace {

struct TokenCase {
  std::u16string_view line;
  std::vector<std::u16string_view> tokens;
};

std::vector<std::u16string> TokensOf(const LineTokens& tokens) {
  std::vector<std::u16string> out;
  for (int i = 0; i < tokens.Count(); ++i) out.emplace_back(tokens.Token(i));
  return out;
}

// The bar goes after each token, not between tokens, so that an empty last token shows: a alone
// gives "a|", a and an empty token give "a||".
std::u16string Joined(const std::vector<std::u16string_view>& tokens) {
  std::u16string out;
  for (std::u16string_view token : tokens) (out += token) += u'|';
  return out;
}

std::u16string Joined(const std::vector<std::u16string>& tokens) {
  std::u16string out;
  for (const std::u16string& token : tokens) (out += token) += u'|';
  return out;
}

}  // namespace

// One object for the whole table: every line must come out right after longer and shorter
// ones have used the same buffer.
TEST(LineTokens, SplitsAsTheHostWrites) {
  // Runs of blanks and tabs separate once, and other control characters below the blank vanish: a,
  // character 1, b gives ab. A separator after the last word opens an empty token, so "hk 30 " has
  // three. After the first quote, or in a token with an equals sign, blanks are kept and tabs
  // dropped.
  const TokenCase cases[] = {
      {u"", {u""}},
      {u"   \t  ", {u""}},
      {u"\"", {u""}},
      {u" \"  ", {u"  "}},
      {u"hk 30", {u"hk", u"30"}},
      {u"  hk   30", {u"hk", u"30"}},
      {u"hk 30 ", {u"hk", u"30", u""}},
      {u"a \"", {u"a", u""}},
      {u"a\tb\t\tc", {u"a", u"b", u"c"}},
      {u"a\x01" u"b\x1F c", {u"ab", u"c"}},
      {u"ch 0 0 1 0 \"a  b \"c\"", {u"ch", u"0", u"0", u"1", u"0", u"a  b \"c\""}},
      {u"ch 0 0 1 0 \"", {u"ch", u"0", u"0", u"1", u"0", u""}},
      {u"ch 0 0 1 0 \"a\tb\x02" u"c", {u"ch", u"0", u"0", u"1", u"0", u"abc"}},
      {u"file=C:\\dwg\\plan a.jww", {u"file=C:\\dwg\\plan a.jww"}},
      {u"x a=b \"c\td", {u"x", u"a=b \"cd"}},
      {u"=", {u"="}},
      {u"cn\"$\uFF2D\uFF33 \u660E\u671D", {u"cn$\uFF2D\uFF33 \u660E\u671D"}},
      {u"\uFF21\uFF22\u3000\uFF23 d", {u"\uFF21\uFF22\u3000\uFF23", u"d"}},
      {u"\uFF71 \uFF72\uFF9F", {u"\uFF71", u"\uFF72\uFF9F"}},
      {u"\U0001F600 x\U0001F601", {u"\U0001F600", u"x\U0001F601"}},
      {u"a\xD800 \xDC00" u"b", {u"a\xD800", u"\xDC00" u"b"}},
      {u"a\x7F" u"b c", {u"a\x7F" u"b", u"c"}},
  };
  LineTokens tokens;
  for (const TokenCase& c : cases) {
    tokens.Split(c.line);
    EXPECT_EQ(Utf16ToUtf8(Joined(TokensOf(tokens))), Utf16ToUtf8(Joined(c.tokens))) << Utf16ToUtf8(c.line);
    EXPECT_EQ(tokens.Count(), static_cast<int>(c.tokens.size())) << Utf16ToUtf8(c.line);
  }
}

TEST(LineTokens, OnlyALineWithNothingInItIsEmpty) {
  LineTokens tokens;
  for (std::u16string_view line : {u"", u" ", u"\t\x01", u"\"", u" \""}) {
    tokens.Split(line);
    EXPECT_TRUE(tokens.IsEmptyLine()) << Utf16ToUtf8(line);
  }
  for (std::u16string_view line : {u"a", u" a ", u"\"a", u"=", u"a \""}) {
    tokens.Split(line);
    EXPECT_FALSE(tokens.IsEmptyLine()) << Utf16ToUtf8(line);
  }
}

TEST(LineTokens, TokensOutsideTheLineAreEmpty) {
  LineTokens tokens;
  tokens.Split(u"a b");
  EXPECT_EQ(tokens.Token(-1), u"");
  EXPECT_EQ(tokens.Token(2), u"");
  EXPECT_EQ(tokens.Token(400), u"");
}

// 400 tokens at most: a separator after the 400th ends the line.
TEST(LineTokens, KeepsAtMostFourHundredTokens) {
  // Each token spells its own index, so Token(399) also proves which token was kept. The deduced
  // return type is a plain string, so the result is a copy and no reference to the local line.
  auto numbers = [](int count, std::u16string_view tail) {
    std::u16string line;
    for (int i = 0; i < count; ++i) {
      if (i > 0) line += u' ';
      line += Utf8ToUtf16(std::to_string(i));
    }
    return line += tail;
  };
  LineTokens tokens;
  tokens.Split(numbers(405, u""));
  EXPECT_EQ(tokens.Count(), 400);
  EXPECT_EQ(tokens.Token(399), u"399");

  tokens.Split(numbers(400, u" \"x"));
  EXPECT_EQ(tokens.Count(), 400);
  EXPECT_EQ(tokens.Token(399), u"399");

  // The 399 numbers fill indexes 0 to 398; the blank at the end opens the 400th token, which stays
  // empty.
  tokens.Split(numbers(399, u" "));
  EXPECT_EQ(tokens.Count(), 400);
  EXPECT_EQ(tokens.Token(399), u"");

  tokens.Split(numbers(399, u" \"a b c"));
  EXPECT_EQ(tokens.Count(), 400);
  EXPECT_EQ(tokens.Token(399), u"a b c");
}

namespace {

// What Split and StrToFloatZ / StrToIntZ make of a line, as one text to compare.
std::string SplitAndRead(std::string_view line) {
  LineTokens tokens;
  // Widens byte by byte, which is right for ASCII lines only; rows of the table below must stay
  // ASCII.
  tokens.Split(std::u16string(line.begin(), line.end()));
  std::string out;
  for (int i = 0; i < tokens.Count(); ++i) {
    char real[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same double.
    // Different values therefore give different texts, -0 and 0 included, and 32 characters are
    // enough.
    const auto end = std::to_chars(real, real + sizeof real, StrToFloatZ(tokens.Token(i)));
    out += Utf16ToUtf8(tokens.Token(i)) + "=" + std::string(real, end.ptr) + "/" +
           std::to_string(StrToIntZ(tokens.Token(i))) + "|";
  }
  return out;
}

// Must build its text exactly as SplitAndRead does, but takes the numbers from the object through
// Real and Int.
std::string PlainAndRead(const LineTokens& tokens) {
  std::string out;
  for (int i = 0; i < tokens.Count(); ++i) {
    char real[32];
    const auto end = std::to_chars(real, real + sizeof real, tokens.Real(i));
    out += Utf16ToUtf8(tokens.Token(i)) + "=" + std::string(real, end.ptr) + "/" + std::to_string(tokens.Int(i)) + "|";
  }
  return out;
}

}  // namespace

// The fast way takes the lines of numbers (a word perhaps first) and gives what the
// tokenizer and the number readers give; one object for all, after longer and shorter lines.
TEST(LineTokens, SplitPlainReadsAsSplitDoes) {
  // The integers lie on both sides of the 32-bit limits. 9007199254740993 is 2 to the 53rd plus 1,
  // which a double cannot hold, so the rounding must agree too. The last row has 20 tokens, the
  // most that is taken.
  const std::string_view taken[] = {
      "1054.227 13640.703 1054.227 45121.49",
      "  -1   2.5    3 4",
      "ci 8898.1065 9174.92 18569.25",
      "pt 10 20 1 0 3",
      "lc10 255",
      "lc",
      "hp1 0 -5000",
      "hs 100 100 50 50 100 100 100 100 100 100 100 100 100 100 100 100",
      "x1F 2 3 4",
      ".5 1 2 3",
      "+1 2 3 4",
      "$FF 7",
      "#",
      "2147483647 2147483648 -2147483648 -2147483649 1.0 -0",
      "9007199254740993 0.1234567890123456789 00000000000000000000012",
      "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20",
  };
  LineTokens tokens;
  for (std::string_view line : taken) {
    ASSERT_TRUE(tokens.SplitPlain(line)) << line;
    EXPECT_FALSE(tokens.IsEmptyLine()) << line;
    EXPECT_EQ(PlainAndRead(tokens), SplitAndRead(line)) << line;
    // One past the last token must read as 0, not as a leftover: "lc" comes right after "lc10
    // 255", whose number stood at index 1.
    EXPECT_EQ(tokens.Real(tokens.Count()), 0.0) << line;
  }
}

// Anything the tokenizer reads otherwise, or a number that is not plain, is left to it.
TEST(LineTokens, SplitPlainLeavesEveryOtherLineToSplit) {
  // A word is taken only as the first token: ".5 1 2 3" passes above, but "1 .5" is refused here.
  // The last row has 21 tokens, one too many.
  const std::string_view refused[] = {
      "",
      " ",
      "1 2 3 4 ",
      "1\t2 3 4",
      "1 2 3 \"4",
      "ch 0 0 1 0 \"text",
      "file=C:\\a.jww",
      "1 2 3 =4",
      "1 2\x01 3 4",
      "1 2 3 4\x7F",
      "1 2 3 x",
      "BL 10 20 door",
      "-x 1 2 3",
      "1. 2 3 4",
      "1 .5",
      "1e5 2 3 4",
      "1 2 3 4.5.6",
      "12345678901234567890 1",
      "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21",
  };
  LineTokens tokens;
  for (std::string_view line : refused) {
    // Fills the object with three tokens first, so the checks below prove that a refusal clears
    // them and leaves the one empty token of an empty line.
    tokens.Split(u"a b c");
    EXPECT_FALSE(tokens.SplitPlain(line)) << line;
    EXPECT_TRUE(tokens.IsEmptyLine()) << line;
    EXPECT_EQ(tokens.Count(), 1) << line;
  }
}
