// The dimension run and the dialog's preview on generated plans (walls at 1,000 x positions,
// bench preset): OK's whole run into the answer buffer; one recompute of the preview, from
// the dialog's values to the scene of the answer (no painting), after a change of a value
// (the measured points used again) and after a change of a point box (measured anew); and
// the scene of the selection, which the pane builds once.
#include <benchmark/benchmark.h>

#include <string>

#include "app/dialog_values.h"
#include "app/preview_run.h"
#include "app/settings_capture.h"
#include "dimension/dimension_run.h"
#include "exchange/jg_data.h"
#include "exchange_generator.h"
#include "preview/scene_builder.h"

namespace {

struct Silent final : DimStatusSink {
  void ShowStatus(std::u16string_view) override {}
};

// A plan of `lines` walls with a text, arc and point now and then: about as many selected
// entities.
void LoadPlan(TJGdata& jg, long long lines) {
  ExchangeShape shape;
  shape.lines = lines;
  jg.LoadBytes(GenerateExchangeFile(shape));
  jg.S_Init();
}

// A text type and the wall ends nearer the height point: the settings of a first real run.
DialogValues BenchValues() {
  DialogValues values;
  values.ComboBox3 = 0;
  values.CheckBox5 = true;
  return values;
}

void BM_OkRun(benchmark::State& state) {
  TJGdata jg;
  LoadPlan(jg, state.range(0));
  const DimSettings settings = CaptureDimSettings(BenchValues());
  Silent silent;
  for (auto _ : state) {
    jg.S_Init();
    jg.StopJwwGaibu();
    benchmark::DoNotOptimize(RunDimension(jg, settings, PointSource::kSelection, silent));
  }
  state.counters["entities"] = jg.EntN;
  state.counters["answer_lines"] = jg.t_MemN;
}

// Each round alternates between two sets of values, as a drafter's changes do.
template <class Change>
void Recompute(benchmark::State& state, Change change) {
  TJGdata jg;
  LoadPlan(jg, state.range(0));
  PreviewWork work;
  DialogValues values = BenchValues();
  ComputePreview(jg, values, PointSource::kSelection, work);
  std::size_t drawn = 0;
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    change(values, flip);
    const PreviewResult result = ComputePreview(jg, values, PointSource::kSelection, work);
    if (result.answer == nullptr) state.SkipWithError("no answer drawn");
    drawn = result.answer->layer[SceneKind::kLines].shapes.size();
    benchmark::DoNotOptimize(result.answer.get());
  }
  state.counters["entities"] = jg.EntN;
  state.counters["kept_points"] = work.measured.KeptCount();
  state.counters["answer_lines"] = static_cast<double>(drawn);
}

void BM_PreviewAfterAValue(benchmark::State& state) {
  Recompute(state, [](DialogValues& values, bool flip) { values.Edit10 = flip ? u"6" : u"5"; });
}

void BM_PreviewAfterAPointBox(benchmark::State& state) {
  Recompute(state, [](DialogValues& values, bool flip) {
    values.CheckBox5 = flip;
    values.CheckBox6 = !flip;
  });
}

void BM_SelectionScene(benchmark::State& state) {
  TJGdata jg;
  LoadPlan(jg, state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(BuildSelectionScene(jg).extent.empty());
  state.counters["entities"] = jg.EntN;
}

BENCHMARK(BM_OkRun)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewAfterAValue)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewAfterAPointBox)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectionScene)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
