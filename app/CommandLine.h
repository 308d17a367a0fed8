// The command line of korvela: the plan file to open, --last-plan (the desktop entry's), --help
// and --version, Qt's own options, and nothing else. Read before the toolkit starts, so that it
// works without a display and touches no file.
#pragma once

#include <QString>
#include <QStringList>

namespace korvela {

// What the program does after reading its command line.
struct CommandLineVerdict {
    bool run = true;  // false: the program ends at once with `status`
    int status = 0;
    QString out;  // for standard output
    QString err;  // for standard error
    // The plan to open: FILE as given; with neither it nor --last-plan, UserData.dta of the
    // working folder.
    QString planFile;
    bool lastPlan = false;  // --last-plan: the plan used last (the desktop entry's start)
};

// Exit statuses of korvela.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // no display, or the plan is open in another window
inline constexpr int kExitUsage = 2;

// How to get the results when korvela cannot show its window; ends each such message.
inline constexpr char kResultsWithoutWindow[] =
    "korvela-report prints the results of a plan without one.";

// What can show a window: the environment's DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM.
struct DisplayEnvironment {
    QString display;
    QString waylandDisplay;
    QString platform;
    static DisplayEnvironment fromProcess();
};

// Reads `args` (the program's name first) against the display the environment offers.
CommandLineVerdict readCommandLine(const QStringList& args, const DisplayEnvironment& env);

}  // namespace korvela
