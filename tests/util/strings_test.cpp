/*
 * Pins the contract of the UTF-16 string helpers: positions count code units from zero, and
 * out-of-range starts or counts are clamped rather than rejected. Blank handling and character
 * classes are checked at the edges of their ranges.
 */
#include "util/strings.h"

#include <gtest/gtest.h>

TEST(Strings, PositionsCountCodeUnitsFromZero) {
  EXPECT_EQ(StrLength(u""), 0);
  EXPECT_EQ(StrLength(u"a\U0001F600"), 3);
  EXPECT_EQ(CharAt(u"abc", 1), u"b");
  EXPECT_EQ(StrPos0(u"lg", u"lgn"), 0);
  EXPECT_EQ(StrPos0(u"hp", u"hhp1"), 1);
  EXPECT_EQ(StrPos0(u"-", u"hp3"), -1);
  // An empty needle counts as not found, unlike std::u16string::find, which would return 0.
  EXPECT_EQ(StrPos0(u"", u"abc"), -1);
  EXPECT_EQ(StrFrom(u"lc10", 2), u"10");
  EXPECT_EQ(StrFrom(u"lc", 2), u"");
  EXPECT_EQ(StrFrom(u"abc", -3), u"abc");
  EXPECT_EQ(StrFrom(u"abc", 7), u"");
  EXPECT_EQ(StrMid(u"hp12ln", 2, 2), u"12");
  EXPECT_EQ(StrMid(u"", -1, 1), u"");
  // A negative start moves to 0 without shortening the count, so one unit still comes back.
  EXPECT_EQ(StrMid(u"abc", -1, 1), u"a");
  EXPECT_EQ(StrMid(u"abc", 1, 0), u"");
  EXPECT_EQ(StrMid(u"abc", 1, 99), u"bc");
  EXPECT_EQ(StrMid(u"abc", 3, 1), u"");
}

TEST(Strings, StripBlanksRemovesBlanksIdeographicSpacesAndControls) {
  EXPECT_EQ(StripBlanks(u" \u3000\t\r\n\x01"), u"");
  EXPECT_EQ(StripBlanks(u" a\u3000b\tc "), u"abc");
  // DEL and the no-break space are not blanks and must survive.
  EXPECT_EQ(StripBlanks(u"\x7F\u00A0"), u"\x7F\u00A0");
  EXPECT_TRUE(IsBlankText(u" \u3000\t"));
  EXPECT_FALSE(IsBlankText(u" x "));
  EXPECT_EQ(TrimBlanks(u" \u3000\t5 5\r\n "), u"5 5");
  EXPECT_EQ(TrimBlanks(u" \u3000 "), u"");
  EXPECT_EQ(TrimBlanks(u"\u00A05"), u"\u00A05");
}

TEST(Strings, CharacterClasses) {
  // The cases straddle both half-width ranges: space to tilde, and U+FF61 to U+FF9F.
  struct Case {
    const char16_t* c;
    bool half_width;
  } cases[] = {{u"A", true},       {u" ", true},        {u"~", true},   {u"\uFF71", true}, {u"\uFF61", true},
               {u"\uFF9F", true},  {u"\t", false},      {u"\x7F", false}, {u"\u3042", false}, {u"\uFF21", false},
               {u"\uFF60", false}, {u"\uFFA0", false}};
  for (const auto& c : cases) EXPECT_EQ(IsHalfWidthChar(c.c), c.half_width) << static_cast<int>(c.c[0]);
  const std::u16string emoji = u"\U0001F600";
  EXPECT_EQ(SurrogateKind(emoji.substr(0, 1)), 1);
  EXPECT_EQ(SurrogateKind(emoji.substr(1, 1)), 2);
  EXPECT_EQ(SurrogateKind(u"a"), 0);
}
