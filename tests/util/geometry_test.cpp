/*
 * Checks the plane geometry helpers against points and angles worked out by hand. Results that
 * must carry no rounding error, such as quarter turns, are compared with EXPECT_EQ, the others
 * within a tolerance. The point and cosine helpers answer through reference arguments, so several
 * tests reuse one x and y from call to call.
 */
#include "util/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

void ExpectPoint(double x, double y, double ex, double ey) {
  EXPECT_NEAR(x, ex, 1e-12);
  EXPECT_NEAR(y, ey, 1e-12);
}

}  // namespace

TEST(Geometry, RotatePointTurnsCounterClockwiseAboutTheCentre) {
  double x = 0, y = 0;
  RotatePoint(x, y, 1, 0, 0, 0, 90);
  ExpectPoint(x, y, 0, 1);
  RotatePoint(x, y, 1, 0, 0, 0, -90);
  ExpectPoint(x, y, 0, -1);
  RotatePoint(x, y, 1, 1, 1, 1, 37);
  ExpectPoint(x, y, 1, 1);
  RotatePoint(x, y, 2, 1, 1, 1, 180);
  ExpectPoint(x, y, 0, 1);
}

TEST(Geometry, CosSinDegreesIsExactAtQuarterTurnsAndCloseElsewhere) {
  struct Case {
    double degrees, c, s;
  } exact[] = {{0, 1, 0},    {90, 0, 1},     {180, -1, 0},   {270, 0, -1},  {360, 1, 0},
               {-90, 0, -1}, {-270, 0, 1},   {450, 0, 1},    {-720, 1, 0},  {36000000090, 0, 1}};
  for (const auto& e : exact) {
    // No cosine or sine is 2, so a result left unwritten fails the comparison.
    double c = 2, s = 2;
    CosSinDegrees(e.degrees, c, s);
    EXPECT_EQ(c, e.c) << e.degrees;
    EXPECT_EQ(s, e.s) << e.degrees;
  }
  for (double degrees : {15.0, 30.0, 44.99, 45.0, 45.01, 120.0, 200.0, 315.5, -33.3, 1e6 + 0.25, 1e20}) {
    double c = 2, s = 2;
    CosSinDegrees(degrees, c, s);
    // The turns come off in degrees, where fmod is exact; 1e20 times an inexact pi would lose the
    // angle.
    const double radians = std::fmod(degrees, 360.0) * 3.14159265358979323846 / 180;
    EXPECT_NEAR(c, std::cos(radians), 1e-15) << degrees;
    EXPECT_NEAR(s, std::sin(radians), 1e-15) << degrees;
  }
  double c = 0, s = 0;
  CosSinDegrees(std::numeric_limits<double>::infinity(), c, s);
  EXPECT_TRUE(std::isnan(c) && std::isnan(s));
}

TEST(Geometry, RotatePointByQuarterTurnsIsExact) {
  double x = 0, y = 0;
  RotatePoint(x, y, 10, 20, 0, 0, 90);
  EXPECT_EQ(x, -20);
  EXPECT_EQ(y, 10);
  RotatePoint(x, y, 10, 20, 0, 0, -270);
  EXPECT_EQ(x, -20);
  EXPECT_EQ(y, 10);
  RotatePoint(x, y, 10, 20, 0, 0, 180);
  EXPECT_EQ(x, -10);
  EXPECT_EQ(y, -20);
  EllipsePoint(x, y, 0, 0, 10, 1, 0, 90);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 10);
}

TEST(Geometry, VectorAngle) {
  struct Case {
    double dx, dy, degrees;
  } cases[] = {{0, 0, 0},   {1, 0, 0},     {0, 1, 90},        {-1, 0, 180},
               {0, -1, 270}, {1, -1e-12, 0}, {1e-15, -1e-15, 0}, {1, -1, 315}};
  for (const auto& c : cases) EXPECT_NEAR(VectorAngle(c.dx, c.dy), c.degrees, 1e-9) << c.dx << " " << c.dy;
  EXPECT_LT(VectorAngleRad(1, -1e-9), kFullTurnRad);
}

TEST(Geometry, NormalizeAngle) {
  struct Case {
    // Values within 5e-11 of a full turn, on either side, become 0. Neighbouring doubles near 1e20
    // lie 16384 apart, so taking off 360 repeatedly would never get anywhere; the remainder is
    // expected instead.
    double in, out;
  } cases[] = {{-90, 270},         {720, 0},       {359.99999999995, 0}, {360.00000000005, 0}, {180, 180},
               {-720.5, 359.5},    {1e20, std::fmod(1e20, 360.0)},       {-1e17 - 8, 360 + std::fmod(-1e17 - 8, 360.0)},
               {1000.25, 280.25}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(NormalizeAngle(c.in), c.out) << c.in;
  EXPECT_TRUE(std::isnan(NormalizeAngle(std::numeric_limits<double>::quiet_NaN())));
  EXPECT_TRUE(std::isinf(NormalizeAngle(std::numeric_limits<double>::infinity())));
}

TEST(Geometry, PointDistanceStaysFiniteForHugeCoordinates) {
  EXPECT_EQ(PointDistance(0, 0, 3, 4), 5);
  // Squaring 3e200 would overflow to infinity.
  EXPECT_EQ(PointDistance(0, 0, 3e200, 4e200), std::hypot(3e200, 4e200));
  EXPECT_DOUBLE_EQ(PointDistance(0, 0, 1e300, 1e300), std::sqrt(2.0) * 1e300);
}

TEST(Geometry, EllipsePoint) {
  double x = 0, y = 0;
  EllipsePoint(x, y, 10, 0, 5, 1, 0, 90);
  ExpectPoint(x, y, 10, 5);
  // The ratio scales the second radius: 5 * 0.5 = 2.5 above the centre.
  EllipsePoint(x, y, 10, 0, 5, 0.5, 0, 90);
  ExpectPoint(x, y, 10, 2.5);
  // On a circle, a tilt of 90 with angle 0 reaches the same point as angle 90 untilted.
  EllipsePoint(x, y, 10, 0, 5, 1, 90, 0);
  ExpectPoint(x, y, 10, 5);
}

TEST(Geometry, SameRealAndSwap) {
  EXPECT_TRUE(SameReal(1, 1 + 1e-11));
  EXPECT_FALSE(SameReal(1, 1.001));
  double a = 1, b = 2;
  SwapReal(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
}
