// The loader reads a line of plain ASCII from its bytes and decodes only the other lines;
// the data must be exactly what the decoded text of the whole file gives, for any mix of
// keywords, numbers of every syntax, blanks, quotes, control characters and non-ASCII text.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "exchange/jg_data.h"
#include "exchange/model_dump.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/text_file.h"
#include "util/files.h"
#include "util/utf.h"

namespace {

constexpr std::array<std::u16string_view, 58> kKeywords = {
    u"file=x y", u"hk",  u"hs",   u"hzs",  u"hcw",  u"hch",  u"hcd",   u"hcc",  u"bz",   u"hn",  u"hrgb",
    u"lgn",      u"lyn", u"lgF",  u"ly9",  u"lc10", u"lt",   u"lw2",   u"cn$A", u"cn0",  u"cn11", u"cc9",
    u"z1",       u"z3",  u"pn4",  u"pl",   u"msg",  u"#",    u"hp1ln", u"hp99-", u"hhp3", u"ci",  u"cs",
    u"ch",       u"cv",  u"c2",   u"pt",   u"BL",   u"sl",   u"sc",    u"se",   u"so",   u"sg",  u"lgn名",
    u"Z1",       u"ly",  u"lc",   u"cn",   u"cn$",  u"hp",   u"hhp",   u"cx",   u"xfile=", u"pt\u3000",
    u"\u30B7",   u"ci\uFF11", u"\"ch", u"#1",
};

// Numbers in every syntax the readers know, and many they must read as 0.
constexpr std::array<std::u16string_view, 52> kNumbers = {
    u"0",        u"-0",          u"+1",          u"1.",         u".5",          u"-.5",        u"+.5e1",
    u"1e5",      u"1E-5",        u"1e+5",        u"1e",         u"1.2.3",       u"12.5",       u"-3.25",
    u"123456789012345",          u"-123456789.012345",         u"1234567890123456",           u"0.1234567890123456789",
    u"12345678901234567890",     u"1e309",       u"-1e309",     u"1e-400",      u"4.9e-324",   u"$FF",
    u"$FFFFFFFF", u"$100000000", u"x1F",         u"X1f",        u"0x10",        u"0X10",       u"-$10",
    u"2147483647", u"2147483648", u"-2147483648", u"00012",     u"inf",         u"nan",        u"1,5",
    u"\uFF11",   u"\u22121",     u"7\u3000",     u"-",          u".",           u"+",          u"e5",
    u"1e5.5",    u"--1",         u"0.000000000000000000000000000001",          u"99999.999",  u"4",
    u"-0.0",     u"1E308",
};

// Between tokens: blanks of every kind, and what ends or changes a token.
constexpr std::array<std::u16string_view, 14> kBetween = {
    u" ", u" ", u" ", u"  ", u"\t", u" \t ", u"\u3000", u" \"", u"\"", u"=", u" \x01", u"\x7F", u" \"寸法 ", u"ｱ",
};

std::u16string RandomLine(std::mt19937& random) {
  std::uniform_int_distribution<int> tokens(0, 11);
  std::u16string line;
  if (random() % 8 == 0) line += kBetween[random() % kBetween.size()];
  const int count = tokens(random);
  for (int t = 0; t < count; ++t) {
    if (t > 0) line += random() % 6 == 0 ? kBetween[random() % kBetween.size()] : u" ";
    if (t == 0 && random() % 3 == 0) {
      line += kKeywords[random() % kKeywords.size()];
    } else {
      line += kNumbers[random() % kNumbers.size()];
    }
  }
  if (random() % 10 == 0) line += u" ";
  if (random() % 40 == 0) line += u"\U0001F600";
  return line;
}

std::u16string RandomText(unsigned seed, int lines) {
  static constexpr std::array<std::u16string_view, 5> kLineEnds = {u"\r\n", u"\r\n", u"\n", u"\r", u"\r\n\r\n"};
  std::mt19937 random(seed);
  std::u16string text;
  for (int i = 0; i < lines; ++i) {
    text += RandomLine(random);
    text += kLineEnds[random() % kLineEnds.size()];
  }
  return text;
}

// The data as the whole file decoded at once gives it.
std::string DumpDecodedWhole(std::string_view bytes) {
  TJGdata data;
  const DecodedText decoded = DecodeTextBytes(bytes);
  data.LoadText(decoded.text);
  data.MojiCode = decoded.encoding == TextEncoding::kUtf8;
  return DumpModelJson(data);
}

std::string DumpLoaded(std::string_view bytes) {
  TJGdata data;
  data.LoadBytes(bytes);
  return DumpModelJson(data);
}

}  // namespace

// UTF-8 with its mark and the ANSI code page; thousands of lines, so the lists are reserved
// from the size as they are for the host's files.
TEST(ByteLines, GiveTheDataOfTheDecodedText) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    const std::u16string text = RandomText(seed, 3000);
    const std::string utf8 = "\xEF\xBB\xBF" + Utf16ToUtf8(text);
    const std::string ansi = EncodeAnsi(text);
    ASSERT_EQ(DumpLoaded(utf8), DumpDecodedWhole(utf8)) << "UTF-8, seed " << seed;
    ASSERT_EQ(DumpLoaded(ansi), DumpDecodedWhole(ansi)) << "ANSI, seed " << seed;
  }
}

// A text of two million bytes read through the file, in its pieces, from a list reserved
// for the file's size.
TEST(ByteLines, ALargeFileReadsAsItsDecodedText) {
  std::u16string text;
  std::mt19937 random(5);
  for (unsigned seed = 100; text.size() < 2000000; ++seed) {
    text += RandomText(seed, 500);
    for (int i = 0; i < 1000; ++i) {
      for (int k = 0; k < 4; ++k) (text += kNumbers[random() % kNumbers.size()]) += k < 3 ? u" " : u"\r\n";
    }
  }
  text += u"0 0 1 1";  // a last line without a line end
  const std::string bytes = "\xEF\xBB\xBF" + Utf16ToUtf8(text);
  const std::u16string path = Utf8ToUtf16(testing::TempDir()) + u"ruvodim_byte_lines.txt";
  ASSERT_TRUE(ReplaceFileContents(path, bytes));
  TJGdata data;
  data.OpenTempFile(path);
  FileRemove(path);
  EXPECT_GT(data.EntLineN, 10000);
  EXPECT_EQ(DumpModelJson(data), DumpDecodedWhole(bytes));
}
