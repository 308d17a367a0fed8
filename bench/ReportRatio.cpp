// korvela-report on the fullest plan against a C++ hello world, measured side by side in one
// run: pairs of runs, one of each program right after the other (the order alternating from
// pair to pair), and the median of the per-pair ratios of the wall time from exec to exit, so
// that the load of a shared machine falls on both programs of a pair alike.
//
// korvela-report-ratio [--pairs N]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/FullPlan.h"
#include "plan/UserDataFile.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

struct Run {
    double wallMs;
    double peakMb;
};

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "korvela-report-ratio: %s\n", what.c_str());
    std::exit(1);
}

// Runs the program with its output thrown away and waits for it.
Run runOnce(const std::vector<std::string>& args) {
    std::fflush(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid < 0) fail("cannot fork");
    if (pid == 0) {
        if (!std::freopen("/dev/null", "w", stdout)) ::_exit(126);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) fail("cannot wait for " + args[0]);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) fail(args[0] + " failed");
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    int pairs = 51;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--pairs" && i + 1 < argc)
            pairs = std::max(1, std::atoi(argv[++i]));
        else
            fail("usage: korvela-report-ratio [--pairs N]");
    }
    const fs::path here = fs::canonical("/proc/self/exe").parent_path();
    const std::string report = (here.parent_path() / "tools" / "korvela-report").string();
    const std::string hello = (here / "hello-world").string();

    const korvela::test::TempFolder folder;
    const fs::path planFile = folder / korvela::kUserDataFileName;
    korvela::Plan plan;
    korvela::bench::fillFullPlan(plan);
    korvela::test::writeBytes(planFile, korvela::userDataFileBytes(plan));
    const std::vector<std::string> reportRun{report, planFile.string()};
    const std::vector<std::string> helloRun{hello};

    // Warm the caches: the first runs of a program load its libraries from the disk.
    for (int i = 0; i < 3; ++i) {
        runOnce(reportRun);
        runOnce(helloRun);
    }
    std::vector<Run> reportRuns;
    std::vector<Run> helloRuns;
    for (int i = 0; i < pairs; ++i) {
        if (i % 2 == 0) {
            reportRuns.push_back(runOnce(reportRun));
            helloRuns.push_back(runOnce(helloRun));
        } else {
            helloRuns.push_back(runOnce(helloRun));
            reportRuns.push_back(runOnce(reportRun));
        }
    }
    auto medianOf = [](const std::vector<Run>& runs, double Run::*field) {
        std::vector<double> v;
        for (const Run& r : runs) v.push_back(r.*field);
        return median(v);
    };
    auto ratio = [&](double Run::*field) {
        std::vector<double> v;
        for (std::size_t i = 0; i < reportRuns.size(); ++i)
            v.push_back(reportRuns[i].*field / helloRuns[i].*field);
        return median(v);
    };
    std::printf(
        "korvela-report on the fullest plan against a C++ hello world, %d pairs, medians:\n",
        pairs);
    std::printf("  wall     %5.2fx   (korvela-report %6.2f ms, hello world %6.2f ms)\n",
                ratio(&Run::wallMs), medianOf(reportRuns, &Run::wallMs),
                medianOf(helloRuns, &Run::wallMs));
    std::printf("  peak RSS %5.2fx   (korvela-report %6.2f MB, hello world %6.2f MB)\n",
                ratio(&Run::peakMb), medianOf(reportRuns, &Run::peakMb),
                medianOf(helloRuns, &Run::peakMb));
    return 0;
}
