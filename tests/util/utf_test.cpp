/*
 * Checks conversion between UTF-8, UTF-16 and raw UTF-16 bytes. Malformed text does not fail:
 * ill-formed pieces turn into U+FFFD and the text around them is kept.
 */
#include "util/utf.h"

#include <gtest/gtest.h>

#include <string>

TEST(Utf8, DecodesWellFormedText) {
  EXPECT_EQ(Utf8ToUtf16("hk 30"), u"hk 30");
  EXPECT_EQ(Utf8ToUtf16("\xE5\xAF\xB8\xE6\xB3\x95"), u"寸法");
  EXPECT_EQ(Utf8ToUtf16("\xF0\x9F\x98\x80"), u"\U0001F600");
}

// The number of replacements matters: a truncated E5 AF is one valid prefix and gives one U+FFFD,
// while ED cannot be followed by A0, so ED A0 80 gives three.
TEST(Utf8, ReplacesEachMaximalIllFormedSubpart) {
  struct Case {
    std::string bytes;
    std::u16string text;
  } cases[] = {
      {"a\x80" "b", u"a\uFFFDb"},
      {"\xC0\xAF", u"\uFFFD\uFFFD"},              // overlong lead bytes are never valid
      {"\xE5\xAF", u"\uFFFD"},                    // truncated at the end
      {"\xE5\xAF" "x", u"\uFFFDx"},               // truncated in the middle
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},    // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {"\xFF", u"\uFFFD"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToUtf16(c.bytes), c.text);
}

TEST(Utf8, EncodesPairsAndReplacesLoneSurrogates) {
  EXPECT_EQ(Utf16ToUtf8(u"寸\U0001F600"), "\xE5\xAF\xB8\xF0\x9F\x98\x80");
  // Built from single units because a universal character name cannot denote a surrogate.
  const std::u16string lone = {u'a', static_cast<char16_t>(0xD800), u'b', static_cast<char16_t>(0xDC00)};
  EXPECT_EQ(Utf16ToUtf8(lone), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
}

TEST(Utf16Bytes, ReadsBothByteOrdersAndDropsAnOddByte) {
  // The explicit length keeps the embedded zero bytes, which would otherwise end the string.
  EXPECT_EQ(Utf16BytesToUtf16(std::string("h\0k\0", 4), false), u"hk");
  EXPECT_EQ(Utf16BytesToUtf16(std::string("\0h\0k", 4), true), u"hk");
  EXPECT_EQ(Utf16BytesToUtf16(std::string("h\0k", 3), false), u"h");
}
