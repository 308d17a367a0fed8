#include <benchmark/benchmark.h>

#include "bench/FullPlan.h"
#include "calculation/Calculation.h"

namespace {

// One opening of the Results screen on the fullest plan: every computation and every text.
void BM_CalculateFullPlan(benchmark::State& state) {
    korvela::Plan plan;
    korvela::bench::fillFullPlan(plan);
    korvela::Calculation calculation(plan);
    for (auto _ : state) {
        const korvela::ResultTexts& texts = calculation.Calculate();
        benchmark::DoNotOptimize(&texts);
    }
}
BENCHMARK(BM_CalculateFullPlan);

}  // namespace
