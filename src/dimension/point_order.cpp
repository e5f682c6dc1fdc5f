#include "dimension/point_order.h"

#include <algorithm>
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

namespace {

struct SortKey {
  double x;
  double y;
  int group;
};

// The points' x, y and group (see SortPointsAlongAxis) in the order of their x; false when
// a group is no tight group or an x is not finite.
bool GroupByX(const PointList& points, std::vector<SortKey>& keys) {
  keys.clear();
  keys.reserve(static_cast<std::size_t>(points.pnn));
  for (int i = 0; i < points.pnn; ++i) {
    const T1pField& point = At(points, i);
    if (!std::isfinite(point.x)) return false;
    keys.push_back({point.x, point.y, 0});
  }
  std::sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) { return a.x < b.x; });
  std::size_t group_start = 0;
  for (std::size_t k = 0; k < keys.size(); ++k) {
    if (k > 0 && std::fabs(keys[k].x - keys[k - 1].x) > kTolerance) {
      group_start = k;
      keys[k].group = keys[k - 1].group + 1;
    } else if (k > 0) {
      keys[k].group = keys[k - 1].group;
    }
    // The difference only grows with the distance in the order: the group is tight as long
    // as its last x lies within the tolerance of its first.
    if (std::fabs(keys[k].x - keys[group_start].x) > kTolerance) return false;
  }
  return true;
}

}  // namespace

void SortPointsAlongAxis(PointList& points) {
  std::vector<SortKey> keys;
  if (!GroupByX(points, keys)) return SortPointsBySelection(points);
  auto by_group_then_y = [](const SortKey& a, const SortKey& b) {
    return a.group != b.group ? a.group < b.group : a.y < b.y;
  };
  std::sort(keys.begin(), keys.end(), by_group_then_y);
  for (std::size_t k = 1; k < keys.size(); ++k) {
    // Equal in both: the selection sort's swaps decide their order, not the comparison.
    const bool tie = keys[k].group == keys[k - 1].group && !(keys[k - 1].y < keys[k].y);
    if (tie) return SortPointsBySelection(points);
  }
  for (std::size_t k = 0; k < keys.size(); ++k) {
    T1pField& point = At(points, static_cast<int>(k));
    point.x = keys[k].x;
    point.y = keys[k].y;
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
