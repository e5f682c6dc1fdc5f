#include "util/char_width.h"

#include <gtest/gtest.h>

#include <string>

#include "util/utf.h"

namespace {

TEST(ToFullWidth, ConvertsHalfWidthCharacters) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"1,234.5", u"１，２３４．５"},
      {u"-0.5", u"－０．５"},
      {u"ｶﾞｷ", u"ガキ"},
      {u"ｶﾞ", u"ガ"},
      {u"ﾞ", u"゛"},
      {u"ﾟ", u"°"},
      {u"ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟｳﾞ", u"パピプペポヴ"},
      {u"ﾞｶ", u"゛カ"},   // a sound mark before its katakana is no pair
      {u"ｱﾟ", u"ア°"},   // nor a katakana that takes no sound mark
      {u"｡｢｣､･ｦｧｰﾝ", u"。「」、・ヲァーン"},
      {u"A z~!", u"Ａ\u3000ｚ～！"},
      {u"\"'\\", u"\u201D\u2019\uFFE5"},
      {u"１２漢字ア", u"１２漢字ア"},
      {u"\t\u007F", u"\t\u007F"},
      {u"\U0001F600x", u"\U0001F600ｘ"},
      {u"", u""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(ToFullWidth(in), out) << Utf16ToUtf8(in);
}

TEST(ToFullWidth, MapsEveryPrintableAsciiCharacter) {
  for (char16_t u = 0x21; u <= 0x7E; ++u) {
    if (u == u'"' || u == u'\'' || u == u'\\') continue;
    EXPECT_EQ(ToFullWidth(std::u16string(1, u)), std::u16string(1, static_cast<char16_t>(u + 0xFEE0))) << int(u);
  }
}

struct WidthCase {
  const char16_t* text;
  double width;
  double spacing;
  double result;
};

TEST(CalcTextWidth, CountsHalfWidthAsHalfAndSpacingAfterEveryCharacter) {
  const WidthCase cases[] = {
      {u"12.5", 3, 0.5, 7},
      {u"１２", 3, 0.5, 7},
      {u"", 3, 0.5, 0},
      {u"10", 3, 0, 3},
      {u"\U0001F600", 3, 1, 4},
      {u"\U0001F600ｱ", 3, 1, 6},
      {u"\xD800" u"a", 2, 0, 3},   // a lone high surrogate is one full-width character
      {u"\xDC00\xD800", 2, 0, 4},  // a low before a high is no pair
      {u"\t", 2, 0, 2},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(CalcTextWidth(c.text, c.width, c.spacing), c.result) << Utf16ToUtf8(c.text);
}

}  // namespace
