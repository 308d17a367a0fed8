// Korvela's start-up and memory against a bare Qt window, measured side by side in one run.
//
// Each figure comes from pairs of runs, one of each program right after the other (the order
// alternating from pair to pair), and is the median of the per-pair ratios, so that the load
// of a shared machine falls on both programs of a pair alike. The programs end themselves at
// the first idle of their event loop (IdleExit.cpp); this driver times each whole process from
// exec to its exit and reads its CPU time (all threads) and peak memory from the kernel.
//
// korvela-startup-ratio [--pairs N] [--display DISPLAY]
//   --display: also measure under that X display (Xvfb with a window manager, say).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/FullPlan.h"
#include "plan/UserDataFile.h"
#include "platform/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

struct Run {
    double wallMs;
    double cpuMs;
    double peakMb;
};

struct Child {
    std::vector<std::string> argv;
    std::string platform;  // QT_QPA_PLATFORM
    std::string display;   // empty: none
};

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "korvela-startup-ratio: %s\n", what.c_str());
    std::exit(1);
}

double ms(const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; }

// Starts the child in `folder` and waits for it; its standard error goes to `log`.
Run runOnce(const Child& child, const fs::path& folder, const fs::path& log) {
    // Nothing buffered may reach the child's copy of the output.
    std::fflush(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) fail("cannot fork");
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(126);
        std::freopen("/dev/null", "w", stdout);
        std::freopen(log.c_str(), "w", stderr);
        setenv("QT_QPA_PLATFORM", child.platform.c_str(), 1);
        if (child.display.empty())
            unsetenv("DISPLAY");
        else
            setenv("DISPLAY", child.display.c_str(), 1);
        std::vector<char*> argv;
        for (const std::string& a : child.argv) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) fail("cannot wait for " + child.argv[0]);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        fail(child.argv[0] + " failed:\n" + text.str());
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            ms(usage.ru_utime) + ms(usage.ru_stime), usage.ru_maxrss / 1024.0};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Pairs {
    std::vector<Run> korvela, bare;

    template <class Field>
    double ratio(Field field) const {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < korvela.size(); ++i)
            ratios.push_back(korvela[i].*field / bare[i].*field);
        return median(ratios);
    }
    template <class Field>
    double medianOf(const std::vector<Run>& runs, Field field) const {
        std::vector<double> v;
        for (const Run& r : runs) v.push_back(r.*field);
        return median(v);
    }
};

Pairs runPairs(const Child& korvela, const Child& bare, int pairs, const fs::path& folder) {
    const fs::path log = folder / "stderr.log";
    // Warm the caches: the first runs of a program load its libraries from the disk.
    for (int i = 0; i < 2; ++i) {
        runOnce(korvela, folder, log);
        runOnce(bare, folder, log);
    }
    Pairs p;
    for (int i = 0; i < pairs; ++i) {
        if (i % 2 == 0) {
            p.korvela.push_back(runOnce(korvela, folder, log));
            p.bare.push_back(runOnce(bare, folder, log));
        } else {
            p.bare.push_back(runOnce(bare, folder, log));
            p.korvela.push_back(runOnce(korvela, folder, log));
        }
    }
    return p;
}

void printTimes(const char* where, const Pairs& p) {
    std::printf("  %-14s wall %5.2fx   (Korvela %6.1f ms, bare %6.1f ms)\n", where,
                p.ratio(&Run::wallMs), p.medianOf(p.korvela, &Run::wallMs),
                p.medianOf(p.bare, &Run::wallMs));
    std::printf("  %-14s CPU  %5.2fx   (Korvela %6.1f ms, bare %6.1f ms)\n", where,
                p.ratio(&Run::cpuMs), p.medianOf(p.korvela, &Run::cpuMs),
                p.medianOf(p.bare, &Run::cpuMs));
}

void printMemory(const char* where, const Pairs& p) {
    std::printf("  %-14s peak RSS %5.2fx   (Korvela %5.1f MB, bare %5.1f MB)\n", where,
                p.ratio(&Run::peakMb), p.medianOf(p.korvela, &Run::peakMb),
                p.medianOf(p.bare, &Run::peakMb));
}

// The instructions a program runs to its first idle, counted by callgrind; none when valgrind
// is not there.
std::optional<double> instructions(const Child& child, const fs::path& folder) {
    Child counted = child;
    counted.argv.insert(counted.argv.begin(),
                        {"valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"});
    const fs::path log = folder / "callgrind.log";
    runOnce(counted, folder, log);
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
        printTimes(p.label, runPairs({{korvela}, p.name, p.display}, {{bare}, p.name, p.display},
                                     pairs, folder));
    std::printf(
        "Peak memory after visiting every screen with a full plan, against the bare "
        "window\n");
    for (const Platform& p : platforms)
        printMemory(p.label, runPairs({{visit}, p.name, p.display}, {{bare}, p.name, p.display},
                                      pairs, folder));

    const std::optional<double> ours = instructions({{korvela}, "offscreen", ""}, folder);
    const std::optional<double> theirs = instructions({{bare}, "offscreen", ""}, folder);
    if (ours && theirs)
        std::printf(
            "Instructions to an idle title screen, offscreen (callgrind)\n"
            "  Korvela %.1f M, bare %.1f M: %.2fx\n",
            *ours / 1e6, *theirs / 1e6, *ours / *theirs);
    fs::remove_all(folder);
    return 0;
}
