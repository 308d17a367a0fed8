#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/FullPlan.h"
#include "calculation/Calculation.h"
#include "calculation/ComparisonCsv.h"
#include "calculation/PlanComparison.h"
#include "trace/Trace.h"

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

// The comparison of the fullest plan with a variant of it: two calculations on copies, then
// every box, holding and entered value, and the CSV of it all.
void BM_CompareFullPlans(benchmark::State& state) {
    korvela::Plan plan;
    korvela::bench::fillFullPlan(plan);
    korvela::Plan variant = plan;
    korvela::bench::makeFullVariant(variant);
    for (auto _ : state) {
        const korvela::PlanComparison c = korvela::comparePlans(plan, variant, "a", "b");
        const std::string csv = korvela::comparisonToCsv(c);
        benchmark::DoNotOptimize(csv.data());
    }
}
BENCHMARK(BM_CompareFullPlans);

// The same run writing its trace, as "How This Was Worked Out" asks for one: a new trace each
// time.
void BM_CalculateFullPlanTraced(benchmark::State& state) {
    korvela::Plan plan;
    korvela::bench::fillFullPlan(plan);
    plan.setTaxYear(static_cast<std::int32_t>(state.range(0)));
    korvela::Calculation calculation(plan);
    for (auto _ : state) {
        korvela::Trace trace;
        const korvela::ResultTexts& texts = calculation.Calculate(trace);
        benchmark::DoNotOptimize(&texts);
        benchmark::DoNotOptimize(trace.size());
    }
}
BENCHMARK(BM_CalculateFullPlanTraced)->Arg(2000)->Arg(2026);

}  // namespace
