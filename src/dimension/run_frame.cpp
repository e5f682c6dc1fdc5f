/*
 * Derives the scale, distances and turned frame that a run works with. DeriveRunValues takes the
 * scale first, multiplies the distances by it, then sets the frame's angle and uses that frame to
 * place the height line. ToWorking and ToDrawing turn by opposite angles about the origin, so one
 * undoes the other up to rounding.
 */
#include "dimension/run_frame.h"

#include <cmath>
#include <cstddef>

#include "exchange/jg_data.h"
#include "util/geometry.h"

double LayerGroupScale(const TJGdata& jg, int group) {
  if (group < 0 || group >= static_cast<int>(jg.LGrpScale.size())) return 1;
  const double scale = jg.LGrpScale[static_cast<std::size_t>(group)];
  // The finite test catches NaN, for which scale <= 0 is false.
  if (!std::isfinite(scale) || scale <= 0) return 1;
  return scale;
}

void WorkingFrame::ToWorking(double x, double y, double& wx, double& wy) const {
  RotatePoint(wx, wy, x, y, 0, 0, -axis_angle);
}

void WorkingFrame::ToDrawing(double wx, double wy, double& x, double& y) const {
  RotatePoint(x, y, wx, wy, 0, 0, axis_angle);
}

std::optional<FrameTurn> FixedTurnOf(int direction) {
  if (direction == 1) return FrameTurn::kAcrossAxis;
  if (direction == 2) return std::nullopt;
  return FrameTurn::kAlongAxis;
}

RunValues DeriveRunValues(const TJGdata& jg, const DimSettings& settings, FrameTurn turn) {
  RunValues values;
  values.scale = LayerGroupScale(jg, jg.CurLGrp);
  values.text_distance = settings.text_distance * values.scale;
  values.clearance = settings.clearance * values.scale;
  values.overshoot = settings.overshoot * values.scale;
  values.reverse_overshoot = settings.reverse_overshoot * values.scale;
  values.line_pitch = settings.line_pitch * values.scale;
  // The quarter turn is added to the angle, not made a second rotation: the answer across
  // the axis is then the one of a drawing whose axis angle is that sum, bit for bit.
  values.frame.axis_angle = turn == FrameTurn::kAcrossAxis ? jg.Jikukaku + 90 : jg.Jikukaku;
  const TJwwIndPoint height_point = jg.IPoints.size() > 1 ? jg.IPoints[1] : TJwwIndPoint{};
  // The angle must be set before this call. With a sum of 90 degrees, the point (3, 5) becomes
  // about (5, -3), so the height line is at -3.
  values.frame.ToWorking(height_point.x, height_point.y, values.height_x, values.height_line);
  return values;
}

// LayerGroupScale returns only finite scales, but a product can still overflow, as 1e200 times
// 1e200 does.
bool AllFinite(const RunValues& values) {
  return AllFinite({values.scale, values.frame.axis_angle, values.height_line, values.text_distance,
                    values.clearance, values.overshoot, values.reverse_overshoot, values.line_pitch});
}
