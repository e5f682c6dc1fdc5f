// Entity commands of the answer: one drawing entity as one line (three for a dimension,
// a framed block for a polyline). They write no attributes; the host draws each entity
// with the attributes last written.
//
// A degenerate entity (coincident points, no radius, no direction, blank text, a code the
// host does not accept) writes nothing. Neither does one with a number that is not
// finite: the host would draw whatever it made of "INF" or "NAN".
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "exchange/dimension_length.h"
#include "exchange/jg_data.h"
#include "exchange/value_rules.h"
#include "util/number_text.h"
#include "util/strings.h"

namespace {

// One buffer for the line being built: the answer buffer copies it, so writing a line
// allocates nothing once the buffer has grown.
std::u16string& LineBuffer() {
  thread_local std::u16string line;
  line.clear();
  return line;
}

// head followed by the values, one blank between them. Returns false, leaving line
// alone, when a value is not finite.
bool BuildRealsLine(std::u16string& line, std::u16string_view head, std::initializer_list<double> values) {
  for (double value : values) {
    if (!std::isfinite(value)) return false;
  }
  line.reserve(head.size() + values.size() * 24);
  line.assign(head);
  bool first = true;
  for (double value : values) {
    if (!first) line.push_back(u' ');
    AppendFloatText(line, value);
    first = false;
  }
  return true;
}

// Sends head, the values and an integer code, one blank between them, unless a value is
// not finite.
void SendRealsAndCode(TJGdata& data, std::u16string_view head, std::initializer_list<double> values, int code) {
  std::u16string& line = LineBuffer();
  if (!BuildRealsLine(line, head, values)) return;
  line.push_back(u' ');
  AppendIntText(line, code);
  data.SendMem(line);
}

// The value the host reads back from the text we write for v (15 significant digits).
// A solid's kind is decided by which of its points the host finds equal, so its points are
// compared as written: two corners of a solid at 1000000 that are 1e-9 apart are written
// alike and would turn a triangle into the two-point solid the host reads.
double AsWritten(double v) { return std::isfinite(v) ? StrToFloatZ(FloatToText(v)) : v; }

// The text keyword by its code; the host reads the same codes (0 "ch" to 9 "c2").
std::u16string_view TextKeyword(int no) {
  static constexpr std::u16string_view kKeywords[] = {u"ch ", u"cv ", u"cs ", u"cr ", u"co ",
                                                      u"cp ", u"ct ", u"ck ", u"cz ", u"c2 "};
  if (no < 1 || no > 9) return kKeywords[0];
  return kKeywords[no];
}

// The text after the double quote is one token for the host: blanks and further quotes
// stay as they are, and there is no closing quote. Control characters are left out: the
// host drops them when it reads the line anyway, and a line end or NUL written here would
// cut the answer itself.
void AppendQuotedText(std::u16string& line, std::u16string_view text) {
  line += u" \"";
  AppendWithoutControls(line, text);
}

}  // namespace

void TJGdata::S_Line(double x1, double y1, double x2, double y2) {
  if (SamePoint(x1, y1, x2, y2)) return;
  std::u16string& line = LineBuffer();
  if (BuildRealsLine(line, u"", {x1, y1, x2, y2})) SendMem(line);
}

void TJGdata::S_PLineStart() { SendMem(u"pl"); }

void TJGdata::S_PLineEnd() { SendMem(u"#"); }

void TJGdata::S_PLineReset() {
  t_PLineN = 0;
  t_PLine.Release();
}

void TJGdata::S_PLineSet(double px1, double py1, double px2, double py2) {
  ++t_PLineN;
  t_PLine.SetLength(t_PLineN);
  TJwwPLine& segment = t_PLine.Put(t_PLineN - 1);
  segment.x1 = px1;
  segment.y1 = py1;
  segment.x2 = px2;
  segment.y2 = py2;
}

// One segment is a plain line; two or more are framed as one polyline, in which a
// degenerate segment is dropped but the frame stays. The buffer is kept.
void TJGdata::S_PLine() {
  const int count = t_PLineN < t_PLine.Stored() ? t_PLineN : t_PLine.Stored();
  if (count <= 0) return;
  if (count == 1) {
    S_Line(t_PLine[0].x1, t_PLine[0].y1, t_PLine[0].x2, t_PLine[0].y2);
    return;
  }
  S_PLineStart();
  for (int i = 0; i < count; ++i) S_Line(t_PLine[i].x1, t_PLine[i].y1, t_PLine[i].x2, t_PLine[i].y2);
  S_PLineEnd();
}

void TJGdata::S_Ten(double x, double y) {
  std::u16string& line = LineBuffer();
  if (BuildRealsLine(line, u"pt ", {x, y})) SendMem(line);
}

// Five values tell the host it is a marker, not a point: the scale is never left out.
void TJGdata::S_Mark(double x, double y, double bai, double ang, int cod) {
  SendRealsAndCode(*this, u"pt ", {x, y, MarkScaleOrOne(bai), ang}, MarkCodeOrFallback(cod));
}

void TJGdata::S_Circle(double x, double y, double r) {
  if (!ValidRadius(r)) return;
  std::u16string& line = LineBuffer();
  if (BuildRealsLine(line, u"ci ", {x, y, r})) SendMem(line);
}

void TJGdata::S_Arc(double x, double y, double r, double sa, double ea, double h, double ka) {
  if (!ValidRadius(r) || NearZero(h)) return;
  std::u16string& line = LineBuffer();
  if (BuildRealsLine(line, u"ci ", {x, y, r, sa, ea, h, ka})) SendMem(line);
}

// (x2, y2) is the direction of the text line, not a second point.
void TJGdata::S_Text(int no, double x1, double y1, double x2, double y2, std::u16string_view m) {
  if (NearZero(x2) && NearZero(y2)) return;
  if (IsBlankText(m)) return;
  std::u16string& line = LineBuffer();
  if (!BuildRealsLine(line, TextKeyword(no), {x1, y1, x2, y2})) return;
  AppendQuotedText(line, m);
  SendMem(line);
}

// "msg", the dimension line, then its "cs" text; a blank text shows the line's length.
void TJGdata::S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2, double ty2,
                    std::u16string_view m) {
  if (SamePoint(lx1, ly1, lx2, ly2)) return;
  if (NearZero(tx2) && NearZero(ty2)) return;
  std::u16string length_text;
  if (IsBlankText(m)) {
    const double length = RoundedLineLength(lx1, ly1, lx2, ly2);
    if (!std::isfinite(length)) return;
    length_text = FloatToText(length);
    m = length_text;
  }
  std::u16string dimension_line;
  std::u16string text_line;
  if (!BuildRealsLine(dimension_line, u"", {lx1, ly1, lx2, ly2})) return;
  if (!BuildRealsLine(text_line, u"cs ", {tx1, ty1, tx2, ty2})) return;
  AppendQuotedText(text_line, m);
  SendMem(u"msg");
  SendMem(std::move(dimension_line));
  SendMem(std::move(text_line));
}

void TJGdata::S_Solid2(double x1, double y1, double x2, double y2) {
  const double x[2] = {AsWritten(x1), AsWritten(x2)};
  const double y[2] = {AsWritten(y1), AsWritten(y2)};
  if (SamePoint(x[0], y[0], x[1], y[1])) return;
  std::u16string& line = LineBuffer();
  if (BuildRealsLine(line, u"sl ", {x[0], y[0], x[1], y[1]})) SendMem(line);
}

void TJGdata::S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3) {
  const double x[3] = {AsWritten(x1), AsWritten(x2), AsWritten(x3)};
  const double y[3] = {AsWritten(y1), AsWritten(y2), AsWritten(y3)};
  if (SamePoint(x[0], y[0], x[1], y[1]) || SamePoint(x[1], y[1], x[2], y[2]) || SamePoint(x[2], y[2], x[0], y[0])) {
    return;
  }
  std::u16string& line = LineBuffer();
  if (BuildRealsLine(line, u"sl ", {x[0], y[0], x[1], y[1], x[2], y[2]})) SendMem(line);
}

// A degenerate quadrilateral is drawn as the triangle it still is, or not at all.
void TJGdata::S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
  const double x[4] = {AsWritten(x1), AsWritten(x2), AsWritten(x3), AsWritten(x4)};
  const double y[4] = {AsWritten(y1), AsWritten(y2), AsWritten(y3), AsWritten(y4)};
  const QuadrilateralShape shape = ShapeOfQuadrilateral(x, y);
  if (shape.kind == QuadrilateralShape::kNothing) return;
  if (shape.kind == QuadrilateralShape::kTriangle) {
    const int* c = shape.corners;
    S_Solid3(x[c[0]], y[c[0]], x[c[1]], y[c[1]], x[c[2]], y[c[2]]);
    return;
  }
  std::u16string& line = LineBuffer();
  if (BuildRealsLine(line, u"sl ", {x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]})) SendMem(line);
}

void TJGdata::S_SolidC(double x, double y, double r, double h, double ka, double sa, double da, int cod) {
  if (!ValidRadius(r) || NearZero(h) || !ValidCircularSolidCode(cod)) return;
  SendRealsAndCode(*this, u"sc ", {x, y, r, h, ka, sa, da}, cod);
}

void TJGdata::S_SolidD(double x, double y, double r, double h, double ka, double sa, double da, int cod) {
  if (!ValidRadius(r) || NearZero(h) || !ValidEllipticSolidCode(cod)) return;
  SendRealsAndCode(*this, u"se ", {x, y, r, h, ka, sa, da}, cod);
}

void TJGdata::S_SolidO(double x, double y, double r, double h, double ka, double sa, double da, double ri) {
  if (!ValidRadius(r) || NearZero(h) || !ValidRing(r, ri)) return;
  std::u16string& line = LineBuffer();
  if (BuildRealsLine(line, u"so ", {x, y, r, h, ka, sa, da, ri})) SendMem(line);
}

void TJGdata::S_SolidG(double x, double y, double r, double h, double ka, double sa, double da, double ri) {
  if (!ValidRadius(r) || NearZero(h) || !ValidRing(r, ri)) return;
  std::u16string& line = LineBuffer();
  if (BuildRealsLine(line, u"sg ", {x, y, r, h, ka, sa, da, ri})) SendMem(line);
}
