// Header lines: drawing context, tables, layer names and indicated points.
#include <gtest/gtest.h>

#include <string>

#include "dump_fields.h"
#include "exchange/jg_data.h"
#include "util/utf.h"

// Extra tokens must do no harm: "extra" after the hk number leaves -12.5 in place, while the space
// in "plan a.jww" stays part of the path.
TEST(HeaderLines, SetTheDrawingContext) {
  TJGdata data;
  data.LoadText(
      u"file=C:\\dwg\\plan a.jww\n"
      u"hk -12.5 extra\n"
      u"hs 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 100 999\n"
      u"hzs 420 297\n"
      u"bz\n"
      u"hn 1 2 -3 4.5\n");
  EXPECT_EQ(data.ZumenFile, u"C:\\dwg\\plan a.jww");
  EXPECT_EQ(data.Jikukaku, -12.5);
  // Values 1 to 15 go to groups 0 to 14 in order. The sixteenth, 100, lands in group 15, and the
  // seventeenth, 999, has no entry and is dropped.
  for (int g = 0; g < 15; ++g) EXPECT_EQ(data.LGrpScale[static_cast<std::size_t>(g)], g + 1) << g;
  EXPECT_EQ(data.LGrpScale[15], 100);
  EXPECT_EQ(data.ZumenXsize, 420);
  EXPECT_EQ(data.ZumenYsize, 297);
  EXPECT_TRUE(data.Zusun);
  EXPECT_EQ(data.AreaX1, 1);
  EXPECT_EQ(data.AreaY1, 2);
  EXPECT_EQ(data.AreaX2, -3);
  EXPECT_EQ(data.AreaY2, 4.5);
}

TEST(HeaderLines, UnreadableNumbersStoreZeros) {
  TJGdata data;
  // There is no partial reading: "1,5" gives 0, not 1, because the comma does not count as a
  // decimal point.
  data.LoadText(u"hs a b c d e f g h i j k l m n o p\nhk 1,5\n");
  for (double scale : data.LGrpScale) EXPECT_EQ(scale, 0);
  EXPECT_EQ(data.Jikukaku, 0);
}

// Each of the four size lines fills its own field of the ten text sizes and no other.
TEST(HeaderLines, TextSizesFillOneFieldEach) {
  // The second LoadText adds to what the first left, so w must still be 2.5 after the other three
  // lines. The first check also pins the defaults of the untouched fields: h 3, d 0 and c 2.
  TJGdata data;
  data.LoadText(u"hcw 2.5 2.5 2.5 2.5 2.5 2.5 2.5 2.5 2.5 2.5\n");
  for (std::size_t k = 1; k <= 10; ++k) {
    EXPECT_EQ(data.Mojisyu[k].w, 2.5);
    EXPECT_EQ(data.Mojisyu[k].h, 3);
    EXPECT_EQ(data.Mojisyu[k].d, 0);
    EXPECT_EQ(data.Mojisyu[k].c, 2);
  }
  data.LoadText(
      u"hch 11 12 13 14 15 16 17 18 19 20 99\n"
      u"hcd 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1.0\n"
      u"hcc 1 2 3 4 5 6 7 8 9 $A\n");
  // The eleventh hch value, 99, has no text size to go to. $A is read as hexadecimal, so c of
  // entry 10 is 10, like its index.
  for (std::size_t k = 1; k <= 10; ++k) {
    EXPECT_EQ(data.Mojisyu[k].w, 2.5) << k;
    EXPECT_EQ(data.Mojisyu[k].h, 10.0 + static_cast<double>(k)) << k;
    EXPECT_EQ(data.Mojisyu[k].d, static_cast<double>(k) / 10) << k;
    EXPECT_EQ(data.Mojisyu[k].c, static_cast<int>(k)) << k;
  }
}

// The table holds 356 entries from entry 1 on; further values are ignored.
TEST(HeaderLines, ColourTableStoresUpTo356Values) {
  TJGdata data;
  std::u16string line = u"hrgb";
  for (int k = 1; k <= 360; ++k) {
    line += u' ';
    line += Utf8ToUtf16(std::to_string(k * 10));
  }
  // The text has no line end, so the last line must be read without one. Of the 360 values the
  // last four, 3570 to 3600, find no entry.
  data.LoadText(line);
  EXPECT_EQ(data.RGB[0], 0);
  EXPECT_EQ(data.RGB[1], 10);
  EXPECT_EQ(data.RGB[356], 3560);
  // The dump leaves out entry 0: it opens with the 10 of entry 1 and closes with the 3560 of entry
  // 356.
  const std::string dumped = DumpField(data, "RGB");
  EXPECT_EQ(dumped.substr(0, 10), "[10,20,30,");
  EXPECT_EQ(dumped.substr(dumped.size() - 6), ",3560]");

  data.LoadText(u"hrgb 7 8 9 10 11 12 13 14\n");
  EXPECT_EQ(data.RGB[1], 7);
  EXPECT_EQ(data.RGB[8], 14);
  EXPECT_EQ(data.RGB[9], 90);  // entries after the line's values keep theirs
}

// A layer's index is group * 16 + layer, so ly2 under lgA names entry 10 * 16 + 2 = 162. The layer
// number outlives a change of group: after lgF, lyn1 still goes to layer 2. A name keeps a leading
// space, loses a leading quote, and has its double space reduced to one.
TEST(HeaderLines, LayerNamesGoToTheLayerInForce) {
  TJGdata data;
  data.LoadText(u"lgn Plan A\n");
  EXPECT_EQ(data.LGrpName[0], u" Plan A");
  data.LoadText(
      u"lgA\n"
      u"lgnBase  plan\n"
      u"ly2\n"
      u"lyn\"Wall \u58C1\n"
      u"lgF\n"
      u"lyn1\n");
  EXPECT_EQ(data.LGrpName[10], u"Base plan");
  EXPECT_EQ(data.LayName[162], u"Wall \u58C1");
  EXPECT_EQ(data.LayName[15 * 16 + 2], u"1");
  EXPECT_EQ(data.LGrpName[0], u" Plan A");
}

struct PointCase {
  std::u16string_view line;
  int number;  // 0: the line is ignored
  double x, y;
  // 0 for no suffix, 1 for "-", 2 for ln, 3 for ci and 4 for ch.
  int sta;
};

// Only numbers 1 to 99 with both coordinates are accepted. A "-" after ln changes nothing, but ch
// after "-" makes the whole line ignored. An unreadable coordinate still stores the point, with 0
// in its place.
TEST(HeaderLines, IndicatedPointsWithTheirSuffix) {
  const PointCase cases[] = {
      {u"hp1 100 200", 1, 100, 200, 0},  {u"hp3- 0 5", 3, 0, 5, 1},      {u"hp2ln 5 6", 2, 5, 6, 2},
      {u"hp4ci 1 2", 4, 1, 2, 3},        {u"hp5ch 10 20", 5, 10, 20, 4}, {u"hp99 1 1", 99, 1, 1, 0},
      {u"hp12ln- 7 8", 12, 7, 8, 2},     {u"hp$A 1 2", 10, 1, 2, 0},     {u"hp6 a 3 extra", 6, 0, 3, 0},
      {u"hp7-ch 1 1", 0, 0, 0, 0},       {u"hp0 1 1", 0, 0, 0, 0},       {u"hp100 1 1", 0, 0, 0, 0},
      {u"hp 1 1", 0, 0, 0, 0},           {u"hp-1 1 1", 0, 0, 0, 0},      {u"hp5 10", 0, 0, 0, 0},
      {u"hpx 1 1", 0, 0, 0, 0},
  };
  for (const PointCase& c : cases) {
    TJGdata data;
    data.LoadText(c.line);
    const std::string line = Utf16ToUtf8(c.line);
    EXPECT_EQ(data.IPointN, c.number == 0 ? 0 : 1) << line;
    for (std::size_t k = 0; k < data.IPoints.size(); ++k) {
      const TJwwIndPoint& point = data.IPoints[k];
      // Every other point must stay unflagged, so a line stored under a wrong number fails too.
      if (c.number == 0 || static_cast<int>(k) != c.number) {
        EXPECT_FALSE(point.flg) << line << " point " << k;
        continue;
      }
      EXPECT_TRUE(point.flg) << line;
      EXPECT_EQ(point.x, c.x) << line;
      EXPECT_EQ(point.y, c.y) << line;
      EXPECT_EQ(point.sta, c.sta) << line;
    }
  }
}

// IPointN counts accepted lines, not distinct points, so it can exceed the number of flagged
// entries. The second line also clears the ln state back to 0.
TEST(HeaderLines, AReportedPointAgainOverwritesAndCountsTwice) {
  TJGdata data;
  data.LoadText(u"hp1ln 1 1\nhp1 2 3\n");
  EXPECT_EQ(data.IPointN, 2);
  EXPECT_EQ(data.IPoints[1].x, 2);
  EXPECT_EQ(data.IPoints[1].y, 3);
  EXPECT_EQ(data.IPoints[1].sta, 0);
}

struct NextPointCase {
  std::u16string_view line;
  const char* ipno;
};

TEST(HeaderLines, NextPointNumberEndsAtItsSuffix) {
  const NextPointCase cases[] = {
      {u"hhp2", "2"},    {u"hhp12ci", "12"}, {u"hhp", "0"},    {u"hhp5ln", "5"},  {u"hhp3ch x", "3"},
      {u"hhp7-", "0"},   {u"hhpx", "0"},     {u"hhp$F", "15"}, {u"hhp4lnci", "0"}, {u"hhp2ch1", "2"},
  };
  for (const NextPointCase& c : cases) {
    TJGdata data;
    data.LoadText(c.line);
    // The number is compared as the JSON text of w_IPNo, which is why ipno is a string; $F must
    // come out as decimal 15.
    EXPECT_EQ(DumpField(data, "w_IPNo"), c.ipno) << Utf16ToUtf8(c.line);
  }
}

// The next stored entity takes the number; storing it puts the number back to 0.
TEST(HeaderLines, NextPointNumberBelongsToOneEntity) {
  // Circles and lines are both tried, since the reset has to hold whichever kind of entity takes
  // the number.
  TJGdata data;
  data.LoadText(u"hhp3\nci 0 0 5\nci 0 0 6\nhhp4\n0 0 1 1\n1 1 2 2\n");
  ASSERT_EQ(data.EntCircN, 2);
  EXPECT_EQ(data.EntCirc[0].att.IPNo, 3);
  EXPECT_EQ(data.EntCirc[1].att.IPNo, 0);
  ASSERT_EQ(data.EntLineN, 2);
  EXPECT_EQ(data.EntLine[0].att.IPNo, 4);
  EXPECT_EQ(data.EntLine[1].att.IPNo, 0);
}
