// Finds a stored measurement point within the tolerance of a new one in expected O(1).
//
// Points are filed in square cells of 2^-20 drawing units. A point within 1e-10 of another
// lies in the same cell or, when it sits within 2e-10 of a cell edge, in the neighbour
// across that edge, so at most nine cells and usually one are looked at. Scaling by a power
// of two and flooring are exact, so no rounding can put a near point outside the cells
// looked at. At 2^30 and beyond, doubles lie more than 1e-10 apart and "within the
// tolerance" means "equal": such a coordinate is filed by its exact value.
//
// Every candidate is compared exactly as the literal search compares, so the answer is the
// literal one: the index of a stored point p with |p.x - x| <= 1e-10 and |p.y - y| <= 1e-10.
#pragma once

#include <cstddef>
#include <cstdint>

#include "dimension/point_field.h"
#include "platform/large_array.h"

class PointGrid {
 public:
  void Clear();

  // Room for count points without growing.
  void Reserve(std::size_t count);

  struct Place;

  // A stored point within the tolerance of (x, y), or -1; place is set to where (x, y)
  // would be filed. x and y must be finite.
  int FindNear(const PointFields& points, double x, double y, Place& place) const;

  // Files points[index], which the caller has just stored, at the place FindNear gave for
  // its coordinates (with no other point filed since).
  void Insert(const PointFields& points, int index, const Place& place);

  // Asks the memory for the slot that FindNear and Insert will look at first for (x, y),
  // so that they find it in the cache when they come to it some points later. The slot
  // table is large and each point lands at random in it: without this, nearly every point
  // waits for the memory. Changes nothing.
  void Prefetch(double x, double y) const;
  // Then, a few points later, once that slot is in the cache: asks the memory for the point
  // filed last in the cell of (x, y), if there is one, which FindNear compares next (a
  // point met again, such as the shared end of two walls). Changes nothing.
  void PrefetchFiled(const PointFields& points, double x, double y) const;

 private:
  struct AxisCell {
    std::int64_t key = 0;
    bool exact = false;  // key is the coordinate's bits, not a cell number
    bool operator==(const AxisCell&) const = default;
  };
  struct Cell {
    AxisCell x, y;
    bool operator==(const Cell&) const = default;
  };


 public:
  // Where a point is filed: its cell, the cell's hash and its slot in the table.
  struct Place {
   private:
    friend class PointGrid;
    Cell cell;
    std::uint64_t hash = 0;
    std::size_t slot = 0;
  };

 private:
  // One slot of the open-addressed table of cells.
  struct Slot {
    std::uint32_t tag = 0;  // the upper half of the cell's hash: most mismatches end here
    std::int32_t head = -1;  // the last point filed in the cell, or -1 for an empty slot
  };

  static AxisCell AxisCellOf(double v);
  static Cell CellOf(double x, double y);
  static std::uint64_t Hash(const Cell& cell);
  // The slot of cell in the table: where it is filed, or the empty slot where it would go.
  std::size_t SlotOf(const PointFields& points, const Cell& cell, std::uint64_t hash) const;
  int SearchCell(const PointFields& points, const Cell& cell, double x, double y) const;
  // The first point of a cell's chain within the tolerance of (x, y), or -1.
  int SearchChain(const PointFields& points, std::int32_t head, double x, double y) const;
  void Grow(const PointFields& points);

  LargeVector<Slot> slots_;
  LargeVector<std::int32_t> next_;  // per point: the point filed before it in its cell, or -1
  std::size_t cells_ = 0;
};
