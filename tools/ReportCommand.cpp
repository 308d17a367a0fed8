/*
 * Parses the command line, loads the plan files it names and writes their results, trace, entered
 * values or comparison to the output stream. Control enters at runReport, which parses first,
 * stops with the usage text on an error and otherwise hands the options to one printing function.
 * The printing functions rely on the parser having refused bad combinations, such as a comparison
 * without exactly two files. A file that cannot be read in full does not end the run: a warning
 * goes to the error stream and the exit status becomes 1.
 */
#include "tools/ReportCommand.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string_view>
#include <system_error>

#include "calculation/Calculation.h"
#include "calculation/ComparisonCsv.h"
#include "calculation/PlanComparison.h"
#include "calculation/ResultsCsv.h"
#include "plan/NumberText.h"
#include "plan/Plan.h"
#include "plan/UserDataFile.h"
#include "rules/TaxYears.h"
#include "tools/ComparisonReport.h"
#include "tools/PlanJson.h"
#include "tools/ResultsReport.h"
#include "tools/TraceReport.h"
#include "trace/Trace.h"

namespace korvela {

namespace {

constexpr const char* kProgram = "korvela-report";

// Reads one plan file over the initial values, as the desktop program does at start-up, and
// tells standard error when it could not be read in full. The program's own load warning
// promises a file at the next save; the tool never writes one, so it words its own.
LoadResult load(Plan& plan, const std::string& file, std::ostream& err) {
    IgnoreLoadWarning sink;
    // An empty name stands for the default file; the callers pass it when the command line names
    // none.
    const std::string path = file.empty() ? std::string(kUserDataFileName) : file;
    const LoadResult result = LoadUserData(plan, sink, path);
    if (result == LoadResult::Warned) {
        // With an error_code, exists() returns false instead of throwing when the lookup itself
        // fails, so a warning is written in that case too.
        std::error_code ec;
        err << loadWarningOf(path, std::filesystem::exists(path, ec)) << '\n';
    }
    return result;
}

int printPlan(const ReportOptions& options, std::ostream& out, std::ostream& err) {
    Plan plan;
    const LoadResult result = load(plan, options.files.empty() ? "" : options.files.front(), err);
    // Printed after a warning as well, with whatever load() left in the plan; the exit status then
    // becomes 1.
    out << planToJson(plan).dump(2) << '\n';
    return result == LoadResult::Warned ? kReportLoadWarning : kReportOk;
}

// One JSON object a line, its first key naming the file. A file name need not be valid
// UTF-8: a byte that is not becomes the replacement character rather than stopping the run.
void printJsonLine(const std::string& file, const ResultTexts& texts, const TaxYearTexts& year,
                   std::ostream& out) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["file"] = file;
    // Kept in a variable because items() only refers to the object it walks; called on the
    // temporary in the loop header, it would before C++23 leave the loop reading a destroyed
    // object.
    const nlohmann::ordered_json results = resultsToJson(texts, year);
    for (const auto& item : results.items()) line[item.key()] = item.value();
    // An indent of -1 keeps the whole object on one line, as JSON Lines needs.
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

// Each file in turn, each with a calculation of its own, as opening the Results screen after
// start-up runs it: nothing of one plan's run carries into the next.
int printResults(const ReportOptions& options, std::ostream& out, std::ostream& err) {
    // Without files, a single empty name makes the loop run once, and load() turns it into the
    // default file.
    const std::vector<std::string> files =
        options.files.empty() ? std::vector<std::string>{""} : options.files;
    const bool several = files.size() > 1;
    bool warned = false;
    // Written once, ahead of the rows, and given the same flag as they are, so that header and
    // rows agree on having the file column.
    if (options.mode == ReportMode::Csv) out << resultsCsvHeader(several);
    for (std::size_t i = 0; i < files.size(); ++i) {
        Plan plan;
        Calculation calculation(plan);
        if (load(plan, files[i], err) == LoadResult::Warned) warned = true;
        // The year the plan names is reported as read, whatever year works it out.
        const std::string named = taxYearNamed(plan);
        // Has to follow the saving of the plan's own year and precede the year texts, the trace
        // and the calculation, which are to go by the year given.
        if (options.taxYear) plan.setTaxYear(*options.taxYear);
        TaxYearTexts year = taxYearTexts(plan);
        // The texts were made after the override, so the saved year is put back: a plan naming
        // 2023 and worked out with --tax-year 2024 still reports 2023 as its own.
        year.named = named;
        if (options.mode == ReportMode::Trace) {
            const Trace trace = traceOf(plan);
            if (options.json) {
                // The pointer is also the flag: null for a single file, whose lines then need no
                // file name.
                writeTraceJsonLines(trace, several ? &files[i] : nullptr, out);
            } else {
                // A blank line parts the reports, so it is left out before the first heading.
                if (several) out << (i > 0 ? "\n" : "") << "==> " << files[i] << " <==\n";
                writeTraceText(trace, out);
            }
            // This branch leaves the pass early and never reaches the flush after the switch, so
            // it needs its own.
            out.flush();
            continue;
        }
        const ResultTexts& texts = calculation.Calculate();
        switch (options.mode) {
            case ReportMode::Json:
                // The shape depends on the number of files: one gives an indented object over
                // several lines, more give one compact object a line.
                if (several)
                    printJsonLine(files[i], texts, year, out);
                else
                    out << resultsToJson(texts, year).dump(2) << '\n';
                break;
            case ReportMode::Csv:
                out << resultsCsvRows(texts, year, several ? &files[i] : nullptr);
                break;
            // Results is the mode that gets here: Trace has left the pass above, and runReport
            // sends Plan, Help and Version elsewhere.
            default:
                if (several) out << (i > 0 ? "\n" : "") << "==> " << files[i] << " <==\n";
                out << resultsToText(texts, year);
                break;
        }
        // Sends this report out before the next file is loaded, so that a warning about that file
        // comes after it even when both streams go to one terminal.
        out.flush();
    }
    return warned ? kReportLoadWarning : kReportOk;
}

// The two files side by side: each read as for its results, then compared by the core, which
// works each out with a calculation of its own.
int printComparison(const ReportOptions& options, std::ostream& out, std::ostream& err) {
    // The parser lets --compare through with exactly two files, so the indexes 0 and 1 into
    // options.files are valid below.
    Plan plans[2];
    bool warned = false;
    // load() is called whatever warned already holds, so the second file is read, and warned
    // about, even when the first one failed.
    for (std::size_t i = 0; i < 2; ++i)
        if (load(plans[i], options.files[i], err) == LoadResult::Warned) warned = true;
    const PlanComparison comparison =
        comparePlans(plans[0], plans[1], options.files[0], options.files[1]);
    switch (options.mode) {
        case ReportMode::Json:
            // The file names serve as the plans' names and need not be valid UTF-8; without the
            // replace handler dump() would throw on such a name.
            out << comparisonToJson(comparison)
                       .dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                << '\n';
            break;
        case ReportMode::Csv:
            out << comparisonToCsv(comparison);
            break;
        default:
            out << comparisonToText(comparison);
            break;
    }
    return warned ? kReportLoadWarning : kReportOk;
}

// The mode an option chooses; none for an argument that chooses no mode.
std::optional<ReportMode> modeOption(const std::string& arg) {
    // --trace is not among these, because it may be combined with --json and the parser refuses
    // two options that each choose a mode.
    if (arg == "--json") return ReportMode::Json;
    if (arg == "--csv") return ReportMode::Csv;
    if (arg == "--plan") return ReportMode::Plan;
    return std::nullopt;
}

constexpr std::string_view kTaxYearOption = "--tax-year";

std::string knownYearsText() {
    std::string out;
    for (const std::int32_t year : TaxYears::builtIn().known())
        out += (out.empty() ? "" : ", ") + IntToStr(year);
    return out;
}

// The year of --tax-year, or what is wrong with it.
std::variant<std::int32_t, UsageError> taxYearOption(const std::string& text) {
    // Nine digits reach 999999999 at most, below the 32-bit limit of 2147483647, so stoi cannot
    // overflow. A sign, a blank or an empty text fails the test, while leading zeros pass.
    const bool digits = !text.empty() && text.size() <= 9 &&
                        text.find_first_not_of("0123456789") == std::string::npos;
    const std::int32_t year = digits ? std::stoi(text) : 0;
    if (!digits || !TaxYears::builtIn().isKnown(year))
        return UsageError{std::string(kTaxYearOption) + " " + (text.empty() ? "\"\"" : text) +
                          ": the known tax years are " + knownYearsText()};
    return year;
}

}  // namespace

// Goes through the arguments once, left to right, and returns at the first error. Which options go
// together is judged after the loop, so that they can be given in any order.
std::variant<ReportOptions, UsageError> parseReportArguments(const std::vector<std::string>& args) {
    ReportOptions options;
    std::string modeGiven;
    bool trace = false;
    bool onlyFiles = false;
    bool yearNext = false;
    for (const std::string& arg : args) {
        // Tested first, since the argument after a bare --tax-year is its year whatever it looks
        // like: --tax-year --json is refused as an unknown year. The form with = counts only
        // before a --.
        if (yearNext || (!onlyFiles && arg.starts_with(std::string(kTaxYearOption) + "="))) {
            // The option has 10 characters, so in --tax-year=2024 the year starts at index 11.
            // With nothing after the = the text is empty, which taxYearOption refuses.
            const std::string text = yearNext ? arg : arg.substr(kTaxYearOption.size() + 1);
            yearNext = false;
            if (options.taxYear) return UsageError{std::string(kTaxYearOption) + " is given twice"};
            const auto year = taxYearOption(text);
            if (const auto* usage = std::get_if<UsageError>(&year)) return *usage;
            options.taxYear = std::get<std::int32_t>(year);
        } else if (!onlyFiles && arg == kTaxYearOption) {
            yearNext = true;
        } else if (onlyFiles || arg == "-" || arg.empty() || arg[0] != '-') {
            // The branch condition tests for an empty argument before it looks at arg[0]. A lone -
            // is taken as a file name, and so is a second --, because onlyFiles is set by then.
            if (arg.empty()) return UsageError{"a file name is empty"};
            options.files.push_back(arg);
        } else if (arg == "--") {
            onlyFiles = true;
        } else if (arg == "--compare") {
            if (options.compare) return UsageError{"--compare is given twice"};
            options.compare = true;
        } else if (arg == "--help" || arg == "-h") {
            // Drops the options gathered so far and leaves later arguments unread. An earlier
            // error has already returned, so an unknown option before --help is still a usage
            // error.
            return ReportOptions{ReportMode::Help, {}, {}};
        } else if (arg == "--version") {
            return ReportOptions{ReportMode::Version, {}, {}};
        } else if (arg == "--trace") {
            if (trace) return UsageError{"--trace is given twice"};
            trace = true;
        } else if (const std::optional<ReportMode> mode = modeOption(arg)) {
            // modeGiven holds the option as typed: --json --json is reported as given twice,
            // --json --csv as two that cannot be used together.
            if (!modeGiven.empty())
                return UsageError{modeGiven == arg
                                      ? arg + " is given twice"
                                      : modeGiven + " and " + arg + " cannot be used together"};
            modeGiven = arg;
            options.mode = *mode;
        } else {
            return UsageError{"unknown option " + arg};
        }
    }
    // Reached when --tax-year was the last argument, with nothing left to be its year.
    if (yearNext) return UsageError{std::string(kTaxYearOption) + " needs a year"};
    if (trace) {
        // --json prints the trace as JSON Lines; no other mode goes with it.
        if (!modeGiven.empty() && modeGiven != "--json")
            return UsageError{"--trace and " + modeGiven + " cannot be used together"};
        if (options.compare) return UsageError{"--trace and --compare cannot be used together"};
        // The choice of JSON moves into its own flag before the mode becomes Trace, so that
        // printResults can still tell the two forms of a trace apart.
        options.json = modeGiven == "--json";
        options.mode = ReportMode::Trace;
    }
    // The first check to fail gives the message: --plan --compare with two files is told that
    // --plan reads one file, not that the two options clash.
    if (options.mode == ReportMode::Plan && options.files.size() > 1)
        return UsageError{"--plan reads one file"};
    if (options.mode == ReportMode::Plan && options.taxYear)
        return UsageError{"--plan and --tax-year cannot be used together"};
    if (options.compare && options.mode == ReportMode::Plan)
        return UsageError{"--plan and --compare cannot be used together"};
    // printComparison reads files 0 and 1 without looking at the size, so it depends on this
    // check.
    if (options.compare && options.files.size() != 2)
        return UsageError{"--compare needs two files, this plan and the other"};
    if (options.compare && options.taxYear)
        return UsageError{"--compare and --tax-year cannot be used together"};
    return options;
}

// The known years are put in at run time from the same table that taxYearOption checks against, so
// the text and the check agree.
std::string reportUsage() {
    return "Usage: korvela-report [--json | --csv] [FILE...]\n"
           "       korvela-report [--json | --csv] --tax-year YEAR [FILE...]\n"
           "       korvela-report --compare [--json | --csv] FILE OTHER\n"
           "       korvela-report --trace [--json] [--tax-year YEAR] [FILE...]\n"
           "       korvela-report --plan [FILE]\n"
           "       korvela-report --help | --version\n"
           "\n"
           "Prints what Korvela plan data files hold. It reads them only: it never changes\n"
           "or writes a file.\n"
           "\n"
           "  (none)     print the results of each plan data file FILE as the Results\n"
           "             screen shows them (default FILE: UserData.dta in the current\n"
           "             folder); with several files a line \"==> FILE <==\" heads each\n"
           "  --json     print the same results as JSON: \"taxYear\", the year whose rules\n"
           "             worked the plan out, \"planTaxYear\", the year as the plan names\n"
           "             it, then the text of every box and cell; with several files one\n"
           "             object a line (JSON Lines), its first key \"file\"\n"
           "  --csv      print the same results as CSV (RFC 4180, UTF-8), the bytes that\n"
           "             File > Export Results writes; with several files a first column\n"
           "             \"file\" names the file of each row\n"
           "  --tax-year YEAR\n"
           "             work every plan out with the rules of tax year YEAR (one the\n"
           "             program knows: " +
           knownYearsText() +
           "), without changing the file; the\n"
           "             report names the plan's own year beside it\n"
           "  --compare  print the comparison of the plans FILE and OTHER, as the Compare\n"
           "             Plans window shows it: every Results box in both with the\n"
           "             difference (OTHER's figure less FILE's) and its percentage of\n"
           "             FILE's figure, every holding's Retention Value and place in its\n"
           "             category list, and every entered value that differs, the plans'\n"
           "             tax years among them; with --json or --csv in that form, the CSV\n"
           "             the bytes that the window's File > Export Comparison writes\n"
           "  --trace    print how the calculation worked out each figure of the Results\n"
           "             screen: every value it stores, in order, under the heading of its\n"
           "             step, with its rule and the values it read (the entered values and\n"
           "             the numbers of earlier lines); with --json one JSON object a line\n"
           "             (JSON Lines), with a first key \"file\" when there are several files\n"
           "  --plan     print the entered values of the plan data file FILE as JSON\n"
           "  --help     print this text\n"
           "  --version  print the version of korvela-report\n"
           "  --         take every later argument as a FILE\n"
           "\n"
           "Exit status: 0 when every file was read in full; 1 when a file could not be\n"
           "(a warning naming it goes to standard error, the other files are still\n"
           "reported); 2 for a usage error.\n";
}

// Ends its own line, as reportUsage() does, so runReport adds no newline.
std::string reportVersion() { return std::string(kProgram) + " " + KORVELA_VERSION + "\n"; }

// Returned without a newline, which load() adds.
std::string loadWarningOf(const std::string& file, bool found) {
    if (!found)
        return std::string(kProgram) + ": " + file +
               " does not exist; the report shows the initial values of a new plan";
    return std::string(kProgram) + ": " + file +
           " could not be read in full; the report shows the values read before the failure "
           "and the initial values of a new plan after it";
}

int runReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto parsed = parseReportArguments(args);
    if (const auto* usage = std::get_if<UsageError>(&parsed)) {
        err << kProgram << ": " << usage->text << '\n' << reportUsage();
        return kReportUsageError;
    }
    // Refers into parsed, which lives until the function returns.
    const ReportOptions& options = std::get<ReportOptions>(parsed);
    // There is no default label, so a compiler can warn about a ReportMode that is not handled
    // here; the return after the switch is for a value outside the enumeration.
    switch (options.mode) {
        case ReportMode::Help:
            out << reportUsage();
            return kReportOk;
        case ReportMode::Version:
            out << reportVersion();
            return kReportOk;
        case ReportMode::Plan:
            return printPlan(options, out, err);
        case ReportMode::Results:
        case ReportMode::Json:
        case ReportMode::Csv:
        case ReportMode::Trace:
            // Only Results, Json and Csv can come with compare, since the parser refuses it beside
            // --trace and --plan.
            if (options.compare) return printComparison(options, out, err);
            return printResults(options, out, err);
    }
    return kReportUsageError;
}

}  // namespace korvela
