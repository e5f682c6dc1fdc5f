#include "preview/marker_shapes.h"

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "util/geometry.h"

namespace {

constexpr double kHalfSize = 1.25;     // half the size across the angle, paper mm
constexpr double kArrowReach = 7.5;    // how far a triangle or chevron reaches back
constexpr double kSlashHalf = 2.5;     // half the length of a slash or tilde
constexpr double kTildeSwing = 0.8;    // how far the tilde's wave leaves its axis
constexpr double kInnerRing = 0.55;    // the inner circle of the double circle
constexpr int kTildeSteps = 16;
constexpr double kPi = 3.14159265358979323846;

SceneOutline Polyline(std::vector<ScenePoint> points, bool closed) {
  SceneOutline outline;
  outline.points = std::move(points);
  outline.closed = closed;
  return outline;
}

SceneOutline Circle(double radius) {
  SceneOutline outline;
  outline.points = {{0, 0}};
  outline.radius = radius;
  return outline;
}

// Points along a line at 45 degrees to the marker's angle, t from -half to +half, each
// moved across it by swing(t).
template <class Swing>
SceneOutline Diagonal(int steps, Swing swing) {
  const double axis = std::sqrt(0.5);
  std::vector<ScenePoint> points;
  for (int i = 0; i <= steps; ++i) {
    const double t = -kSlashHalf + 2 * kSlashHalf * i / steps;
    const double n = swing(t);
    points.push_back({(t - n) * axis, (t + n) * axis});
  }
  return Polyline(std::move(points), false);
}

SceneOutline Triangle() { return Polyline({{0, 0}, {-kArrowReach, kHalfSize}, {-kArrowReach, -kHalfSize}}, true); }

SceneOutline Square() {
  return Polyline({{-kHalfSize, -kHalfSize}, {kHalfSize, -kHalfSize}, {kHalfSize, kHalfSize}, {-kHalfSize, kHalfSize}},
                  true);
}

// The shape in the marker's own frame: x along its angle, paper mm at unit 1.
SceneShape LocalShape(int code) {
  SceneShape shape;
  switch (code) {
    case 1:
    case 11:
      shape.outlines = {Triangle()};
      break;
    case 6:
      shape.outlines = {Triangle()};
      shape.fill = SceneFill::kInk;
      break;
    case 2:
      shape.outlines = {Square()};
      break;
    case 5:
      shape.outlines = {Square()};
      shape.fill = SceneFill::kInk;
      break;
    case 3:
      shape.outlines = {Circle(kHalfSize), Circle(kInnerRing)};
      break;
    case 4:
      shape.outlines = {Circle(kHalfSize)};
      break;
    case 7:
      shape.outlines = {Circle(kHalfSize)};
      shape.fill = SceneFill::kInk;
      break;
    case 8:
      shape.outlines = {Diagonal(kTildeSteps, [](double t) { return -kTildeSwing * std::sin(kPi * t / kSlashHalf); })};
      break;
    case 9:
      shape.outlines = {Polyline({{-kArrowReach, kHalfSize}, {0, 0}, {-kArrowReach, -kHalfSize}}, false)};
      break;
    case 10:
      shape.outlines = {Diagonal(1, [](double) { return 0.0; })};
      break;
    default:
      shape.outlines = {Polyline({{-kHalfSize, -kHalfSize}, {kHalfSize, kHalfSize}}, false),
                        Polyline({{-kHalfSize, kHalfSize}, {kHalfSize, -kHalfSize}}, false)};
      break;
  }
  return shape;
}

}  // namespace

SceneShape MarkerShape(int code, ScenePoint at, double unit, double angle) {
  const int shape_code = (code >= -7 && code <= 11) ? std::abs(code) : 0;
  SceneShape shape = LocalShape(shape_code);
  double c = 0, s = 0;
  CosSinDegrees(angle, c, s);
  for (SceneOutline& outline : shape.outlines) {
    for (ScenePoint& p : outline.points) {
      const double x = p.x * unit;
      const double y = p.y * unit;
      p = {at.x + x * c - y * s, at.y + x * s + y * c};
    }
    outline.radius *= std::fabs(unit);
  }
  return shape;
}
