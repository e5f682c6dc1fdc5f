// The measurement points of a run, measured once and kept for the next run while nothing
// they depend on changes: the dialog's preview redraws the stack for every change of a
// value, but measures the selection again only when the points themselves can change.
// They are measured in the working frame of the chosen direction, which they carry: the
// stack is laid out in it. OK and the pictures ask the same phases how many points a run
// would keep and in which frame (TallyPoints), without drawing.
#pragma once

#include "dimension/dimension_run.h"
#include "dimension/measure_points.h"
#include "dimension/point_order.h"
#include "dimension/run_frame.h"

class TJGdata;

// Every setting the measured points depend on, and no other: the point source, for a
// range selection the five point boxes, and the direction (which turns the working frame,
// and for 自動 is decided by the points). Everything else a collection reads comes from the
// exchange data (the axis angle, the height point, the scales), which does not change while
// the dialog is up. A setting that changes the working frame or the height line changes
// the points, and belongs here.
struct PointSettings {
  PointSource source = PointSource::kSelection;
  PointChoice choice;  // all false for indicated points, which take none of them
  int direction = 0;   // 0 the axis angle, 1 across it, 2 automatic (any other index is 0)

  bool operator==(const PointSettings& other) const;
};

PointSettings PointSettingsOf(const DimSettings& settings, PointSource source);

// The points of one run: collected in the working frame of the chosen direction, sorted
// along it, one kept per position, and the used points the stack is laid out from.
struct MeasuredPoints {
  bool measured = false;   // false until the first measuring
  PointSettings settings;  // what they were measured for
  bool all_finite = true;  // false: a value of the frame or a point to measure was not finite, the run cannot draw
  FrameTurn turn = FrameTurn::kAlongAxis;  // the frame of the chosen direction
  RunValues values;        // the values it was measured with: the frame, the height line (the distances are
                           // those of the run that measured, and may be out of date)
  PointList points;
  UsedPoints used;

  bool AreFor(const PointSettings& wanted) const { return measured && settings == wanted; }
  // The kept points: one per position along the dimension direction.
  int KeptCount() const { return static_cast<int>(used.indices.size()); }
};

// The automatic direction: from the points collected in the axis frame (before one per
// position is kept) and the height point (x, y) in that frame. The axis frame when the
// height point lies at least as far outside the points' bounding box across the axis as
// along it (inside the box both distances are 0, and no points leave no box), so a height
// point above or below the points gives a horizontal stack; across the axis otherwise, so
// one beside them gives a vertical stack.
FrameTurn AutomaticTurn(const PointList& axis_points, double height_x, double height_y);

// Measures the points for settings into `measured` (its memory is kept): the frame of
// settings.direction (for the automatic one, the points are first collected in the axis
// frame, and again only when the frame turns), the points collected in it, then
// "取得した点データの並替え処理中です", sorted and one kept per position. When a value of the
// frame or a point is not finite, nothing is sorted and all_finite is false.
void MeasurePoints(const TJGdata& jg, const DimSettings& settings, PointSource source, DimStatusSink& status,
                   MeasuredPoints& measured);

// What a run with these settings would measure, by the run's own phases (without a status),
// drawing nothing.
struct PointTally {
  bool finite = true;       // false: a value or point is not finite, the run ends with kTooLarge
  int collected = 0;        // distinct points collected in the chosen frame
  int kept = 0;             // one per position along it: the run draws kept - 1 dimension lines
  FrameTurn turn = FrameTurn::kAlongAxis;  // the chosen frame
  double frame_angle = 0;   // its dimension direction, degrees
};
PointTally TallyPoints(const TJGdata& jg, const DimSettings& settings, PointSource source);
// The tally of points already measured.
PointTally TallyOf(const MeasuredPoints& measured);
