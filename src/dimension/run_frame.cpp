#include "dimension/run_frame.h"

#include <cmath>
#include <cstddef>

#include "exchange/jg_data.h"
#include "util/geometry.h"

double LayerGroupScale(const TJGdata& jg, int group) {
  if (group < 0 || group >= static_cast<int>(jg.LGrpScale.size())) return 1;
  const double scale = jg.LGrpScale[static_cast<std::size_t>(group)];
  if (!std::isfinite(scale) || scale <= 0) return 1;
  return scale;
}

void WorkingFrame::ToWorking(double x, double y, double& wx, double& wy) const {
  RotatePoint(wx, wy, x, y, 0, 0, -axis_angle);
}

void WorkingFrame::ToDrawing(double wx, double wy, double& x, double& y) const {
  RotatePoint(x, y, wx, wy, 0, 0, axis_angle);
}

RunValues DeriveRunValues(const TJGdata& jg, const DimSettings& settings) {
  RunValues values;
  values.scale = LayerGroupScale(jg, jg.CurLGrp);
  values.text_distance = settings.text_distance * values.scale;
  values.clearance = settings.clearance * values.scale;
  values.overshoot = settings.overshoot * values.scale;
  values.reverse_overshoot = settings.reverse_overshoot * values.scale;
  values.line_pitch = settings.line_pitch * values.scale;
  values.frame.axis_angle = jg.Jikukaku;
  const TJwwIndPoint height_point = jg.IPoints.size() > 1 ? jg.IPoints[1] : TJwwIndPoint{};
  double working_x = 0;
  values.frame.ToWorking(height_point.x, height_point.y, working_x, values.height_line);
  return values;
}

bool AllFinite(const RunValues& values) {
  return AllFinite({values.scale, values.frame.axis_angle, values.height_line, values.text_distance,
                    values.clearance, values.overshoot, values.reverse_overshoot, values.line_pitch});
}
