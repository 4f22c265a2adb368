// CPU time of one headless match, computer against computer: five sets of
// eleven points between two mid-table teams, start-up included. The budget
// is under one second.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "scenes/HeadlessMatch.h"

namespace {

void BM_HeadlessMatch(benchmark::State& state) {
  std::uint64_t seed = 1;
  long long frames = 0;
  for (auto _ : state) {
    game::SimulationOptions options;
    options.seed = seed++;
    options.points = 11;
    options.sets = 5;
    const game::SimulationResult r = game::RunSimulation(options);
    if (!r.ok) {
      state.SkipWithError(r.error.c_str());
      break;
    }
    frames += r.frames;
    benchmark::DoNotOptimize(r.report.data());
  }
  state.counters["frames/match"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_HeadlessMatch)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
