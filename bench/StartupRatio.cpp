// Korvela's start-up and memory against a bare Qt window, measured side by side in one run.
//
// Each figure is the median of the per-pair ratios of pairs of runs (bench/PairedRuns.h). The
// programs end themselves at the first idle of their event loop (IdleExit.cpp).
//
// korvela-startup-ratio [--pairs N] [--display DISPLAY]
//   --display: also measure under that X display (Xvfb with a window manager, say).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "bench/FullPlan.h"
#include "bench/PairedRuns.h"
#include "plan/UserDataFile.h"
#include "platform/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

using korvela::bench::Child;
using korvela::bench::fail;
using korvela::bench::Pairs;
using korvela::bench::Run;

Pairs runPairs(const Child& korvela, const Child& bare, int pairs) {
    return korvela::bench::runPairs(korvela, bare, pairs, 2, korvela.folder / "stderr.log");
}

void printTimes(const char* where, const Pairs& p) {
    std::printf("  %-14s wall %5.2fx   (Korvela %6.1f ms, bare %6.1f ms)\n", where,
                p.ratio(&Run::wallMs), Pairs::medianOf(p.first, &Run::wallMs),
                Pairs::medianOf(p.second, &Run::wallMs));
    std::printf("  %-14s CPU  %5.2fx   (Korvela %6.1f ms, bare %6.1f ms)\n", where,
                p.ratio(&Run::cpuMs), Pairs::medianOf(p.first, &Run::cpuMs),
                Pairs::medianOf(p.second, &Run::cpuMs));
}

void printMemory(const char* where, const Pairs& p) {
    std::printf("  %-14s peak RSS %5.2fx   (Korvela %5.1f MB, bare %5.1f MB)\n", where,
                p.ratio(&Run::peakMb), Pairs::medianOf(p.first, &Run::peakMb),
                Pairs::medianOf(p.second, &Run::peakMb));
}

// The instructions a program runs to its first idle, counted by callgrind; none when valgrind
// is not there.
std::optional<double> instructions(const Child& child) {
    Child counted = child;
    counted.argv.insert(counted.argv.begin(),
                        {"valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"});
    const fs::path log = child.folder / "callgrind.log";
    korvela::bench::runOnce(counted, log);
    std::ifstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t at = line.find("Collected : ");
        if (at == std::string::npos) continue;
        std::string digits;
        for (char c : line.substr(at + 12))
            if (c >= '0' && c <= '9') digits += c;
        if (!digits.empty()) return std::stod(digits);
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    int pairs = 21;
    std::string display;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--pairs" && i + 1 < argc)
            pairs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--display" && i + 1 < argc)
            display = argv[++i];
        else
            fail("usage: korvela-startup-ratio [--pairs N] [--display DISPLAY]");
    }
    const fs::path here = fs::canonical("/proc/self/exe").parent_path();
    const std::string korvela = (here / "korvela-startup").string();
    const std::string visit = (here / "korvela-visit").string();
    const std::string bare = (here / "bare-window").string();

    // Every program starts in a folder of its own holding the fullest plan file.
    char pattern[] = "/tmp/korvela-startup.XXXXXX";
    if (!mkdtemp(pattern)) fail("cannot make a temporary folder");
    const fs::path folder = pattern;
    const fs::path runtime = folder / "runtime";
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    // The plans Korvela used go to settings of the run's own.
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    korvela::Plan plan;
    korvela::bench::fillFullPlan(plan);
    korvela::platform::writeFileAtomically(folder / korvela::kUserDataFileName,
                                           korvela::userDataFileBytes(plan));

    struct Platform {
        const char* label;
        const char* name;
        std::string display;
    };
    std::vector<Platform> platforms{{"offscreen", "offscreen", ""}};
    if (!display.empty()) platforms.push_back({"Xvfb+openbox", "xcb", display});

    std::printf(
        "Start-up to an idle title screen, Korvela against a bare Qt window with a menu "
        "bar\n(full plan file; median of %d per-pair ratios)\n",
        pairs);
    for (const Platform& p : platforms)
        printTimes(p.label, runPairs({{korvela}, folder, p.name, p.display},
                                     {{bare}, folder, p.name, p.display}, pairs));
    std::printf(
        "Peak memory after visiting every screen with a full plan, against the bare "
        "window\n");
    for (const Platform& p : platforms)
        printMemory(p.label, runPairs({{visit}, folder, p.name, p.display},
                                      {{bare}, folder, p.name, p.display}, pairs));

    const std::optional<double> ours = instructions({{korvela}, folder, "offscreen", ""});
    const std::optional<double> theirs = instructions({{bare}, folder, "offscreen", ""});
    if (ours && theirs)
        std::printf(
            "Instructions to an idle title screen, offscreen (callgrind)\n"
            "  Korvela %.1f M, bare %.1f M: %.2fx\n",
            *ours / 1e6, *theirs / 1e6, *ours / *theirs);
    fs::remove_all(folder);
    return 0;
}
