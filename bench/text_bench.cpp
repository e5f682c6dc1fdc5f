// The per-number and per-line costs of reading and writing: the tokenizer, StrToFloatZ, the
// fast way from the bytes and FloatToText on coordinates with 6 to 9 significant digits.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "exchange/tokenizer.h"
#include "util/number_text.h"

namespace {

// Coordinates as the host writes them: thousandths of a unit, 6 to 9 significant digits.
std::vector<double> Coordinates() {
  std::mt19937_64 random(42);
  std::uniform_int_distribution<long long> thousandths(100000, 999999999);
  std::vector<double> values(4096);
  for (double& value : values) value = static_cast<double>(thousandths(random)) / 1000.0;
  return values;
}

std::vector<std::u16string> CoordinateTexts() {
  std::vector<std::u16string> texts;
  for (double value : Coordinates()) texts.push_back(FloatToText(value));
  return texts;
}

void FormatEach(benchmark::State& state, const std::vector<double>& values) {
  std::u16string out;
  std::size_t i = 0;
  for (auto _ : state) {
    out.clear();
    AppendFloatText(out, values[i++ & 4095]);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(static_cast<long long>(state.iterations()));
}

void BM_FloatToText(benchmark::State& state) { FormatEach(state, Coordinates()); }

void BM_FloatToTextComputed(benchmark::State& state) {
  // Coordinates turned by an axis angle have 16 or 17 significant digits.
  std::vector<double> values = Coordinates();
  for (double& value : values) value *= 0.8660254037844387;
  FormatEach(state, values);
}

void BM_StrToFloatZ(benchmark::State& state) {
  const std::vector<std::u16string> texts = CoordinateTexts();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(StrToFloatZ(texts[i++ & 4095]));
  }
  state.SetItemsProcessed(static_cast<long long>(state.iterations()));
}

void BM_TokenizeLine(benchmark::State& state) {
  const std::vector<std::u16string> texts = CoordinateTexts();
  std::vector<std::u16string> lines;
  for (std::size_t k = 0; k + 3 < texts.size(); k += 4) {
    lines.push_back(texts[k] + u" " + texts[k + 1] + u" " + texts[k + 2] + u" " + texts[k + 3]);
  }
  LineTokens tokens;
  std::size_t i = 0;
  for (auto _ : state) {
    tokens.Split(lines[i++ % lines.size()]);
    benchmark::DoNotOptimize(tokens.Count());
  }
  state.SetItemsProcessed(static_cast<long long>(state.iterations()));
}

// The same lines the fast way, from their bytes, with their numbers read.
void BM_SplitPlainLine(benchmark::State& state) {
  const std::vector<std::u16string> texts = CoordinateTexts();
  std::vector<std::string> lines;
  for (std::size_t k = 0; k + 3 < texts.size(); k += 4) {
    std::u16string line = texts[k] + u" " + texts[k + 1] + u" " + texts[k + 2] + u" " + texts[k + 3];
    lines.emplace_back(line.begin(), line.end());
  }
  LineTokens tokens;
  std::size_t i = 0;
  for (auto _ : state) {
    tokens.SplitPlain(lines[i++ % lines.size()]);
    benchmark::DoNotOptimize(tokens.Real(3));
  }
  state.SetItemsProcessed(static_cast<long long>(state.iterations()));
}

BENCHMARK(BM_FloatToText);
BENCHMARK(BM_FloatToTextComputed);
BENCHMARK(BM_StrToFloatZ);
BENCHMARK(BM_TokenizeLine);
BENCHMARK(BM_SplitPlainLine);

}  // namespace
