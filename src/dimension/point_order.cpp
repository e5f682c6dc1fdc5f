#include "dimension/point_order.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/large_array.h"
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

// True when other replaces best as the selection sort's candidate.
bool Beats(const T1pField& other, const T1pField& best) {
  return std::fabs(best.x - other.x) <= kTolerance ? best.y > other.y : best.x > other.x;
}

// The distinct x of a list of points, each with the number of its points and then the next
// place for one of them: an open-addressed table of the values' bits, -0 counted as 0.
class DistinctXs {
 public:
  // Room for at most `most` distinct values.
  explicit DistinctXs(std::size_t most) : entries_(std::bit_ceil(2 * most + 1)), most_(most) {}

  // Counts one point of x; false once there are more distinct values than the table takes.
  bool Count(double x) {
    Entry& entry = EntryOf(x);
    if (entry.points == 0) {
      if (distinct_ == most_) return false;
      ++distinct_;
      entry.bits = Bits(x);
    }
    ++entry.points;
    return true;
  }

  // Turns the counts into the first place of each value's points, the values in ascending
  // order: the points of the smallest x take places 0, 1, ..., those of the next follow.
  void StartPlaces() {
    std::vector<std::size_t> used;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].points > 0) used.push_back(i);
    }
    std::sort(used.begin(), used.end(), [this](std::size_t a, std::size_t b) {
      return std::bit_cast<double>(entries_[a].bits) < std::bit_cast<double>(entries_[b].bits);
    });
    std::size_t place = 0;
    for (std::size_t i : used) {
      const std::size_t points = entries_[i].points;
      entries_[i].points = place;
      place += points;
    }
  }

  // The next place for a point of x (after StartPlaces).
  std::size_t TakePlace(double x) { return EntryOf(x).points++; }

 private:
  struct Entry {
    std::uint64_t bits = 0;
    std::size_t points = 0;  // 0: no value here
  };

  static std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x + 0.0); }

  Entry& EntryOf(double x) {
    const std::uint64_t bits = Bits(x);
    const std::size_t mask = entries_.size() - 1;
    std::size_t at = static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ULL) >> 32) & mask;
    while (entries_[at].points != 0 && entries_[at].bits != bits) at = (at + 1) & mask;
    return entries_[at];
  }

  std::vector<Entry> entries_;
  std::size_t most_;
  std::size_t distinct_ = 0;
};

// Puts each point of the list at its place in ascending x in sorted (of the list's size),
// when the list holds few distinct x: drawings put many points on one x, a grid line of
// walls, and then each point goes straight to its place (a counting sort). The points of
// one x keep the order of the list. False, with sorted in no order, for a list of many
// distinct x, or a short one.
template <class Sorted>
bool PlaceByFewDistinctX(const PointList& points, LargeVector<Sorted>& sorted) {
  const std::size_t count = sorted.size();
  constexpr std::size_t kPointsPerX = 16;  // at least, on average
  constexpr std::size_t kShortList = 4096;
  if (count < kShortList) return false;
  DistinctXs xs(count / kPointsPerX);
  for (std::size_t i = 0; i < count; ++i) {
    if (!xs.Count(points.pnt[i].x)) return false;
  }
  xs.StartPlaces();
  for (std::size_t i = 0; i < count; ++i) {
    const T1pField& point = points.pnt[i];
    sorted[xs.TakePlace(point.x)] = {point.x, point.y, static_cast<int>(i)};
  }
  return true;
}

// The selection sort replayed group by group (see SortPointsAlongAxis): which point ends
// up at which place.
class SelectionReplay {
 public:
  explicit SelectionReplay(const PointList& points) : points_(points) {}

  // False when a coordinate is not finite: then only the selection sort itself will do.
  bool FormGroups() {
    const std::size_t n = Count();
    for (std::size_t i = 0; i < n; ++i) {
      const T1pField& point = points_.pnt[i];
      if (!std::isfinite(point.x) || !std::isfinite(point.y)) return false;
    }
    // The points with their coordinates in ascending x (the order among equal x is left
    // open), sorted in place: the comparisons stay in the cache.
    sorted_.resize(n);
    if (!PlaceByFewDistinctX(points_, sorted_)) {
      for (std::size_t i = 0; i < n; ++i) sorted_[i] = {points_.pnt[i].x, points_.pnt[i].y, static_cast<int>(i)};
      std::sort(sorted_.begin(), sorted_.end(), [](const Sorted& a, const Sorted& b) { return a.x < b.x; });
    }
    std::size_t start = 0;
    for (std::size_t k = 1; k <= n; ++k) {
      if (k < n && std::fabs(sorted_[k].x - sorted_[k - 1].x) <= kTolerance) continue;
      // The difference only grows with the distance in x: the group is tight when its last
      // x lies within the tolerance of its first.
      AddGroup(start, k, std::fabs(sorted_[k - 1].x - sorted_[start].x) <= kTolerance);
      start = k;
    }
    // Only a replay reads the points in this order.
    if (!scanned_.empty()) {
      order_.resize(n);
      for (std::size_t i = 0; i < n; ++i) order_[i] = sorted_[i].point;
    }
    return true;
  }

  // Writes each place's coordinates into points, the list the groups were formed from.
  void Place(PointList& points) {
    if (scanned_.empty()) {
      for (std::size_t place = 0; place < sorted_.size(); ++place) {
        points.pnt[place].x = sorted_[place].x;
        points.pnt[place].y = sorted_[place].y;
      }
      return;
    }
    const std::vector<int> at = Run();
    std::vector<std::pair<double, double>> placed(at.size());
    for (std::size_t place = 0; place < at.size(); ++place) {
      const T1pField& point = points_.pnt[Index(at[place])];
      placed[place] = {point.x, point.y};
    }
    for (std::size_t place = 0; place < at.size(); ++place) {
      points.pnt[place].x = placed[place].first;
      points.pnt[place].y = placed[place].second;
    }
  }

 private:
  // The point at each place, when some group is scanned. (Tight groups with distinct y
  // alone, the usual case, need no replay: their points, group after group, in ascending y.)
  std::vector<int> Run() {
    const std::size_t n = Count();
    at_.resize(n);
    place_.resize(n);
    for (std::size_t i = 0; i < n; ++i) at_[i] = place_[i] = static_cast<int>(i);
    std::size_t next = 0;          // the next point of order_ to place
    std::size_t next_scanned = 0;  // the next scanned group
    for (std::size_t i = 0; i + 1 < n; ++i) {
      int chosen = 0;
      if (next_scanned < scanned_.size() && next == scanned_[next_scanned].begin) {
        Scanned& group = scanned_[next_scanned];
        chosen = TakeCandidate(group);
        if (group.places.empty()) {
          next = group.end;
          ++next_scanned;
        }
      } else {
        chosen = order_[next++];
      }
      const int displaced = at_[i];
      if (displaced != chosen) MoveTo(displaced, place_[Index(chosen)], static_cast<int>(i));
      at_[i] = chosen;
      place_[Index(chosen)] = static_cast<int>(i);
    }
    return std::move(at_);
  }

  using Places = std::set<std::pair<int, int>>;  // (place, point) of the points not yet placed

  // A chain of x values, or a tight group with two points of one y: scanned in the order
  // of its points' places. Its stretch of order_ is not read.
  struct Scanned {
    std::size_t begin = 0, end = 0;
    Places places;
  };

  static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
  std::size_t Count() const { return static_cast<std::size_t>(points_.pnn); }

  // A tight group whose points all have different y gives its points in ascending y,
  // wherever they stand: its stretch is sorted so. Points of equal y may come in any order:
  // such a group is scanned, not read in this order.
  void AddGroup(std::size_t begin, std::size_t end, bool tight) {
    if (end - begin == 1) return;
    const auto first = sorted_.begin() + static_cast<std::ptrdiff_t>(begin);
    const auto last = sorted_.begin() + static_cast<std::ptrdiff_t>(end);
    std::sort(first, last, [](const Sorted& a, const Sorted& b) { return a.y < b.y; });
    bool distinct_y = true;
    for (auto member = first + 1; member != last; ++member) distinct_y = distinct_y && (member - 1)->y < member->y;
    if (tight && distinct_y) return;
    Scanned& group = scanned_.emplace_back();
    group.begin = begin;
    group.end = end;
    for (auto member = first; member != last; ++member) {
      group.places.insert({member->point, member->point});  // every point starts at its own place
      scanned_of_[member->point] = scanned_.size() - 1;
    }
  }

  // The selection sort's candidate for the next place, which the earliest group not done
  // holds: any of its points replaces a candidate of a later group, and none of a later
  // group replaces one of its own. Taken out of its group.
  int TakeCandidate(Scanned& group) {
    auto entry = group.places.begin();
    int candidate = entry->second;
    for (++entry; entry != group.places.end(); ++entry) {
      if (Beats(points_.pnt[Index(entry->second)], points_.pnt[Index(candidate)])) candidate = entry->second;
    }
    group.places.erase({place_[Index(candidate)], candidate});
    return candidate;
  }

  // The point at the place being filled goes where the candidate stood.
  void MoveTo(int point, int to, int from) {
    const auto scanned = scanned_of_.find(point);
    if (scanned != scanned_of_.end()) {
      Places& places = scanned_[scanned->second].places;
      places.erase({from, point});
      places.insert({to, point});
    }
    at_[Index(to)] = point;
    place_[Index(point)] = to;
  }

  const PointList& points_;
  struct Sorted {
    double x, y;
    int point;
  };
  LargeVector<Sorted> sorted_;  // every point, by group in ascending x, a tight group's by y
  LargeVector<int> order_;      // the points of sorted_
  std::vector<Scanned> scanned_;                     // in ascending x
  std::unordered_map<int, std::size_t> scanned_of_;  // point -> its scanned group
  std::vector<int> at_;     // the point at each place
  std::vector<int> place_;  // the place of each point
};

}  // namespace

void SortPointsAlongAxis(PointList& points) {
  SelectionReplay replay(points);
  if (!replay.FormGroups()) return SortPointsBySelection(points);
  replay.Place(points);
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
