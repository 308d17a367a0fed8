#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/FullPlan.h"
#include "plan/UserDataFile.h"

namespace {

class QuietSink : public korvela::LoadWarningSink {
  public:
    void loadWarning(const std::string&) override { warned = true; }
    bool warned = false;
};

// Saving and reading back the fullest plan file, in a folder of its own.
void BM_SaveAndLoadFullPlan(benchmark::State& state) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "korvela-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a folder");
    const std::filesystem::path file = std::filesystem::path(pattern) / korvela::UserDataFileName;
    korvela::Plan plan;
    korvela::bench::fillFullPlan(plan);
    QuietSink sink;
    for (auto _ : state) {
        korvela::SaveUserData(plan, file);
        korvela::Plan loaded;
        korvela::LoadUserData(loaded, sink, file);
        benchmark::DoNotOptimize(loaded);
    }
    if (sink.warned) state.SkipWithError("the saved file could not be read back");
    std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_SaveAndLoadFullPlan);

void BM_LoadFullPlan(benchmark::State& state) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "korvela-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a folder");
    const std::filesystem::path file = std::filesystem::path(pattern) / korvela::UserDataFileName;
    korvela::Plan plan;
    korvela::bench::fillFullPlan(plan);
    korvela::SaveUserData(plan, file);
    QuietSink sink;
    for (auto _ : state) {
        korvela::Plan loaded;
        korvela::LoadUserData(loaded, sink, file);
        benchmark::DoNotOptimize(loaded);
    }
    if (sink.warned) state.SkipWithError("the saved file could not be read back");
    std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_LoadFullPlan);

}  // namespace
