// What the dimension direction costs: the run's point phases (collect, order, keep one per
// position) along the axis, across it, and automatic, which collects a second time when it
// turns; and OK's count of the kept points before the dialog closes, on a drawing that gives
// two points or more (one count) and on one that gives none (every point box counted too).
// On generated plans of 10,000 and 100,000 line entities.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>

#include "app/dialog_values.h"
#include "app/too_few_points.h"
#include "dimension/run_points.h"
#include "exchange/jg_data.h"
#include "exchange_generator.h"

namespace {

// A generated plan; without_points leaves out its points and markers.
std::unique_ptr<TJGdata> Plan(long long lines, bool without_points = false) {
  ExchangeShape shape;
  shape.lines = lines;
  std::string bytes = GenerateExchangeFile(shape);
  if (without_points) {
    std::string kept;
    for (std::size_t start = 0; start < bytes.size();) {
      std::size_t end = bytes.find('\n', start);
      end = end == std::string::npos ? bytes.size() : end + 1;
      if (bytes.compare(start, 3, "pt ") != 0) kept.append(bytes, start, end - start);
      start = end;
    }
    bytes = std::move(kept);
  }
  auto jg = std::make_unique<TJGdata>();
  jg->LoadBytes(bytes);
  jg->S_Init();
  return jg;
}

DimSettings LineEnds(int direction) {
  DimSettings settings;
  settings.take_near_ends = true;
  settings.direction = direction;
  return settings;
}

void Tally(benchmark::State& state, int direction) {
  const std::unique_ptr<TJGdata> jg = Plan(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(TallyPoints(*jg, LineEnds(direction), PointSource::kSelection).kept);
  }
}

void BM_PointPhasesAlongTheAxis(benchmark::State& state) { Tally(state, 0); }
void BM_PointPhasesAcrossTheAxis(benchmark::State& state) { Tally(state, 1); }
void BM_PointPhasesAutomatic(benchmark::State& state) { Tally(state, 2); }

// OK's count on the plan: it draws, so one count decides.
void BM_OkCountThatDraws(benchmark::State& state) {
  const std::unique_ptr<TJGdata> jg = Plan(state.range(0));
  DialogValues values;
  values.ComboBox3 = 0;
  values.CheckBox5 = true;
  for (auto _ : state) benchmark::DoNotOptimize(KeepOpenForTooFewPoints(*jg, values, PointSource::kSelection));
}

// OK's count with only the point box of points and markers ticked on the plan without them:
// no point, so every box is counted too, which gives the walls' ends and keeps the dialog
// open.
void BM_OkCountThatKeepsTheDialogOpen(benchmark::State& state) {
  const std::unique_ptr<TJGdata> jg = Plan(state.range(0), true);
  DialogValues values;
  values.ComboBox3 = 0;
  values.CheckBox7 = true;
  for (auto _ : state) benchmark::DoNotOptimize(KeepOpenForTooFewPoints(*jg, values, PointSource::kSelection));
}

BENCHMARK(BM_PointPhasesAlongTheAxis)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointPhasesAcrossTheAxis)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointPhasesAutomatic)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OkCountThatDraws)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OkCountThatKeepsTheDialogOpen)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
