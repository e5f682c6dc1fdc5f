// Loading the exchange file: our loader against a baseline that does only the unavoidable
// work (read the file, decode every line to UTF-16, split at blanks, convert every number
// with std::from_chars) and keeps nothing.
#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <string_view>

#include "bench_files.h"
#include "exchange/jg_data.h"
#include "platform/files.h"
#include "util/lines.h"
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

// Converts every blank-separated token that is a number; returns how many there were.
long long ConvertNumbers(std::u16string_view line) {
  long long numbers = 0;
  char ascii[64];
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == u' ') ++i;
    std::size_t length = 0;
    while (i < line.size() && line[i] != u' ') {
      if (length < sizeof ascii) ascii[length++] = static_cast<char>(line[i]);
      ++i;
    }
    double value = 0;
    if (length > 0 && std::from_chars(ascii, ascii + length, value).ec == std::errc()) ++numbers;
  }
  return numbers;
}

void BM_BaselineUtf8(benchmark::State& state) {
  const std::u16string path = Utf8ToUtf16(Utf8File());
  long long numbers = 0;
  long long file_bytes = 0;
  for (auto _ : state) {
    std::string bytes;
    ReadWholeFile(path, bytes);
    const std::u16string text = Utf8ToUtf16(std::string_view(bytes).substr(3));
    ForEachLine(text, [&numbers](std::u16string_view line) { numbers += ConvertNumbers(line); });
    benchmark::DoNotOptimize(numbers);
    file_bytes = static_cast<long long>(bytes.size());
  }
  state.SetBytesProcessed(file_bytes * static_cast<long long>(state.iterations()));
  state.counters["numbers"] = static_cast<double>(numbers) / static_cast<double>(state.iterations());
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
  std::string bytes;
  ReadWholeFile(path, bytes);
  state.SetBytesProcessed(static_cast<long long>(bytes.size()) * static_cast<long long>(state.iterations()));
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
