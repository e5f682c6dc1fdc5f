// Runs natively (iconv) and under Wine with code page 932 (the real Win32 conversion).
#include "platform/code_page.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text_file.h"

// Checks code page 932 conversion in both directions, then the decoder that picks an encoding from
// a leading byte order mark; where a conversion loses data, only the surviving neighbours and the
// substitution itself are asserted, not its exact form.
TEST(CodePage932, RoundTripsJapaneseText) {
  const std::string shift_jis = "\x90\xA1\x96\x40 12.5 \xB1";  // 寸法 12.5 ｱ
  EXPECT_EQ(DecodeAnsi(shift_jis), u"寸法 12.5 \uFF71");
  EXPECT_EQ(EncodeAnsi(u"寸法 12.5 \uFF71"), shift_jis);
  // Bytes 0x5C and 0x7E must stay backslash and tilde, not the yen sign and overline of some
  // Shift_JIS tables.
  EXPECT_EQ(DecodeAnsi("\\~"), u"\\~");
}

TEST(CodePage932, InvalidBytesBecomeReplacementCharacters) {
  // 0x81 0x20 is a lead byte followed by no valid trail byte.
  const std::u16string text = DecodeAnsi("a\x81 b");
  EXPECT_EQ(text.front(), u'a');
  EXPECT_EQ(text.back(), u'b');
  EXPECT_NE(text.find(u'\uFFFD'), std::u16string::npos);
}

TEST(CodePage932, CharactersItCannotHoldAreSubstituted) {
  const std::string bytes = EncodeAnsi(u"a\U0001F600b");
  // One or more substitute bytes between a and b will do.
  ASSERT_GE(bytes.size(), 3u);
  EXPECT_EQ(bytes.front(), 'a');
  EXPECT_EQ(bytes.back(), 'b');
  EXPECT_EQ(DecodeAnsi(bytes).find(u"\U0001F600"), std::u16string::npos);
}

TEST(TextFile, ByteOrderMarkDecidesTheEncoding) {
  // UTF-16 inputs carry an explicit length because a plain literal would end at its first zero
  // byte. The five-byte case drops its unpaired last byte, leaving h.
  struct Case {
    std::string bytes;
    TextEncoding encoding;
    std::u16string text;
  } cases[] = {
      {"\xEF\xBB\xBFhk 30", TextEncoding::kUtf8, u"hk 30"},
      {std::string("\xFF\xFEh\0k\0", 6), TextEncoding::kUtf16LE, u"hk"},
      {std::string("\xFE\xFF\0h\0k", 6), TextEncoding::kUtf16BE, u"hk"},
      {std::string("\xFF\xFEh\0k", 5), TextEncoding::kUtf16LE, u"h"},
      {"hk 30", TextEncoding::kAnsi, u"hk 30"},
      {"\x90\xA1", TextEncoding::kAnsi, u"寸"},
      {"", TextEncoding::kAnsi, u""},
  };
  for (const auto& c : cases) {
    DecodedText decoded = DecodeTextBytes(c.bytes);
    EXPECT_EQ(decoded.encoding, c.encoding);
    EXPECT_EQ(decoded.text, c.text);
  }
}
