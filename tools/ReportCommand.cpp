#include "tools/ReportCommand.h"

#include <ostream>

#include "plan/Plan.h"
#include "plan/UserDataFile.h"
#include "results/Calculation.h"
#include "tools/PlanJson.h"
#include "tools/ResultsReport.h"

namespace korvela {

namespace {

// The load warning goes to standard error, so that standard output holds the report alone.
class StreamWarningSink : public LoadWarningSink {
  public:
    explicit StreamWarningSink(std::ostream& err) : m_err(err) {}
    void loadWarning(const std::string& text) override { m_err << text << '\n'; }

  private:
    std::ostream& m_err;
};

bool load(Plan& plan, const ReportOptions& options, std::ostream& err) {
    StreamWarningSink sink(err);
    return options.file.empty() ? LoadUserData(plan, sink) : LoadUserData(plan, sink, options.file);
}

int printPlan(const ReportOptions& options, std::ostream& out, std::ostream& err) {
    Plan plan;
    const bool warned = load(plan, options, err);
    out << planToJson(plan).dump(2) << '\n';
    return warned ? ReportLoadWarning : ReportOk;
}

// One calculation, as opening the Results screen after start-up runs it.
int printResults(const ReportOptions& options, std::ostream& out, std::ostream& err) {
    Plan plan;
    Calculation calculation(plan);
    const bool warned = load(plan, options, err);
    const ResultTexts texts = calculation.Calculate();
    if (options.mode == ReportMode::Json)
        out << resultsToJson(texts).dump(2) << '\n';
    else
        out << resultsToText(texts);
    return warned ? ReportLoadWarning : ReportOk;
}

}  // namespace

std::optional<ReportOptions> parseReportArguments(const std::vector<std::string>& args) {
    ReportOptions options;
    bool fileGiven = false;
    bool modeGiven = false;
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            options.mode = ReportMode::Help;
            return options;
        }
        if (arg == "--plan" || arg == "--json") {
            if (modeGiven) return std::nullopt;
            options.mode = arg == "--plan" ? ReportMode::Plan : ReportMode::Json;
            modeGiven = true;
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
    return "Usage: korvela-report [--json] [FILE]\n"
           "       korvela-report --plan [FILE]\n"
           "       korvela-report --help\n"
           "\n"
           "  (none)  print the results of the plan data file FILE as the Results screen\n"
           "          shows them (default FILE: UserData.dta in the current folder)\n"
           "  --json  print the same results as JSON, every value the text of its box or cell\n"
           "  --plan  print the entered values of the plan data file FILE as JSON\n"
           "  --help  print this text\n"
           "\n"
           "Exit status: 0 when the file was read in full, 1 when it could not be (the\n"
           "warning goes to standard error), 2 for a usage error.\n";
}

int runReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::optional<ReportOptions> options = parseReportArguments(args);
    if (!options) {
        err << reportUsage();
        return ReportUsageError;
    }
    switch (options->mode) {
        case ReportMode::Help:
            out << reportUsage();
            return ReportOk;
        case ReportMode::Plan:
            return printPlan(*options, out, err);
        case ReportMode::Results:
        case ReportMode::Json:
            return printResults(*options, out, err);
    }
    err << reportUsage();
    return ReportUsageError;
}

}  // namespace korvela
