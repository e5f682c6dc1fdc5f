#include "exchange/dimension_length.h"

#include <cmath>

#include "util/geometry.h"

double RoundedLineLength(double x1, double y1, double x2, double y2) {
  const double length = PointDistance(x1, y1, x2, y2);
  // In steps of the tolerance: the quotient exceeds every integer type long before it
  // stops being finite, so it is cut in double, never cast.
  const double steps = length / kTolerance;
  if (!std::isfinite(steps)) return length;
  return std::trunc(steps + 0.5) * kTolerance;
}
