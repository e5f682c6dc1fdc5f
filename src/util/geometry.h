// Points, angles and ellipses in the drawing plane. Angles are degrees, counter-clockwise,
// unless a name ends in Rad. Nothing here fails or keeps state.
#pragma once

#include <initializer_list>

// The one tolerance that decides equality of coordinates, lengths and angles.
inline constexpr double kTolerance = 1e-10;

// Degrees to radians, as stored (pi / 180 to 20 digits); every degree in the run uses it.
inline constexpr double kDegreeToRadian = 0.017453292519943277778;

// 2 pi written to 15 significant digits, as VectorAngleRad adds it.
inline constexpr double kFullTurnRad = 6.28318530717958;

// cos and sin of an angle in degrees, converted with kDegreeToRadian. The angle is first
// brought, exactly, to within 45 degrees of a multiple of 90, so that multiples of 90 give
// exact 0 and +-1; the cosine and sine of the rest are taken in extended precision. The
// results are then the same bits on every system: the double sine and cosine of glibc and of
// the Windows runtime differ in the last bit now and then, and near their zeros by far more.
// A non-finite angle gives not-a-number.
void CosSinDegrees(double angle, double& c, double& s);

// (x, y) turned about (cx, cy) by angle; the degree form takes cos and sin from CosSinDegrees.
void RotatePoint(double& xo, double& yo, double x, double y, double cx, double cy, double angle);
void RotatePointRad(double& xo, double& yo, double x, double y, double cx, double cy, double angle);

// Direction of (dx, dy): 0 <= a < 360 (radians: 0 <= a < 2 pi). A vector shorter than 1e-14
// in both coordinates, and one within 1e-10 of the positive x axis, gives 0. The arc tangent
// is taken in extended precision, which gives the same bits on every system.
double VectorAngle(double dx, double dy);
double VectorAngleRad(double dx, double dy);

// a brought into 0 <= a < 360; within 1e-10 of 0 or 360 gives 0. A non-finite angle comes
// back as it is.
double NormalizeAngle(double a);

// sqrt(dx^2 + dy^2); when the squares overflow, the exact hypot, so huge coordinates still
// give a finite length.
double PointDistance(double x1, double y1, double x2, double y2);

// Point of parameter t on the ellipse with centre (cx, cy), semi-axis r along its own x
// direction, flatness flat (other semi-axis / r) and tilt (the angle of its x direction).
// The degree form reduces t and tilt like CosSinDegrees, converting them as t / 180 * pi.
void EllipsePoint(double& xo, double& yo, double cx, double cy, double r, double flat, double tilt, double t);
void EllipsePointRad(double& xo, double& yo, double cx, double cy, double r, double flat, double tilt, double t);

// |a - b| <= 1e-10.
bool SameReal(double a, double b);

void SwapReal(double& a, double& b);

// Whether every value is a finite number (no infinity, no not-a-number): something that can
// be drawn.
bool AllFinite(std::initializer_list<double> values);
