#include "dimension/point_order.h"

#include <cmath>
#include <cstddef>

#include "util/geometry.h"

namespace {

T1pField& At(PointList& points, int i) { return points.pnt[static_cast<std::size_t>(i)]; }
const T1pField& At(const PointList& points, int i) { return points.pnt[static_cast<std::size_t>(i)]; }

}  // namespace

void SortPointsBySelection(PointList& points) {
  for (int i = 0; i + 1 < points.pnn; ++i) {
    int candidate = i;
    int partner = -1;
    for (int j = i + 1; j < points.pnn; ++j) {
      const T1pField& best = At(points, candidate);
      const T1pField& other = At(points, j);
      const bool replaces = std::fabs(best.x - other.x) <= kTolerance ? best.y > other.y : best.x > other.x;
      if (replaces) {
        candidate = j;
        partner = j;
      }
    }
    if (partner >= 0) {
      SwapReal(At(points, i).x, At(points, partner).x);
      SwapReal(At(points, i).y, At(points, partner).y);
    }
  }
}

void KeepNearestPerPosition(PointList& points, double height_line) {
  int run_start = 0;
  while (run_start < points.pnn) {
    const double reference = At(points, run_start).x;
    At(points, run_start).mode = 0;
    int best = run_start;
    double best_distance = std::fabs(At(points, run_start).y - height_line);
    int j = run_start + 1;
    for (; j < points.pnn && std::fabs(reference - At(points, j).x) <= kTolerance; ++j) {
      At(points, j).mode = 0;
      const double distance = std::fabs(At(points, j).y - height_line);
      if (best_distance > distance) {
        best = j;
        best_distance = distance;
      }
    }
    At(points, best).mode = 1;
    run_start = j;
  }
}

UsedPoints DeriveUsedPoints(const PointList& points, double height_line) {
  UsedPoints used;
  for (int i = 0; i < points.pnn; ++i) {
    const T1pField& point = At(points, i);
    if (point.mode != 1) continue;
    if (used.indices.empty()) {
      used.stack_sign = point.y <= height_line ? 1 : -1;
    } else {
      used.gaps.push_back(std::fabs(point.x - At(points, used.indices.back()).x));
    }
    used.indices.push_back(i);
  }
  return used;
}
