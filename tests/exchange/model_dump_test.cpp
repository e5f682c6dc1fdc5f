/*
 * Checks the JSON text that DumpModelJson writes for a TJGdata: field order, the spelling of
 * strings and reals, and the extent of tables and lists. The tests fill an object by loading text,
 * by SendMem or by setting fields directly, then compare the whole dump with a stored answer or
 * pick out one field with DumpField. Expected texts include line breaks and indents, so a change
 * of layout fails here as well as a change of value. The fixtures are found through
 * RUVODIM_TEST_DATA_DIR, which must be defined when this is compiled.
 */
#include "exchange/model_dump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "dump_fields.h"
#include "exchange/jg_data.h"
#include "util/number_text.h"
#include "util/utf.h"

namespace {

// Binary mode keeps the line ends as stored, so the comparison is byte for byte. A file that
// cannot be opened gives an empty string, not an error, so the caller has to check for that.
std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(RUVODIM_TEST_DATA_DIR) + "/exchange/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::u16string FixturePath(const std::string& name) {
  return Utf8ToUtf16(std::string(RUVODIM_TEST_DATA_DIR) + "/exchange/" + name);
}

}  // namespace

// The whole dump of a small exchange file, against its golden answer: a header, the
// attributes, a polyline, a dimension, a text with a quote and each kind of solid.
TEST(ModelDump, MatchesTheGoldenDumpOfASmallDrawing) {
  TJGdata data;
  data.OpenTempFile(FixturePath("header_polyline_dimension_and_solids.txt"));
  const std::string golden = ReadFixture("header_polyline_dimension_and_solids.json");
  // Stops at a missing golden file, which would otherwise show up as a confusing mismatch.
  ASSERT_FALSE(golden.empty());
  // The golden file ends with a line end that the dump itself does not write.
  EXPECT_EQ(DumpModelJson(data) + "\n", golden);
}

TEST(ModelDump, ListsEveryFieldInDeclaredOrder) {
  const auto fields = DumpFields(DumpModelJson(TJGdata()));
  std::string names;
  // A space after each name lets the searches below match runs of neighbouring fields, so a field
  // inserted or moved within a run breaks the match.
  for (const auto& field : fields) (names += field.first) += ' ';
  EXPECT_EQ(names.substr(0, 30), "w_FlgLGrp w_FlgLay w_FlgCol w_");
  EXPECT_NE(names.find("w_SlCol MojiCode Jikukaku ZumenFile LGrpScale ZumenXsize ZumenYsize Mojisyu RGB Zusun "),
            std::string::npos);
  EXPECT_NE(names.find("EntLineN EntLine EntSunLine EntCircN EntCirc "), std::string::npos);
  EXPECT_NE(names.find("EntSldGN EntSldG t_MemN t_Mem t_PLineN t_PLine aCol aSCol "), std::string::npos);
  // The sum is 99. Adding or removing a dumped field means changing it.
  EXPECT_EQ(fields.size(), 29u + 13u + 11u + 9u + 2u * 15u + 1u + 4u + 2u);
}

struct StringCase {
  std::u16string_view text;
  const char* json;
};

TEST(ModelDump, WritesStringsAsEscapedUtf8) {
  const StringCase cases[] = {
      {u"plain", "\"plain\""},
      {u"a\"b\\c", "\"a\\\"b\\\\c\""},
      {u"\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
      {u"\x01\x1F\x7F", "\"\\u0001\\u001F\x7F\""},
      {u"\u5BF8\u6CD5 \uFF71", "\"寸法 ｱ\""},
      {u"\U0001F600", "\"\xF0\x9F\x98\x80\""},
      {u"a\xD800" u"b", "\"a\\uD800b\""},
      {u"\xDC00\xD83D", "\"\\uDC00\\uD83D\""},
      {u"/", "\"/\""},
  };
  for (const StringCase& c : cases) {
    TJGdata data;
    data.ZumenFile = c.text;
    EXPECT_EQ(DumpField(data, "ZumenFile"), c.json);
  }
}

// Every real reads back to the same double.
TEST(ModelDump, RealsReadBackToTheSameDouble) {
  const double values[] = {0.1,    1.0 / 3,  -2.5e-7, 1e20,      123456789012345.6,
                           5e-324, 1e308,    -1e-300, 2.5,       std::numeric_limits<double>::max(),
                           -0.0,   100.0000000000001};
  for (double value : values) {
    TJGdata data;
    data.Jikukaku = value;
    const std::string text = DumpField(data, "Jikukaku");
    const double back = std::strtod(text.c_str(), nullptr);
    // Comparing bytes tells -0.0 from 0, which == would treat as equal.
    EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0) << text;
  }
  TJGdata data;
  data.Jikukaku = 30;
  EXPECT_EQ(DumpField(data, "Jikukaku"), "30");
  data.Jikukaku = std::numeric_limits<double>::quiet_NaN();
  // JSON has no number for NaN or the infinities, so they are written as quoted strings.
  EXPECT_EQ(DumpField(data, "Jikukaku"), "\"NaN\"");
  data.Jikukaku = -std::numeric_limits<double>::infinity();
  EXPECT_EQ(DumpField(data, "Jikukaku"), "\"-Infinity\"");
}

TEST(ModelDump, FixedTablesHaveTheirLengths) {
  TJGdata data;
  data.RGB[1] = 255;
  data.RGB[356] = 7;
  data.Mojisyu[10].c = 9;
  data.IPoints[99].flg = true;
  const std::string rgb = DumpField(data, "RGB");
  EXPECT_EQ(rgb.substr(0, 7), "[255,0,");
  EXPECT_EQ(rgb.substr(rgb.size() - 3), ",7]");
  // 355 commas separate 356 values: entry 0 is not dumped.
  EXPECT_EQ(std::count(rgb.begin(), rgb.end(), ','), 355);
  const std::string sizes = DumpField(data, "Mojisyu");
  // The sizes also start at entry 1, so entry 10 is the last of ten.
  EXPECT_EQ(std::count(sizes.begin(), sizes.end(), '{'), 10);
  EXPECT_NE(sizes.find("{\"w\":3,\"h\":3,\"d\":0,\"c\":9}\n  ]"), std::string::npos);
  const std::string points = DumpField(data, "IPoints");
  // Unlike the two tables above, the points are dumped from entry 0, so entry 99 closes a list of
  // 100.
  EXPECT_EQ(std::count(points.begin(), points.end(), '{'), 100);
  EXPECT_NE(points.find("{\"flg\":true,\"x\":0,\"y\":0,\"sta\":0}\n  ]"), std::string::npos);
  const std::string layer_names = DumpField(data, "LayName");
  // 16 groups of 16 layers make 256 names, each an empty string with two quotes.
  EXPECT_EQ(std::count(layer_names.begin(), layer_names.end(), '"'), 512);
}

// Released lists dump empty and counted lists stop at what they hold; nothing reads past
// a list.
TEST(ModelDump, ReleasedListsDumpEmpty) {
  TJGdata data;
  data.LoadText(u"0 0 1 1\nci 0 0 1\n");
  data.SendMem(u"hq");
  // DataFree empties the lists but leaves the counts: EntLineN and t_MemN still say 1 below. A
  // dump that trusted the counts would read past the released lists.
  data.DataFree();
  EXPECT_EQ(DumpField(data, "IPoints"), "[]");
  EXPECT_EQ(DumpField(data, "LGrpStat"), "[]");
  EXPECT_EQ(DumpField(data, "LayName"), "[]");
  EXPECT_EQ(DumpField(data, "EntLineN"), "1");
  EXPECT_EQ(DumpField(data, "EntLine"), "[]");
  EXPECT_EQ(DumpField(data, "EntNo"), "[]");
  EXPECT_EQ(DumpField(data, "t_MemN"), "1");
  EXPECT_EQ(DumpField(data, "t_Mem"), "[]");
}

TEST(ModelDump, CountedListsShowTheirEntriesOnePerLine) {
  TJGdata data;
  data.LoadText(u"0 0 1 1\nz1\n2 2 3 3\n");
  data.SendMem(u"0 0 1 1");
  data.SendMem(u"ch 0 0 1 0 \"a");
  // The z1 line stores no entity, so the order list has two entries: yn 1 stands for a line, and
  // no is its index in EntLine. z1 shows only in the second line's Attr, which is 1.
  EXPECT_EQ(DumpField(data, "EntNo"), "[\n    {\"yn\":1,\"no\":0},\n    {\"yn\":1,\"no\":1}\n  ]");
  EXPECT_EQ(DumpField(data, "EntLine"),
            "[\n"
            "    {\"att\":{\"IPNo\":0,\"LGrp\":0,\"Lay\":0,\"Col\":1,\"Ltp\":1,\"Wid\":0,\"Attr\":0},"
            "\"CrvNo\":0,\"x1\":0,\"y1\":0,\"x2\":1,\"y2\":1},\n"
            "    {\"att\":{\"IPNo\":0,\"LGrp\":0,\"Lay\":0,\"Col\":1,\"Ltp\":1,\"Wid\":0,\"Attr\":1},"
            "\"CrvNo\":0,\"x1\":2,\"y1\":2,\"x2\":3,\"y2\":3}\n"
            "  ]");
  EXPECT_EQ(DumpField(data, "t_Mem"), "[\n    \"0 0 1 1\",\n    \"ch 0 0 1 0 \\\"a\"\n  ]");
}

// Lists are stored in blocks of 16, 32, ... entries: every entry of a long list is
// dumped, the ones in later blocks too.
TEST(ModelDump, LongListsShowEveryEntry) {
  TJGdata data;
  std::u16string text;
  for (int i = 0; i < 5000; ++i) text += u"0 " + IntToText(i) + u" 1 " + IntToText(i) + u"\n";
  data.LoadText(text);
  for (int i = 0; i < 5000; ++i) data.SendMem(u"line " + IntToText(i));
  const std::string json = DumpModelJson(data);
  // Blocks of 16, 32, 64 and so on end after 16, 48, 112 and finally 4080 entries, so 15/16, 47/48
  // and 4079/4080 sit on either side of a block's end. 4999 is the last entry.
  for (int i : {0, 15, 16, 47, 48, 1023, 1024, 4079, 4080, 4999}) {
    const std::string y = std::to_string(i);
    // The text after the number keeps entry 15 from being found inside entry 150.
    EXPECT_NE(json.find("\"x1\":0,\"y1\":" + y + ",\"x2\":1,\"y2\":" + y + "}"), std::string::npos) << i;
    EXPECT_NE(json.find("\"line " + y + "\""), std::string::npos) << i;
  }
}
