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

// The order SortPointsBySelection gives, for every input, without comparing every pair.
// Points fall into groups along x: neighbours in x within 1e-10 share a group, and points of
// different groups lie more than 1e-10 apart. The selection sort fills the places group by
// group in ascending x, and only the points of the group being filled can become its
// candidate. So the sort is replayed group by group: a tight group (every x within 1e-10 of
// every other) whose y all differ gives its points in ascending y, which takes O(n log n)
// for the whole list; a chain of x values, or points equal in y, is scanned in the order of
// its points' places, which takes time in the square of that group's size only. Coordinates
// that are not finite leave it to the selection sort itself.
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
