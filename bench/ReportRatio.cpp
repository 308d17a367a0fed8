// korvela-report on the fullest plan against a C++ hello world, korvela-report --trace on it
// against the plain report, and korvela-report --compare on two full plans against the report of
// one, each measured side by side in one run as pairs of runs (bench/PairedRuns.h): the medians
// of the per-pair ratios of the wall time from exec to exit and of the peak memory.
//
// korvela-report-ratio [--pairs N]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/FullPlan.h"
#include "bench/PairedRuns.h"
#include "plan/UserDataFile.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using korvela::bench::fail;
using korvela::bench::Pairs;
using korvela::bench::Run;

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
    const Pairs p = korvela::bench::runPairs({{report, planFile.string()}}, {{hello}}, pairs, 3);
    std::printf(
        "korvela-report on the fullest plan against a C++ hello world, %d pairs, medians:\n",
        pairs);
    std::printf("  wall     %5.2fx   (korvela-report %6.2f ms, hello world %6.2f ms)\n",
                p.ratio(&Run::wallMs), Pairs::medianOf(p.first, &Run::wallMs),
                Pairs::medianOf(p.second, &Run::wallMs));
    std::printf("  peak RSS %5.2fx   (korvela-report %6.2f MB, hello world %6.2f MB)\n",
                p.ratio(&Run::peakMb), Pairs::medianOf(p.first, &Run::peakMb),
                Pairs::medianOf(p.second, &Run::peakMb));

    const Pairs t = korvela::bench::runPairs({{report, "--trace", planFile.string()}},
                                             {{report, planFile.string()}}, pairs, 3);
    std::printf(
        "korvela-report --trace on the fullest plan against the plain report, %d pairs, "
        "medians:\n",
        pairs);
    std::printf("  wall     %5.2fx   (--trace %6.2f ms, plain %6.2f ms)\n", t.ratio(&Run::wallMs),
                Pairs::medianOf(t.first, &Run::wallMs), Pairs::medianOf(t.second, &Run::wallMs));
    std::printf("  peak RSS %5.2fx   (--trace %6.2f MB, plain %6.2f MB)\n", t.ratio(&Run::peakMb),
                Pairs::medianOf(t.first, &Run::peakMb), Pairs::medianOf(t.second, &Run::peakMb));

    // The comparison of the full plan with a variant of it, every part of it at work, against
    // the report of the full plan alone: at most 2x.
    const fs::path variantFile = folder / "variant.dta";
    korvela::bench::makeFullVariant(plan);
    korvela::test::writeBytes(variantFile, korvela::userDataFileBytes(plan));
    const Pairs c =
        korvela::bench::runPairs({{report, "--compare", planFile.string(), variantFile.string()}},
                                 {{report, planFile.string()}}, pairs, 3);
    std::printf(
        "korvela-report --compare on two full plans against korvela-report on one, %d pairs, "
        "medians:\n",
        pairs);
    std::printf("  wall     %5.2fx   (--compare %6.2f ms, one report %6.2f ms)\n",
                c.ratio(&Run::wallMs), Pairs::medianOf(c.first, &Run::wallMs),
                Pairs::medianOf(c.second, &Run::wallMs));
    std::printf("  CPU      %5.2fx   (--compare %6.2f ms, one report %6.2f ms)\n",
                c.ratio(&Run::cpuMs), Pairs::medianOf(c.first, &Run::cpuMs),
                Pairs::medianOf(c.second, &Run::cpuMs));
    std::printf("  peak RSS %5.2fx   (--compare %6.2f MB, one report %6.2f MB)\n",
                c.ratio(&Run::peakMb), Pairs::medianOf(c.first, &Run::peakMb),
                Pairs::medianOf(c.second, &Run::peakMb));
    return 0;
}
