/*
 * Stores a point unless a linear scan finds one within tolerance.
 */
#include "oracle/literal_points.h"

#include <cmath>
#include <cstddef>

#include "util/geometry.h"

void AddPointLiteral(PointList& points, double x, double y) {
  for (int i = 0; i < points.pnn; ++i) {
    const T1pField& stored = points.pnt[static_cast<std::size_t>(i)];
    if (std::fabs(stored.x - x) <= kTolerance && std::fabs(stored.y - y) <= kTolerance) return;
  }
  ++points.pnn;
  // Slots come by the hundred: count 1 makes room for 100, count 101 for 200.
  if (points.pnn % 100 == 1) points.pnt.resize(static_cast<std::size_t>(points.pnn + 99));
  points.pnt[static_cast<std::size_t>(points.pnn - 1)] = T1pField{x, y, 1};
}
