/*
 * Checks the results report in its text, JSON and CSV forms, for one file, for several and for
 * files that can't be read. The sample plan is compared with fixed expected figures, and runs over
 * several files are compared with text assembled from runs of the same files alone. A change to
 * the single-file output therefore moves both sides of that comparison, and the fixed figures are
 * what pins it. Load warnings are compared with loadWarningOf, whose own wording has a separate
 * test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "plan/UserDataFile.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/ReportRun.h"
#include "tools/ReportCommand.h"
#include "tools/ResultsReport.h"

namespace korvela::test {

namespace {

// The results of the sample plan, worked out independently in exact arithmetic.
const char* const kSampleResults = R"({
 "taxYear": 2000, "planTaxYear": "2000",
 "boxes": {"editBudget": "48000", "editContinuedEarnings": "18000", "editEntitlements": "36840",
  "editIntAndDiv": "2150", "editIRA": "0", "editTaxOnIncome": "5357",
  "editTaxOnWithdrawals": "1609", "editWithDrawalNeeded": "0", "editTaxRate": "15",
  "editStateTaxRate": "5", "editTotalZero": "37000", "editTotalLow": "15000",
  "editTotalMedium": "15500", "editTotalHigh": "140000", "editTotalInvestments": "211500",
  "editPerCent0": "17", "editPerCent1": "7", "editPerCent2": "7", "editPerCent3": "66"},
 "categories": [
  [{"name": "B:Last row CD", "value": "5000", "rv": "1"},
   {"name": "I:  Money mkt  ", "value": "12000", "rv": "2.31499999999869"},
   {"name": "B:Treasury 2010", "value": "20000", "rv": "3"}],
  [{"name": "B: City munis", "value": "15000", "rv": "1.75"}],
  [{"name": "S:Caf\u00e9 shares", "value": "1500", "rv": "-2.80400000000009"},
   {"name": "S:Utility stock", "value": "14000", "rv": "-0.742653061223791"}],
  [{"name": "I:Index fund", "value": "85000", "rv": "-3.49499999999898"},
   {"name": "S:Tech shares 1", "value": "25000", "rv": "11.0399999999936"},
   {"name": "R:Growth fund", "value": "30000", "rv": "11.0500000000029"}]]})";

// The percentages are shares of editTotalInvestments with the fraction dropped: 140000 of 211500
// is 66.19, shown as 66. The four sub totals add up to just 207500, and against that sum it would
// be 67. The shown shares, 17, 7, 7 and 66, need not reach 100 either. Within a category the
// entries run from the lowest rv to the highest.
TEST(ResultsReport, JsonHoldsTheTextOfEveryBoxAndRankedCellInTheScreensOrder) {
    const ToolRun r = run({"--json", fixtureFile("sample.dta").string()});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    const auto json = nlohmann::ordered_json::parse(r.out);
    // Compared as plain json, which ignores the order of keys; the order of the boxes is checked
    // on its own below.
    EXPECT_EQ(nlohmann::json::parse(r.out), nlohmann::json::parse(kSampleResults));
    EXPECT_EQ(keysOf(json["boxes"]),
              (std::vector<std::string>{
                  "editBudget", "editContinuedEarnings", "editEntitlements", "editIntAndDiv",
                  "editIRA", "editTaxOnIncome", "editTaxOnWithdrawals", "editWithDrawalNeeded",
                  "editTaxRate", "editStateTaxRate", "editTotalZero", "editTotalLow",
                  "editTotalMedium", "editTotalHigh", "editTotalInvestments", "editPerCent0",
                  "editPerCent1", "editPerCent2", "editPerCent3"}));
}

TEST(ResultsReport, TextShowsTheCategoriesThenTheFiguresWithTheScreensLabels) {
    const ToolRun r = run({fixtureFile("sample.dta").string()});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // Excerpts in the order they must appear, with other lines allowed in between. Names are
    // padded to 17 characters, not bytes: "S:Café shares" is 13 characters and gets four spaces,
    // although its é takes two bytes. The income lines sum to 56990 and the expenses to 54966,
    // which fits a withdrawal of 0.
    const std::vector<std::string> inOrder = {
        "Portfolio Risk Categories\n",
        "\nZero\n",
        "  B:Last row CD    5000        1\n",
        "  I:  Money mkt    12000       2.31499999999869\n",
        "  sub total        37000       % of Total 17\n",
        "\nLow\n",
        "  B: City munis    15000       1.75\n",
        "\nMedium\n",
        "  S:Caf\xc3\xa9 shares    1500        -2.80400000000009\n",
        "\nHigh\n",
        "  R:Growth fund    30000       11.0500000000029\n",
        "  sub total        140000      % of Total 66\n",
        "INVESTMENT TOTAL          211500\n",
        "INCOME\n",
        "  Continued Earnings      18000\n",
        "  Entitlements            36840\n",
        "  Interest + Dividends    2150\n",
        "  Minimum IRA             0\n",
        "EXPENSES\n",
        "  Budget                  48000\n",
        "  Taxes on:\n",
        "    Income                5357\n",
        "    Withdrawals           1609\n",
        "TAX INFORMATION\n",
        "  Incremental Tax Rates\n",
        "    Federal               15\n",
        "    State + Local         5\n",
        "WITHDRAWAL NEEDED         0\n"};
    std::size_t at = 0;
    for (const std::string& part : inOrder) {
        // The search resumes behind the previous match, so a part that is present but too early
        // counts as missing. The assertion must stop the test, because adding to npos would wrap
        // round.
        const std::size_t found = r.out.find(part, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << part << r.out;
        at = found + part.size();
    }
}

TEST(ResultsReport, AnUnreadableFileWarnsAndStillReportsWithStatusOne) {
    TempFolder folder;
    const std::string missing = (folder / "none.dta").string();
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--json", missing}, std::vector<std::string>{missing},
          std::vector<std::string>{"--csv", missing}}) {
        const ToolRun r = run(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, loadWarningOf(missing, false) + "\n");
        // One figure that has to turn up in the text, JSON and CSV forms alike, so a single search
        // covers all three.
        EXPECT_NE(r.out.find("58572"), std::string::npos) << r.out;  // the initial plan's
    }
    // No file named, and none in the current folder: the warning names the one looked for.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--json"}, std::vector<std::string>{},
          std::vector<std::string>{"--plan"}}) {
        // The folder is empty, since the loop above wrote nothing into it. The warning gives the
        // bare default file name, not a path, as the tool was started in that folder.
        const ToolRun r = runIn(folder.path(), args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, loadWarningOf(kUserDataFileName, false) + "\n");
    }
}

// A file name is bytes: one that is not UTF-8 is still named in the JSON Lines of several
// files, with the replacement character for each byte that is not, and every file is reported.
TEST(ResultsReport, AFileNameThatIsNotUtf8IsReportedInTheJsonLines) {
    TempFolder folder;
    const std::string latin1 = (folder / "caf\xe9.dta").string();
    // The copy needs a file system that accepts any byte in a name; copy_file throws where the
    // name is refused, and the test fails there.
    std::filesystem::copy_file(fixtureFile("sample.dta"), latin1);
    const std::string other = fixtureFile("single-retiree.dta").string();
    const ToolRun r = run({"--json", latin1, other});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    std::vector<nlohmann::ordered_json> lines;
    std::istringstream in(r.out);
    // Each line has to parse by itself, which would fail if a report were spread over several
    // lines.
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::ordered_json::parse(line));
    ASSERT_EQ(lines.size(), 2u) << r.out;
    // The single byte E9 turns into EF BF BD, the UTF-8 form of the replacement character, and the
    // rest of the path is unchanged.
    EXPECT_EQ(lines[0]["file"], (folder / "caf\xef\xbf\xbd.dta").string());
    EXPECT_EQ(lines[0]["boxes"],
              nlohmann::ordered_json::parse(run({"--json", latin1}).out)["boxes"]);
    EXPECT_EQ(lines[1]["file"], other);
}

// The tool writes nothing, so its warning tells what the report shows instead of the
// program's promise of a file at the next save.
TEST(ResultsReport, TheWarningNamesTheFileAndWhatTheReportShows) {
    // The wording must hold for both kinds of failure: a file that is missing and one that is
    // there but can't be read.
    for (const bool found : {false, true}) {
        const std::string text = loadWarningOf("plans/a.dta", found);
        EXPECT_EQ(text.rfind("korvela-report: plans/a.dta ", 0), 0u) << text;
        EXPECT_NE(text.find("the report shows"), std::string::npos) << text;
        EXPECT_NE(text.find("initial values"), std::string::npos) << text;
        // "creat" covers create, creates and created at once. The search minds upper and lower
        // case, hence both forms of save.
        for (const char* promise : {"creat", "save", "SAVE", "written"})
            EXPECT_EQ(text.find(promise), std::string::npos) << text;
    }
}

// Several files in one run, the second one unreadable: every file is reported in turn,
// each as it is alone, one warning names the unreadable one, and the status is 1.
TEST(ResultsReport, SeveralFilesAreEachReportedAndAnUnreadableOneInTheMiddleGivesStatusOne) {
    TempFolder folder;
    const std::string first = fixtureFile("sample.dta").string();
    const std::string middle = folder.path().string();  // a folder: no plan can be read from it
    const std::string last = fixtureFile("ends-after-line-3.dta").string();
    const std::vector<std::string> files = {first, middle, last};
    // An empty mode stands for the text report and is left out of the arguments, since an empty
    // string would be passed on as an argument of its own.
    const auto alone = [](const std::string& mode, const std::string& file) {
        return mode.empty() ? run({file}) : run({mode, file});
    };

    for (const std::string mode : {"", "--json", "--csv"}) {
        SCOPED_TRACE(mode);
        std::vector<std::string> args = files;
        if (!mode.empty()) args.insert(args.begin(), mode);
        const ToolRun r = run(args);
        EXPECT_EQ(r.status, 1);
        // The folder exists, so the warning is the one for something found but not readable. It
        // appears once, and the two good files add nothing to it.
        EXPECT_EQ(r.err, loadWarningOf(middle, true) + "\n");

        std::string expected;
        // The header is printed once for the whole run, with a file column in front.
        if (mode == "--csv")
            expected = "file,kind,control,label,text,category,rank,name,value,rv\r\n";
        for (std::size_t i = 0; i < files.size(); ++i) {
            const std::string single = alone(mode, files[i]).out;
            if (mode.empty()) {
                // A blank line separates the reports, so the first heading has none before it.
                expected += (i > 0 ? "\n==> " : "==> ") + files[i] + " <==\n" + single;
            } else if (mode == "--json") {
                // The file comes first and the report's own keys follow in their order. dump()
                // without an indent keeps it all on one line.
                nlohmann::ordered_json line = {{"file", files[i]}};
                const auto results = nlohmann::ordered_json::parse(single);
                for (const auto& item : results.items()) line[item.key()] = item.value();
                expected += line.dump() + "\n";
            } else {
                // Each row of the file's own CSV, with the file's name in front.
                const std::string rows = single.substr(single.find("\r\n") + 2);
                // The file's own header has been cut off, and its remaining rows are copied with
                // their line ends. This needs every row to end in CR LF, no line break inside a
                // field, and a path that takes no quoting, as it is put in bare.
                for (std::size_t at = 0; at < rows.size();) {
                    const std::size_t end = rows.find("\r\n", at) + 2;
                    expected += files[i] + "," + rows.substr(at, end - at);
                    at = end;
                }
            }
        }
        EXPECT_EQ(r.out, expected);
    }
}

TEST(ResultsReport, ReadsUserDataInTheCurrentFolderByDefault) {
    TempFolder folder;
    // The budget is the fourth line, after the marital status and the two ages. The file may end
    // there and still load with status 0.
    writeBytes(folder / kUserDataFileName, "No\r\n66\r\n60\r\n20000\r\n");
    const ToolRun r = runIn(folder.path(), {"--json"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(nlohmann::json::parse(r.out)["boxes"]["editBudget"], "20000");
}

TEST(ResultsReport, EmptyCategoriesShowTheirHeadingsAndZeroSubTotals) {
    const TaxYearTexts year{2000, "2000", "2000", ""};
    const std::string text = resultsToText(ResultTexts{}, year);
    // A category without entries keeps its heading, column titles and sub total, so the layout
    // doesn't depend on the plan.
    EXPECT_NE(text.find("\nHigh\n  Name             Value       RV\n  sub total"),
              std::string::npos)
        << text;
    const auto json = resultsToJson(ResultTexts{}, year);
    // Empty categories stay as empty arrays. Leaving them out would shift the others, and a
    // category is known by its position alone.
    ASSERT_EQ(json["categories"].size(), 4u);
    for (const auto& category : json["categories"]) EXPECT_TRUE(category.empty());
}

}  // namespace

}  // namespace korvela::test
