// The command line of korvela-report: which mode it runs in and on which plan data file.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace korvela {

enum class ReportMode {
    Results,  // no mode given: the results of the plan as a text laid out like the screen
    Json,     // --json: the same results as JSON
    Help,     // --help
    Plan,     // --plan: the entered values as JSON
};

struct ReportOptions {
    ReportMode mode = ReportMode::Results;
    std::string file;  // the plan data file; the one in the current folder when empty
};

// Exit statuses of the tool.
inline constexpr int ReportOk = 0;
inline constexpr int ReportLoadWarning = 1;
inline constexpr int ReportUsageError = 2;

// The options the arguments (without the program name) give, or nothing for a usage error.
std::optional<ReportOptions> parseReportArguments(const std::vector<std::string>& args);

// The short usage text printed by --help and after a usage error.
std::string reportUsage();

// Runs the tool as its main() does and returns the exit status.
int runReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace korvela
