#include <benchmark/benchmark.h>

#include "bench/FullPlan.h"
#include "plan/Plan.h"
#include "plan/PlanDifference.h"

namespace {

// What one step of the history costs on the fullest plan: the picture of the plan taken when a
// cell's editor opens, and the values that differ once it closes, one of them changed.
void BM_StepOfOneCell(benchmark::State& state) {
    korvela::Plan plan;
    korvela::bench::fillFullPlan(plan);
    for (auto _ : state) {
        const korvela::Plan before = plan;
        ++plan.Stocks[20].CurrentValue;
        const korvela::PlanDifference change = korvela::PlanDifference::between(before, plan);
        benchmark::DoNotOptimize(change);
    }
}
BENCHMARK(BM_StepOfOneCell);

// The largest step: the first line of a full stocks table deleted, every line below moving up,
// and then undone, its values of before written back.
void BM_StepOfADeletedLineUndone(benchmark::State& state) {
    korvela::Plan plan;
    korvela::bench::fillFullPlan(plan);
    for (auto _ : state) {
        const korvela::Plan before = plan;
        for (int row = 1; row < korvela::MaxHoldings; ++row)
            plan.Stocks[row] = plan.Stocks[row + 1];
        plan.Stocks[korvela::MaxHoldings] = korvela::TStockHolding();
        const korvela::PlanDifference change = korvela::PlanDifference::between(before, plan);
        change.writeBefore(plan);
        benchmark::DoNotOptimize(plan);
    }
}
BENCHMARK(BM_StepOfADeletedLineUndone);

}  // namespace
