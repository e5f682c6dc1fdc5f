// Collecting and ordering measurement points: the fast duplicate check and ordering, and
// the literal quadratic ones they replace, on a scatter (every point distinct) and a plan
// (walls at 1,000 x positions, so many points share an x).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "dimension/measure_points.h"
#include "dimension/run_frame.h"
#include "exchange/jg_data.h"
#include "dimension/point_order.h"
#include "oracle/literal_points.h"

namespace {

struct Pt {
  double x, y;
};

// The fixed seed gives each benchmark on this count the same points. Coordinates run from 0 to
// 999999.999, and the braces guarantee that x is drawn before y.
std::vector<Pt> Scatter(int count) {
  std::mt19937_64 random(1);
  std::uniform_int_distribution<int> thousandths(0, 999999999);
  std::vector<Pt> pts(static_cast<std::size_t>(count));
  for (Pt& p : pts) p = {thousandths(random) / 1000.0, thousandths(random) / 1000.0};
  return pts;
}

// The x values run from 1 to 7912.081 in steps of 7.919, the spacing of the generator's walls. A
// million points thus put about 1,000 on each x, while y stays spread out.
std::vector<Pt> Plan(int count) {
  std::mt19937_64 random(2);
  std::uniform_int_distribution<int> position(0, 999), thousandths(0, 99999999);
  std::vector<Pt> pts(static_cast<std::size_t>(count));
  for (Pt& p : pts) p = {1.0 + 7.919 * position(random), thousandths(random) / 1000.0};
  return pts;
}

// Fills the list through the fast AddPoint, so the ordering benchmarks start from a list in the
// state that collecting leaves.
PointList Collected(const std::vector<Pt>& pts) {
  PointList list;
  for (const Pt& p : pts) list.AddPoint(p.x, p.y);
  return list;
}

template <class Add>
void Collect(benchmark::State& state, const std::vector<Pt>& pts, Add add) {
  // The list is made and destroyed within the loop, so the time includes allocating its memory,
  // which CollectReused mostly leaves out.
  for (auto _ : state) {
    PointList list;
    list.Reserve(pts.size());  // as the run does, from the size of the selection
    for (const Pt& p : pts) add(list, p.x, p.y);
    benchmark::DoNotOptimize(list.pnn);
  }
  state.SetItemsProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(pts.size()));
}

// The same into one list emptied before each round, so that its memory, once touched, is
// reused: the cost of the algorithm without the system's cost of fresh pages.
template <class Add>
void CollectReused(benchmark::State& state, const std::vector<Pt>& pts, Add add) {
  PointList list;
  for (auto _ : state) {
    list.Clear();
    list.Reserve(pts.size());
    for (const Pt& p : pts) add(list, p.x, p.y);
    benchmark::DoNotOptimize(list.pnn);
  }
  state.SetItemsProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(pts.size()));
}

// The selection of a plan collected as the run collects it: line ends taken through the
// queue that prefetches each point's slot.
void BM_CollectSelectedPlan(benchmark::State& state) {
  const std::vector<Pt> pts = Plan(static_cast<int>(state.range(0)));
  TJGdata jg;
  for (const Pt& p : pts) {
    TJwwEntLine& line = AppendByRule(jg.EntLine, jg.EntLineN);
    // Each line is vertical and 500 long, so both its ends share one x.
    line.x1 = line.x2 = p.x;
    line.y1 = p.y;
    line.y2 = p.y + 500;
  }
  RunValues values;
  // With y from 0 up, the height line at -5000 lies below all the lines, and y1 is the nearer end
  // of each: for y1 = 0 the distances are 5000 and 5500.
  values.height_line = -5000;
  const PointChoice near_ends{.near_ends = true};
  for (auto _ : state) {
    PointList list;
    benchmark::DoNotOptimize(CollectSelectedPoints(jg, values, near_ends, list));
    benchmark::DoNotOptimize(list.pnn);
  }
  // Counts one item for each line, not for each line end.
  state.SetItemsProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(pts.size()));
}

// Times a sort together with the step that thins the sorted points, so both sorts are compared
// with the same work after them.
template <class Sort>
void Order(benchmark::State& state, const std::vector<Pt>& pts, Sort sort) {
  const PointList collected = Collected(pts);
  for (auto _ : state) {
    // The sort works in place, so each round needs a fresh unsorted copy; otherwise later rounds
    // would sort sorted points. The copy is kept out of the time.
    state.PauseTiming();
    PointList list = collected;
    state.ResumeTiming();
    sort(list);
    KeepNearestPerPosition(list, 0);
    benchmark::DoNotOptimize(list.pnt.data());
  }
  state.SetItemsProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(pts.size()));
}

// Gives the member function the call form of AddPointLiteral, so that Collect and CollectReused
// can take either.
void AddFast(PointList& list, double x, double y) { list.AddPoint(x, y); }

// The points are generated before Collect is entered, hence outside the timed loop.
void BM_AddPointScatter(benchmark::State& state) { Collect(state, Scatter(static_cast<int>(state.range(0))), AddFast); }
void BM_AddPointPlan(benchmark::State& state) { Collect(state, Plan(static_cast<int>(state.range(0))), AddFast); }
void BM_AddPointLiteralScatter(benchmark::State& state) {
  Collect(state, Scatter(static_cast<int>(state.range(0))), AddPointLiteral);
}
void BM_AddPointReusedScatter(benchmark::State& state) {
  CollectReused(state, Scatter(static_cast<int>(state.range(0))), AddFast);
}
void BM_AddPointReusedPlan(benchmark::State& state) {
  CollectReused(state, Plan(static_cast<int>(state.range(0))), AddFast);
}
void BM_AddPointLiteralPlan(benchmark::State& state) {
  Collect(state, Plan(static_cast<int>(state.range(0))), AddPointLiteral);
}

void BM_OrderScatter(benchmark::State& state) {
  Order(state, Scatter(static_cast<int>(state.range(0))), SortPointsAlongAxis);
}
void BM_OrderPlan(benchmark::State& state) { Order(state, Plan(static_cast<int>(state.range(0))), SortPointsAlongAxis); }
void BM_OrderLiteralScatter(benchmark::State& state) {
  Order(state, Scatter(static_cast<int>(state.range(0))), SortPointsBySelection);
}

BENCHMARK(BM_AddPointScatter)->Arg(20000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddPointPlan)->Arg(20000)->Arg(1000000)->Unit(benchmark::kMillisecond);
// The literal versions run once and only on 20,000 points: a quadratic check there takes up to
// about 200 million comparisons, and on a million points it would take up to 500 billion.
BENCHMARK(BM_AddPointLiteralScatter)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AddPointLiteralPlan)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AddPointReusedScatter)->Arg(20000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddPointReusedPlan)->Arg(20000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollectSelectedPlan)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderScatter)->Arg(20000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderPlan)->Arg(20000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderLiteralScatter)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
