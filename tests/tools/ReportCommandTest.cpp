/*
 * Runs the tool inside the test process and checks its command line, exit status, two output
 * streams and the JSON of a plan. Most tests pass arguments to run or runIn, which return the
 * status and both streams as text, and then compare that text exactly or parse it; the rest call
 * the parser and converters directly. Throughout, status 0 goes with an empty error stream, 1 with
 * a report printed after a load warning, and 2 with a usage error and no output. Plans written by
 * a test go into a TempFolder, so the shared fixtures stay as they are.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "plan/Latin1.h"
#include "plan/UserDataFile.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/ReportRun.h"
#include "tools/PlanJson.h"
#include "tools/ReportCommand.h"

namespace korvela::test {

namespace {

// One command line and what parsing it must give. When valid is false, mode and files are fillers
// that the test doesn't compare, because it returns after looking at the error text.
struct ParseCase {
    std::vector<std::string> args;
    bool valid;
    ReportMode mode;
    std::vector<std::string> files;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ParseCase; otherwise a failing case is shown as raw bytes. The brackets make an empty argument
// visible: {"--plan", ""} prints as "args: [--plan] []".
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << "args:";
    for (const auto& a : c.args) *os << " [" << a << "]";
}

class ReportArguments : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ReportArguments, GiveTheModeAndFilesOrAUsageError) {
    const ParseCase& c = GetParam();
    const auto parsed = parseReportArguments(c.args);
    const auto* options = std::get_if<ReportOptions>(&parsed);
    // An assertion that stops the test, since a valid case that failed to parse would leave
    // options null for the comparisons below.
    ASSERT_EQ(options != nullptr, c.valid);
    if (!c.valid) {
        // Here the message just has to exist; its exact wording is pinned by the usage error test
        // further down, which goes through the whole tool.
        EXPECT_FALSE(std::get<UsageError>(parsed).text.empty());
        return;
    }
    EXPECT_EQ(options->mode, c.mode);
    EXPECT_EQ(options->files, c.files);
}

// The rows fix how options combine. A mode option may stand before, between or after the files.
// Help wins over an earlier --plan and drops the files, so {"--plan", "-h", "a", "b"} gives Help
// with none, but an unknown option ahead of it is still an error, as in {"-x", "--help"}. --trace
// may join --json and the mode is then Trace, while --csv, --plan or a second --trace beside it is
// refused. After "--", words that look like options are files, and "-" is taken as a file name
// too.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportArguments,
    ::testing::Values(ParseCase{{}, true, ReportMode::Results, {}},
                      ParseCase{{"my plan.dta"}, true, ReportMode::Results, {"my plan.dta"}},
                      ParseCase{{"a.dta", "b.dta"}, true, ReportMode::Results, {"a.dta", "b.dta"}},
                      ParseCase{{"--json"}, true, ReportMode::Json, {}},
                      ParseCase{{"a.dta", "--json", "b"}, true, ReportMode::Json, {"a.dta", "b"}},
                      ParseCase{{"--csv", "a", "b", "c"}, true, ReportMode::Csv, {"a", "b", "c"}},
                      ParseCase{{"--json", "--plan"}, false, ReportMode::Results, {}},
                      ParseCase{{"--csv", "--json"}, false, ReportMode::Results, {}},
                      ParseCase{{"--json", "--json"}, false, ReportMode::Results, {}},
                      ParseCase{{"--plan"}, true, ReportMode::Plan, {}},
                      ParseCase{{"--plan", "my plan.dta"}, true, ReportMode::Plan, {"my plan.dta"}},
                      ParseCase{{"old.dta", "--plan"}, true, ReportMode::Plan, {"old.dta"}},
                      ParseCase{{"--help"}, true, ReportMode::Help, {}},
                      ParseCase{{"--plan", "-h", "a", "b"}, true, ReportMode::Help, {}},
                      ParseCase{{"a.dta", "--version"}, true, ReportMode::Version, {}},
                      ParseCase{{"--", "--json", "-"}, true, ReportMode::Results, {"--json", "-"}},
                      ParseCase{{"--plan", "a.dta", "b.dta"}, false, ReportMode::Results, {}},
                      ParseCase{{"--plan", "--plan"}, false, ReportMode::Results, {}},
                      ParseCase{{"--plans"}, false, ReportMode::Results, {}},
                      ParseCase{{"--plan", ""}, false, ReportMode::Results, {}},
                      ParseCase{{"-x", "--help"}, false, ReportMode::Results, {}},
                      ParseCase{{"--trace"}, true, ReportMode::Trace, {}},
                      ParseCase{{"a", "--trace", "b"}, true, ReportMode::Trace, {"a", "b"}},
                      ParseCase{{"--json", "--trace"}, true, ReportMode::Trace, {}},
                      ParseCase{{"--trace", "--csv"}, false, ReportMode::Results, {}},
                      ParseCase{{"--plan", "--trace"}, false, ReportMode::Results, {}},
                      ParseCase{{"--trace", "--trace"}, false, ReportMode::Results, {}},
                      ParseCase{
                          {"--trace", "--compare", "a", "b"}, false, ReportMode::Results, {}}));

TEST(ReportCommand, HelpAndVersionPrintToStandardOutputAndReadNoFile) {
    TempFolder folder;
    // A plan whose second line is no number lies where the tool looks by default. If help or
    // version tried to load it, that could show as a warning or a status other than 0.
    writeBytes(folder / kUserDataFileName, "No\r\nnot a number\r\n");
    const ToolRun help = runIn(folder.path(), {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, reportUsage());
    // Comparing with reportUsage() alone would accept any usage text, so one piece of the synopsis
    // is also checked literally.
    EXPECT_NE(help.out.find("[--json | --csv] [FILE...]"), std::string::npos);
    EXPECT_EQ(help.err, "");
    const ToolRun version = runIn(folder.path(), {"--version"});
    EXPECT_EQ(version.status, 0);
    // KORVELA_VERSION must be a string literal, because it is joined to its neighbours at compile
    // time.
    EXPECT_EQ(version.out, "korvela-report " KORVELA_VERSION "\n");
    EXPECT_EQ(version.err, "");
}

TEST(ReportCommand, UsageErrorNamesTheFaultThenTheUsageOnStandardErrorWithStatusTwo) {
    // Each pair holds the arguments and the first line expected on standard error. A year that is
    // no number, such as 20x6, gets the same message as an unknown one, such as 2027. An empty
    // year is shown as a pair of quotes, so the message has no gap where the value belongs. The
    // list of known years is spelled out here, so teaching the program another year means changing
    // these texts.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--bogus"}, "korvela-report: unknown option --bogus\n"},
        {{"--plan", "a", "b"}, "korvela-report: --plan reads one file\n"},
        {{"--csv", "--json", "a"}, "korvela-report: --csv and --json cannot be used together\n"},
        // Only a year the program knows can work a plan out.
        {{"--tax-year", "2027", "a"},
         "korvela-report: --tax-year 2027: the known tax years are 2000, 2025, 2026\n"},
        {{"--tax-year=20x6", "a"},
         "korvela-report: --tax-year 20x6: the known tax years are 2000, 2025, 2026\n"},
        {{"--tax-year="},
         "korvela-report: --tax-year \"\": the known tax years are 2000, 2025, 2026\n"},
        {{"a", "--tax-year"}, "korvela-report: --tax-year needs a year\n"},
        {{"--tax-year", "2026", "--tax-year", "2025"},
         "korvela-report: --tax-year is given twice\n"},
        {{"--plan", "--tax-year", "2026"},
         "korvela-report: --plan and --tax-year cannot be used together\n"}};
    for (const auto& [args, first] : cases) {
        const ToolRun r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        // Exact equality: the message line comes first, the usage follows it directly, and nothing
        // else is printed. The fault is therefore the first thing a reader sees.
        EXPECT_EQ(r.err, first + reportUsage());
    }
}

TEST(ReportCommand, PlanOfAFullFileSucceedsWithNothingOnStandardError) {
    const ToolRun r = run({"--plan", fixtureFile("sample.dta").string()});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // Parsing also proves that the output is one JSON document and nothing more, because the
    // parser throws on trailing text and that fails the test.
    EXPECT_EQ(nlohmann::json::parse(r.out)["Budget"], 48000);
}

TEST(ReportCommand, PlanOfAnUnreadableFileWarnsAndStillPrintsWithStatusOne) {
    const std::string file = fixtureFile("invalid-budget.dta").string();
    const ToolRun r = run({"--plan", file});
    EXPECT_EQ(r.status, 1);
    // The second argument is true because the file exists, although it could not be read properly;
    // the test of a missing file passes false.
    EXPECT_EQ(r.err, loadWarningOf(file, true) + "\n");
    // The plan still goes to standard output as a complete document, so a caller has to look at
    // the status to learn that loading failed.
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["AgeSelf"], 71);
    EXPECT_EQ(json["Budget"], 50000);
}

TEST(ReportCommand, PlanOfAMissingFileGivesTheInitialPlanWithStatusOne) {
    TempFolder folder;
    const std::string file = (folder / "none.dta").string();
    const ToolRun r = run({"--plan", file});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, loadWarningOf(file, false) + "\n");
    // The whole text is compared, which pins the two-space indent and the final line break as well
    // as the values of a default Plan.
    EXPECT_EQ(r.out, planToJson(Plan()).dump(2) + "\n");
}

TEST(ReportCommand, PlanReadsUserDataInTheCurrentFolderByDefault) {
    TempFolder folder;
    // Two lines are enough for a plan: they fill Married and AgeSelf, the file's end is not a load
    // failure, and Budget, which was not reached, reads as 0.
    writeBytes(folder / kUserDataFileName, "Yes\r\n66\r\n");
    const ToolRun r = runIn(folder.path(), {"--plan"});
    EXPECT_EQ(r.status, 0);
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["Married"], "Yes");
    EXPECT_EQ(json["AgeSelf"], 66);
    EXPECT_EQ(json["Budget"], 0);
}

TEST(PlanJson, KeysFollowTheDataModelsOrder) {
    const ToolRun r = run({"--plan", fixtureFile("sample.dta").string()});
    // ordered_json keeps the keys as they were printed. The plain json type sorts them by name,
    // which would hide a change of order.
    const auto json = nlohmann::ordered_json::parse(r.out);
    EXPECT_EQ(keysOf(json), (std::vector<std::string>{"Married",
                                                      "AgeSelf",
                                                      "AgeSpouse",
                                                      "Budget",
                                                      "Inflation",
                                                      "StateTaxRate",
                                                      "FutureGrowthRate",
                                                      "InfLong",
                                                      "EarningsSelf",
                                                      "EarningsSpouse",
                                                      "SocialSecuritySelf",
                                                      "SocialSecuritySpouse",
                                                      "PensionSelf",
                                                      "PensionSpouse",
                                                      "TaxFreeSelf",
                                                      "TaxFreeSpouse",
                                                      "RegularIRAs",
                                                      "RothIRAs",
                                                      "Bonds",
                                                      "Stocks",
                                                      "TaxYear",
                                                      "TaxYearLine"}));
    // Both IRA tables have the same fields, so one list serves for the two of them.
    const std::vector<std::string> ira = {"Name",        "CurrentValue", "Interest",
                                          "Dividends",   "GrowthRate",   "LossProbability",
                                          "RiskCategory"};
    const std::vector<std::string> bond = {"Name",         "CurrentValue",    "InterestRate",
                                           "RiskCategory", "LossProbability", "TaxFree"};
    const std::vector<std::string> stock = {
        "Name",        "Basis",        "CurrentValue", "Dividends",    "CapGainsDistribution",
        "PriceGrowth", "RiskCategory", "LossFactor",   "AutoReinvest", "TaxFree"};
    // A table is written with all its 40 rows, filled in or not, and every row has the full set of
    // fields. A reader can thus rely on a row's position.
    for (const auto& [table, fields] : {std::pair{"RegularIRAs", ira}, std::pair{"RothIRAs", ira},
                                        std::pair{"Bonds", bond}, std::pair{"Stocks", stock}}) {
        ASSERT_TRUE(json[table].is_array());
        ASSERT_EQ(json[table].size(), 40u) << table;
        for (const auto& row : json[table]) EXPECT_EQ(keysOf(row), fields) << table;
    }
}

TEST(PlanJson, NumbersAreJsonNumbersAndTextsAreUtf8Strings) {
    const ToolRun r = run({"--plan", fixtureFile("sample.dta").string()});
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_TRUE(json["Married"].is_string());
    EXPECT_TRUE(json["InfLong"].is_number_integer());
    // A negative whole number has to stay an integer in the JSON, not turn into a string or a
    // fraction.
    EXPECT_EQ(json["InfLong"], -2);
    EXPECT_EQ(json["FutureGrowthRate"], 7);
    // Spaces at both ends of a name are part of the data and must survive loading and printing.
    EXPECT_EQ(json["RegularIRAs"][1]["Name"], "  Money mkt  ");
    EXPECT_EQ(json["RegularIRAs"][2]["Name"], "");
    // A row without a name keeps its figures: the name is empty, yet the value of 4000 is still
    // there.
    EXPECT_EQ(json["RegularIRAs"][2]["CurrentValue"], 4000);
    EXPECT_EQ(json["Bonds"][1]["TaxFree"], "Y");
    // Rows count from 0 in the JSON, so 39 is the last of the 40.
    EXPECT_EQ(json["Bonds"][39]["Name"], "Last row CD");
    EXPECT_EQ(json["Bonds"][39]["TaxFree"], "");
    EXPECT_EQ(json["Stocks"][0]["AutoReinvest"], "Y");
    EXPECT_EQ(json["Stocks"][1]["LossFactor"], -1);
    EXPECT_EQ(json["Stocks"][38]["Name"], "Caf\xc3\xa9 shares");
}

TEST(PlanJson, EveryLatinOneByteBecomesItsUnicodeCharacter) {
    EXPECT_EQ(latin1ToUtf8("abc"), "abc");
    EXPECT_EQ(latin1ToUtf8("\xe9"), "\xc3\xa9");
    // A byte from 0x80 up becomes two: the top two bits go into the first and the low six into the
    // second. 0xFF gives C3 BF, and 0x80 gives C2 80. Bytes below 0x80 stay single.
    EXPECT_EQ(latin1ToUtf8("\xff\x80"), "\xc3\xbf\xc2\x80");
    // The length is given because a string built from the bare literal would end at the zero byte,
    // and the test would then miss what follows it.
    EXPECT_EQ(latin1ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
    Plan plan;
    // The plan's rows count from 1 and the JSON's from 0, so Bonds[1] here is read back as
    // ["Bonds"][0] below.
    plan.Bonds[1].Name = "\x01\x7f\xa0";
    // dump() throws on a string that is not valid UTF-8, as a bare 0xA0 would be. The control byte
    // 0x01 is written as an escape and comes back unchanged when parsed.
    EXPECT_NO_THROW(planToJson(plan).dump());
    EXPECT_EQ(nlohmann::json::parse(planToJson(plan).dump())["Bonds"][0]["Name"],
              "\x01\x7f\xc2\xa0");
}

// A plain TEST may share the name of the parameterized fixture, since GoogleTest registers the
// cases of that one under "Cases/ReportArguments". The two forms tried are the year as the next
// argument and the year after an equals sign, before and after the file.
TEST(ReportArguments, TaxYearTakesAKnownYearInEitherForm) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--tax-year", "2025", "a.dta"},
          std::vector<std::string>{"a.dta", "--json", "--tax-year=2025"}}) {
        const auto parsed = parseReportArguments(args);
        const auto* options = std::get_if<ReportOptions>(&parsed);
        ASSERT_NE(options, nullptr);
        EXPECT_EQ(options->taxYear, 2025);
        EXPECT_EQ(options->files, std::vector<std::string>{"a.dta"});
    }
    // After "--" it is a file name.
    const auto parsed = parseReportArguments({"--", "--tax-year=2025"});
    ASSERT_TRUE(std::holds_alternative<ReportOptions>(parsed));
    // With no year option in force, taxYear tests as false, which tells "not asked for" apart from
    // a chosen year.
    EXPECT_FALSE(std::get<ReportOptions>(parsed).taxYear);
}

// A plan of another year, in a folder of its own.
std::filesystem::path planOfYear(const TempFolder& folder, const std::string& yearLine) {
    const auto file = folder / kUserDataFileName;
    std::string bytes = readBytes(fixtureFile("married-couple.dta"));
    // The year is appended as a new last line, so the fixture must end with a line break exactly
    // where the year line is due. Adding a year line to that fixture would make the appended one
    // an extra line.
    writeBytes(file, bytes + yearLine + "\r\n");
    return file;
}

TEST(ReportTaxYear, JsonNamesTheYearAppliedAndTheYearThePlanNames) {
    TempFolder folder;
    const auto file = planOfYear(folder, "2027");
    const auto json = nlohmann::ordered_json::parse(run({"--json", file.string()}).out);
    EXPECT_EQ(keysOf(json),
              (std::vector<std::string>{"taxYear", "planTaxYear", "boxes", "categories"}));
    // 2027 is not a known year, so the nearest one before it, 2026, is applied. The applied year
    // is a number, while the plan's own stays the text that was in the file.
    EXPECT_EQ(json["taxYear"], 2026);
    EXPECT_EQ(json["planTaxYear"], "2027");
    // The unchanged fixture under --tax-year 2026 must give the same boxes and categories as the
    // 2027 plan, which shows that the fallback really uses the 2026 rules. The plan's own year,
    // 2000, is still reported.
    const auto of2026 = nlohmann::json::parse(
        run({"--json", fixtureFile("married-couple.dta").string(), "--tax-year", "2026"}).out);
    EXPECT_EQ(of2026["taxYear"], 2026);
    EXPECT_EQ(of2026["planTaxYear"], "2000");
    EXPECT_EQ(of2026["boxes"], json["boxes"]);
    EXPECT_EQ(of2026["categories"], json["categories"]);
}

TEST(ReportTaxYear, TextAndCsvShowTheYearAndTellOfAYearNotKnown) {
    TempFolder folder;
    const auto file = planOfYear(folder, "2027");
    const ToolRun text = run({file.string()});
    // rfind with position 0 can match just at the start, so this is a test that the output begins
    // with the text.
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.out.rfind("Tax year 2027 (2026 rules)\nThis version of Korvela does not know "
                             "the rules of tax year 2027: the figures use those of 2026, the "
                             "nearest year before it.\n\nPortfolio Risk Categories\n",
                             0),
              0u)
        << text.out;
    // The leading line break ties the match to the start of a row and shows that another row, the
    // header, comes before it.
    EXPECT_NE(run({"--csv", file.string()}).out.find("\r\nyear,,Tax year,2027 (2026 rules),"),
              std::string::npos);
    // When the plan's year is known, there is neither a remark in brackets nor an explanation; the
    // heading goes straight on to the portfolio.
    EXPECT_EQ(run({fixtureFile("sample.dta").string()}).out.rfind("Tax year 2000\n\nPortfolio", 0),
              0u);
}

// --tax-year works the plan out under another year and leaves the file as it was.
TEST(ReportTaxYear, AnotherYearChangesTheFiguresButNotTheFile) {
    TempFolder folder;
    // A year line that is no number is kept as text in planTaxYear, while the figures are worked
    // out under 2000.
    const auto file = planOfYear(folder, "next year");
    const std::string before = readBytes(file);
    const auto asRead = nlohmann::json::parse(run({"--json", file.string()}).out);
    EXPECT_EQ(asRead["taxYear"], 2000);
    EXPECT_EQ(asRead["planTaxYear"], "next year");
    const auto under2025 =
        nlohmann::json::parse(run({"--json", "--tax-year", "2025", file.string()}).out);
    EXPECT_EQ(under2025["taxYear"], 2025);
    EXPECT_EQ(under2025["planTaxYear"], "next year");
    // At least one figure has to differ; otherwise the option could merely relabel the report
    // without applying the other rules.
    EXPECT_NE(under2025["boxes"]["editWithDrawalNeeded"], asRead["boxes"]["editWithDrawalNeeded"]);
    // Compared byte by byte after both runs, so even a rewrite with equal values but other line
    // ends would be noticed.
    EXPECT_EQ(readBytes(file), before);
}

}  // namespace

}  // namespace korvela::test
