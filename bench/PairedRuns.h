// Two programs timed side by side, as whole processes: pairs of runs, one of each program right
// after the other (the order alternating from pair to pair), each figure the median of the
// per-pair ratios, so that the load of a shared machine falls on both programs of a pair alike.
// Each run is timed from exec to exit; its CPU time (all threads) and peak memory come from the
// kernel.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace korvela::bench {

struct Run {
    double wallMs;
    double cpuMs;
    double peakMb;
};

// A program to run: its arguments, and what it needs of its surroundings.
struct Child {
    std::vector<std::string> argv;
    std::filesystem::path folder{};  // its working folder; empty: this one
    std::string platform{};          // QT_QPA_PLATFORM; empty: left as it is
    std::string display{};           // DISPLAY when a platform is set; empty: none
};

// The driver's own failure: said on standard error under the driver's name, and the end.
[[noreturn]] inline void fail(const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, what.c_str());
    std::exit(1);
}

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Runs the child with its output thrown away and its standard error in `log` (or thrown away
// too), and waits for it; a child that fails ends the driver with what it said.
inline Run runOnce(const Child& child, const std::filesystem::path& log = {}) {
    // Nothing buffered may reach the child's copy of the output.
    std::fflush(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid < 0) fail("cannot fork");
    if (pid == 0) {
        if (!child.folder.empty() && ::chdir(child.folder.c_str()) != 0) ::_exit(126);
        if (!std::freopen("/dev/null", "w", stdout)) ::_exit(126);
        if (!std::freopen(log.empty() ? "/dev/null" : log.c_str(), "w", stderr)) ::_exit(126);
        if (!child.platform.empty()) {
            ::setenv("QT_QPA_PLATFORM", child.platform.c_str(), 1);
            if (child.display.empty())
                ::unsetenv("DISPLAY");
            else
                ::setenv("DISPLAY", child.display.c_str(), 1);
        }
        std::vector<char*> argv;
        for (const std::string& a : child.argv) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) fail("cannot wait for " + child.argv[0]);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::string said;
        if (!log.empty()) {
            std::ifstream in(log);
            std::stringstream text;
            text << in.rdbuf();
            said = ":\n" + text.str();
        }
        fail(child.argv[0] + " failed" + said);
    }
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            ms(usage.ru_utime) + ms(usage.ru_stime), static_cast<double>(usage.ru_maxrss) / 1024.0};
}

// The runs of the two programs, pair by pair.
struct Pairs {
    std::vector<Run> first, second;

    // The median of the per-pair ratios of the first program's figure to the second's.
    double ratio(double Run::*field) const {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < first.size(); ++i)
            ratios.push_back(first[i].*field / second[i].*field);
        return median(ratios);
    }
    static double medianOf(const std::vector<Run>& runs, double Run::*field) {
        std::vector<double> v;
        for (const Run& r : runs) v.push_back(r.*field);
        return median(v);
    }
};

// `pairs` pairs of runs, after `warmups` runs of each that warm the caches (the first runs of a
// program load its libraries from the disk).
inline Pairs runPairs(const Child& first, const Child& second, int pairs, int warmups,
                      const std::filesystem::path& log = {}) {
    for (int i = 0; i < warmups; ++i) {
        runOnce(first, log);
        runOnce(second, log);
    }
    Pairs p;
    for (int i = 0; i < pairs; ++i) {
        if (i % 2 == 0) {
            p.first.push_back(runOnce(first, log));
            p.second.push_back(runOnce(second, log));
        } else {
            p.second.push_back(runOnce(second, log));
            p.first.push_back(runOnce(first, log));
        }
    }
    return p;
}

}  // namespace korvela::bench
