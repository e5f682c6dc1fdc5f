#include "dimension/point_order.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Pt {
  double x, y;
};

PointList ListOf(const std::vector<Pt>& points) {
  PointList list;
  for (const Pt& p : points) list.AddPoint(p.x, p.y);
  return list;
}

// The used points after sorting and keeping one per position.
std::vector<std::pair<double, double>> UsedAfterOrdering(const std::vector<Pt>& points, double height_line,
                                                         UsedPoints* used_out = nullptr) {
  PointList list = ListOf(points);
  SortPointsBySelection(list);
  KeepNearestPerPosition(list, height_line);
  UsedPoints used = DeriveUsedPoints(list, height_line);
  std::vector<std::pair<double, double>> out;
  for (int index : used.indices) out.emplace_back(list.pnt[static_cast<std::size_t>(index)].x, list.pnt[static_cast<std::size_t>(index)].y);
  if (used_out) *used_out = used;
  return out;
}

using Used = std::vector<std::pair<double, double>>;

TEST(PointOrder, KeepsOnePointPerPositionNearestTheHeightLine) {
  struct Case {
    std::vector<Pt> points;
    double height_line;
    Used used;
  } cases[] = {
      {{{30, 0}, {10, 0}, {20, 0}}, 0, {{10, 0}, {20, 0}, {30, 0}}},
      {{{10, 5}, {10, -3}, {10, 0.5}}, 0, {{10, 0.5}}},
      {{{10, 2}, {10, -2}}, 0, {{10, -2}}},  // equal distances: the smaller y, sorted first
      {{{10, -2}, {10, 2}}, 0, {{10, -2}}},
      {{{5, 1}, {5 + 5e-11, 0}}, 0, {{5 + 5e-11, 0}}},
      // Each entry is compared with the first of its run, not with its neighbour.
      {{{0, 0}, {0.6e-10, 1}, {1.2e-10, 2}}, 0, {{0, 0}, {1.2e-10, 2}}},
      // Sorting puts 0.6e-10 first (within the tolerance of 0 and nearer in y), and both
      // others lie within the tolerance of it: one run.
      {{{0, 5}, {0.6e-10, 1}, {1.2e-10, 2}}, 0, {{0.6e-10, 1}}},
      {{{3, 9}, {1, 8}, {3, 7}, {2, 1}, {1, 2}}, 10, {{1, 8}, {2, 1}, {3, 9}}},
  };
  for (const auto& c : cases) EXPECT_EQ(UsedAfterOrdering(c.points, c.height_line), c.used);
}

TEST(PointOrder, SortsByXThenYAndMarksTheOthersDropped) {
  PointList list = ListOf({{2, 1}, {1, 3}, {2, 0}, {1, -3}, {0, 0}});
  SortPointsBySelection(list);
  const double expected[][2] = {{0, 0}, {1, -3}, {1, 3}, {2, 0}, {2, 1}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(list.pnt[static_cast<std::size_t>(i)].x, expected[i][0]);
    EXPECT_EQ(list.pnt[static_cast<std::size_t>(i)].y, expected[i][1]);
  }
  KeepNearestPerPosition(list, 2.5);
  const int modes[] = {1, 0, 1, 0, 1};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(list.pnt[static_cast<std::size_t>(i)].mode, modes[i]) << i;
}

TEST(PointOrder, SelectionSortKeepsItsOrderForPointsEqualWithinTheTolerance) {
  // Each later point is within 1e-10 of the candidate before it and has a smaller y, so the
  // candidate walks to (2e-10, -1); then (1e-10, 0) and (0, 5) are within the tolerance of
  // each other and already in y order. x ends up descending.
  PointList list = ListOf({{0, 5}, {1e-10, 0}, {2e-10, -1}});
  SortPointsBySelection(list);
  const double expected[][2] = {{2e-10, -1}, {1e-10, 0}, {0, 5}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(list.pnt[static_cast<std::size_t>(i)].x, expected[i][0]) << i;
    EXPECT_EQ(list.pnt[static_cast<std::size_t>(i)].y, expected[i][1]) << i;
  }
}

TEST(PointOrder, EqualYWithinTheToleranceInXExchangesNothing) {
  // AddPoint never stores two such points; a list filled directly may hold them.
  PointList list;
  list.pnt = {{5e-11, 0, 1}, {0, 0, 1}, {0, -1, 1}};
  list.pnn = 2;
  SortPointsBySelection(list);
  EXPECT_EQ(list.pnt[0].x, 5e-11);
  EXPECT_EQ(list.pnt[1].x, 0);
  EXPECT_EQ(list.pnt[2].y, -1);  // beyond pnn: not looked at
}

TEST(PointOrder, GapsAndStackingSide) {
  UsedPoints used;
  UsedAfterOrdering({{0, 0}, {10, 0}, {30, 0}}, 5, &used);
  EXPECT_EQ(used.gaps, (std::vector<double>{10, 20}));
  EXPECT_EQ(used.stack_sign, 1);
  UsedAfterOrdering({{0, 5}, {10, 7}}, 5, &used);
  EXPECT_EQ(used.stack_sign, 1);  // base point on the height line
  UsedAfterOrdering({{0, 5.5}, {10, 0}}, 5, &used);
  EXPECT_EQ(used.stack_sign, -1);
  EXPECT_EQ(UsedAfterOrdering({{10, 1}, {10, 2}}, 0, &used).size(), 1u);
  EXPECT_TRUE(used.gaps.empty());
  EXPECT_TRUE(UsedAfterOrdering({}, 0).empty());
}

}  // namespace
