// The records of the exchange data: one per kind of entity the host hands over, each
// beginning with its attributes.
#pragma once

#include <string>

// Kind codes stored in the entity order list.
enum EntKind : int {
  kEntLine = 1,
  kEntCircle = 2,
  kEntArc = 3,
  kEntText = 4,
  kEntPoint = 5,
  kEntMark = 6,
  kEntDim = 7,
  kEntBlock = 8,
  kEntSolid2 = 9,
  kEntSolid3 = 10,
  kEntSolid4 = 11,
  kEntSolidC = 12,
  kEntSolidE = 13,
  kEntSolidO = 14,
  kEntSolidG = 15,
};

struct TJwwIndPoint {
  bool flg = false;  // the host reported the point
  double x = 0;
  double y = 0;
  int sta = 0;  // how it was given: 0 none, 1 "-", 2 "ln", 3 "ci", 4 "ch"
};

struct TJwwEntNo {
  int yn = 0;  // kind code
  int no = 0;  // 0-based index in that kind's list
};

struct TJwwEntAttr {
  int IPNo = 0;  // indicated-point number, 0 = none
  int LGrp = 0;
  int Lay = 0;
  int Col = 0;
  int Ltp = 0;
  int Wid = 0;
  int Attr = 0;  // attribute bits 1, 2, 4, 8, 16 ("z1" .. "z5")
};

struct TJwwEntLine {
  TJwwEntAttr att;
  int CrvNo = 0;  // polyline number, 0 = a line on its own
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct TJwwEntCircle {
  TJwwEntAttr att;
  double cx = 0, cy = 0, cr = 0;
};

struct TJwwEntArc {
  TJwwEntAttr att;
  double cx = 0, cy = 0, cr = 0;
  double sa = 0, ea = 0;  // start and end angle, degrees
  double he = 0;          // flatness: second axis / cr (1 for a circular arc)
  double ka = 0;          // tilt of the ellipse, degrees
};

struct TJwwEntText {
  TJwwEntAttr att;
  int no = 0;  // text keyword code 0 .. 9
  int cc = 0;  // text base point 0 .. 8
  int cn = 0;  // text type, 0 = free size
  double mw = 0, mh = 0, md = 0;  // character width, height, spacing
  double x1 = 0, y1 = 0;          // start point
  double x2 = 0, y2 = 0;          // direction vector of the text line
  std::u16string fo;              // font
  std::u16string st;              // the text
};

struct TJwwEntPnt {
  TJwwEntAttr att;
  double px = 0, py = 0;
};

struct TJwwEntMark {
  TJwwEntAttr att;
  double px = 0, py = 0;
  double bai = 0;  // scale
  double ang = 0;  // angle, degrees
  int cod = 0;     // marker code
};

struct TJwwEntDim {
  TJwwEntAttr att;  // the dimension as a whole
  TJwwEntLine lin;  // the dimension line
  TJwwEntText txt;  // the value text
};

struct TJwwEntBlk {
  TJwwEntAttr att;
  double px = 0, py = 0;
  std::u16string nam;
};

struct TJwwEntSld2 {
  TJwwEntAttr att;
  int Color = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct TJwwEntSld3 {
  TJwwEntAttr att;
  int Color = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
};

struct TJwwEntSld4 {
  TJwwEntAttr att;
  int Color = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
};

struct TJwwEntSldC {
  TJwwEntAttr att;
  int Color = 0;
  double cx = 0, cy = 0, cr = 0, he = 0, ka = 0, sa = 0, da = 0;
  int fl = 0;
};

struct TJwwEntSldD {
  TJwwEntAttr att;
  int Color = 0;
  double cx = 0, cy = 0, cr = 0, he = 0, ka = 0, sa = 0, da = 0;
  double ri = 0;  // second radius, smaller than cr
};

struct TJwwPLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// One of the host's ten text sizes.
struct TJwwMojisyu {
  double w = 3;  // character width
  double h = 3;  // character height
  double d = 0;  // spacing
  int c = 2;     // colour
};
