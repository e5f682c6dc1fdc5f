// The run's first phases, in the run's order: the working frame of the chosen direction, the
// measurement points collected in it, ordered along it and one kept per position. The run
// draws from what they leave; OK and the pictures ask them how many points a run would keep
// and in which frame, without drawing.
#pragma once

#include "dimension/dimension_run.h"
#include "dimension/measure_points.h"
#include "dimension/point_order.h"
#include "dimension/run_frame.h"

class TJGdata;

struct KeptPoints {
  FrameTurn turn = FrameTurn::kAlongAxis;  // the frame of the chosen direction
  RunValues values;  // in that working frame
  PointList points;  // collected in that frame and sorted along it; mode 1 on the one kept per position
  UsedPoints used;   // the kept points (the first is the stack's base), their gaps and side
};

// The automatic direction: from the points collected in the axis frame (before one per
// position is kept) and the height point (x, y) in that frame. The axis frame when the
// height point lies at least as far outside the points' bounding box across the axis as
// along it (inside the box both distances are 0, and no points leave no box), so a height
// point above or below the points gives a horizontal stack; across the axis otherwise, so
// one beside them gives a vertical stack.
FrameTurn AutomaticTurn(const PointList& axis_points, double height_x, double height_y);

// Collects the points in the frame of settings.direction (for the automatic one, first in
// the axis frame, and again only when the frame turns), then shows "取得した点データの並替え
// 処理中です", orders them and keeps one per position, shows "取得した点の数のチェック中です"
// and derives the used points. False, with kept partly filled, when a value of the frame or
// a point to measure is not finite: such a run cannot be drawn.
[[nodiscard]] bool MeasureKeptPoints(const TJGdata& jg, const DimSettings& settings, PointSource source,
                                     DimStatusSink& status, KeptPoints& kept);

// What a run with these settings would measure, found by the run's own phases (without a
// status) and drawing nothing.
struct PointTally {
  bool finite = true;       // false: a value or point is not finite, the run ends with kTooLarge
  int collected = 0;        // distinct points collected in the chosen frame
  int kept = 0;             // one per position along it: the run draws kept - 1 dimension lines
  FrameTurn turn = FrameTurn::kAlongAxis;  // the chosen frame
  double frame_angle = 0;   // its dimension direction, degrees
};
PointTally TallyPoints(const TJGdata& jg, const DimSettings& settings, PointSource source);
