/*
 * Times the plan file's round trip and its load alone, both on the plan that fillFullPlan makes.
 * Each benchmark has a temporary folder of its own and reads into a newly built Plan on each pass,
 * so no pass starts from values that an earlier one loaded. A load that ends in Warned turns the
 * benchmark into an error instead of a figure.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/FullPlan.h"
#include "plan/UserDataFile.h"
#include "platform/AtomicFile.h"
#include "tests/support/TempFolder.h"

namespace {

// Saving the fullest plan file the way the program saves it, and reading it back, in a folder
// of its own.
void BM_SaveAndLoadFullPlan(benchmark::State& state) {
    const korvela::test::TempFolder folder;
    const std::filesystem::path file = folder / korvela::kUserDataFileName;
    korvela::Plan plan;
    korvela::bench::fillFullPlan(plan);
    korvela::IgnoreLoadWarning sink;
    bool warned = false;
    for (auto _ : state) {
        korvela::platform::writeFileAtomically(file, korvela::userDataFileBytes(plan));
        korvela::Plan loaded;
        // Gathered with |= so that one warned load still shows after the loop.
        warned |= korvela::LoadUserData(loaded, sink, file) == korvela::LoadResult::Warned;
        benchmark::DoNotOptimize(loaded);
    }
    if (warned) state.SkipWithError("the saved file could not be read back");
}
BENCHMARK(BM_SaveAndLoadFullPlan);

void BM_LoadFullPlan(benchmark::State& state) {
    const korvela::test::TempFolder folder;
    const std::filesystem::path file = folder / korvela::kUserDataFileName;
    korvela::Plan plan;
    korvela::bench::fillFullPlan(plan);
    // Written before the timed loop, so that the figure leaves saving out.
    korvela::platform::writeFileAtomically(file, korvela::userDataFileBytes(plan));
    korvela::IgnoreLoadWarning sink;
    bool warned = false;
    for (auto _ : state) {
        korvela::Plan loaded;
        warned |= korvela::LoadUserData(loaded, sink, file) == korvela::LoadResult::Warned;
        benchmark::DoNotOptimize(loaded);
    }
    if (warned) state.SkipWithError("the saved file could not be read back");
}
BENCHMARK(BM_LoadFullPlan);

}  // namespace
