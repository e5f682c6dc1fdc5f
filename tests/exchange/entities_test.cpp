// Entity lines: the fields each kind stores, texts and their sizes, the polyline and
// dimension frames, the solid corners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dump_fields.h"
#include "exchange/jg_data.h"
#include "util/utf.h"

namespace {

// Checks what each entity line stores, by loading small texts and comparing the typed lists of
// TJGdata. Entities of each kind sit in their own list, while EntNo records the reading order as a
// kind and an index into that list; Order and SolidCorners both rely on this link. The frame tests
// follow state that spans several lines: a polyline numbers the lines inside it, and a dimension
// holds its line back until its text arrives. Most tables use a new object per row, so no open
// frame or attribute leaks into the next.
std::vector<std::pair<int, int>> Order(const TJGdata& data) {
  std::vector<std::pair<int, int>> order;
  for (int i = 0; i < data.EntN; ++i) order.emplace_back(data.EntNo[i].yn, data.EntNo[i].no);
  return order;
}

using Order_t = std::vector<std::pair<int, int>>;

}  // namespace

TEST(EntityLines, StoreTheirFieldsInReadingOrder) {
  TJGdata data;
  // The count of numbers picks the kind: ci with three gives a circle and with seven an arc, pt
  // with two gives a point and with five a marker.
  data.LoadText(
      u"0 0 10 5\n"
      u"ci 1 2 3\n"
      u"ci 1 2 3 10 80 0.5 30\n"
      u"pn6\n"
      u"pt 4 5\n"
      u"pt 6 7 2 45 3 extra\n"
      u"BL 10 20 door\n"
      u"lc10 77\n"
      u"sc 1 2 3 0.5 15 10 90 4\n"
      u"se 5 6 7 1 0 0 180 1\n"
      u"so 1 2 3 0.5 15 10 90 1.5\n"
      u"sg 8 9 10 1 0 0 360 2.5\n"
      u"1 1 2 2\n");
  // The second number counts within one kind, so the last line is {1, 1} although it is the
  // eleventh entity.
  EXPECT_EQ(Order(data), (Order_t{{1, 0}, {2, 0}, {3, 0}, {5, 0}, {6, 0}, {8, 0}, {12, 0}, {13, 0}, {14, 0},
                                  {15, 0}, {1, 1}}));
  ASSERT_EQ(data.EntLineN, 2);
  EXPECT_EQ(data.EntLine[0].x2, 10);
  EXPECT_EQ(data.EntLine[0].y2, 5);
  EXPECT_EQ(data.EntLine[1].x1, 1);
  const TJwwEntCircle& circle = data.EntCirc[0];
  EXPECT_EQ(circle.cx, 1);
  EXPECT_EQ(circle.cy, 2);
  EXPECT_EQ(circle.cr, 3);
  const TJwwEntArc& arc = data.EntArc[0];
  // The arc's angles come before its flattening and tilt, whereas the sc line has 0.5 and 15 ahead
  // of its angles. Mixing up the two orders would show here.
  EXPECT_EQ(arc.sa, 10);
  EXPECT_EQ(arc.ea, 80);
  EXPECT_EQ(arc.he, 0.5);
  EXPECT_EQ(arc.ka, 30);
  EXPECT_EQ(arc.att.Col, 1);
  const TJwwEntPnt& point = data.EntPnt[0];
  EXPECT_EQ(point.px, 4);
  EXPECT_EQ(point.py, 5);
  EXPECT_EQ(point.att.Col, 6);  // points take the point colour, not the line colour
  const TJwwEntMark& marker = data.EntMark[0];
  EXPECT_EQ(marker.px, 6);
  EXPECT_EQ(marker.py, 7);
  EXPECT_EQ(marker.bai, 2);
  EXPECT_EQ(marker.ang, 45);
  EXPECT_EQ(marker.cod, 3);
  EXPECT_EQ(marker.att.Col, 6);
  const TJwwEntBlk& block = data.EntBlk[0];
  EXPECT_EQ(block.px, 10);
  EXPECT_EQ(block.py, 20);
  EXPECT_EQ(block.nam, u"door");
  const TJwwEntSldC& circle_solid = data.EntSldC[0];
  // lc10 77 fills two fields: the line colour stays 10 and the second number becomes the solid's
  // own colour.
  EXPECT_EQ(circle_solid.Color, 77);
  EXPECT_EQ(circle_solid.att.Col, 10);
  EXPECT_EQ(circle_solid.he, 0.5);
  EXPECT_EQ(circle_solid.ka, 15);
  EXPECT_EQ(circle_solid.sa, 10);
  EXPECT_EQ(circle_solid.da, 90);
  EXPECT_EQ(circle_solid.fl, 4);
  EXPECT_EQ(data.EntSldE[0].cx, 5);
  EXPECT_EQ(data.EntSldE[0].da, 180);
  EXPECT_EQ(data.EntSldE[0].fl, 1);
  // For so and sg the last number goes to ri and may have a fraction; for sc and se it goes to fl.
  EXPECT_EQ(data.EntSldO[0].ri, 1.5);
  EXPECT_EQ(data.EntSldO[0].Color, 77);
  EXPECT_EQ(data.EntSldG[0].cr, 10);
  EXPECT_EQ(data.EntSldG[0].ri, 2.5);
}

TEST(EntityLines, LengthsGrowByTheAppendRule) {
  TJGdata data;
  std::u16string lines;
  // One line more than a thousand, so that the lists have to grow beyond that size.
  for (int i = 0; i < 1001; ++i) lines += u"0 0 1 1\n";
  data.LoadText(lines);
  EXPECT_EQ(data.EntLineN, 1001);
  // Length() includes reserved elements, so loops over entities must stop at EntLineN or EntN, not
  // at Length().
  EXPECT_EQ(data.EntLine.Length(), 2000);
  EXPECT_EQ(data.EntN, 1001);
  EXPECT_EQ(data.EntNo.Length(), 2000);
  EXPECT_EQ(data.EntNo[1000].no, 1000);
}

// The fields expected of the one text that a row's lines produce.
struct TextCase {
  std::u16string_view lines;
  // no follows from the keyword (ch 0, cv 1, cs 2 up to c2 9), cc is the digit of the cc line, and
  // cn is the text type as written, even when it is out of range.
  int no, cc, cn;
  double mw, mh, md;
  int col;
  std::u16string_view st;
};

// A text takes size and colour from its text type: one of the ten sizes, or the free size
// for type 0 and for numbers outside 1 .. 10. Never from the line colour.
TEST(EntityLines, TextsTakeSizeAndColourFromTheirType) {
  // After an opening quote the text runs to the end of the line, blanks and inner quotes included;
  // without one it stops at the first blank. With cn3 the third entries of hcw and hcc apply,
  // giving width 3.5 and colour 13, and lc7 has no effect. Sizes given once with cn0 stay for a
  // later bare cn0 and for cn11. With none given, cn-1 takes the starting free size 2, 2, 0 and
  // colour 1.
  const TextCase cases[] = {
      {u"ch 0 0 1 0 \"a  b \"c\"", 0, 0, 1, 3, 3, 0, 2, u"a  b \"c\""},
      {u"cv 0 0 1 0 first second", 1, 0, 1, 3, 3, 0, 2, u"first"},
      {u"cs 0 0 1 0 \"", 2, 0, 1, 3, 3, 0, 2, u""},
      {u"c2 0 0 1 0 x", 9, 0, 1, 3, 3, 0, 2, u"x"},
      {u"cz 0 0 1 0 x", 8, 0, 1, 3, 3, 0, 2, u"x"},
      {u"lc7\ncc5\nhcw 1 2 3.5 4 5 6 7 8 9 10\nhcc 11 12 13 14 15 16 17 18 19 20\ncn3\nct 0 0 1 0 x", 6, 5, 3, 3.5, 3, 0, 13,
       u"x"},
      {u"cn10\nhcd 1 2 3 4 5 6 7 8 9 10.5\nck 0 0 1 0 x", 7, 0, 10, 3, 3, 10.5, 2, u"x"},
      {u"cn0 2.5 2.5 0.5 4\nco 0 0 1 0 x", 4, 0, 0, 2.5, 2.5, 0.5, 4, u"x"},
      {u"cn0 2.5 2.5 0.5 4\ncn0\ncp 0 0 1 0 x", 5, 0, 0, 2.5, 2.5, 0.5, 4, u"x"},
      {u"cn0 2.5 2.5 0.5 4\ncn11\ncr 0 0 1 0 x", 3, 0, 11, 2.5, 2.5, 0.5, 4, u"x"},
      {u"cn-1\ncr 0 0 1 0 x", 3, 0, -1, 2, 2, 0, 1, u"x"},
  };
  for (const TextCase& c : cases) {
    TJGdata data;
    data.LoadText(c.lines);
    const std::string lines = Utf16ToUtf8(c.lines);
    // Stops the test here if there is no text, since element 0 is read next.
    ASSERT_EQ(data.EntTextN, 1) << lines;
    const TJwwEntText& text = data.EntText[0];
    EXPECT_EQ(text.no, c.no) << lines;
    EXPECT_EQ(text.cc, c.cc) << lines;
    EXPECT_EQ(text.cn, c.cn) << lines;
    EXPECT_EQ(text.mw, c.mw) << lines;
    EXPECT_EQ(text.mh, c.mh) << lines;
    EXPECT_EQ(text.md, c.md) << lines;
    EXPECT_EQ(text.att.Col, c.col) << lines;
    EXPECT_EQ(Utf16ToUtf8(text.st), Utf16ToUtf8(c.st)) << lines;
  }
}

TEST(EntityLines, TextKeepsPositionDirectionAndFont) {
  TJGdata data;
  // The quote before cn$ lets the font name contain a blank; without it the name would end at "A".
  // The first text was read before the font line and keeps the default font.
  data.LoadText(u"ch 1 2 3 4 \"x\n\"cn$A B\nch 5 6 0.5 0.8 \"y\n");
  ASSERT_EQ(data.EntTextN, 2);
  EXPECT_EQ(data.EntText[0].fo, kDefaultFont);
  const TJwwEntText& text = data.EntText[1];
  EXPECT_EQ(text.x1, 5);
  EXPECT_EQ(text.y1, 6);
  EXPECT_EQ(text.x2, 0.5);
  EXPECT_EQ(text.y2, 0.8);
  EXPECT_EQ(text.fo, u"A B");
}

// A polyline ends at "#", "msg", an attribute line other than "z", or any entity other
// than a plain line. Header lines do not end it.
TEST(EntityLines, PolylineNumbersGoToTheLinesBetweenItsFrame) {
  TJGdata data;
  // z1, hk and hhp2 leave the first frame open, so three lines get 1. In the fourth frame the line
  // after msg becomes a dimension line and is missing from the list. Each pl takes a new number
  // even if its frame stays empty, which is why 5 never appears and the last line gets 6.
  data.LoadText(
      u"pl\n0 0 1 0\n1 0 1 1\nz1\nhk 30\nhhp2\n1 1 0 1\n#\n0 0 5 5\n"
      u"pl\n0 0 1 1\nlc2\n0 0 1 1\n"
      u"pl\n0 0 1 1\nci 0 0 1\n0 0 1 1\n"
      u"pl\n0 0 1 1\nmsg\n0 0 1 1\n#\n0 0 1 1\n"
      u"pl\npl\n0 0 1 1\n");
  std::vector<int> numbers;
  for (int i = 0; i < data.EntLineN; ++i) numbers.push_back(data.EntLine[i].CrvNo);
  EXPECT_EQ(numbers, (std::vector<int>{1, 1, 1, 0, 2, 0, 3, 0, 4, 0, 6}));
  EXPECT_EQ(DumpField(data, "w_CrvNo"), "6");
  // Nothing closes the last frame, so it is still open when the text ends.
  EXPECT_EQ(DumpField(data, "w_CrvFl"), "true");
}

TEST(EntityLines, PolylineEndsAtEveryAttributeLineButTheFlags) {
  for (std::u16string_view attribute : {u"lg1", u"ly1", u"lc1", u"lt1", u"lw1", u"cn$A", u"cn1", u"cc1", u"pn1"}) {
    TJGdata data;
    data.LoadText(u"pl\n0 0 1 1\n" + std::u16string(attribute) + u"\n0 0 1 1\n");
    ASSERT_EQ(data.EntLineN, 2);
    EXPECT_EQ(data.EntLine[1].CrvNo, 0) << Utf16ToUtf8(attribute);
  }
  // lgn and lyn begin like lg and ly but only give names, so they must not be taken for attribute
  // lines that end the frame.
  for (std::u16string_view kept : {u"z1", u"z5", u"hp1 1 1", u"lgnA", u"lynB", u"bz", u"hhp3"}) {
    TJGdata data;
    data.LoadText(u"pl\n0 0 1 1\n" + std::u16string(kept) + u"\n0 0 1 1\n");
    ASSERT_EQ(data.EntLineN, 2);
    EXPECT_EQ(data.EntLine[1].CrvNo, 1) << Utf16ToUtf8(kept);
  }
}

// "msg", the dimension line, then the "cs" text: one dimension, no line, no text. The
// dimension line keeps the attributes in force when it was read.
TEST(EntityLines, DimensionFromItsThreeLines) {
  TJGdata data;
  // z2 stands before the dimension line and z4 after it, so the line gets flag 2 and the dimension
  // and its text get 8. In the same way lc3 colours the line and lc5 the dimension.
  data.LoadText(
      u"lc3\nhcc 1 2 3 4 5 6 7 8 9 10\ncn3\nz2\nmsg\n0 0 100 0\n"
      u"lc5\nz4\nhhp1\ncs 50 1 1 0 \"100\n");
  EXPECT_EQ(data.EntLineN, 0);
  EXPECT_EQ(data.EntTextN, 0);
  ASSERT_EQ(data.EntDimN, 1);
  EXPECT_EQ(Order(data), (Order_t{{7, 0}}));
  const TJwwEntDim& dimension = data.EntDim[0];
  EXPECT_EQ(dimension.att.Col, 5);
  EXPECT_EQ(dimension.att.Attr, 8);
  EXPECT_EQ(dimension.att.IPNo, 1);
  EXPECT_EQ(dimension.lin.att.Col, 3);
  EXPECT_EQ(dimension.lin.att.Attr, 2);
  EXPECT_EQ(dimension.lin.CrvNo, 0);
  EXPECT_EQ(dimension.lin.x2, 100);
  EXPECT_EQ(dimension.txt.no, 2);
  EXPECT_EQ(dimension.txt.att.Col, 3);  // the colour of text type 3
  EXPECT_EQ(dimension.txt.att.Attr, 8);
  EXPECT_EQ(dimension.txt.cn, 3);
  EXPECT_EQ(dimension.txt.x1, 50);
  EXPECT_EQ(dimension.txt.st, u"100");
  // The cs text completes the dimension: it closes the frame and clears the flags and the hhp
  // number for the next entity.
  EXPECT_EQ(DumpField(data, "w_DimFl"), "false");
  EXPECT_EQ(DumpField(data, "w_Attr"), "0");
  EXPECT_EQ(DumpField(data, "w_IPNo"), "0");
}

TEST(EntityLines, DimensionFramingCases) {
  struct Case {
    std::u16string_view lines;
    int lines_n, texts_n, dims_n;
    double dim_x2;  // of the first dimension line, when there is one
  };
  // A second line replaces the first, so x2 is 9, not 7. A ch, ci, # or pl ends the frame: the
  // line held so far is dropped, and a following cs becomes an ordinary text. Attribute, flag and
  // header lines leave it open. With no line at all, msg and cs still make a dimension.
  const Case cases[] = {
      {u"msg\nch 0 0 1 0 x", 0, 1, 0, 0},
      {u"cs 0 0 1 0 x", 0, 1, 0, 0},
      {u"msg\ncs 0 0 1 0 x", 0, 0, 1, 1},
      {u"msg\n0 0 7 0\n0 0 9 0\ncs 0 0 1 0 x", 0, 0, 1, 9},
      {u"msg\n0 0 7 0\nch 0 0 1 0 x\ncs 0 0 1 0 x", 0, 2, 0, 0},
      {u"msg\nci 0 0 1\n0 0 7 0\ncs 0 0 1 0 x", 1, 1, 0, 0},
      {u"msg\n0 0 7 0\n#\ncs 0 0 1 0 x", 0, 1, 0, 0},
      {u"msg\n0 0 7 0\npl\n0 0 1 0\n", 1, 0, 0, 0},
      {u"msg\n0 0 7 0\nlc3\nz1\nhk 5\ncs 0 0 1 0 x", 0, 0, 1, 7},
      {u"msg\n0 0 7 0\ncs 0 0 1 0 x\nmsg\ncs 0 0 1 0 y", 0, 0, 2, 7},
  };
  for (const Case& c : cases) {
    TJGdata data;
    data.LoadText(c.lines);
    const std::string lines = Utf16ToUtf8(c.lines);
    EXPECT_EQ(data.EntLineN, c.lines_n) << lines;
    EXPECT_EQ(data.EntTextN, c.texts_n) << lines;
    ASSERT_EQ(data.EntDimN, c.dims_n) << lines;
    if (c.dims_n > 0) {
      EXPECT_EQ(data.EntDim[0].lin.x2, c.dim_x2) << lines;
    }
  }
}

// The dimension line leaves the dimension open and clears only the one-shot values.
TEST(EntityLines, DimensionLineKeepsTheDimensionOpen) {
  TJGdata data;
  // The msg line itself does not use up z1 and hhp4; they pass to the dimension line, which then
  // clears them.
  data.LoadText(u"pl\nz1\nhhp4\nmsg\n0 0 7 0\n");
  EXPECT_EQ(DumpField(data, "w_DimFl"), "true");
  EXPECT_EQ(DumpField(data, "w_Attr"), "0");
  EXPECT_EQ(DumpField(data, "w_IPNo"), "0");
  // The line waits in EntSunLine until its text comes, and EntLineN stays 0 meanwhile.
  EXPECT_EQ(data.EntSunLine.att.Attr, 1);
  EXPECT_EQ(data.EntSunLine.att.IPNo, 4);
  EXPECT_EQ(data.EntLineN, 0);
}

// One solid line with the kind and corners expected. Kind 9 has two corners, 10 has three and 11
// has four, and the vector lists them as x, y pairs.
struct SolidCase {
  std::u16string_view line;
  int kind;
  std::vector<double> corners;
};

// Flattens the only solid so that one comparison covers all three kinds. An entity count other
// than one, or an entity of another kind, gives an empty vector, which matches no row of the
// table.
std::vector<double> SolidCorners(const TJGdata& data) {
  if (data.EntN != 1) return {};
  const TJwwEntNo& entry = data.EntNo[0];
  if (entry.yn == kEntSolid2) {
    const TJwwEntSld2& s = data.EntSld2[entry.no];
    return {s.x1, s.y1, s.x2, s.y2};
  }
  if (entry.yn == kEntSolid3) {
    const TJwwEntSld3& s = data.EntSld3[entry.no];
    return {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3};
  }
  if (entry.yn == kEntSolid4) {
    const TJwwEntSld4& s = data.EntSld4[entry.no];
    return {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4};
  }
  return {};
}

// Repeated corners make a solid of fewer corners; the first rule that applies decides.
TEST(EntityLines, SolidsKeepTheirDistinctCorners) {
  // Corners count as equal when they differ by 1e-12, but not by 2e-12, and the first of an equal
  // pair keeps its value. With three corners, a third equal to the first stays (kind 10), but one
  // equal to the second is dropped (kind 9). With four, a repeat of any earlier corner is dropped,
  // as in 0 0 1 0 0 0 5 5, which leaves three. Numbers after the eighth are ignored.
  const SolidCase cases[] = {
      {u"sl 0 0 1 1", 9, {0, 0, 1, 1}},
      {u"sl 0 0 0 0", 9, {0, 0, 0, 0}},
      {u"sl 0 0 0 0 2 2", 9, {0, 0, 2, 2}},
      {u"sl 0 0 1 1 1 1", 9, {0, 0, 1, 1}},
      {u"sl 0 0 1 0 0 0", 10, {0, 0, 1, 0, 0, 0}},
      {u"sl 0 0 1 0 1 1", 10, {0, 0, 1, 0, 1, 1}},
      {u"sl 0 0 1e-12 -1e-12 2 2", 9, {0, 0, 2, 2}},
      {u"sl 0 0 2e-12 0 2 2", 10, {0, 0, 2e-12, 0, 2, 2}},
      {u"sl 0 0 0 0 0 0 3 3", 9, {0, 0, 3, 3}},
      {u"sl 0 0 1 1 1 1 1 1", 9, {0, 0, 1, 1}},
      {u"sl 0 0 0 0 2 2 2 2", 9, {0, 0, 2, 2}},
      {u"sl 0 0 1 0 1 1 0 0", 10, {0, 0, 1, 0, 1, 1}},
      {u"sl 0 0 1 0 1 1 1 0", 10, {0, 0, 1, 0, 1, 1}},
      {u"sl 0 0 1 0 1 1 1 1", 10, {0, 0, 1, 0, 1, 1}},
      {u"sl 0 0 1 0 0 0 5 5", 10, {0, 0, 1, 0, 5, 5}},
      {u"sl 0 0 1 0 1 0 5 5", 10, {0, 0, 1, 0, 5, 5}},
      {u"sl 0 0 0 0 1 1 2 0", 10, {0, 0, 1, 1, 2, 0}},
      {u"sl 0 0 1 0 1 1 0 1", 11, {0, 0, 1, 0, 1, 1, 0, 1}},
      {u"sl 0 0 1 0 1 1 0 1 9 9", 11, {0, 0, 1, 0, 1, 1, 0, 1}},
  };
  for (const SolidCase& c : cases) {
    TJGdata data;
    data.LoadText(u"lc10 99\n" + std::u16string(c.line));
    const std::string line = Utf16ToUtf8(c.line);
    ASSERT_EQ(data.EntN, 1) << line;
    EXPECT_EQ(data.EntNo[0].yn, c.kind) << line;
    EXPECT_EQ(SolidCorners(data), c.corners) << line;
  }
}

TEST(EntityLines, SolidsTakeTheSolidColour) {
  TJGdata data;
  // Neither lc9 7 nor a bare lc10 replaces the solid colour, so 255 lasts through all three
  // solids, while the line colour does change to 9.
  data.LoadText(u"lc10 255\nsl 0 0 1 1\nlc9 7\nsl 0 0 1 0 1 1\nlc10\nsl 0 0 1 0 1 1 0 1\n");
  EXPECT_EQ(data.EntSld2[0].Color, 255);
  EXPECT_EQ(data.EntSld3[0].Color, 255);
  EXPECT_EQ(data.EntSld3[0].att.Col, 9);
  EXPECT_EQ(data.EntSld4[0].Color, 255);
}
