// The command line of korvela-report: which mode it runs in and on which plan data files.
// Parsed by a small parser of our own, so that the tool needs no library beyond the core.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace korvela {

enum class ReportMode {
    Results,  // no mode given: the results of each plan as a text laid out like the screen
    Json,     // --json: the same results as JSON
    Csv,      // --csv: the same results as CSV, as the Results screen exports them
    Plan,     // --plan: the entered values as JSON
    Trace,    // --trace: how each figure was worked out, as text (JSON Lines with --json)
    Help,     // --help
    Version,  // --version
};

struct ReportOptions {
    ReportMode mode = ReportMode::Results;
    std::vector<std::string>
        files;  // the plan data files; the one in the current folder when empty
    std::optional<std::int32_t> taxYear;  // --tax-year: a known year, in place of the plans'
    // --compare: the two files side by side, in the mode's form (text, JSON or CSV), instead
    // of the results of each.
    bool compare = false;
    bool json = false;  // --json with --trace
};

// What is wrong with a command line, in one line for standard error.
struct UsageError {
    std::string text;
};

// Exit statuses of the tool.
inline constexpr int kReportOk = 0;
inline constexpr int kReportLoadWarning = 1;
inline constexpr int kReportUsageError = 2;

// The options the arguments (without the program name) give, or what makes them a usage error.
std::variant<ReportOptions, UsageError> parseReportArguments(const std::vector<std::string>& args);

// The usage text printed by --help and after a usage error.
std::string reportUsage();

// The line printed by --version.
std::string reportVersion();

// What the tool tells on standard error about a plan file it could not read in full.
std::string loadWarningOf(const std::string& file, bool found);

// Runs the tool as its main() does and returns the exit status.
int runReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace korvela
