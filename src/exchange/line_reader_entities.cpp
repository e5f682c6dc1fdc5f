// Entity lines: every entity is stored with the attributes in force, in reading order.
#include <array>
#include <climits>
#include <cmath>
#include <cstddef>

#include "exchange/line_reader.h"
#include "util/number_text.h"

namespace {

constexpr int kTextSizes = 10;

// Lists that can hold no more than this many entities are not reserved.
constexpr std::size_t kSmallList = 1024;

// Solid corners the host repeats to describe a solid with fewer corners count as equal
// within this distance on each axis.
constexpr double kSameCornerTolerance = 1e-12;

struct Corner {
  double x = 0;
  double y = 0;
};

void PutCorner(const Corner& c, double& x, double& y) {
  x = c.x;
  y = c.y;
}

bool SameCorner(const Corner& a, const Corner& b) {
  return std::fabs(a.x - b.x) <= kSameCornerTolerance && std::fabs(a.y - b.y) <= kSameCornerTolerance;
}

// The distinct corners of a solid line, in the order given: the host writes a solid of
// two or three corners with repeated points. Count is 2, 3 or 4.
struct SolidCorners {
  Corner at[4];
  int count = 0;
};

SolidCorners Corners2(const Corner& a, const Corner& b) { return {{a, b}, 2}; }
SolidCorners Corners3(const Corner& a, const Corner& b, const Corner& c) { return {{a, b, c}, 3}; }

SolidCorners DistinctCorners(const Corner (&p)[4], int given) {
  if (given == 2) return Corners2(p[0], p[1]);
  if (given == 3) {
    if (SameCorner(p[0], p[1])) return Corners2(p[0], p[2]);
    if (SameCorner(p[1], p[2])) return Corners2(p[0], p[1]);
    return Corners3(p[0], p[1], p[2]);
  }
  if (SameCorner(p[0], p[1]) && SameCorner(p[0], p[2])) return Corners2(p[0], p[3]);
  if (SameCorner(p[1], p[2]) && SameCorner(p[1], p[3])) return Corners2(p[0], p[1]);
  if (SameCorner(p[0], p[1]) && SameCorner(p[2], p[3])) return Corners2(p[0], p[2]);
  if (SameCorner(p[3], p[0]) || SameCorner(p[3], p[1]) || SameCorner(p[3], p[2])) return Corners3(p[0], p[1], p[2]);
  if (SameCorner(p[2], p[0]) || SameCorner(p[2], p[1])) return Corners3(p[0], p[1], p[3]);
  if (SameCorner(p[1], p[0])) return Corners3(p[0], p[2], p[3]);
  return {{p[0], p[1], p[2], p[3]}, 4};
}

}  // namespace

namespace {

// The fewest bytes a line of each kind of entity takes in a file, its line end included:
// one-unit tokens, and a last token left empty by a blank at the end of the line. A
// dimension takes a "msg" line and its text line. Indexed by kind code; entry 0 is the
// fewest of all (a point), for the order list.
constexpr std::array<std::size_t, 16> kFewestLineBytes = {
    6,    // any entity
    7,    // line: "0 0 0 "
    8,    // circle: "ci 0 0 "
    16,   // arc: "ci" and six more
    12,   // text: "ch 0 0 0 0 "
    6,    // point: "pt 0 "
    12,   // marker: "pt" and four more
    16,   // dimension: "msg" and "cs 0 0 0 0 "
    8,    // block: "BL 0 0 "
    10,   // solids from "sl 0 0 0 "
    10, 10,
    18,   // circular and ring solids: "sc" and seven more
    18, 18, 18,
};

// The most entities of a kind a file of file_bytes can hold.
std::size_t MostInFile(std::size_t file_bytes, int kind) {
  const std::size_t fewest = kFewestLineBytes[static_cast<std::size_t>(kind)];
  const std::size_t most = (file_bytes + 1) / fewest;
  return most < static_cast<std::size_t>(INT_MAX) ? most : static_cast<std::size_t>(INT_MAX);
}

// Before the first entity of a kind, while a file is read: the list is reserved for the
// most entities of that kind the file could hold. Reserving costs no memory, and a list
// filled in one range is never copied and takes few page faults.
template <class T>
void ReserveForFile(JwList<T>& list, std::size_t file_bytes, int kind) {
  const std::size_t most = MostInFile(file_bytes, kind);
  // A small file fits the first block of the list anyway.
  if (most > kSmallList) list.Reserve(most);
}

// Every so many entities of a kind, the list is told how many the whole file will hold at
// the rate they came so far, so that it takes huge pages only for memory it will fill.
constexpr int kExpectEvery = 4096;

template <class T>
void ExpectForFile(JwList<T>& list, int count, std::size_t read_bytes, std::size_t file_bytes, int kind) {
  if (read_bytes == 0) return;
  const double at_this_rate =
      static_cast<double>(count) * static_cast<double>(file_bytes) / static_cast<double>(read_bytes);
  const auto most = static_cast<double>(MostInFile(file_bytes, kind));
  list.Expect(static_cast<std::size_t>(at_this_rate < most ? at_this_rate : most));
}

}  // namespace

template <class Entity>
Entity& LineReader::Store(int kind, JwList<Entity>& list, int& count) {
  const std::size_t file_bytes = data_.loading_bytes_;
  if (count == 0 && file_bytes > 0) {
    if (data_.EntN == 0) ReserveForFile(data_.EntNo, file_bytes, 0);
    ReserveForFile(list, file_bytes, kind);
  }
  if (file_bytes > 0) {
    const std::size_t read_bytes = data_.loading_read_bytes_;
    if (count % kExpectEvery == 0) ExpectForFile(list, count, read_bytes, file_bytes, kind);
    if (data_.EntN % kExpectEvery == 0) ExpectForFile(data_.EntNo, data_.EntN, read_bytes, file_bytes, 0);
  }
  data_.SetEntNo(kind, count);
  Entity& entity = AppendByRule(list, count);
  data_.SetEntAttr(entity.att);
  return entity;
}

void LineReader::ClearOneShotValues() {
  data_.w_Attr = 0;
  data_.w_IPNo = 0;
}

void LineReader::CloseEntity() {
  ClearOneShotValues();
  data_.w_CrvFl = false;
  data_.w_DimFl = false;
}

void LineReader::ReadCircle() {
  TJwwEntCircle& circle = Store(kEntCircle, data_.EntCirc, data_.EntCircN);
  circle.cx = Real(1);
  circle.cy = Real(2);
  circle.cr = Real(3);
  CloseEntity();
}

void LineReader::ReadArc() {
  TJwwEntArc& arc = Store(kEntArc, data_.EntArc, data_.EntArcN);
  arc.cx = Real(1);
  arc.cy = Real(2);
  arc.cr = Real(3);
  arc.sa = Real(4);
  arc.ea = Real(5);
  arc.he = Real(6);
  arc.ka = Real(7);
  CloseEntity();
}

// A text takes size and colour from its text type: one of the host's ten sizes, or the
// free size in force for type 0 (and for a number outside 1 .. 10). Never the line colour.
void LineReader::FillText(TJwwEntText& text, int code) const {
  text.no = code;
  text.cc = data_.w_Mbs;
  text.cn = data_.w_Mjs;
  if (text.cn >= 1 && text.cn <= kTextSizes) {
    const TJwwMojisyu& size = data_.Mojisyu[static_cast<std::size_t>(text.cn)];
    text.mw = size.w;
    text.mh = size.h;
    text.md = size.d;
    text.att.Col = size.c;
  } else {
    text.mw = data_.w_MjsW;
    text.mh = data_.w_MjsH;
    text.md = data_.w_MjsD;
    text.att.Col = data_.w_MjsC;
  }
  text.x1 = Real(1);
  text.y1 = Real(2);
  text.x2 = Real(3);
  text.y2 = Real(4);
  text.fo = data_.w_Font;
  text.st = Token(5);
}

// After "msg", the "cs" text completes a dimension with the dimension line read before it
// (or, when none was read, the one kept from earlier). Any other text is a text, and ends
// an open dimension.
void LineReader::ReadText(int code) {
  if (code == kDimensionTextCode && data_.w_DimFl) {
    TJwwEntDim& dimension = Store(kEntDim, data_.EntDim, data_.EntDimN);
    dimension.lin = data_.EntSunLine;
    dimension.lin.CrvNo = 0;
    data_.SetEntAttr(dimension.txt.att);
    FillText(dimension.txt, code);
  } else {
    FillText(Store(kEntText, data_.EntText, data_.EntTextN), code);
  }
  CloseEntity();
}

void LineReader::ReadPoint() {
  TJwwEntPnt& point = Store(kEntPoint, data_.EntPnt, data_.EntPntN);
  point.att.Col = data_.w_PtCol;
  point.px = Real(1);
  point.py = Real(2);
  CloseEntity();
}

void LineReader::ReadMarker() {
  TJwwEntMark& marker = Store(kEntMark, data_.EntMark, data_.EntMarkN);
  marker.att.Col = data_.w_PtCol;
  marker.px = Real(1);
  marker.py = Real(2);
  marker.bai = Real(3);
  marker.ang = Real(4);
  marker.cod = Int(5);
  CloseEntity();
}

// Only the insertion point and the name: the host writes no contents of a block.
void LineReader::ReadBlock() {
  TJwwEntBlk& block = Store(kEntBlock, data_.EntBlk, data_.EntBlkN);
  block.px = Real(1);
  block.py = Real(2);
  block.nam = Token(3);
  CloseEntity();
}

void LineReader::ReadSolid() {
  const int given = n_ >= 9 ? 4 : (n_ - 1) / 2;
  Corner p[4];
  for (int i = 0; i < given; ++i) p[i] = {Real(2 * i + 1), Real(2 * i + 2)};
  const SolidCorners corners = DistinctCorners(p, given);
  const Corner* c = corners.at;
  if (corners.count == 2) {
    TJwwEntSld2& solid = Store(kEntSolid2, data_.EntSld2, data_.EntSld2N);
    solid.Color = data_.w_SlCol;
    PutCorner(c[0], solid.x1, solid.y1);
    PutCorner(c[1], solid.x2, solid.y2);
  } else if (corners.count == 3) {
    TJwwEntSld3& solid = Store(kEntSolid3, data_.EntSld3, data_.EntSld3N);
    solid.Color = data_.w_SlCol;
    PutCorner(c[0], solid.x1, solid.y1);
    PutCorner(c[1], solid.x2, solid.y2);
    PutCorner(c[2], solid.x3, solid.y3);
  } else {
    TJwwEntSld4& solid = Store(kEntSolid4, data_.EntSld4, data_.EntSld4N);
    solid.Color = data_.w_SlCol;
    PutCorner(c[0], solid.x1, solid.y1);
    PutCorner(c[1], solid.x2, solid.y2);
    PutCorner(c[2], solid.x3, solid.y3);
    PutCorner(c[3], solid.x4, solid.y4);
  }
  CloseEntity();
}

namespace {

// The fields shared by circular and ring solids: centre, radius, flatness, tilt and the
// two angles, t1 to t7.
template <class Solid>
void FillRoundSolid(Solid& solid, int colour, const LineTokens& tokens) {
  auto real = [&tokens](int i) { return tokens.Real(i); };
  solid.Color = colour;
  solid.cx = real(1);
  solid.cy = real(2);
  solid.cr = real(3);
  solid.he = real(4);
  solid.ka = real(5);
  solid.sa = real(6);
  solid.da = real(7);
}

}  // namespace

void LineReader::ReadCircleSolid(int kind, JwList<TJwwEntSldC>& list, int& count) {
  TJwwEntSldC& solid = Store(kind, list, count);
  FillRoundSolid(solid, data_.w_SlCol, tokens_);
  solid.fl = Int(8);
  CloseEntity();
}

void LineReader::ReadRingSolid(int kind, JwList<TJwwEntSldD>& list, int& count) {
  TJwwEntSldD& solid = Store(kind, list, count);
  FillRoundSolid(solid, data_.w_SlCol, tokens_);
  solid.ri = Real(8);
  CloseEntity();
}

// Any four tokens that no earlier form took: a word among them reads as 0. After "msg"
// the line is the dimension line, kept for the "cs" text that completes the dimension;
// a second one replaces the first.
void LineReader::FillLineEnds(TJwwEntLine& line) const {
  line.x1 = Real(0);
  line.y1 = Real(1);
  line.x2 = Real(2);
  line.y2 = Real(3);
}

void LineReader::ReadLine() {
  if (data_.w_DimFl) {
    TJwwEntLine& line = data_.EntSunLine;
    data_.SetEntAttr(line.att);
    line.CrvNo = 0;
    FillLineEnds(line);
  } else {
    TJwwEntLine& line = Store(kEntLine, data_.EntLine, data_.EntLineN);
    line.CrvNo = data_.w_CrvFl ? data_.w_CrvNo : 0;
    FillLineEnds(line);
  }
  ClearOneShotValues();
}
