// Measurement points: collected from the selection (or the indicated points) into the
// working frame, one entry per distinct point, in the order they were found.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "dimension/dimension_run.h"
#include "dimension/point_field.h"
#include "dimension/point_grid.h"
#include "dimension/run_frame.h"

class TJGdata;

// The point list of one run: pnt holds pnn points; entries from pnn on are spare capacity,
// which grows in blocks of 100 (whenever the count reaches 1, 101, 201, ... the list is
// made count + 99 entries long).
class PointList {
 public:
  PointFields pnt;
  int pnn = 0;

  // Stores (x, y) with mode 1 unless a stored point lies within 1e-10 of it in both x and
  // y. Finds such a point through a grid of cells, in expected constant time, with the same
  // answer as comparing with every stored point. Only points stored here are found: a list
  // filled directly through pnt is not indexed.
  void AddPoint(double x, double y);
  // Asks the memory for what AddPoint(x, y) will look at first, so that it does not wait
  // for it when it comes some points later. Changes nothing.
  void Prefetch(double x, double y) const { grid_.Prefetch(x, y); }
  // Then, some points later: the stored point it will be compared with first.
  void PrefetchFiled(double x, double y) const { grid_.PrefetchFiled(pnt, x, y); }
  // Empties the list (no entries, length 0); its memory is kept for the next collection.
  void Clear();
  // Room for count points, so that collecting them never grows the list or its index (the
  // length pnt shows still grows in blocks of 100).
  void Reserve(std::size_t count);

 private:
  PointGrid grid_;
};

// Which points the selection contributes (the five check boxes).
struct PointChoice {
  bool near_ends = false;    // of each line, the end nearer the height line
  bool far_ends = false;     // the end farther from it
  bool points = false;       // points and point markers
  bool centres = false;      // centres of circles and arcs
  bool arc_ends = false;     // start and end points of arcs
};

PointChoice PointChoiceOf(const DimSettings& settings);

// Both collections store the finite points and return false when a point to be measured is
// not finite in the working frame (its coordinates overflowed when carried or turned): such
// a point cannot be dimensioned, and the run ends without drawing.

// Indicated points 2, 3, ... up to 99, each turned into the working frame, stopping at the
// first one the host did not report. No layer-group scaling, no attribute test.
[[nodiscard]] bool CollectIndicatedPoints(const TJGdata& jg, const WorkingFrame& frame, PointList& points);

// Lines, points, point markers, circles and arcs, in that order, each list in the order of
// the exchange data. Entities with the attribute bit 4 ("z3", the mark of dimension
// geometry) give nothing. Every point is carried from its entity's layer group into the
// current one (times scale / the group's scale) and turned into the working frame.
[[nodiscard]] bool CollectSelectedPoints(const TJGdata& jg, const RunValues& values, const PointChoice& choice,
                                         PointList& points);
