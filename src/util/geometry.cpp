#include "util/geometry.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

namespace {

constexpr double kZeroVector = 1e-14;
constexpr long double kPi = 3.141592653589793238462643383279502884L;

// cos and sin of degrees, converted to radians with radians_per_degree. fmod is exact, and so
// is taking off the nearest multiple of 90 (the two numbers lie within a factor of two of
// each other), so the turn by whole quarters is exact and only an angle of at most 45
// degrees meets the sine and cosine.
void ReducedCosSin(double degrees, long double radians_per_degree, double& c, double& s) {
  if (!std::isfinite(degrees)) {
    c = s = std::numeric_limits<double>::quiet_NaN();
    return;
  }
  double rest = std::fmod(degrees, 360.0);
  const double quarters = std::round(rest / 90);  // -4 .. 4
  rest -= quarters * 90;
  const long double radians = static_cast<long double>(rest) * radians_per_degree;
  const double rest_cos = static_cast<double>(std::cos(radians));
  const double rest_sin = static_cast<double>(std::sin(radians));
  switch ((static_cast<int>(quarters) % 4 + 4) % 4) {
    case 0:
      c = rest_cos, s = rest_sin;
      break;
    case 1:
      c = -rest_sin, s = rest_cos;
      break;
    case 2:
      c = -rest_cos, s = -rest_sin;
      break;
    default:
      c = rest_sin, s = -rest_cos;
      break;
  }
}

void RotateBy(double& xo, double& yo, double x, double y, double cx, double cy, double c, double s) {
  const double dx = x - cx;
  const double dy = y - cy;
  xo = cx + c * dx - s * dy;
  yo = cy + s * dx + c * dy;
}

}  // namespace

// A run turns every point of a selection by the same angle, and its stack uses a few angles
// over and over (the axis, the text's direction, the strokes of the arrows at each end): the
// cosine and sine of the last few angles are kept, so the long double sine and cosine are
// taken once per angle, not once per point or marker. An angle is matched bit for bit, so
// the values are exactly those computed afresh.
void CosSinDegrees(double angle, double& c, double& s) {
  struct Known {
    std::uint64_t angle_bits;
    double c, s;
  };
  constexpr std::size_t kKept = 8;
  thread_local std::array<Known, kKept> known = [] {
    std::array<Known, kKept> none;
    none.fill(Known{std::bit_cast<std::uint64_t>(std::numeric_limits<double>::quiet_NaN()),
                    std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()});
    return none;
  }();
  thread_local std::size_t next = 0;
  const auto bits = std::bit_cast<std::uint64_t>(angle);
  for (const Known& k : known) {
    if (k.angle_bits == bits) {
      c = k.c;
      s = k.s;
      return;
    }
  }
  Known& entry = known[next];
  next = (next + 1) % kKept;
  ReducedCosSin(angle, kDegreeToRadian, entry.c, entry.s);
  entry.angle_bits = bits;
  c = entry.c;
  s = entry.s;
}

void RotatePointRad(double& xo, double& yo, double x, double y, double cx, double cy, double angle) {
  RotateBy(xo, yo, x, y, cx, cy, std::cos(angle), std::sin(angle));
}

void RotatePoint(double& xo, double& yo, double x, double y, double cx, double cy, double angle) {
  double c = 0, s = 0;
  CosSinDegrees(angle, c, s);
  RotateBy(xo, yo, x, y, cx, cy, c, s);
}

double VectorAngleRad(double dx, double dy) {
  if (std::fabs(dx) < kZeroVector && std::fabs(dy) < kZeroVector) return 0;
  double a = static_cast<double>(std::atan2(static_cast<long double>(dy), static_cast<long double>(dx)));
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
  double t_cos = 0, t_sin = 0, tilt_cos = 0, tilt_sin = 0;
  ReducedCosSin(t, kPi / 180, t_cos, t_sin);
  ReducedCosSin(tilt, kPi / 180, tilt_cos, tilt_sin);
  double rx = 0, ry = 0;
  RotateBy(rx, ry, r * t_cos, r * flat * t_sin, 0, 0, tilt_cos, tilt_sin);
  xo = rx + cx;
  yo = ry + cy;
}

bool SameReal(double a, double b) { return std::fabs(a - b) <= kTolerance; }

void SwapReal(double& a, double& b) { std::swap(a, b); }

bool AllFinite(std::initializer_list<double> values) {
  for (double value : values) {
    if (!std::isfinite(value)) return false;
  }
  return true;
}
