// In-memory building: attribute setters that change the working attributes without
// writing anything, and entity appenders that store an entity, stamped with those
// attributes (or with an explicit attribute record), in the lists the parser fills.
//
// An entity that fails its validity test changes nothing at all: no order entry, no count.
// The setters store into the same fields the output commands compare against, so an
// output command for a value only stored here writes nothing unless forced.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "exchange/dimension_length.h"
#include "exchange/jg_data.h"
#include "exchange/value_rules.h"
#include "util/number_text.h"
#include "util/strings.h"

namespace {

constexpr int kDimensionTextCode = 2;  // "cs"

// Stores one entity by the storing order of the exchange data: its order entry, the
// list entry by the append rule, the working attributes. Returns the new entry.
template <class T>
T& StoreEntity(TJGdata& data, EntKind kind, JwList<T>& list, int& count) {
  data.SetEntNo(kind, count);
  T& entity = AppendByRule(list, count);
  data.SetEntAttr(entity.att);
  return entity;
}

// Runs a plain appender and, when it stored an entity in list, gives that entity the
// attributes at.
template <class T, class Append>
void StampIfAppended(JwList<T>& list, const int& count, const TJwwEntAttr& at, Append&& append) {
  const int before = count;
  append();
  if (count != before) list[count - 1].att = at;
}

// The working text attributes a new text takes.
struct WorkingText {
  int base_point;
  int type;
  double width, height, spacing;
  int colour;
  std::u16string_view font;
};

// A numbered text type takes its size and colour from the host's text sizes; the free
// size (or an unknown type) the working free size and colour.
void FillText(TJwwEntText& text, int no, double x1, double y1, double x2, double y2, std::u16string_view st,
              const WorkingText& working, const std::array<TJwwMojisyu, 11>& sizes) {
  text.no = OutsideRange(no, 0, 9) ? 0 : no;
  text.cc = working.base_point;
  text.cn = working.type;
  if (!OutsideRange(working.type, 1, kMaxTextType)) {
    const TJwwMojisyu& size = sizes[static_cast<std::size_t>(working.type)];
    text.mw = size.w;
    text.mh = size.h;
    text.md = size.d;
    text.att.Col = size.c;
  } else {
    text.mw = working.width;
    text.mh = working.height;
    text.md = working.spacing;
    text.att.Col = working.colour;
  }
  text.x1 = x1;
  text.y1 = y1;
  text.x2 = x2;
  text.y2 = y2;
  text.fo = working.font;
  text.st = st;
}

}  // namespace

// ---- Attribute setters -----------------------------------------------------------------

void TJGdata::A_LGrp(int lgrp) { w_LGrp = lgrp; }

void TJGdata::A_Lay(int lay) { w_Lay = lay; }

void TJGdata::A_Col(int col, int mode) {
  if (mode == 1) col = GetColorItems(col);
  w_Col = col;
  aCol = GetColorDisp(col);
}

void TJGdata::A_Ltp(int ltp, int mode) {
  if (mode == 1) ltp = GetLtypeItems(ltp);
  w_Ltp = ltp;
}

void TJGdata::A_Wid(int wid) { w_Wid = WidthOrZero(wid, CurWid); }

// An unknown text type falls back to the host's own, with its free size when that is 0.
void TJGdata::A_Mjs(int mjs, double mw, double mh, double md, int col, int mode) {
  if (mode == 1) col = GetColorItems(col);
  const TextType type = TextTypeOrHosts({mjs, mw, mh, md, col}, *this);
  w_MjsW = type.width;
  w_MjsH = type.height;
  w_MjsD = type.spacing;
  w_MjsC = type.colour;
  w_Mjs = type.number;
  aCol = GetColorDisp(type.colour);
}

void TJGdata::A_Mbs(int mbs) { w_Mbs = BasePointOrZero(mbs); }

void TJGdata::A_Font(std::u16string_view fnt) {
  if (fnt.empty() || fnt == u"<>") {
    w_Font = CurFont;
  } else {
    w_Font = fnt;
  }
}

void TJGdata::A_PCol(int col, int mode) {
  if (mode == 1) col = GetColorItems(col);
  w_PtCol = col;
  aCol = GetColorDisp(col);
}

// The solid colour is an RGB value already, so it is its own display colour. The colour
// number stays: a solid carries colour 10 only when that was set with A_Col.
void TJGdata::A_SCol(int col) {
  w_SlCol = RGBOrZero(col);
  aSCol = w_SlCol;
}

void TJGdata::A_SColRGB(int r, int g, int b) {
  w_SlCol = PackedComponentsOrZero(r, g, b);
  aSCol = w_SlCol;
}

// Bits 1, 2, 4, 8 and 16; 8 only without 16, as the host cannot have both.
void TJGdata::A_Attr(int att) {
  int bits = att & (1 | 2 | 4 | 16);
  if ((att & 8) != 0 && (att & 16) == 0) bits |= 8;
  w_Attr = bits;
}

// ---- Entity appenders -------------------------------------------------------------------

void TJGdata::A_Line(double ax1, double ay1, double ax2, double ay2) {
  if (SamePoint(ax1, ay1, ax2, ay2)) return;
  TJwwEntLine& line = StoreEntity(*this, kEntLine, EntLine, EntLineN);
  line.x1 = ax1;
  line.y1 = ay1;
  line.x2 = ax2;
  line.y2 = ay2;
}

void TJGdata::A_Ten(double ax, double ay) {
  TJwwEntPnt& point = StoreEntity(*this, kEntPoint, EntPnt, EntPntN);
  point.px = ax;
  point.py = ay;
  point.att.Col = w_PtCol;
}

void TJGdata::A_Mark(double ax, double ay, double abai, double aang, int acod) {
  TJwwEntMark& mark = StoreEntity(*this, kEntMark, EntMark, EntMarkN);
  mark.px = ax;
  mark.py = ay;
  mark.bai = MarkScaleOrOne(abai);
  mark.ang = aang;
  mark.cod = MarkCodeOrFallback(acod);
  mark.att.Col = w_PtCol;
}

void TJGdata::A_Circle(double ax, double ay, double ar) {
  if (!ValidRadius(ar)) return;
  TJwwEntCircle& circle = StoreEntity(*this, kEntCircle, EntCirc, EntCircN);
  circle.cx = ax;
  circle.cy = ay;
  circle.cr = ar;
}

void TJGdata::A_Arc(double ax, double ay, double ar, double asa, double aea, double ah, double aka) {
  if (!ValidRadius(ar)) return;
  TJwwEntArc& arc = StoreEntity(*this, kEntArc, EntArc, EntArcN);
  arc.cx = ax;
  arc.cy = ay;
  arc.cr = ar;
  arc.sa = asa;
  arc.ea = aea;
  arc.he = NearZero(ah) ? 1 : ah;
  arc.ka = aka;
}

// The text is stored as passed; only the test for an empty text looks past its blanks.
void TJGdata::A_Text(int ano, double ax1, double ay1, double ax2, double ay2, std::u16string_view am) {
  if ((NearZero(ax2) && NearZero(ay2)) || IsBlankText(am)) return;
  TJwwEntText& text = StoreEntity(*this, kEntText, EntText, EntTextN);
  const WorkingText working{w_Mbs, w_Mjs, w_MjsW, w_MjsH, w_MjsD, w_MjsC, w_Font};
  FillText(text, ano, ax1, ay1, ax2, ay2, am, working, Mojisyu);
}

// A dimension given no text shows the length of its line.
void TJGdata::A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2, double ty2,
                    std::u16string_view m) {
  if (SamePoint(lx1, ly1, lx2, ly2) || (NearZero(tx2) && NearZero(ty2))) return;
  std::u16string length_text;
  if (IsBlankText(m)) {
    length_text = FloatToText(RoundedLineLength(lx1, ly1, lx2, ly2));
    m = length_text;
  }
  TJwwEntDim& dim = StoreEntity(*this, kEntDim, EntDim, EntDimN);
  SetEntAttr(dim.lin.att);
  dim.lin.CrvNo = 0;
  dim.lin.x1 = lx1;
  dim.lin.y1 = ly1;
  dim.lin.x2 = lx2;
  dim.lin.y2 = ly2;
  SetEntAttr(dim.txt.att);
  const WorkingText working{w_Mbs, w_Mjs, w_MjsW, w_MjsH, w_MjsD, w_MjsC, w_Font};
  FillText(dim.txt, kDimensionTextCode, tx1, ty1, tx2, ty2, m, working, Mojisyu);
}

void TJGdata::A_Solid2(double ax1, double ay1, double ax2, double ay2) {
  if (SamePoint(ax1, ay1, ax2, ay2)) return;
  TJwwEntSld2& solid = StoreEntity(*this, kEntSolid2, EntSld2, EntSld2N);
  solid.Color = w_SlCol;
  solid.x1 = ax1;
  solid.y1 = ay1;
  solid.x2 = ax2;
  solid.y2 = ay2;
}

void TJGdata::A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3) {
  if (SamePoint(ax1, ay1, ax2, ay2) || SamePoint(ax2, ay2, ax3, ay3) || SamePoint(ax3, ay3, ax1, ay1)) return;
  TJwwEntSld3& solid = StoreEntity(*this, kEntSolid3, EntSld3, EntSld3N);
  solid.Color = w_SlCol;
  solid.x1 = ax1;
  solid.y1 = ay1;
  solid.x2 = ax2;
  solid.y2 = ay2;
  solid.x3 = ax3;
  solid.y3 = ay3;
}

// A degenerate quadrilateral is stored as the triangle it still is, or not at all.
void TJGdata::A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3, double ax4,
                       double ay4) {
  const double x[4] = {ax1, ax2, ax3, ax4};
  const double y[4] = {ay1, ay2, ay3, ay4};
  const QuadrilateralShape shape = ShapeOfQuadrilateral(x, y);
  if (shape.kind == QuadrilateralShape::kNothing) return;
  if (shape.kind == QuadrilateralShape::kTriangle) {
    const int* c = shape.corners;
    A_Solid3(x[c[0]], y[c[0]], x[c[1]], y[c[1]], x[c[2]], y[c[2]]);
    return;
  }
  TJwwEntSld4& solid = StoreEntity(*this, kEntSolid4, EntSld4, EntSld4N);
  solid.Color = w_SlCol;
  solid.x1 = ax1;
  solid.y1 = ay1;
  solid.x2 = ax2;
  solid.y2 = ay2;
  solid.x3 = ax3;
  solid.y3 = ay3;
  solid.x4 = ax4;
  solid.y4 = ay4;
}

namespace {

bool ValidCircularSolid(double ar, double ah) { return ValidRadius(ar) && !NearZero(ah); }

bool ValidRingSolid(double ar, double ah, double ari) { return ValidCircularSolid(ar, ah) && ValidRing(ar, ari); }

template <class Solid>
void FillRoundSolid(Solid& solid, int colour, double ax, double ay, double ar, double ah, double aka, double asa,
                    double ada) {
  solid.Color = colour;
  solid.cx = ax;
  solid.cy = ay;
  solid.cr = ar;
  solid.he = ah;
  solid.ka = aka;
  solid.sa = asa;
  solid.da = ada;
}

}  // namespace

void TJGdata::A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa, double ada, int acod) {
  if (!ValidCircularSolid(ar, ah) || !ValidCircularSolidCode(acod)) return;
  TJwwEntSldC& solid = StoreEntity(*this, kEntSolidC, EntSldC, EntSldCN);
  FillRoundSolid(solid, w_SlCol, ax, ay, ar, ah, aka, asa, ada);
  solid.fl = acod;
}

void TJGdata::A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa, double ada, int acod) {
  if (!ValidCircularSolid(ar, ah) || !ValidEllipticSolidCode(acod)) return;
  TJwwEntSldC& solid = StoreEntity(*this, kEntSolidE, EntSldE, EntSldEN);
  FillRoundSolid(solid, w_SlCol, ax, ay, ar, ah, aka, asa, ada);
  solid.fl = acod;
}

void TJGdata::A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa, double ada, double ari) {
  if (!ValidRingSolid(ar, ah, ari)) return;
  TJwwEntSldD& solid = StoreEntity(*this, kEntSolidO, EntSldO, EntSldON);
  FillRoundSolid(solid, w_SlCol, ax, ay, ar, ah, aka, asa, ada);
  solid.ri = ari;
}

void TJGdata::A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa, double ada, double ari) {
  if (!ValidRingSolid(ar, ah, ari)) return;
  TJwwEntSldD& solid = StoreEntity(*this, kEntSolidG, EntSldG, EntSldGN);
  FillRoundSolid(solid, w_SlCol, ax, ay, ar, ah, aka, asa, ada);
  solid.ri = ari;
}

// ---- Entity appenders with explicit attributes ---------------------------------------------
// Each runs the plain form and then replaces the new entity's attributes, its colour
// included, by at.

void TJGdata::A_Line(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2) {
  StampIfAppended(EntLine, EntLineN, at, [&] { A_Line(ax1, ay1, ax2, ay2); });
}

void TJGdata::A_Ten(TJwwEntAttr at, double ax, double ay) {
  StampIfAppended(EntPnt, EntPntN, at, [&] { A_Ten(ax, ay); });
}

void TJGdata::A_Mark(TJwwEntAttr at, double ax, double ay, double abai, double aang, int acod) {
  StampIfAppended(EntMark, EntMarkN, at, [&] { A_Mark(ax, ay, abai, aang, acod); });
}

void TJGdata::A_Circle(TJwwEntAttr at, double ax, double ay, double ar) {
  StampIfAppended(EntCirc, EntCircN, at, [&] { A_Circle(ax, ay, ar); });
}

void TJGdata::A_Arc(TJwwEntAttr at, double ax, double ay, double ar, double asa, double aea, double ah, double aka) {
  StampIfAppended(EntArc, EntArcN, at, [&] { A_Arc(ax, ay, ar, asa, aea, ah, aka); });
}

// The text keeps at's colour, whatever its text type.
void TJGdata::A_Text(TJwwEntAttr at, int ano, double ax1, double ay1, double ax2, double ay2,
                     std::u16string_view am) {
  StampIfAppended(EntText, EntTextN, at, [&] { A_Text(ano, ax1, ay1, ax2, ay2, am); });
}

// The dimension, its line and its text all take at; a numbered text type then gives the
// text its own colour back.
void TJGdata::A_Dim(TJwwEntAttr at, double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, std::u16string_view m) {
  const int before = EntDimN;
  A_Dim(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, m);
  if (EntDimN == before) return;
  TJwwEntDim& dim = EntDim[EntDimN - 1];
  dim.att = at;
  dim.lin.att = at;
  dim.txt.att = at;
  if (dim.txt.cn >= 1 && dim.txt.cn <= kMaxTextType) dim.txt.att.Col = Mojisyu[static_cast<std::size_t>(dim.txt.cn)].c;
}

void TJGdata::A_Solid2(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2) {
  StampIfAppended(EntSld2, EntSld2N, at, [&] { A_Solid2(ax1, ay1, ax2, ay2); });
}

void TJGdata::A_Solid3(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2, double ax3, double ay3) {
  StampIfAppended(EntSld3, EntSld3N, at, [&] { A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3); });
}

// The triangle a degenerate quadrilateral falls back to is the solid the caller asked
// for, so it takes at too.
void TJGdata::A_Solid4(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2, double ax3, double ay3,
                       double ax4, double ay4) {
  const int triangles_before = EntSld3N;
  StampIfAppended(EntSld4, EntSld4N, at, [&] { A_Solid4(ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4); });
  if (EntSld3N != triangles_before) EntSld3[EntSld3N - 1].att = at;
}

void TJGdata::A_SolidC(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int acod) {
  StampIfAppended(EntSldC, EntSldCN, at, [&] { A_SolidC(ax, ay, ar, ah, aka, asa, ada, acod); });
}

void TJGdata::A_SolidD(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int acod) {
  StampIfAppended(EntSldE, EntSldEN, at, [&] { A_SolidD(ax, ay, ar, ah, aka, asa, ada, acod); });
}

void TJGdata::A_SolidO(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) {
  StampIfAppended(EntSldO, EntSldON, at, [&] { A_SolidO(ax, ay, ar, ah, aka, asa, ada, ari); });
}

void TJGdata::A_SolidG(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) {
  StampIfAppended(EntSldG, EntSldGN, at, [&] { A_SolidG(ax, ay, ar, ah, aka, asa, ada, ari); });
}

void TJGdata::CopyEntAttr(TJwwEntAttr& a1, const TJwwEntAttr& a2) const { a1 = a2; }
