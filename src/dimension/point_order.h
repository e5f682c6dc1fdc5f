// Ordering the measurement points along the dimension direction and keeping one point per
// position: the one nearest the height line.
#pragma once

#include <vector>

#include "dimension/measure_points.h"

// Sorts the first pnn points by x, points with x equal within 1e-10 by y, with a selection
// sort whose exact comparisons decide the order of points equal within the tolerance: for
// each place i, the candidate starts as entry i; a later entry j replaces it when their x
// lie within 1e-10 and the candidate's y is greater, or when their x differ by more and the
// candidate's x is greater. The last candidate exchanges x and y with entry i (mode stays).
// Takes time in pnn squared.
void SortPointsBySelection(PointList& points);

// The order SortPointsBySelection gives, in O(n log n) wherever that order does not depend
// on the scan: when the points fall into groups whose x all lie within 1e-10 of each other,
// and more than 1e-10 from every x of another group, the selection sort's comparison is a
// plain order by (group, y), and with no two points equal in both it has one result, the
// sorted one. (Points stored by AddPoint never are: equal y and x within the tolerance make
// a duplicate.) Other inputs (a chain of x values each within 1e-10 of the next but not of
// all, equal points, x that are not finite) are sorted by the selection sort itself.
void SortPointsAlongAxis(PointList& points);

// Walks the sorted points in runs of equal x (every entry compared with the first of its
// run, within 1e-10) and gives mode 1 to the one entry per run nearest the height line, 0 to
// the others. On equal distances the earlier entry stays.
void KeepNearestPerPosition(PointList& points, double height_line);

// The points with mode 1, which the output walks.
struct UsedPoints {
  std::vector<int> indices;  // into pnt, in list order; the first is the base point
  std::vector<double> gaps;  // gaps[k] = |x of used point k + 1 - x of used point k|
  int stack_sign = 1;        // +1 when the base point lies on or below the height line
};

// The used points, their gaps and the side the dimension lines stack on.
UsedPoints DeriveUsedPoints(const PointList& points, double height_line);
