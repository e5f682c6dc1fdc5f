#include "dimension/dim_output.h"

#include "exchange/jg_data.h"
#include "util/geometry.h"

namespace {

constexpr int kDimensionGeometryFlag = 4;  // "z3"
constexpr int kTextKindCs = 2;
constexpr int kNumberedMode = 0;  // colour and text type numbers are the host's own

}  // namespace

bool DimOutput::Writes(std::initializer_list<double> numbers) {
  if (!AllFinite(numbers)) {
    all_finite_ = false;
    return false;
  }
  return jg_ != nullptr;
}

void DimOutput::Line(double x1, double y1, double x2, double y2) {
  if (!Writes({x1, y1, x2, y2})) return;
  jg_->S_Attr(kDimensionGeometryFlag);
  jg_->S_Line(x1, y1, x2, y2);
}

void DimOutput::Point(double x, double y) {
  if (!Writes({x, y})) return;
  jg_->S_Attr(kDimensionGeometryFlag);
  jg_->S_Ten(x, y);
}

void DimOutput::Mark(double x, double y, double scale, double angle, int code) {
  if (!Writes({x, y, scale, angle})) return;
  jg_->S_Attr(kDimensionGeometryFlag);
  jg_->S_Mark(x, y, scale, angle, code);
}

void DimOutput::Text(double x, double y, double dx, double dy, std::u16string_view text) {
  if (!Writes({x, y, dx, dy})) return;
  jg_->S_Attr(kDimensionGeometryFlag);
  jg_->S_Text(kTextKindCs, x, y, dx, dy, text);
}

void DimOutput::Dimension(double lx1, double ly1, double lx2, double ly2, double tx, double ty, double dx,
                          double dy, std::u16string_view text) {
  if (!Writes({lx1, ly1, lx2, ly2, tx, ty, dx, dy})) return;
  jg_->S_Dim(lx1, ly1, lx2, ly2, tx, ty, dx, dy, text);
}

void DimOutput::TextType(const DimTextType& type) {
  if (!Writes({type.width, type.height, type.spacing})) return;
  jg_->S_Mjs(type.number, type.width, type.height, type.spacing, type.colour, kNumberedMode);
}

void DimOutput::TextBasePoint() {
  if (jg_ != nullptr) jg_->S_Mbs(0);
}

void DimOutput::ShownLength(double length) { Writes({length}); }
