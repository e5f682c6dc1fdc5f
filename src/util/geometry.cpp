#include "util/geometry.h"

#include <cmath>
#include <utility>

namespace {

constexpr double kZeroVector = 1e-14;

}  // namespace

void RotatePointRad(double& xo, double& yo, double x, double y, double cx, double cy, double angle) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const double dx = x - cx;
  const double dy = y - cy;
  xo = cx + c * dx - s * dy;
  yo = cy + s * dx + c * dy;
}

void RotatePoint(double& xo, double& yo, double x, double y, double cx, double cy, double angle) {
  RotatePointRad(xo, yo, x, y, cx, cy, angle * kDegreeToRadian);
}

double VectorAngleRad(double dx, double dy) {
  if (std::fabs(dx) < kZeroVector && std::fabs(dy) < kZeroVector) return 0;
  double a = std::atan2(dy, dx);
  // A vector just below the x axis is 0, not just below a full turn.
  if (SameReal(0, a)) return 0;
  if (a < 0) a += kFullTurnRad;
  return a;
}

double VectorAngle(double dx, double dy) { return VectorAngleRad(dx, dy) / kDegreeToRadian; }

double NormalizeAngle(double a) {
  if (!std::isfinite(a)) return a;
  // A huge angle would take the loops below forever; fmod reduces it first. For every angle
  // the loops finish on, both ways give the same result.
  if (std::fabs(a) >= 720) a = std::fmod(a, 360.0);
  while (a < 0) a += 360;
  while (a >= 360) a -= 360;
  if (std::fabs(a) <= kTolerance || std::fabs(std::fabs(a) - 360) <= kTolerance) return 0;
  return a;
}

double PointDistance(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double distance = std::sqrt(dx * dx + dy * dy);
  if (std::isinf(distance) && std::isfinite(dx) && std::isfinite(dy)) return std::hypot(dx, dy);
  return distance;
}

void EllipsePointRad(double& xo, double& yo, double cx, double cy, double r, double flat, double tilt, double t) {
  const double px = r * std::cos(t);
  const double py = r * flat * std::sin(t);
  double rx = 0, ry = 0;
  RotatePointRad(rx, ry, px, py, 0, 0, tilt);
  xo = rx + cx;
  yo = ry + cy;
}

void EllipsePoint(double& xo, double& yo, double cx, double cy, double r, double flat, double tilt, double t) {
  constexpr double kPi = 3.14159265358979323846;
  EllipsePointRad(xo, yo, cx, cy, r, flat, tilt / 180 * kPi, t / 180 * kPi);
}

bool SameReal(double a, double b) { return std::fabs(a - b) <= kTolerance; }

void SwapReal(double& a, double& b) { std::swap(a, b); }
