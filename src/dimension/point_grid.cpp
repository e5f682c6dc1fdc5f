/*
 * Files measurement points in a hash table of small square cells, so that a point near a new one
 * is found by looking at a few cells instead of the whole list. A slot holds only part of its
 * cell's hash and the index of the point filed last; next_ links that point to the earlier ones,
 * and the coordinates stay in the caller's list, which must be the same at each call. FindNear
 * works out the cell and slot, and Insert reuses them through Place. The two prefetch calls only
 * warm the cache for these steps.
 */
#include "dimension/point_grid.h"

#include <bit>
#include <cmath>

#include "dimension/measure_points.h"
#include "util/geometry.h"

namespace {

constexpr double kCellsPerUnit = 1048576.0;  // 2^20
// Below this bound a scaled coordinate stays under 2^50, so its cell number fits the 64-bit key
// and converts back to double exactly.
constexpr double kExactFrom = 1073741824.0;  // 2^30: doubles here lie 2^-22 apart
// A point within the tolerance may lie this far off in cell units (twice the tolerance,
// more than any rounding of the difference can add).
constexpr double kEdgeMargin = 2 * kTolerance * kCellsPerUnit;

// Marks both a free slot and the end of a chain; it equals the default head of Slot, so a freshly
// assigned table is empty.
constexpr std::int32_t kEmpty = -1;

const T1pField& PointAt(const PointFields& points, std::int32_t index) {
  return points[static_cast<std::size_t>(index)];
}

bool IsNear(const T1pField& stored, double x, double y) {
  return std::fabs(stored.x - x) <= kTolerance && std::fabs(stored.y - y) <= kTolerance;
}

// The cell keys along one axis that can hold a point within the tolerance of v: its own,
// and the neighbour across an edge it lies close to.
int NeighbourKeys(double v, const auto& own, auto* keys) {
  keys[0] = own;
  if (own.exact) return 1;
  const double scaled = v * kCellsPerUnit;
  // For v = 0.5 this is 0, so cell 524287 is searched besides 524288; for v = -1e-11 the key is -1
  // and this is about 0.99999, so cell 0 is added.
  const double within = scaled - static_cast<double>(own.key);  // exact: 0 <= within < 1
  int count = 1;
  if (within < kEdgeMargin) {
    keys[count] = own;
    keys[count++].key = own.key - 1;
  }
  if (within > 1 - kEdgeMargin) {
    keys[count] = own;
    keys[count++].key = own.key + 1;
  }
  return count;
}

}  // namespace

PointGrid::AxisCell PointGrid::AxisCellOf(double v) {
  // Floor, not the cast's truncation, keeps negative values apart: truncating would merge the
  // cells on both sides of 0 into one.
  if (std::fabs(v) < kExactFrom) return {static_cast<std::int64_t>(std::floor(v * kCellsPerUnit)), false};
  return {std::bit_cast<std::int64_t>(v), true};
}

PointGrid::Cell PointGrid::CellOf(double x, double y) { return {AxisCellOf(x), AxisCellOf(y)}; }

// The low bits choose the slot and the upper 32 become the tag, so the closing shifts and
// multiplication mix the keys into both halves.
std::uint64_t PointGrid::Hash(const Cell& cell) {
  std::uint64_t h = static_cast<std::uint64_t>(cell.x.key) * 0x9E3779B97F4A7C15ULL;
  h ^= static_cast<std::uint64_t>(cell.y.key) + 0x632BE59BD9B4E019ULL + (h << 6) + (h >> 2);
  h ^= (cell.x.exact ? 1u : 0u) | (cell.y.exact ? 2u : 0u);
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ULL;
  return h ^ (h >> 29);
}

void PointGrid::Clear() {
  slots_.clear();
  next_.clear();
  cells_ = 0;
}

void PointGrid::Reserve(std::size_t count) {
  next_.reserve(count);
  std::size_t wanted = 1024;
  while (wanted < count * 2) wanted *= 2;
  // A table in use is left alone, since assigning would drop its filed cells. The size is a power
  // of two because SlotOf masks with size - 1: a count of 1000 gives 2048 slots.
  if (slots_.empty()) slots_.assign(wanted, Slot{});
}

// Needs a table that is not empty. The probe ends because Insert keeps at least half the slots
// free.
std::size_t PointGrid::SlotOf(const PointFields& points, const Cell& cell, std::uint64_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  const auto tag = static_cast<std::uint32_t>(hash >> 32);
  std::size_t slot = static_cast<std::size_t>(hash) & mask;
  for (;;) {
    const Slot& entry = slots_[slot];
    if (entry.head == kEmpty) return slot;
    if (entry.tag == tag) {
      const T1pField& filed = PointAt(points, entry.head);
      // Equal tags do not prove equal cells, so the cell is worked out again from the filed point.
      // Its coordinates must therefore not change while it is filed.
      if (CellOf(filed.x, filed.y) == cell) return slot;
    }
    slot = (slot + 1) & mask;
  }
}

int PointGrid::SearchChain(const PointFields& points, std::int32_t head, double x, double y) const {
  for (std::int32_t i = head; i != kEmpty; i = next_[static_cast<std::size_t>(i)]) {
    if (IsNear(PointAt(points, i), x, y)) return i;
  }
  return -1;
}

int PointGrid::SearchCell(const PointFields& points, const Cell& cell, double x, double y) const {
  return SearchChain(points, slots_[SlotOf(points, cell, Hash(cell))].head, x, y);
}

// The point's own cell first, then the neighbours across the edges it lies close to.
int PointGrid::FindNear(const PointFields& points, double x, double y, Place& place) const {
  place.cell = CellOf(x, y);
  place.hash = Hash(place.cell);
  // The slot stays unset here; Insert grows an empty table first and then looks the slot up from
  // the cell and hash set above.
  if (slots_.empty()) return -1;
  place.slot = SlotOf(points, place.cell, place.hash);
  const int in_own_cell = SearchChain(points, slots_[place.slot].head, x, y);
  if (in_own_cell >= 0) return in_own_cell;
  AxisCell xs[3], ys[3];
  const int x_count = NeighbourKeys(x, place.cell.x, xs);
  const int y_count = NeighbourKeys(y, place.cell.y, ys);
  for (int i = 0; i < x_count; ++i) {
    // Starting at 1 in the first row skips the point's own cell, which was searched above.
    for (int j = i == 0 ? 1 : 0; j < y_count; ++j) {
      const int found = SearchCell(points, Cell{xs[i], ys[j]}, x, y);
      if (found >= 0) return found;
    }
  }
  return -1;
}

void PointGrid::Grow(const PointFields& points) {
  const LargeVector<Slot> old_slots = std::move(slots_);
  slots_.assign(old_slots.empty() ? 1024 : old_slots.size() * 2, Slot{});
  for (const Slot& old : old_slots) {
    if (old.head == kEmpty) continue;
    const T1pField& filed = PointAt(points, old.head);
    const Cell cell = CellOf(filed.x, filed.y);
    // Slots move whole: the tag does not depend on the table size, and the chains in next_ are by
    // point index.
    slots_[SlotOf(points, cell, Hash(cell))] = old;
  }
}

namespace {

// A hint: the cache line at p is wanted soon.
void PrefetchLine(const void* p) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(p);
#else
  static_cast<void>(p);
#endif
}

}  // namespace

void PointGrid::Prefetch(double x, double y) const {
  if (slots_.empty()) return;
  PrefetchLine(&slots_[static_cast<std::size_t>(Hash(CellOf(x, y))) & (slots_.size() - 1)]);
}

void PointGrid::PrefetchFiled(const PointFields& points, double x, double y) const {
  if (slots_.empty()) return;
  const std::uint64_t hash = Hash(CellOf(x, y));
  const Slot& slot = slots_[static_cast<std::size_t>(hash) & (slots_.size() - 1)];
  // Only the tag is compared, because checking the cell would read the very point being fetched; a
  // false match costs one useless hint.
  if (slot.head != kEmpty && slot.tag == static_cast<std::uint32_t>(hash >> 32)) PrefetchLine(&PointAt(points, slot.head));
}

void PointGrid::Insert(const PointFields& points, int index, const Place& place) {
  std::size_t slot_index = place.slot;
  // With 1024 slots, 512 cells fit and the next insertion doubles the table, which makes the slot
  // in place out of date.
  if ((cells_ + 1) * 2 > slots_.size()) {
    Grow(points);
    slot_index = SlotOf(points, place.cell, place.hash);
  }
  Slot& slot = slots_[slot_index];
  if (slot.head == kEmpty) {
    ++cells_;
    slot.tag = static_cast<std::uint32_t>(place.hash >> 32);
  }
  if (next_.size() <= static_cast<std::size_t>(index)) next_.resize(static_cast<std::size_t>(index) + 1, kEmpty);
  // The old head must be linked before it is overwritten. Filing points 4 and then 9 in one cell
  // leaves head 9, next_[9] = 4 and next_[4] = -1.
  next_[static_cast<std::size_t>(index)] = slot.head;
  slot.head = index;
}
