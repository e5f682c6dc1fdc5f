// The measurement-point phases done the obvious, quadratic way: the oracle that the fast
// versions are checked against (tests) and measured against (benchmarks).
#pragma once

#include "dimension/measure_points.h"

// Stores (x, y) unless one of the stored points lies within 1e-10 of it in both x and y,
// comparing with each of them in turn.
void AddPointLiteral(PointList& points, double x, double y);
