// The CSV of the results (results/ResultsCsv), as korvela-report --csv prints it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "calculation/ResultTexts.h"
#include "calculation/ResultsCsv.h"
#include "tests/support/Csv.h"
#include "tests/support/PlanFiles.h"
#include "tests/tools/ReportRun.h"

namespace korvela::test {

namespace {

// All records share these nine columns, and the kind in the first tells which of them are filled:
// a box has a control, label and text, an entry has a category, rank, name, value and rv. The
// others stay empty but present.
const CsvRecord kHeader = {"kind", "control", "label", "text", "category",
                           "rank", "name",    "value", "rv"};

// A category is given by its name, as the Results screen heads its list.
const std::string kCategoryNames[] = {"Zero", "Low", "Medium", "High"};

class CsvOfFixture : public ::testing::TestWithParam<const char*> {};

// The CSV read back holds exactly what the JSON report holds, box by box and entry by entry,
// in the same order, with the labels of the boxes.
TEST_P(CsvOfFixture, HoldsTheTextsOfTheJsonReport) {
    const std::string file = fixtureFile(GetParam()).string();
    const ToolRun csv = run({"--csv", file});
    const ToolRun json = run({"--json", file});
    // The JSON run sets the expectation instead of a fixed 0, because the fixtures include one
    // that loads with a warning and status 1.
    EXPECT_EQ(csv.status, json.status);
    EXPECT_EQ(csv.err, json.err);
    const auto records = parseCsv(csv.out);
    ASSERT_TRUE(records) << csv.out;
    // Kept in printed order, since the boxes are compared as a sequence of rows.
    const auto expected = nlohmann::ordered_json::parse(json.out);

    // The applied year is mentioned only if it differs: 2000 under 2000 gives "2000", while 2027
    // under 2026 gives "2027 (2026 rules)".
    const std::string named = expected["planTaxYear"];
    const std::string applied = std::to_string(expected["taxYear"].get<int>());
    std::vector<CsvRecord> want = {
        kHeader,
        {"year", "", "Tax year", named == applied ? named : named + " (" + applied + " rules)", "",
         "", "", "", ""}};
    auto labelOf = [](const std::string& control) {
        for (const ResultBox& box : kResultBoxes)
            if (box.control == control) return std::string(box.label);
        return std::string();
    };
    for (const auto& box : expected["boxes"].items())
        want.push_back({"box", box.key(), labelOf(box.key()), box.value().get<std::string>(), "",
                        "", "", "", ""});
    // The rank starts again at 1 in each category, and the position k picks the name, so the JSON
    // may hold no more categories than kCategoryNames has.
    for (std::size_t k = 0; k < expected["categories"].size(); ++k) {
        std::size_t rank = 0;
        for (const auto& entry : expected["categories"][k])
            want.push_back({"entry", "", "", "", kCategoryNames[k], std::to_string(++rank),
                            entry["name"], entry["value"], entry["rv"]});
    }
    EXPECT_EQ(*records, want);
    // labelOf returns an empty string for an unknown control, so a label missing on both sides
    // would pass the comparison above. This loop catches it.
    for (const CsvRecord& record : *records)
        EXPECT_TRUE(record[0] != "box" || !record[2].empty()) << record[1] << " has no label";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CsvOfFixture,
                         ::testing::Values("sample.dta", "empty.dta", "ends-after-line-3.dta",
                                           "invalid-budget.dta"),
                         fixtureTestName);

TEST(ResultsCsv, QuotesWhatASpreadsheetWouldMisreadAndWritesNamesAsUtf8) {
    ResultTexts texts;
    const std::vector<std::pair<std::string, std::string>> names = {
        {"S:a, b", "S:a, b"},
        {"S:say \"hi\"", "S:say \"hi\""},
        {"I:  Money  ", "I:  Money  "},
        {"S:Caf\xe9", "S:Caf\xc3\xa9"},
        {"B:plain", "B:plain"}};
    for (const auto& [latin1, utf8] : names) texts.categories[2].push_back({latin1, "1", "-0.5"});
    const std::string csv = resultsToCsv(texts, {2000, "2000", "2000", ""});
    // A comma, a quote or spaces at the ends put a name in quotes, and a quote inside is doubled.
    // A plain name and the negative number stay bare.
    EXPECT_NE(csv.find(",\"S:a, b\",1,-0.5\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find(",\"S:say \"\"hi\"\"\",1,"), std::string::npos) << csv;
    EXPECT_NE(csv.find(",\"I:  Money  \",1,"), std::string::npos) << csv;
    EXPECT_NE(csv.find(",B:plain,1,"), std::string::npos) << csv;
    const auto records = parseCsv(csv);
    ASSERT_TRUE(records);
    std::vector<std::string> read;
    // Field 6 is the name. Reading it back shows that the quoting loses nothing, spaces included.
    for (const CsvRecord& record : *records)
        if (record[0] == "entry") read.push_back(record[6]);
    std::vector<std::string> wanted;
    for (const auto& [latin1, utf8] : names) wanted.push_back(utf8);
    EXPECT_EQ(read, wanted);
}

}  // namespace

}  // namespace korvela::test
