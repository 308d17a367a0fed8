// korvela-report --compare: the comparison of two plan files as text, JSON and CSV, all three
// the texts of the core's comparison.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "calculation/ComparisonCsv.h"
#include "calculation/PlanComparison.h"
#include "plan/Latin1.h"
#include "plan/UserDataFile.h"
#include "tests/support/Csv.h"
#include "tests/support/PlanFiles.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/ReportRun.h"

namespace korvela::test {

namespace {

// The same string goes to the tool as an argument and to comparePlans as the plan's name, so the
// names in the output and in the expected comparison agree character for character.
const std::string kBase = fixtureFile("base.dta").string();
const std::string kSellBonds = fixtureFile("sell-bonds-first.dta").string();

TEST(CompareReport, ArgumentsNeedTwoFiles) {
    // Only the arguments are parsed here, so a.dta and b.dta need not exist. Their order matters:
    // the first is this plan, the second the other.
    const auto parsed = parseReportArguments({"--compare", "--csv", "a.dta", "b.dta"});
    ASSERT_TRUE(std::holds_alternative<ReportOptions>(parsed));
    const ReportOptions& options = std::get<ReportOptions>(parsed);
    EXPECT_TRUE(options.compare);
    EXPECT_EQ(options.mode, ReportMode::Csv);
    EXPECT_EQ(options.files, (std::vector<std::string>{"a.dta", "b.dta"}));

    // Each row pairs the arguments with the message expected for them. With --compare and --plan
    // together the message depends on the number of files: two break the one-file rule of --plan,
    // while one brings up the clash of the two options.
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"--compare", "a.dta"}, "--compare needs two files, this plan and the other"},
        {{"--compare"}, "--compare needs two files, this plan and the other"},
        {{"--compare", "a", "b", "c"}, "--compare needs two files, this plan and the other"},
        {{"--compare", "--compare", "a", "b"}, "--compare is given twice"},
        {{"--compare", "--plan", "a", "b"}, "--plan reads one file"},
        {{"--compare", "--plan", "a"}, "--plan and --compare cannot be used together"}};
    // A refused call leaves standard output empty and puts the message, then the whole usage text,
    // on standard error.
    for (const auto& [args, text] : refused) {
        const ToolRun r = run(args);
        EXPECT_EQ(r.status, kReportUsageError) << text;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "korvela-report: " + text + "\n" + reportUsage());
    }
}

// The text names both plans and says what differs, then every box, holding and entered value,
// each line marked where it differs.
TEST(CompareReport, TextShowsEveryBoxHoldingAndEnteredValueOfTheComparison) {
    const ToolRun r = run({"--compare", kBase, kSellBonds});
    EXPECT_EQ(r.status, kReportOk);
    EXPECT_EQ(r.err, "");
    // The expected texts come from the core's own comparison of the same files, so this test
    // checks how the report lays them out, not whether the figures are right.
    const PlanComparison c = comparePlans(fixturePlan("base.dta"),
                                          fixturePlan("sell-bonds-first.dta"), kBase, kSellBonds);
    EXPECT_NE(r.out.find("  This plan:  " + kBase + ", tax year 2000\n"), std::string::npos);
    EXPECT_NE(r.out.find("  Other plan: " + kSellBonds + ", tax year 2000\n"), std::string::npos);
    EXPECT_NE(r.out.find("\n" + c.summary() + "\n"), std::string::npos);
    // The search position shared by all the loops below. It only moves forward, so rows must
    // appear in the comparison's order and a repeated label cannot match a row already passed.
    std::size_t at = 0;
    const auto line = [&](bool differs, const std::vector<std::string>& parts) {
        const std::size_t start =
            r.out.find("\n" + (differs ? std::string(kDiffersMark) : std::string(" ")) + " ", at);
        // A failed ASSERT leaves only this lambda, not the test: `at` then stays where it was and
        // the loops go on, so one missing row can bring further failures after it.
        ASSERT_NE(start, std::string::npos) << parts.front();
        const std::size_t end = r.out.find('\n', start + 1);
        const std::string text = r.out.substr(start + 1, end - start - 1);
        std::size_t from = 0;
        for (const std::string& part : parts) {
            if (part.empty()) continue;
            // Each part is sought after the end of the one before. When both plans show the same
            // figure, it must therefore stand in the row twice; one occurrence cannot serve for
            // both columns.
            from = text.find(part, from);
            ASSERT_NE(from, std::string::npos) << part << " in: " << text;
            from += part.size();
        }
        // Stops on the newline that ends the row, not after it, because the next search needs that
        // newline to recognise the start of the following row.
        at = end;
    };
    // Each part after its heading line.
    at = r.out.find("% of this plan\n");
    for (const BoxComparison& b : c.boxes)
        line(b.differs, {std::string(b.label), b.thisText, b.otherText, b.difference, b.percent});
    // The position is that of the heading's last word, so the newline behind it is still ahead and
    // can open the first row.
    at = r.out.find("Move\n", at);
    for (const HoldingComparison& h : c.holdings)
        line(h.differs,
             {latin1ToUtf8(h.label), h.thisPlace.rv, h.otherPlace.rv, h.rvDifference, h.move});
    // Without this check an empty list would let the loop below pass with nothing compared.
    ASSERT_FALSE(c.entered.empty());
    at = r.out.find("Other plan\n", at);
    // These rows start with two spaces and the screen name. They are found by that name rather
    // than through `line`, and their texts may stand anywhere in the row.
    for (const EnteredComparison& e : c.entered) {
        const std::size_t start = r.out.find("\n  " + e.screen, at);
        ASSERT_NE(start, std::string::npos) << e.field;
        at = r.out.find('\n', start + 1);
        const std::string text = r.out.substr(start, at - start);
        EXPECT_NE(text.find(latin1ToUtf8(e.holding)), std::string::npos) << text;
        EXPECT_NE(text.find(e.field), std::string::npos) << text;
        EXPECT_NE(text.find(latin1ToUtf8(e.thisText)), std::string::npos) << text;
    }
}

// The JSON and the CSV hold the same texts, row for row, as the comparison itself.
TEST(CompareReport, JsonAndCsvHoldTheSameRowsAsTheComparison) {
    const ToolRun json = run({"--compare", "--json", kBase, kSellBonds});
    const ToolRun csv = run({"--csv", "--compare", kBase, kSellBonds});
    ASSERT_EQ(json.status, kReportOk);
    ASSERT_EQ(csv.status, kReportOk);
    const PlanComparison c = comparePlans(fixturePlan("base.dta"),
                                          fixturePlan("sell-bonds-first.dta"), kBase, kSellBonds);
    // Once the CSV equals the core's own, its records can stand for the comparison, and the JSON
    // is checked against them below.
    EXPECT_EQ(csv.out, comparisonToCsv(c));

    // The ordered type keeps the keys as they were written; plain nlohmann::json sorts them, and
    // the order expected here would be lost.
    const auto j = nlohmann::ordered_json::parse(json.out);
    EXPECT_EQ(keysOf(j), (std::vector<std::string>{"this", "other", "summary", "boxes", "holdings",
                                                   "entered"}));
    EXPECT_EQ(j["this"], (nlohmann::ordered_json{
                             {"name", kBase}, {"taxYear", 2000}, {"planTaxYear", "2000"}}));
    EXPECT_EQ(j["other"]["name"], kSellBonds);
    EXPECT_EQ(j["summary"], c.summary());
    const auto records = parseCsv(csv.out);
    ASSERT_TRUE(records);
    // The 3 are the heading record and the two plan records, file and tax year. Together with the
    // size checks before each loop, this keeps `row` within the records.
    ASSERT_EQ(records->size(), 3 + c.boxes.size() + c.holdings.size() + c.entered.size());
    for (const CsvRecord& r : *records) EXPECT_EQ(r.size(), kComparisonCsvColumns.size());
    EXPECT_EQ((*records)[1], (CsvRecord{"plan", "", "", "", "file", kBase, kSellBonds, "", "", "",
                                        "", "", "", ""}));
    EXPECT_EQ((*records)[2], (CsvRecord{"plan", "no", "", "", "tax year", "2000", "2000", "", "",
                                        "", "", "", "", ""}));
    // Runs on through all three loops without a reset, since the CSV lists boxes, then holdings,
    // then entered values.
    std::size_t row = 3;
    ASSERT_EQ(j["boxes"].size(), c.boxes.size());
    for (const auto& b : j["boxes"]) {
        const CsvRecord& r = (*records)[row++];
        EXPECT_EQ(r, (CsvRecord{"box", b["differs"] ? "yes" : "no", "", b["label"], b["control"],
                                b["this"], b["other"], b["difference"], b["percent"], "", "", "",
                                "", ""}));
    }
    ASSERT_EQ(j["holdings"].size(), c.holdings.size());
    for (const auto& h : j["holdings"]) {
        const CsvRecord& r = (*records)[row++];
        // A holding found in one plan only has null for the other side. Looking up a key in a
        // const null value throws, so null becomes the empty text that the CSV holds there.
        const auto side = [](const nlohmann::ordered_json& place, const char* key) {
            return place.is_null() ? std::string() : place[key].get<std::string>();
        };
        EXPECT_EQ(r,
                  (CsvRecord{"holding", h["differs"] ? "yes" : "no", h["table"], h["label"], "RV",
                             side(h["this"], "rv"), side(h["other"], "rv"), h["rvDifference"], "",
                             side(h["this"], "category"), side(h["this"], "place"),
                             side(h["other"], "category"), side(h["other"], "place"), h["move"]}));
    }
    ASSERT_EQ(j["entered"].size(), c.entered.size());
    for (const auto& e : j["entered"]) {
        const CsvRecord& r = (*records)[row++];
        // The second column is a fixed "yes" because an entered value is listed only where the
        // plans differ.
        EXPECT_EQ(r, (CsvRecord{"entered", "yes", e["screen"], e["holding"], e["field"], e["this"],
                                e["other"], "", "", "", "", "", "", ""}));
    }
}

// The CD cashed out and part of the Treasury sold: the CD is listed in this plan only, the
// Treasury moves up in the Zero list, and the entered values that differ say why.
TEST(CompareReport, SellingTheBondsShowsTheHoldingsAndTheirCause) {
    const ToolRun r = run({"--compare", "--json", kBase, kSellBonds});
    const auto j = nlohmann::json::parse(r.out);
    const auto holding = [&j](const std::string& label) {
        for (const auto& h : j["holdings"])
            if (h["label"] == label) return h;
        // An unknown label gives null, whose "other" would be null as well; the check of "move" is
        // what proves that the Bank CD was found.
        return nlohmann::json();
    };
    EXPECT_EQ(holding("B:Bank CD")["move"], "only in this plan");
    EXPECT_TRUE(holding("B:Bank CD")["other"].is_null());
    EXPECT_EQ(holding("B:Treasury")["move"], "up 1");
    EXPECT_EQ(holding("B:City munis")["differs"], false);
    EXPECT_EQ(j["entered"][0], (nlohmann::json{{"screen", "Debt Investments"},
                                               {"holding", "B:Treasury"},
                                               {"field", "Current Value ($)"},
                                               {"this", "40000"},
                                               {"other", "25000"}}));
    // Boxes count from 0, so this is the fifteenth, and a box added before it would shift the
    // index. The figures: 411000 - 451000 = -40000, and 40000 / 451000 is 8.87%, shown as -8.9%.
    EXPECT_EQ(j["boxes"][14], (nlohmann::json{{"control", "editTotalInvestments"},
                                              {"label", "Investment Total"},
                                              {"this", "451000"},
                                              {"other", "411000"},
                                              {"difference", "-40000"},
                                              {"percent", "-8.9%"},
                                              {"differs", true}}));
}

// Each plan's year is named, and a change of year is an entered value that differs.
TEST(CompareReport, NamesEachPlansTaxYear) {
    TempFolder folder;
    // Only the year is changed, so the tax year is the first entered value that differs.
    Plan later = fixturePlan("base.dta");
    later.setTaxYear(2027);
    const std::string file = (folder / "later.dta").string();
    writeBytes(file, userDataFileBytes(later));
    const ToolRun text = run({"--compare", kBase, file});
    EXPECT_NE(text.out.find("  Other plan: " + file + ", tax year 2027 (2026 rules)\n"),
              std::string::npos)
        << text.out;
    const auto j = nlohmann::json::parse(run({"--compare", "--json", kBase, file}).out);
    // The number is the year whose rules are applied, the text in planTaxYear the year entered in
    // the plan. For 2027 they part, 2026 against "2027"; for the base plan both are 2000.
    EXPECT_EQ(j["other"]["taxYear"], 2026);
    EXPECT_EQ(j["other"]["planTaxYear"], "2027");
    EXPECT_EQ(j["entered"][0], (nlohmann::json{{"screen", "Data Input Screen"},
                                               {"holding", ""},
                                               {"field", "Tax year"},
                                               {"this", "2000"},
                                               {"other", "2027"}}));
    const ToolRun refused = run({"--compare", "--tax-year", "2026", kBase, file});
    EXPECT_EQ(refused.status, kReportUsageError);
    // Only the first line is compared, as the usage text follows it.
    EXPECT_EQ(refused.err.substr(0, refused.err.find('\n')),
              "korvela-report: --compare and --tax-year cannot be used together");
}

// A file that cannot be read in full is still compared, as its results are still reported.
TEST(CompareReport, AFileThatCannotBeReadInFullWarnsAndStillCompares) {
    TempFolder folder;
    // The file is never created, so loading it must give the warning.
    const std::string missing = (folder / "none.dta").string();
    const ToolRun r = run({"--compare", "--csv", kBase, missing});
    EXPECT_EQ(r.status, kReportLoadWarning);
    EXPECT_EQ(r.err, loadWarningOf(missing, false) + "\n");
    // The missing file counts as a default Plan under its own path. The warning goes to standard
    // error, which leaves the CSV on standard output whole.
    EXPECT_EQ(r.out,
              comparisonToCsv(comparePlans(fixturePlan("base.dta"), Plan(), kBase, missing)));
}

}  // namespace

}  // namespace korvela::test
