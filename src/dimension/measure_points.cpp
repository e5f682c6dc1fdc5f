#include "dimension/measure_points.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "exchange/jg_data.h"
#include "util/geometry.h"

namespace {

constexpr int kPointBlock = 100;
constexpr int kLastIndicatedPoint = 99;
constexpr int kDimensionGeometryBit = 4;

// The points taken wait here for a few more before they are stored, in the order they
// came: the memory is asked for each one's slot when it comes and, half way, for the point
// filed in that slot, and has brought both by the time the point is stored.
class PointQueue {
 public:
  explicit PointQueue(PointList& points) : points_(points) {}
  PointQueue(const PointQueue&) = delete;
  PointQueue& operator=(const PointQueue&) = delete;

  void Add(double x, double y) {
    points_.Prefetch(x, y);
    if (count_ >= kHalfWay) {
      const Waiting& half_way = waiting_[(first_ + count_ - kHalfWay) % kAhead];
      points_.PrefetchFiled(half_way.x, half_way.y);
    }
    if (count_ == kAhead) {
      const Waiting& oldest = waiting_[first_];
      points_.AddPoint(oldest.x, oldest.y);
      waiting_[first_] = {x, y};
      first_ = (first_ + 1) % kAhead;
      return;
    }
    waiting_[(first_ + count_) % kAhead] = {x, y};
    ++count_;
  }

  void StoreAll() {
    for (; count_ > 0; --count_) {
      const Waiting& oldest = waiting_[first_];
      points_.AddPoint(oldest.x, oldest.y);
      first_ = (first_ + 1) % kAhead;
    }
  }

 private:
  // About twice as many points as are handled while the memory answers.
  static constexpr std::size_t kAhead = 16;
  static constexpr std::size_t kHalfWay = kAhead / 2;
  struct Waiting {
    double x = 0;
    double y = 0;
  };

  PointList& points_;
  std::array<Waiting, kAhead> waiting_{};
  std::size_t first_ = 0;
  std::size_t count_ = 0;
};

// Carries entity points into the working frame and stores the finite ones, noting any other.
class PointTaker {
 public:
  PointTaker(const TJGdata& jg, const RunValues& values, PointList& points)
      : jg_(jg), values_(values), queue_(points) {}

  // Sets the factor for the points of one entity; false when the entity gives no points.
  bool StartEntity(const TJwwEntAttr& att) {
    if ((att.Attr & kDimensionGeometryBit) != 0) return false;
    factor_ = values_.scale / LayerGroupScale(jg_, att.LGrp);
    return true;
  }

  // (px, py) of the current entity in the working frame.
  void ToWorking(double px, double py, double& wx, double& wy) const {
    values_.frame.ToWorking(px * factor_, py * factor_, wx, wy);
  }

  void Take(double px, double py) {
    double wx = 0, wy = 0;
    ToWorking(px, py, wx, wy);
    TakeWorking(wx, wy);
  }

  void TakeWorking(double wx, double wy) {
    if (AllFinite({wx, wy})) {
      queue_.Add(wx, wy);
    } else {
      all_finite_ = false;
    }
  }

  // Stores the points still waiting; the list then holds every point taken.
  bool Finish() {
    queue_.StoreAll();
    return all_finite_;
  }

  double height_line() const { return values_.height_line; }

 private:
  const TJGdata& jg_;
  const RunValues& values_;
  PointQueue queue_;
  double factor_ = 1;
  bool all_finite_ = true;
};

// The ends of a line: both when it runs along the dimension direction, otherwise the one on
// the height-point side and/or the opposite one. On equal distances from the height line the
// second end counts as the height-point side.
void TakeLineEnds(PointTaker& taker, const TJwwEntLine& line, const PointChoice& choice) {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  taker.ToWorking(line.x1, line.y1, x1, y1);
  taker.ToWorking(line.x2, line.y2, x2, y2);
  if (std::fabs(y1 - y2) <= kTolerance) {
    taker.TakeWorking(x1, y1);
    taker.TakeWorking(x2, y2);
    return;
  }
  const double d1 = std::fabs(y1 - taker.height_line());
  const double d2 = std::fabs(y2 - taker.height_line());
  const bool second_is_near = d1 >= d2;
  if (choice.near_ends) {
    if (second_is_near) {
      taker.TakeWorking(x2, y2);
    } else {
      taker.TakeWorking(x1, y1);
    }
  }
  if (choice.far_ends) {
    if (second_is_near) {
      taker.TakeWorking(x1, y1);
    } else {
      taker.TakeWorking(x2, y2);
    }
  }
}

// Start and end point of an arc; a closed circle or ellipse (start and end angle the same
// within 1e-10) has none.
void TakeArcEnds(PointTaker& taker, const TJwwEntArc& arc) {
  if (NormalizeAngle(arc.sa - arc.ea) == 0) return;
  double x = 0, y = 0;
  EllipsePoint(x, y, arc.cx, arc.cy, arc.cr, arc.he, arc.ka, arc.sa);
  taker.Take(x, y);
  EllipsePoint(x, y, arc.cx, arc.cy, arc.cr, arc.he, arc.ka, arc.ea);
  taker.Take(x, y);
}

// Entries 0 .. count - 1 that the list really holds (a freed list keeps its count).
template <class List>
int StoredEntries(int count, const List& list) {
  return count < list.Stored() ? count : list.Stored();
}

// How many points the selection can give at most: collecting them never grows the list.
std::size_t MostPointsOf(const TJGdata& jg, const PointChoice& choice) {
  auto count = [](int n) { return n > 0 ? static_cast<std::size_t>(n) : std::size_t{0}; };
  std::size_t most = 0;
  if (choice.near_ends || choice.far_ends) most += 2 * count(StoredEntries(jg.EntLineN, jg.EntLine));
  if (choice.points) most += count(StoredEntries(jg.EntPntN, jg.EntPnt)) + count(StoredEntries(jg.EntMarkN, jg.EntMark));
  if (choice.centres) most += count(StoredEntries(jg.EntCircN, jg.EntCirc)) + count(StoredEntries(jg.EntArcN, jg.EntArc));
  if (choice.arc_ends) most += 2 * count(StoredEntries(jg.EntArcN, jg.EntArc));
  return most;
}

}  // namespace

void PointList::AddPoint(double x, double y) {
  PointGrid::Place place;
  if (grid_.FindNear(pnt, x, y, place) >= 0) return;
  ++pnn;
  if (pnn % kPointBlock == 1) pnt.resize(static_cast<std::size_t>(pnn + kPointBlock - 1));
  pnt[static_cast<std::size_t>(pnn - 1)] = T1pField{x, y, 1};
  grid_.Insert(pnt, pnn - 1, place);
}

void PointList::Clear() {
  pnt.clear();  // no entries; the memory is kept for the next collection
  pnn = 0;
  grid_.Clear();
}

void PointList::Reserve(std::size_t count) {
  pnt.reserve(count);
  grid_.Reserve(count);
}

PointChoice PointChoiceOf(const DimSettings& settings) {
  return PointChoice{settings.take_near_ends, settings.take_far_ends, settings.take_points, settings.take_centres,
                     settings.take_arc_ends};
}

bool CollectIndicatedPoints(const TJGdata& jg, const WorkingFrame& frame, PointList& points) {
  const int last = jg.IPoints.size() > kLastIndicatedPoint ? kLastIndicatedPoint
                                                           : static_cast<int>(jg.IPoints.size()) - 1;
  bool all_finite = true;
  for (int n = 2; n <= last; ++n) {
    const TJwwIndPoint& indicated = jg.IPoints[static_cast<std::size_t>(n)];
    if (!indicated.flg) break;
    double wx = 0, wy = 0;
    frame.ToWorking(indicated.x, indicated.y, wx, wy);
    if (AllFinite({wx, wy})) {
      points.AddPoint(wx, wy);
    } else {
      all_finite = false;
    }
  }
  return all_finite;
}

bool CollectSelectedPoints(const TJGdata& jg, const RunValues& values, const PointChoice& choice,
                           PointList& points) {
  PointTaker taker(jg, values, points);
  points.Reserve(MostPointsOf(jg, choice));
  if (choice.near_ends || choice.far_ends) {
    for (int i = 0; i < StoredEntries(jg.EntLineN, jg.EntLine); ++i) {
      const TJwwEntLine& line = jg.EntLine[i];
      if (taker.StartEntity(line.att)) TakeLineEnds(taker, line, choice);
    }
  }
  if (choice.points) {
    for (int i = 0; i < StoredEntries(jg.EntPntN, jg.EntPnt); ++i) {
      const TJwwEntPnt& point = jg.EntPnt[i];
      if (taker.StartEntity(point.att)) taker.Take(point.px, point.py);
    }
    for (int i = 0; i < StoredEntries(jg.EntMarkN, jg.EntMark); ++i) {
      const TJwwEntMark& mark = jg.EntMark[i];
      if (taker.StartEntity(mark.att)) taker.Take(mark.px, mark.py);
    }
  }
  if (choice.centres) {
    for (int i = 0; i < StoredEntries(jg.EntCircN, jg.EntCirc); ++i) {
      const TJwwEntCircle& circle = jg.EntCirc[i];
      if (taker.StartEntity(circle.att)) taker.Take(circle.cx, circle.cy);
    }
  }
  if (choice.centres || choice.arc_ends) {
    for (int i = 0; i < StoredEntries(jg.EntArcN, jg.EntArc); ++i) {
      const TJwwEntArc& arc = jg.EntArc[i];
      if (!taker.StartEntity(arc.att)) continue;
      if (choice.centres) taker.Take(arc.cx, arc.cy);
      if (choice.arc_ends) TakeArcEnds(taker, arc);
    }
  }
  return taker.Finish();
}
