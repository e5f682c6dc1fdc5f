/*
 * Computes the geometry of stacked dimensions from the sorted points, the used points' indices and
 * gaps, and the run's distances, drawing nothing itself. Level gives the height of a dimension
 * line, and both ExtensionLines and DimensionLine use it, which keeps the two in step. PlaceText
 * instead works on line ends already in drawing coordinates and turns the text with TextAngle.
 */
#include "dimension/stack_layout.h"

#include <cmath>
#include <cstddef>

#include "exchange/jg_data.h"
#include "util/geometry.h"

namespace {

// Text types are numbered 1 .. 10.
bool IsTextTypeNumber(int number) { return number >= 1 && number <= 10; }

DimTextType NumberedTextType(const TJGdata& jg, int number) {
  const TJwwMojisyu& size = jg.Mojisyu[static_cast<std::size_t>(number)];
  return DimTextType{number, size.w, size.h, size.d, size.c};
}

const T1pField& UsedPoint(const PointList& points, const UsedPoints& used, int k) {
  return points.pnt[static_cast<std::size_t>(used.indices[static_cast<std::size_t>(k)])];
}

double Level(const UsedPoints& used, const RunValues& values, int i) {
  return values.height_line + used.stack_sign * i * values.line_pitch;
}

}  // namespace

DimTextType ChooseTextType(const TJGdata& jg, int text_type_index) {
  if (IsTextTypeNumber(text_type_index)) return NumberedTextType(jg, text_type_index);
  if (jg.CurMjs == 0) return DimTextType{0, jg.CurMjsW, jg.CurMjsH, jg.CurMjsD, jg.CurMjsC};
  if (IsTextTypeNumber(jg.CurMjs)) return NumberedTextType(jg, jg.CurMjs);
  return NumberedTextType(jg, 1);
}

std::vector<Segment> ExtensionLines(const PointList& points, const UsedPoints& used, const RunValues& values) {
  std::vector<Segment> lines;
  const int count = static_cast<int>(used.indices.size());
  if (count < 2) return lines;
  const double s = used.stack_sign;
  const T1pField& base = UsedPoint(points, used, 0);
  lines.push_back(Segment{base.x, base.y + s * values.clearance, base.x,
                          values.height_line + s * ((count - 2) * values.line_pitch + values.overshoot)});
  for (int k = 1; k < count; ++k) {
    const T1pField& point = UsedPoint(points, used, k);
    const double level = Level(used, values, k - 1);
    // Points left out here make the result shorter than count, so an entry's position does not
    // tell its used point.
    if (std::fabs(level - point.y) - values.clearance <= kTolerance) continue;
    if (level < point.y) {
      lines.push_back(Segment{point.x, point.y - values.clearance, point.x, level - values.overshoot});
    } else {
      lines.push_back(Segment{point.x, point.y + values.clearance, point.x, level + values.overshoot});
    }
  }
  return lines;
}

Segment DimensionLine(const PointList& points, const UsedPoints& used, const RunValues& values, int i) {
  const double level = Level(used, values, i);
  const double far_x = UsedPoint(points, used, i).x + used.gaps[static_cast<std::size_t>(i)];
  return Segment{UsedPoint(points, used, 0).x, level, far_x, level};
}

double TextAngle(double axis_angle) {
  // For example 200 becomes 20 and 135 becomes 315; 270 becomes 90 and stays there, the small
  // margin absorbing rounding.
  double a = NormalizeAngle(axis_angle);
  if (a >= 180) a -= 180;
  if (a > 90.0000000001) a += 180;
  return a;
}

TextPlacement PlaceText(double x1, double y1, double x2, double y2, double text_width, double text_distance,
                        double axis_angle) {
  const double a = TextAngle(axis_angle);
  double ox = 0, oy = 0;
  // At angle 0, a width of 20 and a distance of 3 put the start at (-10, 3) from the line's
  // middle.
  RotatePoint(ox, oy, -text_width / 2, text_distance, 0, 0, a);
  double c = 0, s = 0;
  CosSinDegrees(a, c, s);
  return TextPlacement{(x1 + x2) / 2 + ox, (y1 + y2) / 2 + oy, 10 * c, 10 * s};
}
