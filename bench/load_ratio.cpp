// ruvodim-load-ratio [ROUNDS]: loading as a ratio to the streaming baseline, in one run.
//
// Each round times the baseline on the UTF-8 file, OpenTempFile on the UTF-8 file and
// OpenTempFile on the code page 932 file, in an order shuffled for each round, so a machine
// that speeds up or slows down during the run weighs on all three alike, and none always
// follows the same one. Prints the
// median of each (wall time and the process's CPU time), the ratios of the medians and the
// median of the ratios within a round. The files are generated once in the temporary
// folder (RUVODIM_BENCH_MB, 100 by default).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "bench_files.h"
#include "exchange/jg_data.h"
#include "streaming_baseline.h"
#include "util/utf.h"

namespace {

struct Timing {
  double wall = 0;  // seconds
  double cpu = 0;   // seconds of this process's CPU time, system time included
};

Timing Time(const std::function<void()>& job) {
  const std::clock_t cpu_start = std::clock();
  const auto wall_start = std::chrono::steady_clock::now();
  job();
  const auto wall_end = std::chrono::steady_clock::now();
  const std::clock_t cpu_end = std::clock();
  return {std::chrono::duration<double>(wall_end - wall_start).count(),
          static_cast<double>(cpu_end - cpu_start) / CLOCKS_PER_SEC};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Job {
  const char* name;
  std::function<void()> run;
  std::vector<Timing> timings;
};

std::vector<double> Walls(const Job& job) {
  std::vector<double> walls;
  for (const Timing& t : job.timings) walls.push_back(t.wall);
  return walls;
}

std::vector<double> Cpus(const Job& job) {
  std::vector<double> cpus;
  for (const Timing& t : job.timings) cpus.push_back(t.cpu);
  return cpus;
}

// Median over the rounds of numerator / denominator within the round.
double MedianRatio(const Job& numerator, const Job& denominator, bool cpu) {
  std::vector<double> ratios;
  for (std::size_t r = 0; r < numerator.timings.size(); ++r) {
    const Timing& n = numerator.timings[r];
    const Timing& d = denominator.timings[r];
    ratios.push_back(cpu ? n.cpu / d.cpu : n.wall / d.wall);
  }
  return Median(ratios);
}

void PrintRatio(const char* label, const Job& numerator, const Job& denominator) {
  std::printf("%-34s %6.3f (median of round ratios %6.3f)   cpu %6.3f (%6.3f)\n", label,
              Median(Walls(numerator)) / Median(Walls(denominator)), MedianRatio(numerator, denominator, false),
              Median(Cpus(numerator)) / Median(Cpus(denominator)), MedianRatio(numerator, denominator, true));
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  ExchangeShape shape;
  shape.size_bytes = BenchFileBytes();
  const std::u16string utf8 = Utf8ToUtf16(BenchFile("load_utf8.txt", shape));
  shape.cp932 = true;
  const std::u16string cp932 = Utf8ToUtf16(BenchFile("load_cp932.txt", shape));

  long long entities = 0;
  long long numbers = 0;
  std::vector<Job> jobs = {
      {"baseline (streaming), UTF-8", [&] { numbers = StreamingBaseline(utf8).numbers; }, {}},
      {"OpenTempFile, UTF-8", [&] {
         TJGdata data;
         data.OpenTempFile(utf8);
         entities = data.EntN;
       }, {}},
      {"OpenTempFile, code page 932", [&] {
         TJGdata data;
         data.OpenTempFile(cp932);
       }, {}},
  };
  for (Job& job : jobs) job.run();  // warm the file cache
  std::mt19937 random(1);
  std::vector<std::size_t> order = {0, 1, 2};
  for (int round = 0; round < rounds; ++round) {
    std::shuffle(order.begin(), order.end(), random);
    for (std::size_t k : order) jobs[k].timings.push_back(Time(jobs[k].run));
  }

  std::printf("%lld MB files, %d rounds, %lld entities, %lld numbers\n", BenchFileBytes() / 1000000, rounds, entities,
              numbers);
  std::printf("%-34s %10s %10s %10s %10s\n", "median", "wall s", "cpu s", "MB/s", "us/entity");
  for (const Job& job : jobs) {
    const double wall = Median(Walls(job));
    std::printf("%-34s %10.3f %10.3f %10.1f %10.3f\n", job.name, wall, Median(Cpus(job)),
                static_cast<double>(BenchFileBytes()) / 1e6 / wall, wall * 1e6 / static_cast<double>(entities));
  }
  PrintRatio("UTF-8 load / baseline", jobs[1], jobs[0]);
  PrintRatio("code page 932 load / UTF-8 load", jobs[2], jobs[1]);
  return 0;
}
