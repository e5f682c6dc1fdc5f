#include "dimension/dim_output.h"

#include <cmath>
#include <initializer_list>

#include "exchange/jg_data.h"

namespace {

constexpr int kDimensionGeometryFlag = 4;  // "z3"
constexpr int kTextKindCs = 2;
constexpr int kNumberedMode = 0;  // colour and text type numbers are the host's own

bool AllFinite(std::initializer_list<double> values) {
  for (double value : values) {
    if (!std::isfinite(value)) return false;
  }
  return true;
}

}  // namespace

void DimOutput::Line(double x1, double y1, double x2, double y2) {
  if (!AllFinite({x1, y1, x2, y2})) return;
  jg_.S_Attr(kDimensionGeometryFlag);
  jg_.S_Line(x1, y1, x2, y2);
}

void DimOutput::Point(double x, double y) {
  if (!AllFinite({x, y})) return;
  jg_.S_Attr(kDimensionGeometryFlag);
  jg_.S_Ten(x, y);
}

void DimOutput::Mark(double x, double y, double scale, double angle, int code) {
  if (!AllFinite({x, y, scale, angle})) return;
  jg_.S_Attr(kDimensionGeometryFlag);
  jg_.S_Mark(x, y, scale, angle, code);
}

void DimOutput::Text(double x, double y, double dx, double dy, std::u16string_view text) {
  if (!AllFinite({x, y, dx, dy})) return;
  jg_.S_Attr(kDimensionGeometryFlag);
  jg_.S_Text(kTextKindCs, x, y, dx, dy, text);
}

void DimOutput::Dimension(double lx1, double ly1, double lx2, double ly2, double tx, double ty, double dx,
                          double dy, std::u16string_view text) {
  if (!AllFinite({lx1, ly1, lx2, ly2, tx, ty, dx, dy})) return;
  jg_.S_Dim(lx1, ly1, lx2, ly2, tx, ty, dx, dy, text);
}

void DimOutput::TextType(const DimTextType& type) {
  jg_.S_Mjs(type.number, type.width, type.height, type.spacing, type.colour, kNumberedMode);
}

void DimOutput::TextBasePoint() { jg_.S_Mbs(0); }
