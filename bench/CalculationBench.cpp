#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/FullPlan.h"
#include "calculation/Calculation.h"

namespace {

// One opening of the Results screen on the fullest plan: every computation and every text,
// with the rules of the tax year given as the benchmark's argument.
void BM_CalculateFullPlan(benchmark::State& state) {
    korvela::Plan plan;
    korvela::bench::fillFullPlan(plan);
    plan.setTaxYear(static_cast<std::int32_t>(state.range(0)));
    korvela::Calculation calculation(plan);
    for (auto _ : state) {
        const korvela::ResultTexts& texts = calculation.Calculate();
        benchmark::DoNotOptimize(&texts);
    }
}
BENCHMARK(BM_CalculateFullPlan)->Arg(2000)->Arg(2026);

}  // namespace
