/*
 * Gathers drawing commands in a buffer and replays them in the same order as output calls on a
 * TJGdata. Methods that take coordinates or sizes pass them through Keeps first; after one
 * non-finite number nothing more is added until Clear. WriteTo does not look at that flag, so
 * callers must check EveryNumberFinite before it.
 */
#include "dimension/dim_output.h"

#include <algorithm>

#include "exchange/jg_data.h"
#include "util/geometry.h"

namespace {

constexpr int kDimensionGeometryFlag = 4;  // "z3"
constexpr int kTextKindCs = 2;
constexpr int kNumberedMode = 0;  // colour and text type numbers are the host's own

}  // namespace

bool DimOutput::Keeps(std::initializer_list<double> numbers) {
  if (!all_finite_) return false;
  if (!AllFinite(numbers)) {
    // Commands added earlier stay in the buffer, so its being non-empty does not mean the layout
    // succeeded.
    all_finite_ = false;
    return false;
  }
  return true;
}

// Takes at most eight numbers, the size of the command's array; those not given stay 0. The
// reference holds until the next Add, which may move the vector's storage.
DimCommand& DimOutput::Add(DimCommand::Kind kind, std::initializer_list<double> numbers) {
  DimCommand& command = commands_.emplace_back();
  command.kind = kind;
  std::copy(numbers.begin(), numbers.end(), command.numbers);
  return command;
}

void DimOutput::KeepText(DimCommand& command, std::u16string_view text) {
  // Offsets, unlike views, survive the growth of texts_. The start is taken before appending:
  // after "ab", the text "1500" gets start 2 and size 4.
  command.text_start = static_cast<std::uint32_t>(texts_.size());
  command.text_size = static_cast<std::uint32_t>(text.size());
  texts_ += text;
}

void DimOutput::Line(double x1, double y1, double x2, double y2) {
  if (Keeps({x1, y1, x2, y2})) Add(DimCommand::Kind::kLine, {x1, y1, x2, y2});
}

void DimOutput::Point(double x, double y) {
  if (Keeps({x, y})) Add(DimCommand::Kind::kPoint, {x, y});
}

void DimOutput::Mark(double x, double y, double scale, double angle, int code) {
  if (Keeps({x, y, scale, angle})) Add(DimCommand::Kind::kMark, {x, y, scale, angle}).code = code;
}

void DimOutput::Text(double x, double y, double dx, double dy, std::u16string_view text) {
  if (Keeps({x, y, dx, dy})) KeepText(Add(DimCommand::Kind::kText, {x, y, dx, dy}), text);
}

void DimOutput::Dimension(double lx1, double ly1, double lx2, double ly2, double tx, double ty, double dx,
                          double dy, std::u16string_view text) {
  if (!Keeps({lx1, ly1, lx2, ly2, tx, ty, dx, dy})) return;
  KeepText(Add(DimCommand::Kind::kDimension, {lx1, ly1, lx2, ly2, tx, ty, dx, dy}), text);
}

void DimOutput::TextType(const DimTextType& type) {
  if (!Keeps({type.width, type.height, type.spacing})) return;
  DimCommand& command = Add(DimCommand::Kind::kTextType, {type.width, type.height, type.spacing});
  command.code = type.number;
  command.colour = type.colour;
}

void DimOutput::TextBasePoint() {
  // There are no numbers to test, but a failed buffer must not take this command either.
  if (all_finite_) Add(DimCommand::Kind::kTextBasePoint, {});
}

// Adds no command; a non-finite length just marks the whole layout as failed.
void DimOutput::ShownLength(double length) { Keeps({length}); }

void DimOutput::Clear() {
  commands_.clear();
  texts_.clear();
  all_finite_ = true;
}

void DimOutput::WriteTo(TJGdata& jg) const {
  for (const DimCommand& c : commands_) {
    // What each index means depends on the kind, in the order the drawing method stored the
    // numbers.
    const double* n = c.numbers;
    switch (c.kind) {
      case DimCommand::Kind::kLine:
        jg.S_Attr(kDimensionGeometryFlag);
        jg.S_Line(n[0], n[1], n[2], n[3]);
        break;
      case DimCommand::Kind::kPoint:
        jg.S_Attr(kDimensionGeometryFlag);
        jg.S_Ten(n[0], n[1]);
        break;
      case DimCommand::Kind::kMark:
        jg.S_Attr(kDimensionGeometryFlag);
        jg.S_Mark(n[0], n[1], n[2], n[3], c.code);
        break;
      case DimCommand::Kind::kText:
        jg.S_Attr(kDimensionGeometryFlag);
        jg.S_Text(kTextKindCs, n[0], n[1], n[2], n[3], TextOf(c));
        break;
      case DimCommand::Kind::kDimension:
        jg.S_Dim(n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], TextOf(c));
        break;
      case DimCommand::Kind::kTextType:
        jg.S_Mjs(c.code, n[0], n[1], n[2], c.colour, kNumberedMode);
        break;
      case DimCommand::Kind::kTextBasePoint:
        jg.S_Mbs(0);
        break;
    }
  }
}
