// Loading the exchange file: our loader against a baseline that does only the unavoidable
// work (read the file in 1 MiB pieces, decode every line to UTF-16, split at blanks,
// convert every number with std::from_chars) and keeps nothing.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_files.h"
#include "exchange/jg_data.h"
#include "platform/files.h"
#include "streaming_baseline.h"
#include "util/utf.h"

namespace {

const std::string& Utf8File() {
  ExchangeShape shape;
  shape.size_bytes = BenchFileBytes();
  return BenchFile("load_utf8.txt", shape);
}

const std::string& Cp932File() {
  ExchangeShape shape;
  shape.size_bytes = BenchFileBytes();
  shape.cp932 = true;
  return BenchFile("load_cp932.txt", shape);
}

// The streaming baseline (streaming_baseline.h); ruvodim-load-ratio times it against the
// loader in one run.
void BM_BaselineUtf8(benchmark::State& state) {
  const std::u16string path = Utf8ToUtf16(Utf8File());
  long long numbers = 0;
  for (auto _ : state) {
    numbers = StreamingBaseline(path).numbers;
    benchmark::DoNotOptimize(numbers);
  }
  state.SetBytesProcessed(FileReader(path).Size() * static_cast<long long>(state.iterations()));
  state.counters["numbers"] = static_cast<double>(numbers);
}

void LoadFile(benchmark::State& state, const std::string& file) {
  const std::u16string path = Utf8ToUtf16(file);
  long long entities = 0;
  for (auto _ : state) {
    TJGdata data;
    data.OpenTempFile(path);
    entities = data.EntN;
    benchmark::DoNotOptimize(entities);
  }
  state.SetBytesProcessed(FileReader(path).Size() * static_cast<long long>(state.iterations()));
  state.counters["entities"] = static_cast<double>(entities);
  // Entities per second; a million divided by it is the microseconds per entity.
  state.counters["entities_per_s"] =
      benchmark::Counter(static_cast<double>(entities), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_LoadUtf8(benchmark::State& state) { LoadFile(state, Utf8File()); }
void BM_LoadCp932(benchmark::State& state) { LoadFile(state, Cp932File()); }

BENCHMARK(BM_BaselineUtf8)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly();
BENCHMARK(BM_LoadUtf8)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly();
BENCHMARK(BM_LoadCp932)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly();

}  // namespace
