// Point markers: each code has its shape, size, fill and turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "preview/marker_shapes.h"

namespace {

struct Box {
  // The limits start inverted so that the first point replaces both. half_across is a distance
  // from the marker's axis, so it can start at 0.
  double min_x = 1e9, max_x = -1e9, half_across = 0;
};

// The box of a marker placed at the origin with angle 0: x along its angle.
Box BoxOf(const SceneShape& shape) {
  Box box;
  for (const SceneOutline& outline : shape.outlines) {
    for (const ScenePoint& p : outline.points) {
      // A circle is a centre with a radius and other outlines have radius 0, so one formula serves
      // both: centre 0 with radius 1.25 gives -1.25 to 1.25.
      box.min_x = std::min(box.min_x, p.x - outline.radius);
      box.max_x = std::max(box.max_x, p.x + outline.radius);
      box.half_across = std::max(box.half_across, std::fabs(p.y) + outline.radius);
    }
  }
  return box;
}

bool AnyClosed(const SceneShape& shape) {
  // A circle counts as closed whatever its flag says, and one closed outline is enough for the
  // whole shape.
  return std::any_of(shape.outlines.begin(), shape.outlines.end(),
                     [](const SceneOutline& o) { return o.closed || o.radius > 0; });
}

struct MarkerCase {
  int code;
  // Sizes are for unit 1 and angle 0. A min_x of -7.5 with a max_x of 0 means that the marker ends
  // at its point and lies wholly behind it.
  double min_x, max_x, half_across;
  SceneFill fill;
  bool closed;
  int outlines;
};

constexpr double kDiagonal = 1.25 * 1.4142135623730951;  // a slash's reach each way

// Codes -1, -5 and -7 expect the same as 1, 5 and 7, but -8 does not follow 8: like 0 and 12 it
// gets the open shape of two outlines. The last code is the smallest int, which has no positive
// counterpart in int; it is written as a subtraction because 2147483648 does not fit in an int.
const MarkerCase kMarkerCases[] = {
    {1, -7.5, 0, 1.25, SceneFill::kNone, true, 1},
    {2, -1.25, 1.25, 1.25, SceneFill::kNone, true, 1},
    {3, -1.25, 1.25, 1.25, SceneFill::kNone, true, 2},
    {4, -1.25, 1.25, 1.25, SceneFill::kNone, true, 1},
    {5, -1.25, 1.25, 1.25, SceneFill::kInk, true, 1},
    {6, -7.5, 0, 1.25, SceneFill::kInk, true, 1},
    {7, -1.25, 1.25, 1.25, SceneFill::kInk, true, 1},
    {8, -kDiagonal, kDiagonal, kDiagonal, SceneFill::kNone, false, 1},
    {9, -7.5, 0, 1.25, SceneFill::kNone, false, 1},
    {10, -kDiagonal, kDiagonal, kDiagonal, SceneFill::kNone, false, 1},
    {11, -7.5, 0, 1.25, SceneFill::kNone, true, 1},
    {-1, -7.5, 0, 1.25, SceneFill::kNone, true, 1},
    {-5, -1.25, 1.25, 1.25, SceneFill::kInk, true, 1},
    {-7, -1.25, 1.25, 1.25, SceneFill::kInk, true, 1},
    {0, -1.25, 1.25, 1.25, SceneFill::kNone, false, 2},
    {12, -1.25, 1.25, 1.25, SceneFill::kNone, false, 2},
    {-8, -1.25, 1.25, 1.25, SceneFill::kNone, false, 2},
    {-2147483647 - 1, -1.25, 1.25, 1.25, SceneFill::kNone, false, 2},
};

TEST(MarkerShapes, EachCodeHasItsSizeFillAndOutline) {
  for (const MarkerCase& c : kMarkerCases) {
    SCOPED_TRACE(c.code);
    const SceneShape shape = MarkerShape(c.code, {0, 0}, 1, 0);
    const Box box = BoxOf(shape);
    // The tilde's wave reaches a hair beyond the slash it follows.
    EXPECT_NEAR(box.min_x, c.min_x, 1e-3);
    EXPECT_NEAR(box.max_x, c.max_x, 1e-3);
    EXPECT_NEAR(box.half_across, c.half_across, 1e-3);
    EXPECT_EQ(shape.fill, c.fill);
    EXPECT_EQ(AnyClosed(shape), c.closed);
    EXPECT_EQ(static_cast<int>(shape.outlines.size()), c.outlines);
  }
}

// Codes 8 and 10 have equal rows in the table above, so only this test tells them apart.
TEST(MarkerShapes, TheTildeIsAWaveAndTheSlashStraight) {
  const SceneShape tilde = MarkerShape(8, {0, 0}, 1, 0);
  const SceneShape slash = MarkerShape(10, {0, 0}, 1, 0);
  ASSERT_EQ(slash.outlines[0].points.size(), 2u);
  double farthest = 0;  // from the diagonal y = x
  // This is the gap measured along y, which is 1.414 times the true distance from the diagonal;
  // more than 1.0 therefore means over 0.7 away from it.
  for (const ScenePoint& p : tilde.outlines[0].points) farthest = std::max(farthest, std::fabs(p.y - p.x));
  EXPECT_GT(farthest, 1.0);
  EXPECT_NEAR(slash.outlines[0].points[1].x, slash.outlines[0].points[1].y, 1e-12);
}

TEST(MarkerShapes, TurnedByTheAngleAndScaledByTheUnit) {
  // A triangle at (10, 20), 2 drawing units per mm, pointing up: tip at the point, base 15 below.
  const SceneShape triangle = MarkerShape(1, {10, 20}, 2, 90);
  ASSERT_EQ(triangle.outlines[0].points.size(), 3u);
  // At unit 1 and angle 0 the base corners are (-7.5, 1.25) and (-7.5, -1.25). Doubled and turned
  // by 90 degrees they become (-2.5, -15) and (2.5, -15), and adding (10, 20) gives (7.5, 5) and
  // (12.5, 5). The order of the points is checked too.
  const ScenePoint expected[] = {{10, 20}, {7.5, 5}, {12.5, 5}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(triangle.outlines[0].points[i].x, expected[i].x, 1e-12);
    EXPECT_NEAR(triangle.outlines[0].points[i].y, expected[i].y, 1e-12);
  }
  // The centre stays on the given point at any angle, and the unit scales only the radius: 1.25 *
  // 0.5 = 0.625.
  const SceneShape circle = MarkerShape(7, {-4, 3}, 0.5, 33);
  EXPECT_NEAR(circle.outlines[0].points[0].x, -4, 1e-12);
  EXPECT_NEAR(circle.outlines[0].points[0].y, 3, 1e-12);
  EXPECT_DOUBLE_EQ(circle.outlines[0].radius, 0.625);
}

}  // namespace
