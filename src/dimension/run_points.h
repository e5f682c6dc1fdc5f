// The measurement points of a run, measured once and kept for the next run while nothing
// they depend on changes: the dialog's preview redraws the stack for every change of a
// value, but measures the selection again only when the points themselves can change.
#pragma once

#include "dimension/dimension_run.h"
#include "dimension/measure_points.h"
#include "dimension/point_order.h"
#include "dimension/run_frame.h"

class TJGdata;

// Every setting the measured points depend on, and no other: the point source and, for a
// range selection, the five point boxes. Everything else a collection reads comes from the
// exchange data (the axis angle, the height point, the scales), which does not change while
// the dialog is up. A setting that changes the working frame or the height line changes
// the points, and belongs here.
struct PointSettings {
  PointSource source = PointSource::kSelection;
  PointChoice choice;  // all false for indicated points, which take none of them

  bool operator==(const PointSettings& other) const;
};

PointSettings PointSettingsOf(const DimSettings& settings, PointSource source);

// The points of one run: collected, sorted along the dimension direction, one kept per
// position, and the used points the stack is laid out from.
struct MeasuredPoints {
  bool measured = false;   // false until the first measuring
  PointSettings settings;  // what they were measured for
  bool all_finite = true;  // false: a point to measure was not finite, the run cannot draw
  PointList points;
  UsedPoints used;

  bool AreFor(const PointSettings& wanted) const { return measured && settings == wanted; }
  // The kept points: one per position along the dimension direction.
  int KeptCount() const { return static_cast<int>(used.indices.size()); }
};

// Measures the points for settings into `measured` (its memory is kept), with the values
// the run derived for them. Shows "取得した点データの並替え処理中です" between collecting and
// sorting, unless a point was not finite: then nothing is sorted.
void MeasurePoints(const TJGdata& jg, const DimSettings& settings, PointSource source, const RunValues& values,
                   DimStatusSink& status, MeasuredPoints& measured);
