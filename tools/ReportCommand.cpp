#include "tools/ReportCommand.h"

#include <ostream>

#include "plan/Plan.h"
#include "plan/UserDataFile.h"
#include "tools/PlanJson.h"

namespace korvela {

namespace {

// The load warning goes to standard error; the output stays the JSON alone.
class StreamWarningSink : public LoadWarningSink {
  public:
    explicit StreamWarningSink(std::ostream& err) : m_err(err) {}
    void loadWarning(const std::string& text) override { m_err << text << '\n'; }

  private:
    std::ostream& m_err;
};

int printPlan(const ReportOptions& options, std::ostream& out, std::ostream& err) {
    Plan plan;
    StreamWarningSink sink(err);
    const bool warned =
        options.file.empty() ? LoadUserData(plan, sink) : LoadUserData(plan, sink, options.file);
    out << planToJson(plan).dump(2) << '\n';
    return warned ? ReportLoadWarning : ReportOk;
}

}  // namespace

std::optional<ReportOptions> parseReportArguments(const std::vector<std::string>& args) {
    ReportOptions options;
    bool fileGiven = false;
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            options.mode = ReportMode::Help;
            return options;
        }
        if (arg == "--plan") {
            if (options.mode != ReportMode::None) return std::nullopt;
            options.mode = ReportMode::Plan;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return std::nullopt;
        } else {
            if (fileGiven || arg.empty()) return std::nullopt;
            options.file = arg;
            fileGiven = true;
        }
    }
    return options;
}

std::string reportUsage() {
    return "Usage: korvela-report --plan [FILE]\n"
           "       korvela-report --help\n"
           "\n"
           "  --plan  print the entered values of the plan data file FILE as JSON\n"
           "          (default: UserData.dta in the current folder)\n"
           "  --help  print this text\n"
           "\n"
           "Exit status: 0 when the file was read in full, 1 when it could not be (the\n"
           "warning goes to standard error), 2 for a usage error.\n";
}

int runReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::optional<ReportOptions> options = parseReportArguments(args);
    if (!options || options->mode == ReportMode::None) {
        err << reportUsage();
        return ReportUsageError;
    }
    switch (options->mode) {
        case ReportMode::Help:
            out << reportUsage();
            return ReportOk;
        case ReportMode::Plan:
            return printPlan(*options, out, err);
        case ReportMode::None:
            break;
    }
    err << reportUsage();
    return ReportUsageError;
}

}  // namespace korvela
