// The fast duplicate check and ordering against the literal quadratic ones, on inputs made
// to find their differences: clusters within the tolerance, tolerance chains, cell edges,
// huge coordinates, thousands of points on one x, a plan of few x placed by counting.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "dimension/measure_points.h"
#include "dimension/point_order.h"
#include "oracle/literal_points.h"

namespace {

struct Pt {
  double x, y;
};

using Generator = std::function<std::vector<Pt>(std::mt19937_64&)>;

double Uniform(std::mt19937_64& random, double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(random);
}

int Pick(std::mt19937_64& random, int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

// Positions with neighbours closer than, at and just beyond the tolerance.
double Jittered(std::mt19937_64& random, double base) {
  // The tolerance is 1e-10 and still counts as the same position, so the list holds offsets below
  // it, exactly on it and, with 1.0000001e-10, barely above it. Two jittered points can also
  // differ by the gap between two offsets.
  static constexpr double kOffsets[] = {0, 3e-11, -3e-11, 6e-11, 1e-10, -1e-10, 1.0000001e-10, 2e-10, 5e-10};
  return base + kOffsets[Pick(random, 9)];
}

const std::vector<std::pair<const char*, Generator>>& Generators() {
  // Built once and then shared; the lambdas hold no state, so what they produce depends on the
  // random engine passed in.
  static const std::vector<std::pair<const char*, Generator>> generators = {
      {"scatter",
       [](std::mt19937_64& r) {
         std::vector<Pt> pts(600);
         for (Pt& p : pts) p = {Uniform(r, -1e4, 1e4), Uniform(r, -1e4, 1e4)};
         return pts;
       }},
      {"clusters within the tolerance",
       [](std::mt19937_64& r) {
         std::vector<Pt> pts(600);
         // 20 by 8 base positions for 600 points, so many points share a base and differ by the
         // small offsets alone.
         for (Pt& p : pts) p = {Jittered(r, 10.0 * Pick(r, 20)), Jittered(r, 5.0 * Pick(r, 8))};
         return pts;
       }},
      {"tolerance chains",
       [](std::mt19937_64& r) {
         std::vector<Pt> pts(400);
         // Neighbouring steps lie 0.6e-10 apart and count as the same, but two steps make 1.2e-10
         // and do not. Sameness is therefore not transitive, and which points are kept depends on
         // the order they arrive in.
         for (Pt& p : pts) p = {100 + 0.6e-10 * Pick(r, 12), static_cast<double>(Pick(r, 30))};
         return pts;
       }},
      {"tolerance chains, every y distinct",
       [](std::mt19937_64& r) {
         std::vector<Pt> pts(300);
         // With y drawn from a continuous range, practically no points merge, so the whole chain
         // of x positions reaches the sort.
         for (Pt& p : pts) p = {100 + 0.6e-10 * Pick(r, 5), Uniform(r, -10, 10)};
         return pts;
       }},
      {"chains one double apart among many tight positions",
       [](std::mt19937_64& r) {
         // Around 500000 doubles lie 5.8e-11 apart: three neighbours make a chain, as
         // rotation noise can in plane coordinates.
         std::vector<Pt> pts(800);
         for (Pt& p : pts) {
           double x = 500000.0 + Pick(r, 60);
           // Zero to two steps of one double: one step stays within the tolerance, while two make
           // about 1.16e-10 and exceed it.
           for (int steps = Pick(r, 3); steps > 0; --steps) x = std::nextafter(x, 1e9);
           p = {x, Uniform(r, -10, 10)};
         }
         return pts;
       }},
      {"cell edges",
       [](std::mt19937_64& r) {
         std::vector<Pt> pts(600);
         const double cell = std::ldexp(1.0, -20);
         // Positions fall just beside multiples of 2^-20, about 9.5e-7, so two points within the
         // tolerance can lie on different sides of a multiple. The minus sign covers negative
         // coordinates too.
         for (Pt& p : pts) p = {Jittered(r, cell * Pick(r, 6)), Jittered(r, -cell * Pick(r, 6))};
         return pts;
       }},
      {"huge coordinates",
       [](std::mt19937_64& r) {
         // Just below 2^30 doubles are already about 1.2e-7 apart, so distinct values there always
         // differ by more than the tolerance. Between the largest double and -1e300 even the
         // difference overflows to infinity.
         static const double bases[] = {std::ldexp(1.0, 30), -std::ldexp(1.0, 30), 1e15, 1e300, -1e300,
                                        std::numeric_limits<double>::max()};
         std::vector<Pt> pts(400);
         for (Pt& p : pts) {
           double x = bases[Pick(r, 6)];
           // Stepping towards 0 keeps the largest double finite; a step outward would make it
           // infinity.
           for (int steps = Pick(r, 4); steps > 0; --steps) x = std::nextafter(x, 0.0);
           p = {x, Jittered(r, static_cast<double>(Pick(r, 5)))};
         }
         return pts;
       }},
      {"many points on one x",
       [](std::mt19937_64& r) {
         std::vector<Pt> pts(3000);
         // About one point in 50 sits 4e-11 to the side, still the same x to the tolerance but
         // with different bits.
         for (Pt& p : pts) p = {Pick(r, 50) == 0 ? 7.5 + 4e-11 : 7.5, Uniform(r, -100, 100)};
         return pts;
       }},
      {"a plan long enough to be placed by its few x, some within the tolerance, 0 and -0",
       [](std::mt19937_64& r) {
         std::vector<Pt> pts(4500);
         for (Pt& p : pts) {
           double x = Jittered(r, 1000.0 * Pick(r, 20));
           // 0 and -0 compare equal yet differ in their sign bit, so the bitwise comparison later
           // shows which of the two was kept and where it was placed.
           if (Pick(r, 60) == 0) x = Pick(r, 2) == 0 ? 0.0 : -0.0;
           p = {x, static_cast<double>(Pick(r, 3000))};
         }
         return pts;
       }},
  };
  return generators;
}

// ASSERT_EQ needs a function returning void and leaves only this helper on a failure, so the
// calling test goes on to its next stage.
void ExpectSameList(const PointList& fast, const PointList& literal, const std::string& what) {
  ASSERT_EQ(fast.pnn, literal.pnn) << what;
  // pnt grows in blocks, so its size is compared apart from the count pnn; entries from pnn on are
  // not looked at.
  ASSERT_EQ(fast.pnt.size(), literal.pnt.size()) << what;
  for (int i = 0; i < fast.pnn; ++i) {
    const T1pField& a = fast.pnt[static_cast<std::size_t>(i)];
    const T1pField& b = literal.pnt[static_cast<std::size_t>(i)];
    // Comparing bits tells 0 from -0, which == on doubles would let pass.
    ASSERT_EQ(std::bit_cast<std::uint64_t>(a.x), std::bit_cast<std::uint64_t>(b.x)) << what << " entry " << i;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(a.y), std::bit_cast<std::uint64_t>(b.y)) << what << " entry " << i;
    ASSERT_EQ(a.mode, b.mode) << what << " entry " << i;
  }
}

}  // namespace

TEST(FastPoints, CollectionOrderAndSelectionEqualTheLiteralOnes) {
  // One engine runs through every generator and trial, so drawing more or fewer numbers in one
  // changes the inputs of those after it. The seed fixes the engine's sequence, but the standard
  // leaves the distributions' results to the library.
  std::mt19937_64 random(20261215);
  for (const auto& [name, generate] : Generators()) {
    for (int trial = 0; trial < 12; ++trial) {
      const std::string what = std::string(name) + " #" + std::to_string(trial);
      const std::vector<Pt> pts = generate(random);
      PointList fast, literal;
      for (const Pt& p : pts) {
        fast.AddPoint(p.x, p.y);
        AddPointLiteral(literal, p.x, p.y);
      }
      // Comparing after each stage names the first one that differs, since sorting works on the
      // collected list and the selection on the sorted one.
      ExpectSameList(fast, literal, what + " collected");
      SortPointsAlongAxis(fast);
      SortPointsBySelection(literal);
      ExpectSameList(fast, literal, what + " sorted");
      // Drawn once per trial, so that both lists are reduced against the same height line.
      const double height_line = Uniform(random, -50, 50);
      KeepNearestPerPosition(fast, height_line);
      KeepNearestPerPosition(literal, height_line);
      ExpectSameList(fast, literal, what + " kept");
    }
  }
}

// Coordinates that are not finite, put in directly: the selection sort's own comparisons.
TEST(FastPoints, PointsThatAreNotFiniteSortAsTheSelectionSortDoes) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  PointList fast, literal;
  for (PointList* list : {&fast, &literal}) {
    // Assigning pnt bypasses AddPoint and its duplicate check, so pnn has to be set by hand to
    // match.
    list->pnt = {{5, 1, 1}, {nan, 2, 1}, {-inf, 1, 1}, {3, nan, 1}, {inf, 0, 1}, {1, 0, 1}};
    list->pnn = 6;
  }
  SortPointsAlongAxis(fast);
  SortPointsBySelection(literal);
  for (int i = 0; i < 6; ++i) {
    // NaN is unequal to itself, so an ordinary comparison would fail even where both lists hold it
    // in the same place.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(fast.pnt[static_cast<std::size_t>(i)].x),
              std::bit_cast<std::uint64_t>(literal.pnt[static_cast<std::size_t>(i)].x));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(fast.pnt[static_cast<std::size_t>(i)].y),
              std::bit_cast<std::uint64_t>(literal.pnt[static_cast<std::size_t>(i)].y));
  }
}

// Points that AddPoint would merge, put in directly: equal in both coordinates, so only the
// selection sort's swaps decide their order.
TEST(FastPoints, EqualPointsFilledDirectlySortAsTheSelectionSortDoes) {
  PointList fast, literal;
  for (PointList* list : {&fast, &literal}) {
    // 5 and 5 + 5e-11 are equal to the tolerance but not in their bits, so the comparison reveals
    // which came first; the two entries at 3 cannot be told apart.
    list->pnt = {{5, 1, 1}, {3, 2, 1}, {5 + 5e-11, 1, 1}, {3, 2, 1}, {1, 0, 1}};
    list->pnn = 5;
  }
  SortPointsAlongAxis(fast);
  SortPointsBySelection(literal);
  ExpectSameList(fast, literal, "ties");
}
