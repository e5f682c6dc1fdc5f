#include "dimension/measure_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "exchange/jg_data.h"

namespace {

struct Pt {
  double x, y;
  bool operator==(const Pt&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Pt& p) { return out << "(" << p.x << ", " << p.y << ")"; }

std::vector<Pt> Stored(const PointList& list) {
  std::vector<Pt> out;
  for (int i = 0; i < list.pnn; ++i) out.push_back({list.pnt[static_cast<std::size_t>(i)].x, list.pnt[static_cast<std::size_t>(i)].y});
  return out;
}

TJwwEntAttr Attr(int group, int bits) {
  TJwwEntAttr att;
  att.LGrp = group;
  att.Attr = bits;
  return att;
}

void AddLine(TJGdata& jg, double x1, double y1, double x2, double y2, int group = 0, int bits = 0) {
  TJwwEntLine& line = AppendByRule(jg.EntLine, jg.EntLineN);
  line.att = Attr(group, bits);
  line.x1 = x1, line.y1 = y1, line.x2 = x2, line.y2 = y2;
}

void AddArc(TJGdata& jg, double cx, double cy, double r, double sa, double ea, int group = 0) {
  TJwwEntArc& arc = AppendByRule(jg.EntArc, jg.EntArcN);
  arc.att = Attr(group, 0);
  arc.cx = cx, arc.cy = cy, arc.cr = r, arc.sa = sa, arc.ea = ea, arc.he = 1, arc.ka = 0;
}

void AddCircle(TJGdata& jg, double cx, double cy, double r) {
  TJwwEntCircle& circle = AppendByRule(jg.EntCirc, jg.EntCircN);
  circle.cx = cx, circle.cy = cy, circle.cr = r;
}

void AddPoint(TJGdata& jg, double x, double y, int bits = 0) {
  TJwwEntPnt& point = AppendByRule(jg.EntPnt, jg.EntPntN);
  point.att = Attr(0, bits);
  point.px = x, point.py = y;
}

void AddMark(TJGdata& jg, double x, double y) {
  TJwwEntMark& mark = AppendByRule(jg.EntMark, jg.EntMarkN);
  mark.px = x, mark.py = y, mark.bai = 1, mark.cod = 3;
}

RunValues Values(double height_line, double axis_angle = 0, double scale = 1) {
  RunValues values;
  values.height_line = height_line;
  values.frame.axis_angle = axis_angle;
  values.scale = scale;
  return values;
}

// The points collected, every one of them finite.
std::vector<Pt> Collect(const TJGdata& jg, const RunValues& values, PointChoice choice) {
  PointList list;
  EXPECT_TRUE(CollectSelectedPoints(jg, values, choice, list));
  return Stored(list);
}

constexpr PointChoice kNearEnds{.near_ends = true};
constexpr PointChoice kFarEnds{.far_ends = true};
constexpr PointChoice kBothEnds{.near_ends = true, .far_ends = true};

TEST(AddPoint, StoresEachPointOnceWithinTheTolerance) {
  PointList list;
  list.AddPoint(0, 0);
  list.AddPoint(1e-10, -1e-10);  // exactly the tolerance off in both: the same point
  list.AddPoint(1.5e-10, 0);     // beyond it in x
  list.AddPoint(0, 1.5e-10);     // beyond it in y
  list.AddPoint(0, 1e-10);       // the same as the first
  EXPECT_EQ(Stored(list), (std::vector<Pt>{{0, 0}, {1.5e-10, 0}, {0, 1.5e-10}}));
  for (int i = 0; i < list.pnn; ++i) EXPECT_EQ(list.pnt[static_cast<std::size_t>(i)].mode, 1);
}

TEST(AddPoint, GrowsInBlocksOfAHundred) {
  PointList list;
  const std::pair<int, std::size_t> counts[] = {{1, 100}, {100, 100}, {101, 200}, {250, 300}};
  int added = 0;
  for (const auto& [count, capacity] : counts) {
    while (added < count) list.AddPoint(added++, 0);
    EXPECT_EQ(list.pnn, count);
    EXPECT_EQ(list.pnt.size(), capacity) << count;
  }
  list.Clear();
  EXPECT_EQ(list.pnn, 0);
  EXPECT_TRUE(list.pnt.empty());
}

TEST(CollectSelectedPoints, SharedLineEndIsStoredOnce) {
  TJGdata jg;
  AddLine(jg, 0, 0, 10, 0);
  AddLine(jg, 10, 0, 10, 10);
  EXPECT_EQ(Collect(jg, Values(20), kBothEnds), (std::vector<Pt>{{0, 0}, {10, 0}, {10, 10}}));
}

// Many more points than wait to be stored at a time, many of them shared, each kind after
// the other: every point once, in the order it was first taken.
TEST(CollectSelectedPoints, ManyPointsStoredInTheOrderTaken) {
  TJGdata jg;
  std::vector<Pt> expected;
  auto expect = [&expected](Pt p) {
    for (const Pt& seen : expected) {
      if (seen == p) return;
    }
    expected.push_back(p);
  };
  for (int i = 0; i < 300; ++i) {
    const double x1 = (i * 37) % 101, x2 = (i * 53) % 89, y = i % 7;
    AddLine(jg, x1, y, x2, y);  // along the dimension direction: both ends, first end first
    expect({x1, y});
    expect({x2, y});
  }
  for (int i = 0; i < 40; ++i) {
    AddPoint(jg, i % 13, 100 + i % 3);
    expect({static_cast<double>(i % 13), static_cast<double>(100 + i % 3)});
  }
  const PointChoice all_points{.near_ends = true, .points = true};
  EXPECT_EQ(Collect(jg, Values(-5), all_points), expected);
}

TEST(CollectSelectedPoints, LineEndsByTheirSideOfTheHeightLine) {
  struct Case {
    double x1, y1, x2, y2, height_line;
    PointChoice choice;
    std::vector<Pt> points;
  } cases[] = {
      // Along the dimension direction: both ends whichever box is on.
      {0, 3, 10, 3, 20, kFarEnds, {{0, 3}, {10, 3}}},
      {0, 0, 10, 1e-10, 20, kNearEnds, {{0, 0}, {10, 1e-10}}},
      {0, 0, 10, 1.5e-10, 20, kNearEnds, {{10, 1.5e-10}}},
      // Across it, height line above: the upper end is the near one.
      {5, 0, 5, 10, 20, kNearEnds, {{5, 10}}},
      {5, 0, 5, 10, 20, kFarEnds, {{5, 0}}},
      {5, 10, 5, 0, 20, kNearEnds, {{5, 10}}},
      {5, 0, 5, 10, 20, kBothEnds, {{5, 10}, {5, 0}}},
      // Equally far on both sides: the second end counts as the near one.
      {5, -4, 5, 4, 0, kNearEnds, {{5, 4}}},
      {5, 4, 5, -4, 0, kNearEnds, {{5, -4}}},
      {5, 4, 5, -4, 0, kFarEnds, {{5, 4}}},
      // Slanted: only the y of the ends decides.
      {0, 0, 8, 6, -1, kNearEnds, {{0, 0}}},
  };
  for (const auto& c : cases) {
    TJGdata jg;
    AddLine(jg, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(Collect(jg, Values(c.height_line), c.choice), c.points) << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2;
  }
}

TEST(CollectSelectedPoints, KindsInOrderEachByItsBox) {
  TJGdata jg;
  AddArc(jg, 100, 0, 10, 0, 90);
  AddCircle(jg, 50, 50, 5);
  AddMark(jg, 40, 1);
  AddPoint(jg, 30, 1);
  AddLine(jg, 20, 0, 20, 5);
  const PointChoice all{true, true, true, true, true};
  // Lines, points, markers, circles, then arcs with the centre before the ends.
  EXPECT_EQ(Collect(jg, Values(10), all),
            (std::vector<Pt>{{20, 5}, {20, 0}, {30, 1}, {40, 1}, {50, 50}, {100, 0}, {110, 0}, {100, 10}}));
  EXPECT_EQ(Collect(jg, Values(10), {.points = true}), (std::vector<Pt>{{30, 1}, {40, 1}}));
  EXPECT_EQ(Collect(jg, Values(10), {.centres = true}), (std::vector<Pt>{{50, 50}, {100, 0}}));
  EXPECT_EQ(Collect(jg, Values(10), {.arc_ends = true}), (std::vector<Pt>{{110, 0}, {100, 10}}));
  EXPECT_TRUE(Collect(jg, Values(10), {}).empty());
}

TEST(CollectSelectedPoints, ClosedArcHasNoEnds) {
  TJGdata jg;
  AddArc(jg, 7, 8, 10, 0, 360);
  AddArc(jg, 7, 8, 10, 45, 45 + 1e-11);
  EXPECT_TRUE(Collect(jg, Values(0), {.arc_ends = true}).empty());
  EXPECT_EQ(Collect(jg, Values(0), {.centres = true, .arc_ends = true}), (std::vector<Pt>{{7, 8}}));
}

TEST(CollectSelectedPoints, DimensionGeometryGivesNoPoint) {
  TJGdata jg;
  AddLine(jg, 0, 0, 10, 0, 0, 4);
  AddLine(jg, 0, 1, 10, 1, 0, 5);
  AddPoint(jg, 3, 3, 4);
  AddLine(jg, 0, 2, 10, 2, 0, 2);  // other attribute bits do not matter
  EXPECT_EQ(Collect(jg, Values(0), {.near_ends = true, .points = true}), (std::vector<Pt>{{0, 2}, {10, 2}}));
}

TEST(CollectSelectedPoints, CarriesPointsIntoTheCurrentLayerGroup) {
  TJGdata jg;
  jg.LGrpScale[0] = 100;
  jg.LGrpScale[3] = 200;
  AddLine(jg, 10, 20, 30, 20, 3);
  AddLine(jg, 10, 40, 30, 40, 0);
  EXPECT_EQ(Collect(jg, Values(0, 0, 100), kNearEnds), (std::vector<Pt>{{5, 10}, {15, 10}, {10, 40}, {30, 40}}));
}

TEST(CollectSelectedPoints, AScaleThatIsNoPositiveNumberCountsAsOne) {
  for (double bad : {0.0, -50.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    TJGdata jg;
    jg.LGrpScale[2] = bad;
    AddLine(jg, 10, 20, 30, 20, 2);
    EXPECT_EQ(Collect(jg, Values(0, 0, 4), kNearEnds), (std::vector<Pt>{{40, 80}, {120, 80}})) << bad;
  }
  TJGdata jg;
  AddLine(jg, 1, 2, 3, 2, 99);  // no such layer group
  EXPECT_EQ(Collect(jg, Values(0, 0, 4), kNearEnds), (std::vector<Pt>{{4, 8}, {12, 8}}));
}

TEST(CollectSelectedPoints, TurnsIntoTheWorkingFrame) {
  TJGdata jg;
  AddPoint(jg, 0, 10);
  AddArc(jg, 0, 0, 10, 0, 90);
  // Axis angle 90: the drawing's +y is the working frame's +x.
  EXPECT_EQ(Collect(jg, Values(0, 90), {.points = true, .arc_ends = true}),
            (std::vector<Pt>{{10, 0}, {0, -10}}));
  PointList list;
  ASSERT_TRUE(CollectSelectedPoints(jg, Values(0, 30), {.points = true}, list));
  ASSERT_EQ(list.pnn, 1);
  EXPECT_NEAR(list.pnt[0].x, 5, 1e-14);
  EXPECT_NEAR(list.pnt[0].y, 10 * std::sqrt(3.0) / 2, 1e-14);
}

// A point that overflows when carried into the current layer group (here 1:100) or turned
// into the working frame cannot be measured: the collection says so, and keeps only the
// finite points. One that is not taken does not count.
TEST(CollectSelectedPoints, SaysWhenAPointOverflowed) {
  TJGdata jg;
  AddPoint(jg, 1e308, 0);
  AddPoint(jg, 1, 0);
  PointList list;
  EXPECT_FALSE(CollectSelectedPoints(jg, Values(0, 0, 100), {.points = true}, list));
  EXPECT_EQ(Stored(list), (std::vector<Pt>{{100, 0}}));

  TJGdata turned;
  AddPoint(turned, 1.5e308, 1.5e308);
  list.Clear();
  EXPECT_FALSE(CollectSelectedPoints(turned, Values(0, -45), {.points = true}, list));
  EXPECT_EQ(Collect(turned, Values(0, -45), {.centres = true}), std::vector<Pt>{});
}

TEST(CollectIndicatedPoints, TakesPointsFromTwoUpToTheFirstUnreported) {
  TJGdata jg;
  auto report = [&jg](int n, double x, double y) { jg.IPoints[static_cast<std::size_t>(n)] = TJwwIndPoint{true, x, y, 0}; };
  report(1, 0, 50);
  report(2, 10, 0);
  report(3, 20, 0);
  report(5, 40, 0);
  jg.LGrpScale[0] = 100;  // indicated points are not scaled
  PointList list;
  EXPECT_TRUE(CollectIndicatedPoints(jg, WorkingFrame{0}, list));
  EXPECT_EQ(Stored(list), (std::vector<Pt>{{10, 0}, {20, 0}}));

  for (int n = 2; n <= 99; ++n) report(n, n, 0);
  list.Clear();
  EXPECT_TRUE(CollectIndicatedPoints(jg, WorkingFrame{90}, list));
  ASSERT_EQ(list.pnn, 98);
  EXPECT_EQ(Stored(list).back(), (Pt{0, -99}));

  // Turned by 45 degrees, a point near the end of the double range leaves it.
  report(3, 1.5e308, -1.5e308);
  list.Clear();
  EXPECT_FALSE(CollectIndicatedPoints(jg, WorkingFrame{45}, list));
  EXPECT_EQ(list.pnn, 97);
}

}  // namespace
