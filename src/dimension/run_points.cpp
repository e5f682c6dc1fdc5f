/*
 * Turns the selected or indicated points into the ordered, thinned list that a stack of dimension
 * lines is laid out from, together with the frame they were read in. MeasurePoints drives it: it
 * records the settings, collects in a fixed or trial frame, lets AutomaticTurn decide whether to
 * collect again, then orders the points and derives the used ones. Results go into the caller's
 * MeasuredPoints, which a later run can reuse while AreFor matches. TallyPoints takes the same
 * path and reduces the result to counts through TallyOf.
 */
#include "dimension/run_points.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

#include "exchange/jg_data.h"

namespace {

// The index of the direction as the points depend on it: one the list does not have
// follows the axis, as the run does.
int DirectionOf(const DimSettings& settings) {
  const std::optional<FrameTurn> fixed = FixedTurnOf(settings.direction);
  if (!fixed) return 2;
  return *fixed == FrameTurn::kAcrossAxis ? 1 : 0;
}

// The frame's values and the points collected in it; false when either is not finite.
bool CollectInFrame(const TJGdata& jg, PointSource source, const DimSettings& settings, FrameTurn turn,
                    MeasuredPoints& measured) {
  measured.turn = turn;
  measured.values = DeriveRunValues(jg, settings, turn);
  // Cleared before the finite test, so a frame that fails leaves no points from an earlier run or
  // from the trial in the axis frame.
  measured.points.Clear();
  if (!AllFinite(measured.values)) return false;
  if (source == PointSource::kIndicatedPoints) {
    return CollectIndicatedPoints(jg, measured.values.frame, measured.points);
  }
  // The choice is read from measured.settings, so MeasurePoints must store the settings before it
  // collects.
  return CollectSelectedPoints(jg, measured.values, measured.settings.choice, measured.points);
}

// How far x lies outside [low, high]: 0 inside.
double DistanceOutside(double x, double low, double high) { return std::max({low - x, x - high, 0.0}); }

}  // namespace

bool PointSettings::operator==(const PointSettings& other) const {
  const PointChoice& a = choice;
  const PointChoice& b = other.choice;
  return source == other.source && direction == other.direction && a.near_ends == b.near_ends &&
         a.far_ends == b.far_ends && a.points == b.points && a.centres == b.centres && a.arc_ends == b.arc_ends;
}

PointSettings PointSettingsOf(const DimSettings& settings, PointSource source) {
  PointSettings point_settings;
  point_settings.source = source;
  if (source == PointSource::kSelection) point_settings.choice = PointChoiceOf(settings);
  point_settings.direction = DirectionOf(settings);
  return point_settings;
}

FrameTurn AutomaticTurn(const PointList& axis_points, double height_x, double height_y) {
  if (axis_points.pnn <= 0) return FrameTurn::kAlongAxis;
  const T1pField& first = axis_points.pnt[0];
  double low_x = first.x, high_x = first.x, low_y = first.y, high_y = first.y;
  for (int i = 1; i < axis_points.pnn; ++i) {
    const T1pField& point = axis_points.pnt[static_cast<std::size_t>(i)];
    low_x = std::min(low_x, point.x);
    high_x = std::max(high_x, point.x);
    low_y = std::min(low_y, point.y);
    high_y = std::max(high_y, point.y);
  }
  // With points spanning x 0 to 10 and y 0 to 5, a height point at (12, 8) is 3 outside across and
  // 2 along, so the axis frame stays; at (14, 8) it is 4 along and the frame turns.
  const double outside_across = DistanceOutside(height_y, low_y, high_y);
  const double outside_along = DistanceOutside(height_x, low_x, high_x);
  return outside_across >= outside_along ? FrameTurn::kAlongAxis : FrameTurn::kAcrossAxis;
}

void MeasurePoints(const TJGdata& jg, const DimSettings& settings, PointSource source, DimStatusSink& status,
                   MeasuredPoints& measured) {
  // Set even if the measuring then fails, so a failure is kept for these settings just as a
  // success is.
  measured.measured = true;
  measured.settings = PointSettingsOf(settings, source);
  measured.used = UsedPoints{};
  const std::optional<FrameTurn> fixed = FixedTurnOf(settings.direction);
  measured.all_finite = CollectInFrame(jg, source, settings, fixed.value_or(FrameTurn::kAlongAxis), measured);
  if (measured.all_finite && !fixed &&
      AutomaticTurn(measured.points, measured.values.height_x, measured.values.height_line) == FrameTurn::kAcrossAxis) {
    measured.all_finite = CollectInFrame(jg, source, settings, FrameTurn::kAcrossAxis, measured);
  }
  if (!measured.all_finite) return;
  status.ShowStatus(u"取得した点データの並替え処理中です");
  SortPointsAlongAxis(measured.points);
  KeepNearestPerPosition(measured.points, measured.values.height_line);
  // The used points index into this list, so they are derived only once it has its final order.
  measured.used = DeriveUsedPoints(measured.points, measured.values.height_line);
}

PointTally TallyPoints(const TJGdata& jg, const DimSettings& settings, PointSource source) {
  SilentStatus status;
  MeasuredPoints measured;
  MeasurePoints(jg, settings, source, status, measured);
  return TallyOf(measured);
}

PointTally TallyOf(const MeasuredPoints& measured) {
  PointTally tally;
  tally.finite = measured.all_finite;
  tally.collected = measured.points.pnn;
  tally.kept = measured.KeptCount();
  tally.turn = measured.turn;
  tally.frame_angle = measured.values.frame.axis_angle;
  return tally;
}
