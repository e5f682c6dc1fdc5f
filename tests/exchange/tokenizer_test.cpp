#include "exchange/tokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

  tokens.Split(numbers(399, u" "));
  EXPECT_EQ(tokens.Count(), 400);
  EXPECT_EQ(tokens.Token(399), u"");

  tokens.Split(numbers(399, u" \"a b c"));
  EXPECT_EQ(tokens.Count(), 400);
  EXPECT_EQ(tokens.Token(399), u"a b c");
}
