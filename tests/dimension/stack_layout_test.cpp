/*
 * Checks the geometry of stacked dimensions, from extension lines and dimension lines to the
 * placing and type of their texts. The line tests build a small stack of points with fixed
 * distances and compare segments exactly, in the working frame. The text tests call the placing
 * functions directly, with line ends already in drawing coordinates.
 */
#include "dimension/stack_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "exchange/jg_data.h"

namespace {

// Used points in order, all kept.
struct Stack {
  PointList points;
  UsedPoints used;
  RunValues values;
};

// Nothing is sorted or reduced here, so callers pass points in ascending x with one per position.
// The height line goes to DeriveUsedPoints, which chooses the stacking side from it, and again
// into the values the layout reads; the two must agree.
Stack MakeStack(const std::vector<std::pair<double, double>>& used_points, double height_line) {
  Stack stack;
  for (const auto& [x, y] : used_points) stack.points.AddPoint(x, y);
  stack.used = DeriveUsedPoints(stack.points, height_line);
  stack.values.height_line = height_line;
  stack.values.text_distance = 0.5;
  stack.values.clearance = 2;
  stack.values.overshoot = 2;
  stack.values.line_pitch = 5;
  return stack;
}

// The size check is an ASSERT because the loop indexes both lists; it leaves this helper only, and
// the calling test goes on to its next case.
void ExpectSegments(const std::vector<Segment>& got, const std::vector<Segment>& expected) {
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].x1, expected[i].x1) << i;
    EXPECT_EQ(got[i].y1, expected[i].y1) << i;
    EXPECT_EQ(got[i].x2, expected[i].x2) << i;
    EXPECT_EQ(got[i].y2, expected[i].y2) << i;
  }
}

// First case: lines start 2 (the clearance) from their point and end 2 (the overshoot) past their
// level. The levels are 5 and 10, so the point at x = 10 ends at 7 and the one at x = 30 at 12.
// The base point serves both levels and also ends at 12. A point at y = 3 is exactly the clearance
// from level 5 and gets no line.
TEST(StackLayout, ExtensionLinesReachPastTheirLevels) {
  struct Case {
    std::vector<std::pair<double, double>> points;
    double height_line;
    std::vector<Segment> lines;
  } cases[] = {
      {{{0, 0}, {10, 0}, {30, 0}}, 5, {{0, 2, 0, 12}, {10, 2, 10, 7}, {30, 2, 30, 12}}},
      {{{0, 0}, {10, 0}, {30, 0}}, -5, {{0, -2, 0, -12}, {10, -2, 10, -7}, {30, -2, 30, -12}}},
      // A point above its level (stacking upwards all the same): drawn down towards it.
      {{{0, 0}, {10, 8}}, 5, {{0, 2, 0, 7}, {10, 6, 10, 3}}},
      // A point within the clearance of its level has none; the base point always has one.
      {{{0, 0}, {10, 4}}, 5, {{0, 2, 0, 7}}},
      {{{0, 0}, {10, 3}}, 5, {{0, 2, 0, 7}}},
      {{{0, 5}, {10, 0}}, 5, {{0, 7, 0, 7}, {10, 2, 10, 7}}},
  };
  for (const auto& c : cases) {
    Stack stack = MakeStack(c.points, c.height_line);
    ExpectSegments(ExtensionLines(stack.points, stack.used, stack.values), c.lines);
  }
}

// Line i runs from the base point to used point i + 1, at the height line plus i pitches towards
// the stacking side: 5 + 5 = 10 upwards, -5 - 5 = -10 downwards.
TEST(StackLayout, DimensionLinesStackOnePitchApartFromTheHeightLine) {
  Stack up = MakeStack({{0, 0}, {10, 0}, {30, 0}}, 5);
  ExpectSegments({DimensionLine(up.points, up.used, up.values, 0), DimensionLine(up.points, up.used, up.values, 1)},
                 {{0, 5, 10, 5}, {0, 10, 30, 10}});
  Stack down = MakeStack({{0, 0}, {10, 0}, {30, 0}}, -5);
  ExpectSegments({DimensionLine(down.points, down.used, down.values, 1)}, {{0, -10, 30, -10}});
  Stack pitch = MakeStack({{0, 0}, {1, 0}, {2, 0}}, 0);
  pitch.values.line_pitch = 5 * 50;  // 5 paper mm at scale 50
  EXPECT_EQ(DimensionLine(pitch.points, pitch.used, pitch.values, 1).y1, 250);
}

// Angles above 90 and up to 270 are turned by 180, so 120 gives 300 and 270 gives 90. The entry
// just 5e-11 above 90 stays unturned, which shows the limit has a tolerance.
TEST(StackLayout, TextsReadFromLeftOrFromBelow) {
  const std::pair<double, double> cases[] = {
      {0, 0},     {30, 30},    {90, 90},    {120, 300}, {200, 20},      {270, 90},
      {180, 0},   {-90, 90},   {359, 359},  {91, 271},  {90.00000000005, 90.00000000005},
      {1e20, TextAngle(std::fmod(1e20, 360.0))},
  };
  for (const auto& [axis, text] : cases) EXPECT_DOUBLE_EQ(TextAngle(axis), text) << axis;
}

// On the first line the middle is x = 5, less half the width of 3 gives 3.5, and the distance
// lifts y from 5 to 5.5. With the axis at 270 the text reads at 90: it starts at -5 - 2 = -7 and
// sits 1 to the left.
TEST(StackLayout, TextCentredOnItsLineAtTheTextDistance) {
  struct Case {
    double x1, y1, x2, y2, width, distance, axis;
    TextPlacement place;
  } cases[] = {
      {0, 5, 10, 5, 3, 0.5, 0, {3.5, 5.5, 10, 0}},
      {0, 10, 30, 10, 3, 0.5, 0, {13.5, 10.5, 10, 0}},
      {0, 0, 0, 10, 4, 1, 90, {-1, 3, 0, 10}},
      {0, 0, 0, -10, 4, 1, 270, {-1, -7, 0, 10}},
      {10, 0, 0, 0, 4, 1, 180, {3, 1, 10, 0}},
      {0, 5, 10, 5, 3, 0, 0, {3.5, 5, 10, 0}},
      {0, 5, 10, 5, 3, -0.5, 0, {3.5, 4.5, 10, 0}},
  };
  for (const auto& c : cases) {
    const TextPlacement got = PlaceText(c.x1, c.y1, c.x2, c.y2, c.width, c.distance, c.axis);
    EXPECT_EQ(got.x, c.place.x);
    EXPECT_EQ(got.y, c.place.y);
    EXPECT_EQ(got.dx, c.place.dx);
    EXPECT_EQ(got.dy, c.place.dy);
  }
  const TextPlacement slanted = PlaceText(0, 0, 0, 0, 0, 0, 30);
  EXPECT_NEAR(slanted.dx, 10 * std::sqrt(3.0) / 2, 1e-14);
  EXPECT_NEAR(slanted.dy, 5, 1e-14);
}

// Indices 1 to 10 pick that type. Others fall back to the host's current type: 0 means its free
// sizes with number 0, and a current number outside the list becomes type 1.
TEST(StackLayout, TextTypeFromTheListOrTheHostsCurrentType) {
  TJGdata jg;
  for (int k = 1; k <= 10; ++k) jg.Mojisyu[static_cast<std::size_t>(k)] = TJwwMojisyu{k * 1.0, k * 2.0, k * 0.5, k};
  jg.CurMjsW = 2.5, jg.CurMjsH = 3.5, jg.CurMjsD = 0.25, jg.CurMjsC = 6;
  struct Case {
    int index, current, number;
    double width, height, spacing;
    int colour;
  } cases[] = {
      {4, 7, 4, 4, 8, 2, 4},     {10, 0, 10, 10, 20, 5, 10},  {0, 0, 0, 2.5, 3.5, 0.25, 6},
      {0, 3, 3, 3, 6, 1.5, 3},   {0, 11, 1, 1, 2, 0.5, 1},    {0, -1, 1, 1, 2, 0.5, 1},
      {11, 3, 3, 3, 6, 1.5, 3},  {-1, 0, 0, 2.5, 3.5, 0.25, 6},
  };
  for (const auto& c : cases) {
    jg.CurMjs = c.current;
    const DimTextType type = ChooseTextType(jg, c.index);
    EXPECT_EQ(type.number, c.number) << c.index << " " << c.current;
    EXPECT_EQ(type.width, c.width);
    EXPECT_EQ(type.height, c.height);
    EXPECT_EQ(type.spacing, c.spacing);
    EXPECT_EQ(type.colour, c.colour);
  }
}

}  // namespace
