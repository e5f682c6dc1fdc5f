#include "platform/text_lines.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/code_page.h"
#include "platform/text_file.h"
#include "util/lines.h"
#include "util/utf.h"

namespace {

std::vector<std::u16string> WholeLines(const std::string& bytes) {
  std::vector<std::u16string> lines;
  ForEachLine(DecodeTextBytes(bytes).text, [&lines](std::u16string_view line) { lines.emplace_back(line); });
  return lines;
}

std::vector<std::u16string> StreamedLines(const std::string& bytes, const std::vector<std::size_t>& cuts,
                                          TextEncoding& encoding) {
  std::vector<std::u16string> lines;
  TextLineStream stream([&lines](std::u16string_view line) { lines.emplace_back(line); });
  std::size_t at = 0;
  for (std::size_t cut : cuts) {
    stream.Feed(std::string_view(bytes).substr(at, cut - at));
    at = cut;
  }
  stream.Feed(std::string_view(bytes).substr(at));
  stream.Finish();
  encoding = stream.encoding();
  return lines;
}

// The lines as a reader that takes ASCII lines as bytes sees them, each marked with the
// sink it came through ("a:" bytes, "u:" decoded).
std::vector<std::u16string> MarkedLines(const std::string& bytes, const std::vector<std::size_t>& cuts) {
  std::vector<std::u16string> lines;
  TextLineStream stream([&lines](std::string_view line) { lines.push_back(u"a:" + std::u16string(line.begin(), line.end())); },
                        [&lines](std::u16string_view line) { lines.push_back(u"u:" + std::u16string(line)); });
  std::size_t at = 0;
  for (std::size_t cut : cuts) {
    stream.Feed(std::string_view(bytes).substr(at, cut - at));
    at = cut;
  }
  stream.Feed(std::string_view(bytes).substr(at));
  stream.Finish();
  return lines;
}

// The whole file's lines, marked with the sink each must come through: ASCII lines of an
// eight-bit file as bytes.
std::vector<std::u16string> ExpectedMarkedLines(const std::string& bytes) {
  const bool eight_bit = DecodeTextBytes(bytes).encoding == TextEncoding::kUtf8 ||
                         DecodeTextBytes(bytes).encoding == TextEncoding::kAnsi;
  std::vector<std::u16string> lines;
  for (const std::u16string& line : WholeLines(bytes)) {
    bool ascii = eight_bit;
    for (char16_t unit : line) ascii = ascii && unit < 0x80;
    lines.push_back((ascii ? u"a:" : u"u:") + line);
  }
  return lines;
}

std::string Utf16Bytes(const std::u16string& text, bool big_endian) {
  std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += big_endian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

// Texts with every kind of line end, multi-byte characters, a surrogate pair and an empty line.
const std::u16string kText = u"hk 30\r\nch 0 0 1 0 \"寸法 ｱ\r\r\n\nlc3\rpt 1 2\n\U0001F600 end";

}  // namespace

// However the bytes are cut into pieces, the lines are those of the whole file.
TEST(TextLineStream, AnyCutGivesTheLinesOfTheWholeFile) {
  const std::string files[] = {
      "\xEF\xBB\xBF" + Utf16ToUtf8(kText),
      Utf16Bytes(kText, false),
      Utf16Bytes(kText, true),
      EncodeAnsi(u"hk 30\r\nch 0 0 1 0 \"寸法 ｱ\r\r\n\nlc3\rpt 1 2\nend"),
      "no mark\r",
      "\xEF\xBB",
      "",
  };
  std::mt19937 random(7);
  for (const std::string& bytes : files) {
    const TextEncoding expected_encoding = DecodeTextBytes(bytes).encoding;
    const std::vector<std::u16string> expected = WholeLines(bytes);
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
      TextEncoding encoding{};
      EXPECT_EQ(StreamedLines(bytes, {cut}, encoding), expected) << "cut at " << cut;
      EXPECT_EQ(encoding, expected_encoding);
    }
    for (int trial = 0; trial < 200; ++trial) {
      std::vector<std::size_t> cuts;
      for (std::size_t at = 0; at < bytes.size(); at += 1 + random() % 4) cuts.push_back(at);
      TextEncoding encoding{};
      EXPECT_EQ(StreamedLines(bytes, cuts, encoding), expected);
    }
  }
}

TEST(TextLineStream, NulEndsTheTextEvenInALaterPiece) {
  const std::string bytes = std::string("a\r\nb", 4) + std::string(1, '\0') + "c\r\nd\r\n";
  TextEncoding encoding{};
  const std::vector<std::u16string> expected = {u"a", u"b"};
  EXPECT_EQ(StreamedLines(bytes, {2}, encoding), expected);
  EXPECT_EQ(StreamedLines(bytes, {5, 8}, encoding), expected);
  EXPECT_EQ(WholeLines(bytes), expected);
}

// ASCII lines of a UTF-8 or ANSI file come as their bytes, every other line decoded; however
// the file is cut, the lines are those of the whole file.
TEST(TextLineStream, AsciiLinesComeAsTheirBytes) {
  const std::u16string text = u"hk 30\r\n\x01\t=\x7F\"\r\nch 0 0 1 0 \"寸法 ｱ\r\r\n\nlc3\rpt 1 2\n\U0001F600 end\r";
  const std::string files[] = {
      "\xEF\xBB\xBF" + Utf16ToUtf8(text),
      "\xEF\xBB\xBF" "a\xFF" "b\r\nc\xE5\r\n\xE5\xAF\r\nd",  // ill-formed UTF-8
      EncodeAnsi(u"hk 30\r\nch 0 0 1 0 \"寸法 ｱ\r\r\n\nlc3\rpt 1 2\nend"),
      "\x81\r\n\x95\\\r\nplain",  // a lead byte cut by a line end; 表 has a trail byte '\\'
      Utf16Bytes(text, false),
      std::string("a\r\nb\0c\r\n", 8),
  };
  std::mt19937 random(11);
  for (const std::string& bytes : files) {
    const std::vector<std::u16string> expected = ExpectedMarkedLines(bytes);
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
      EXPECT_EQ(MarkedLines(bytes, {cut}), expected) << "cut at " << cut;
    }
    for (int trial = 0; trial < 100; ++trial) {
      std::vector<std::size_t> cuts;
      for (std::size_t at = 0; at < bytes.size(); at += 1 + random() % 9) cuts.push_back(at);
      EXPECT_EQ(MarkedLines(bytes, cuts), expected);
    }
  }
}
