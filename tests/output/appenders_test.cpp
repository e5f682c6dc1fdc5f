/*
 * Checks how TJGdata stores entities appended through its A_ calls: what is refused, which list
 * and order entry an entity gets, and which attributes it carries. Setters such as A_Col, A_Lay
 * and A_Mjs put working values into the object and later appends stamp them on the entity, so the
 * order of calls inside a test matters. Overloads that start with a TJwwEntAttr use that set
 * instead. Results are mostly read straight from the Ent lists; one test looks at output lines,
 * because the A_ setters and the S_ commands share stored values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "exchange/jg_data.h"
#include "output_lines.h"
#include "util/utf.h"

namespace {

// Used as the exact limit in the cases below, it shows on which side equality falls: a line of
// this length is stored, a circle of this radius is not.
constexpr double kEps = 1e-10;

// Gives the order list as (kind code, index in the list of that kind), which lets a test compare
// the whole sequence of appends at once.
std::vector<std::pair<int, int>> OrderEntries(const TJGdata& data) {
  std::vector<std::pair<int, int>> entries;
  for (int i = 0; i < data.EntN; ++i) entries.emplace_back(data.EntNo[i].yn, data.EntNo[i].no);
  return entries;
}

// How many entities of every kind 1 to 15 are stored, index = kind code.
std::vector<int> KindCounts(const TJGdata& d) {
  // The leading 0 fills the slot of kind 0, which no entity uses, so that the position in the
  // vector equals the kind code.
  return {0,          d.EntLineN, d.EntCircN, d.EntArcN, d.EntTextN, d.EntPntN, d.EntMarkN, d.EntDimN,
          d.EntBlkN,  d.EntSld2N, d.EntSld3N, d.EntSld4N, d.EntSldCN, d.EntSldEN, d.EntSldON, d.EntSldGN};
}

struct ValidityCase {
  const char* what;
  std::function<void(TJGdata&)> append;
  int kind;  // kind code stored, 0 when nothing may be
};

TEST(Appenders, StoreOnlyWhatPassesItsValidityTest) {
  // Neighbouring rows differ by as little as possible to pin each limit. A four-point solid is the
  // special case: with P1 = P2 it is stored as a triangle, kind 10, with a second equal pair or
  // with equal opposite corners it is dropped.
  const ValidityCase cases[] = {
      {"line of 5e-11", [](TJGdata& d) { d.A_Line(0, 0, 0, 5e-11); }, 0},
      {"line of the tolerance", [](TJGdata& d) { d.A_Line(0, 0, 0, kEps); }, 1},
      {"point", [](TJGdata& d) { d.A_Ten(0, 0); }, 5},
      {"marker", [](TJGdata& d) { d.A_Mark(0, 0, 0, 0, 99); }, 6},
      {"circle of the tolerance", [](TJGdata& d) { d.A_Circle(0, 0, kEps); }, 0},
      {"circle", [](TJGdata& d) { d.A_Circle(0, 0, 2 * kEps); }, 2},
      {"arc, negative radius", [](TJGdata& d) { d.A_Arc(0, 0, -1, 0, 90, 1, 0); }, 0},
      {"arc, flat", [](TJGdata& d) { d.A_Arc(0, 0, 1, 0, 90, 0, 0); }, 3},
      {"text without direction", [](TJGdata& d) { d.A_Text(0, 0, 0, kEps, -kEps, u"a"); }, 0},
      {"text of blanks", [](TJGdata& d) { d.A_Text(0, 0, 0, 1, 0, u" \u3000 "); }, 0},
      {"text", [](TJGdata& d) { d.A_Text(0, 0, 0, 0, 1, u"a"); }, 4},
      {"dimension of no length", [](TJGdata& d) { d.A_Dim(1, 1, 1, 1, 0, 0, 1, 0, u"5"); }, 0},
      {"dimension without direction", [](TJGdata& d) { d.A_Dim(0, 0, 1, 1, 0, 0, 0, 0, u"5"); }, 0},
      {"dimension", [](TJGdata& d) { d.A_Dim(0, 0, 1, 1, 0, 0, 0, 1, u""); }, 7},
      {"2-point solid in one point", [](TJGdata& d) { d.A_Solid2(1, 1, 1, 1); }, 0},
      {"3-point solid, 3 = 1", [](TJGdata& d) { d.A_Solid3(0, 0, 1, 0, 0, 0); }, 0},
      {"4-point solid, P1 = P3", [](TJGdata& d) { d.A_Solid4(0, 0, 1, 0, 0, 0, 0, 1); }, 0},
      {"4-point solid, P2 = P4", [](TJGdata& d) { d.A_Solid4(0, 0, 1, 0, 1, 1, 1, 0); }, 0},
      {"4-point solid, P1 = P2", [](TJGdata& d) { d.A_Solid4(0, 0, 0, 0, 1, 0, 1, 1); }, 10},
      {"4-point solid, P1 = P2, P3 = P4", [](TJGdata& d) { d.A_Solid4(0, 0, 0, 0, 1, 1, 1, 1); }, 0},
      {"4-point solid", [](TJGdata& d) { d.A_Solid4(0, 0, 1, 0, 1, 1, 0, 1); }, 11},
      {"circular solid code 5", [](TJGdata& d) { d.A_SolidC(0, 0, 1, 1, 0, 0, 360, 5); }, 12},
      {"circular solid code 1", [](TJGdata& d) { d.A_SolidC(0, 0, 1, 1, 0, 0, 360, 1); }, 0},
      {"circular solid, flat", [](TJGdata& d) { d.A_SolidC(0, 0, 1, kEps, 0, 0, 360, 0); }, 0},
      {"elliptic solid code 5", [](TJGdata& d) { d.A_SolidD(0, 0, 1, 1, 0, 0, 360, 5); }, 0},
      {"elliptic solid code 100", [](TJGdata& d) { d.A_SolidD(0, 0, 1, 1, 0, 0, 360, 100); }, 13},
      {"ring, inner = outer", [](TJGdata& d) { d.A_SolidO(0, 0, 5, 1, 0, 0, 360, 5); }, 0},
      {"ring, inner = outer - 2 eps", [](TJGdata& d) { d.A_SolidO(0, 0, 5, 1, 0, 0, 360, 5 - 2 * kEps); }, 14},
      {"ring sg, no inner radius", [](TJGdata& d) { d.A_SolidG(0, 0, 5, 1, 0, 0, 360, 0); }, 0},
      {"ring sg", [](TJGdata& d) { d.A_SolidG(0, 0, 5, 1, 0, 0, 360, 1); }, 15},
  };
  for (const ValidityCase& c : cases) {
    // A fresh object for each case keeps a wrongly stored entity from spoiling the counts of the
    // cases after it.
    TJGdata data;
    c.append(data);
    // All sixteen slots are compared, so an entity that lands in the wrong list fails as surely as
    // one that is missing or stored twice.
    std::vector<int> expected(16, 0);
    if (c.kind != 0) expected[static_cast<std::size_t>(c.kind)] = 1;
    EXPECT_EQ(KindCounts(data), expected) << c.what;
    EXPECT_EQ(data.EntN, c.kind == 0 ? 0 : 1) << c.what;
    if (c.kind != 0) {
      EXPECT_EQ(OrderEntries(data), (std::vector<std::pair<int, int>>{{c.kind, 0}})) << c.what;
    }
  }
}

TEST(Appenders, OrderEntriesAndListGrowth) {
  TJGdata data;
  for (int i = 0; i < 5; ++i) data.A_Line(0, 0, 1, i);
  data.A_Circle(0, 0, 1);
  data.A_Line(0, 0, 2, 2);
  data.A_Line(0, 0, 0, 0);  // dropped: no entry
  EXPECT_EQ(OrderEntries(data),
            (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 0}, {1, 5}}));
  // A handful of entries already gives a length of 1000. Length() is the room in the list, while
  // EntLineN and EntN count what is used.
  EXPECT_EQ(data.EntLine.Length(), 1000);
  EXPECT_EQ(data.EntNo.Length(), 1000);
  while (data.EntLineN < 1000) data.A_Line(0, 0, 1, data.EntLineN);
  EXPECT_EQ(data.EntLine.Length(), 1000);
  // The line list is exactly full at 1000, so this append must enlarge it to 2000 and still put
  // its values at index 1000.
  data.A_Line(0, 0, 1, -1);
  EXPECT_EQ(data.EntLineN, 1001);
  EXPECT_EQ(data.EntLine.Length(), 2000);
  // 1001 lines and one circle. The order list counts both kinds and therefore passes 1000 entries
  // one append earlier than the line list.
  EXPECT_EQ(data.EntN, 1002);
  EXPECT_EQ(data.EntNo.Length(), 2000);
  EXPECT_EQ(data.EntLine[1000].y2, -1);
  EXPECT_EQ(data.EntLine[1000].CrvNo, 0);
}

TEST(Appenders, StampTheWorkingAttributes) {
  TJGdata data;
  // Width -1 below stands for the host's width, so the line must come out with this 44 and not
  // with -1.
  data.CurWid = 44;
  data.A_LGrp(3);
  data.A_Lay(12);
  data.A_Col(5, 0);
  // With a last argument of 1 the number is not stored as it is: 11 ends up as line type 12.
  data.A_Ltp(11, 1);
  data.A_Wid(-1);
  // 24 is 16 + 8. When bit 16 is set the lower bits go, so 16 remains.
  data.A_Attr(24);
  data.A_Line(0, 0, 1, 0);
  const TJwwEntAttr& att = data.EntLine[0].att;
  EXPECT_EQ(att.LGrp, 3);
  EXPECT_EQ(att.Lay, 12);
  EXPECT_EQ(att.Col, 5);
  EXPECT_EQ(att.Ltp, 12);
  EXPECT_EQ(att.Wid, 44);
  EXPECT_EQ(att.Attr, 16);
  // The display colour follows A_Col at once; these are the components that number 5 has in the
  // colour table tested further down.
  EXPECT_EQ(data.aCol, PackRGB(192, 0, 192));

  struct SetterCase {
    const char* what;
    std::function<void(TJGdata&)> set;
    int width, attr;
  };
  // 30000 is the highest width taken, and 30001 and -2 both leave 0 on a fresh object. For the
  // flags, 15 keeps its four low bits, 24 shrinks to 16, and 32 + 64 + 8 keeps only the 8.
  const SetterCase setters[] = {
      {"width 30001", [](TJGdata& d) { d.A_Wid(30001); }, 0, 0},
      {"width -2", [](TJGdata& d) { d.A_Wid(-2); }, 0, 0},
      {"width 30000", [](TJGdata& d) { d.A_Wid(30000); }, 30000, 0},
      {"flags 15", [](TJGdata& d) { d.A_Attr(15); }, 0, 15},
      {"flags 24", [](TJGdata& d) { d.A_Attr(24); }, 0, 16},
      {"higher bits dropped", [](TJGdata& d) { d.A_Attr(32 | 64 | 8); }, 0, 8},
  };
  for (const SetterCase& c : setters) {
    TJGdata d;
    c.set(d);
    d.A_Circle(0, 0, 1);
    EXPECT_EQ(d.EntCirc[0].att.Wid, c.width) << c.what;
    EXPECT_EQ(d.EntCirc[0].att.Attr, c.attr) << c.what;
  }
}

// Points and markers read a colour of their own, set by A_PCol, while the arc at the end still
// gets 3 from A_Col. The two settings must not overwrite each other, although both calls change
// aCol.
TEST(Appenders, PointsAndMarkersTakeThePointColour) {
  TJGdata data;
  data.CurCol = 7;
  data.A_Col(3, 0);
  data.A_PCol(0, 1);  // item 0: the host's colour
  EXPECT_EQ(data.aCol, PackRGB(0, 128, 128));
  data.A_Ten(1, 2);
  data.A_Mark(3, 4, 0, 30, 12);
  data.A_Mark(3, 4, -2, 30, -7);
  EXPECT_EQ(data.EntPnt[0].att.Col, 7);
  EXPECT_EQ(data.EntMark[0].att.Col, 7);
  // A scale of 0 becomes 1 and marker code 12 becomes -3. The second marker shows that a negative
  // scale and the code -7 pass through unchanged.
  EXPECT_EQ(data.EntMark[0].bai, 1);
  EXPECT_EQ(data.EntMark[0].cod, -3);
  EXPECT_EQ(data.EntMark[0].ang, 30);
  EXPECT_EQ(data.EntMark[1].bai, -2);
  EXPECT_EQ(data.EntMark[1].cod, -7);
  data.A_Arc(0, 0, 1, 10, 20, -kEps, 45);
  // A flattening within the tolerance of zero is stored as 1, a full circle's shape, here from
  // -1e-10.
  EXPECT_EQ(data.EntArc[0].he, 1);
  EXPECT_EQ(data.EntArc[0].att.Col, 3);
}

TEST(Appenders, TextsTakeTheirTypeSizeColourAndFont) {
  TJGdata data;
  // Type 4 takes width, height, spacing and colour from this table entry, so the ones passed to
  // A_Mjs next to the number 4 must have no effect.
  data.Mojisyu[4] = TJwwMojisyu{5, 6, 0.5, 8};
  data.CurFont = u"Host Font";
  data.A_Mjs(4, 1, 1, 1, 1, 0);
  data.A_Mbs(9);
  data.A_Font(u"<>");
  data.A_Text(12, 1, 2, 0, 1, u" leading blank");
  const TJwwEntText& numbered = data.EntText[0];
  // Text number 12 and base point 9 are both replaced by 0, whereas the second text keeps its 9
  // and 8. The font "<>" stands for the host's font.
  EXPECT_EQ(numbered.no, 0);
  EXPECT_EQ(numbered.cc, 0);
  EXPECT_EQ(numbered.cn, 4);
  EXPECT_EQ(numbered.mw, 5);
  EXPECT_EQ(numbered.mh, 6);
  EXPECT_EQ(numbered.md, 0.5);
  EXPECT_EQ(numbered.att.Col, 8);
  EXPECT_EQ(numbered.fo, u"Host Font");
  // Leading blanks are kept. Only a text made of nothing but blanks is refused, as the validity
  // table above shows.
  EXPECT_EQ(numbered.st, u" leading blank");
  EXPECT_EQ(numbered.y2, 1);

  // Type 0 is the free size: the values passed here are used. The last argument 1 turns colour 12
  // into 103, and aCol follows with that number's green.
  data.A_Mjs(0, 2.5, 3.5, 0.25, 12, 1);
  data.A_Mbs(8);
  data.A_Font(u"Mine");
  data.A_Text(9, 1, 2, 1, 0, u"t");
  const TJwwEntText& free_size = data.EntText[1];
  EXPECT_EQ(free_size.no, 9);
  EXPECT_EQ(free_size.cc, 8);
  EXPECT_EQ(free_size.cn, 0);
  EXPECT_EQ(free_size.mw, 2.5);
  EXPECT_EQ(free_size.mh, 3.5);
  EXPECT_EQ(free_size.md, 0.25);
  EXPECT_EQ(free_size.att.Col, 103);
  EXPECT_EQ(free_size.fo, u"Mine");
  EXPECT_EQ(data.aCol, PackRGB(0, 255, 0));

  // CurMjs = 0 says that the host itself works with a free size, so an unknown type number such as
  // 11 falls back to the four values set here.
  data.CurMjs = 0;
  data.CurMjsW = 7;
  data.CurMjsH = 8;
  data.CurMjsD = 9;
  data.CurMjsC = 2;
  data.A_Mjs(11, 1, 1, 1, 1, 0);  // unknown: the host's free size
  data.A_Text(0, 0, 0, 1, 0, u"u");
  EXPECT_EQ(data.EntText[2].cn, 0);
  EXPECT_EQ(data.EntText[2].mw, 7);
  EXPECT_EQ(data.EntText[2].att.Col, 2);
}

TEST(Appenders, DimensionWithoutTextShowsItsLength) {
  TJGdata data;
  data.A_Col(6, 0);
  data.A_Dim(0, 0, 3, 4, 1, 2, 1, 0, u"");
  data.A_Dim(0, 0, 1, 1, 1, 2, 1, 0, u" ");
  data.A_Dim(0, 0, 1, 1, 1, 2, 1, 0, u" 7 ");
  ASSERT_EQ(data.EntDimN, 3);
  const TJwwEntDim& dim = data.EntDim[0];
  // The length of (0,0)-(3,4) is 5 and is written without decimals. The diagonal of the unit
  // square comes out rounded to ten places, and a text of one blank counts as no text.
  EXPECT_EQ(dim.txt.st, u"5");
  EXPECT_EQ(dim.txt.no, 2);
  EXPECT_EQ(dim.att.Col, 6);
  EXPECT_EQ(dim.lin.att.Col, 6);
  EXPECT_EQ(dim.txt.att.Col, 2);  // text type 1 of the host: colour 2
  EXPECT_EQ(dim.lin.x2, 3);
  EXPECT_EQ(dim.lin.y2, 4);
  EXPECT_EQ(dim.txt.x1, 1);
  EXPECT_EQ(dim.txt.y1, 2);
  EXPECT_EQ(data.EntDim[1].txt.st, u"1.4142135624");
  // A text with something in it is kept as given, blanks included, and the measured length is not
  // used.
  EXPECT_EQ(data.EntDim[2].txt.st, u" 7 ");
  EXPECT_EQ(OrderEntries(data), (std::vector<std::pair<int, int>>{{7, 0}, {7, 1}, {7, 2}}));
}

TEST(Appenders, SolidsTakeTheSolidColour) {
  TJGdata data;
  data.A_SColRGB(300, 0, 0);
  // A component above 255 gives colour 0 instead of spilling into the next byte.
  EXPECT_EQ(data.aSCol, 0);
  data.A_SColRGB(255, 128, 0);
  // Red is the lowest byte: 255 + 256 * 128 + 65536 * 0 = 33023.
  EXPECT_EQ(data.aSCol, 33023);
  data.A_Solid2(0, 0, 1, 1);
  EXPECT_EQ(data.EntSld2[0].Color, 33023);
  EXPECT_EQ(data.EntSld2[0].att.Col, 1);  // colour 10 only after A_Col(10, 0)
  data.A_Col(10, 0);
  // 16777216 is 2 to the 24th, one more than three colour bytes can hold, so the result is 0.
  data.A_SCol(16777216);
  EXPECT_EQ(data.aSCol, 0);
  data.A_SCol(65280);
  data.A_SolidC(1, 2, 3, 0.5, 10, 20, 30, -1);
  const TJwwEntSldC& round = data.EntSldC[0];
  EXPECT_EQ(round.att.Col, 10);
  EXPECT_EQ(round.Color, 65280);
  EXPECT_EQ(round.cx, 1);
  EXPECT_EQ(round.cr, 3);
  EXPECT_EQ(round.he, 0.5);
  EXPECT_EQ(round.ka, 10);
  EXPECT_EQ(round.sa, 20);
  EXPECT_EQ(round.da, 30);
  EXPECT_EQ(round.fl, -1);
  data.A_SolidG(1, 2, 3, 0.5, 10, 20, 30, 2);
  EXPECT_EQ(data.EntSldG[0].ri, 2);
  EXPECT_EQ(data.EntSldG[0].Color, 65280);
}

TEST(Appenders, ExplicitAttributesReplaceTheWorkingOnes) {
  // Seven different values, so that two swapped fields cannot pass unnoticed.
  const TJwwEntAttr at{9, 4, 5, 6, 7, 8, 2};
  auto expect_at = [&at](const TJwwEntAttr& got, const char* what) {
    EXPECT_EQ(got.IPNo, at.IPNo) << what;
    EXPECT_EQ(got.LGrp, at.LGrp) << what;
    EXPECT_EQ(got.Lay, at.Lay) << what;
    EXPECT_EQ(got.Col, at.Col) << what;
    EXPECT_EQ(got.Ltp, at.Ltp) << what;
    EXPECT_EQ(got.Wid, at.Wid) << what;
    EXPECT_EQ(got.Attr, at.Attr) << what;
  };
  TJGdata data;
  // Point colour 3 is set only to lose: the point and the marker must still carry colour 6 from
  // the explicit set.
  data.A_PCol(3, 0);
  data.A_Line(at, 0, 0, 1, 1);
  data.A_Ten(at, 0, 0);
  data.A_Mark(at, 0, 0, 1, 0, 1);
  data.A_Circle(at, 0, 0, 1);
  data.A_Arc(at, 0, 0, 1, 0, 1, 1, 0);
  data.A_Text(at, 0, 0, 0, 1, 0, u"t");
  data.A_Solid2(at, 0, 0, 1, 1);
  data.A_Solid3(at, 0, 0, 1, 0, 1, 1);
  data.A_Solid4(at, 0, 0, 1, 0, 1, 1, 0, 1);
  data.A_SolidC(at, 0, 0, 1, 1, 0, 0, 360, 0);
  data.A_SolidD(at, 0, 0, 1, 1, 0, 0, 360, 0);
  data.A_SolidO(at, 0, 0, 2, 1, 0, 0, 360, 1);
  data.A_SolidG(at, 0, 0, 2, 1, 0, 0, 360, 1);
  expect_at(data.EntLine[0].att, "line");
  expect_at(data.EntPnt[0].att, "point: the point colour too");
  expect_at(data.EntMark[0].att, "marker: the point colour too");
  expect_at(data.EntCirc[0].att, "circle");
  expect_at(data.EntArc[0].att, "arc");
  expect_at(data.EntText[0].att, "text: keeps the explicit colour");
  expect_at(data.EntSld2[0].att, "solid 2");
  expect_at(data.EntSld3[0].att, "solid 3");
  expect_at(data.EntSld4[0].att, "solid 4");
  expect_at(data.EntSldC[0].att, "solid C");
  expect_at(data.EntSldE[0].att, "solid D");
  expect_at(data.EntSldO[0].att, "solid O");
  expect_at(data.EntSldG[0].att, "solid G");

  data.A_Solid4(at, 0, 0, 1, 0, 1, 1, 1, 1);  // P4 = P3: the triangle P1, P2, P3
  ASSERT_EQ(data.EntSld3N, 2);
  expect_at(data.EntSld3[1].att, "triangle of a degenerate quadrilateral");
  EXPECT_EQ(data.EntSld4N, 1);

  const int before = data.EntN;
  data.A_Line(at, 0, 0, 0, 0);
  // P1 equals P3 here, so no triangle is left either. Together with the zero-length line before
  // it, nothing may be added to the order list.
  data.A_Solid4(at, 0, 0, 1, 0, 0, 0, 1, 1);
  EXPECT_EQ(data.EntN, before);
}

// With type 2 the dimension's text takes colour 9 from the type table and the rest from the
// explicit set. With the free size it takes the explicit 6, not the 4 given to A_Mjs.
TEST(Appenders, ExplicitDimensionGivesANumberedTextItsOwnColour) {
  const TJwwEntAttr at{0, 1, 2, 6, 3, 0, 1};
  TJGdata data;
  data.Mojisyu[2].c = 9;
  data.A_Mjs(2, 0, 0, 0, 0, 0);
  data.A_Dim(at, 0, 0, 5, 0, 1, 1, 1, 0, u"5");
  data.A_Mjs(0, 2, 2, 0, 4, 0);
  data.A_Dim(at, 0, 0, 5, 0, 1, 1, 1, 0, u"5");
  ASSERT_EQ(data.EntDimN, 2);
  EXPECT_EQ(data.EntDim[0].att.Col, 6);
  EXPECT_EQ(data.EntDim[0].lin.att.Col, 6);
  EXPECT_EQ(data.EntDim[0].txt.att.Col, 9);
  EXPECT_EQ(data.EntDim[0].txt.att.LGrp, 1);
  EXPECT_EQ(data.EntDim[0].txt.att.Attr, 1);
  EXPECT_EQ(data.EntDim[1].txt.att.Col, 6);
}

// An S_ command writes a line only when its value differs from the stored one, and the A_ setters
// change that stored value silently. After A_Col(5, 0), S_Col(5, 0) therefore writes nothing. The
// empty font is stored as the host's "F", which is why S_Font(u"F") is silent too.
TEST(Appenders, SettersStoreWhatOutputCommandsCompareAgainst) {
  TJGdata data;
  data.S_Init();
  data.CurFont = u"F";
  const Lines lines = LinesWrittenBy(data, [](TJGdata& d) {
    d.S_Col(2, 0);
    d.S_Mbs(1);
    d.S_Font(u"G");
    d.A_Col(5, 0);
    d.A_Mbs(3);
    d.A_Font(u"");
    d.S_Col(5, 0);   // only stored: nothing
    d.S_Mbs(3);      // nothing
    d.S_Font(u"F");  // nothing
    d.S_Lay(4);      // the layer was never written: forced
  });
  EXPECT_EQ(lines, (Lines{"lc2", "cc1", "cn\"$G", "ly4"}));
}

struct DisplayCase {
  int colour;
  int r, g, b;
};

TEST(DisplayColours, ByColourNumber) {
  // The last row holds numbers without a colour of their own, on both sides of the two ranges 1 to
  // 9 and 101 to 116; they give 0, the same value as black.
  const DisplayCase cases[] = {
      {1, 0, 192, 192},   {2, 0, 0, 0},       {3, 0, 192, 0},     {4, 192, 192, 0},   {5, 192, 0, 192},
      {6, 0, 0, 255},     {7, 0, 128, 128},   {8, 255, 0, 128},   {9, 255, 128, 255}, {101, 0, 0, 0},
      {102, 255, 0, 0},   {103, 0, 255, 0},   {104, 0, 0, 255},   {105, 255, 255, 0}, {106, 255, 0, 255},
      {107, 0, 255, 255}, {108, 0, 0, 0},     {109, 192, 0, 128}, {110, 192, 128, 64}, {111, 255, 128, 0},
      {112, 128, 192, 128}, {113, 0, 128, 255}, {114, 128, 64, 255}, {115, 192, 192, 192}, {116, 128, 128, 128},
      {0, 0, 0, 0},       {10, 0, 0, 0},      {100, 0, 0, 0},     {117, 0, 0, 0},     {-1, 0, 0, 0},
  };
  const TJGdata data;
  // Same byte order as A_SColRGB: colour 8 is 255 + 256 * 0 + 65536 * 128 = 8388863.
  for (const DisplayCase& c : cases) EXPECT_EQ(data.GetColorDisp(c.colour), c.r + 256 * c.g + 65536 * c.b) << c.colour;
}

TEST(Appenders, CopyEntAttrCopiesAllSeven) {
  const TJGdata data;
  TJwwEntAttr target{};
  // Called on a const object: the copy touches the target and leaves the working attributes alone.
  data.CopyEntAttr(target, TJwwEntAttr{1, 2, 3, 4, 5, 6, 7});
  EXPECT_EQ((std::vector<int>{target.IPNo, target.LGrp, target.Lay, target.Col, target.Ltp, target.Wid, target.Attr}),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
