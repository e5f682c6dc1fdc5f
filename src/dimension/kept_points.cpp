/*
 * Turns the exchange data into the ordered points a stack is built on. MeasureKeptPoints collects
 * in one frame through CollectInFrame, lets AutomaticTurn ask for a second collection when no
 * direction is fixed, then sorts, thins and derives the used points, all in the caller's
 * KeptPoints. TallyPoints runs the same phases on a KeptPoints of its own and reports the counts.
 */
#include "dimension/kept_points.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

#include "exchange/jg_data.h"

namespace {

// The points the run measures; false when one of them is not finite.
bool CollectPoints(const TJGdata& jg, const DimSettings& settings, const RunValues& values, PointSource source,
                   PointList& points) {
  // Indicated points need only the frame: the check boxes have no say in them and no layer-group
  // factor is applied.
  if (source == PointSource::kIndicatedPoints) return CollectIndicatedPoints(jg, values.frame, points);
  return CollectSelectedPoints(jg, values, PointChoiceOf(settings), points);
}

// The frame's values and the points collected in it; false when either is not finite.
bool CollectInFrame(const TJGdata& jg, const DimSettings& settings, PointSource source, FrameTurn turn,
                    KeptPoints& kept) {
  kept.turn = turn;
  kept.values = DeriveRunValues(jg, settings, turn);
  // A second collection reuses the same list, so points left from the axis frame would otherwise
  // mix with those of the turned one.
  kept.points.Clear();
  return AllFinite(kept.values) && CollectPoints(jg, settings, kept.values, source, kept.points);
}

// How far x lies outside [low, high]: 0 inside.
double DistanceOutside(double x, double low, double high) { return std::max({low - x, x - high, 0.0}); }

class NoStatus final : public DimStatusSink {
 public:
  void ShowStatus(std::u16string_view) override {}
};

}  // namespace

FrameTurn AutomaticTurn(const PointList& axis_points, double height_x, double height_y) {
  if (axis_points.pnn <= 0) return FrameTurn::kAlongAxis;
  const T1pField& first = axis_points.pnt[0];
  double low_x = first.x, high_x = first.x, low_y = first.y, high_y = first.y;
  // Bounded by pnn, not by the size of pnt: the list grows in blocks, so 3 points can sit in 100
  // entries, and the spare ones would distort the box.
  for (int i = 1; i < axis_points.pnn; ++i) {
    const T1pField& point = axis_points.pnt[static_cast<std::size_t>(i)];
    low_x = std::min(low_x, point.x);
    high_x = std::max(high_x, point.x);
    low_y = std::min(low_y, point.y);
    high_y = std::max(high_y, point.y);
  }
  // For a box of 0 .. 10 by 0 .. 4, a height point at (12, 9) lies 5 outside across and 2 along,
  // which keeps the axis frame; (15, 5) gives 1 and 5 and turns it.
  const double outside_across = DistanceOutside(height_y, low_y, high_y);
  const double outside_along = DistanceOutside(height_x, low_x, high_x);
  return outside_across >= outside_along ? FrameTurn::kAlongAxis : FrameTurn::kAcrossAxis;
}

bool MeasureKeptPoints(const TJGdata& jg, const DimSettings& settings, PointSource source, DimStatusSink& status,
                       KeptPoints& kept) {
  const std::optional<FrameTurn> fixed = FixedTurnOf(settings.direction);
  if (!CollectInFrame(jg, settings, source, fixed.value_or(FrameTurn::kAlongAxis), kept)) return false;
  if (!fixed && AutomaticTurn(kept.points, kept.values.height_x, kept.values.height_line) == FrameTurn::kAcrossAxis) {
    // Collected anew rather than rotated, because which line ends count as near or far depends on
    // the height line of the frame.
    if (!CollectInFrame(jg, settings, source, FrameTurn::kAcrossAxis, kept)) return false;
  }

  status.ShowStatus(u"取得した点データの並替え処理中です");
  SortPointsAlongAxis(kept.points);
  KeepNearestPerPosition(kept.points, kept.values.height_line);

  status.ShowStatus(u"取得した点の数のチェック中です");
  kept.used = DeriveUsedPoints(kept.points, kept.values.height_line);
  return true;
}

PointTally TallyPoints(const TJGdata& jg, const DimSettings& settings, PointSource source) {
  NoStatus status;
  KeptPoints kept;
  PointTally tally;
  // On failure the fields below still get filled: collected counts the finite points stored so
  // far, and used has not been derived.
  tally.finite = MeasureKeptPoints(jg, settings, source, status, kept);
  tally.collected = kept.points.pnn;
  tally.kept = static_cast<int>(kept.used.indices.size());
  tally.turn = kept.turn;
  tally.frame_angle = kept.values.frame.axis_angle;
  return tally;
}
