/*
 * Checks the trace report, which lists the steps of a calculation, as text and as one JSON object
 * a line. The expected line counts and values come from traceOf on the same fixture, worked out
 * directly, so the printed trace is held against the calculation itself. The text form is checked
 * by its headings and a few excerpts.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "calculation/Calculation.h"
#include "tests/support/PlanFiles.h"
#include "tests/tools/ReportRun.h"
#include "trace/Trace.h"

namespace korvela::test {

namespace {

// getline drops the line ends and gives no extra empty line after the last one, so the size can be
// compared with the number of trace lines.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(TraceReport, JsonIsOneObjectALineForEveryLineOfTheTrace) {
    const std::string file = fixtureFile("tutorial.dta").string();
    const ToolRun traced = run({"--trace", "--json", file});
    ASSERT_EQ(traced.status, 0) << traced.err;
    const std::vector<std::string> lines = linesOf(traced.out);
    const Trace trace = traceOf(fixturePlan("tutorial.dta"));
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(trace.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto json = nlohmann::ordered_json::parse(lines[i]);
        const std::vector<std::string> keys = keysOf(json);
        // Stops the test if there are too few keys, because the range of seven taken below would
        // run past the end.
        ASSERT_GE(keys.size(), 7u);
        EXPECT_EQ(
            std::vector<std::string>(keys.begin(), keys.begin() + 7),
            (std::vector<std::string>{"line", "step", "kind", "name", "value", "rule", "inputs"}));
        const TraceLine line = trace.line(static_cast<int>(i) + 1);
        EXPECT_EQ(json["line"], line.number);
        EXPECT_EQ(json["name"], std::string(line.name));
        EXPECT_EQ(json["value"], std::string(line.value));
        ASSERT_EQ(json["inputs"].size(), line.inputs.size());
        // The box key is looked for just on lines that have a box; it comes after the seven fixed
        // keys.
        if (!line.box.empty()) {
            EXPECT_EQ(json["box"], std::string(line.box));
        }
    }
    const auto last = nlohmann::json::parse(lines.back());
    EXPECT_EQ(last["step"], "Ranking");
}

TEST(TraceReport, JsonOfSeveralFilesNamesTheFileOfEachLineFirst) {
    const std::string a = fixtureFile("tutorial.dta").string();
    const std::string b = fixtureFile("sample.dta").string();
    // The two options stand in the other order than in the test above and must mean the same.
    const ToolRun traced = run({"--json", "--trace", a, b});
    ASSERT_EQ(traced.status, 0);
    std::size_t ofA = 0;
    std::size_t ofB = 0;
    for (const std::string& line : linesOf(traced.out)) {
        const auto json = nlohmann::ordered_json::parse(line);
        // The file must be the first key. A line that doesn't name the first file counts for the
        // second, so a wrong name upsets both totals.
        ASSERT_EQ(keysOf(json).front(), "file");
        (json["file"] == a ? ofA : ofB) += 1;
    }
    EXPECT_EQ(ofA, static_cast<std::size_t>(traceOf(fixturePlan("tutorial.dta")).size()));
    EXPECT_EQ(ofB, static_cast<std::size_t>(traceOf(fixturePlan("sample.dta")).size()));
}

// A reader finds each step under its heading, each value with its rule and what it read, and
// the rows with nothing entered in a line of their own.
TEST(TraceReport, TextGroupsTheLinesUnderTheirStepsWithTheirRulesAndInputs) {
    const ToolRun traced = run({"--trace", fixtureFile("tutorial.dta").string()});
    ASSERT_EQ(traced.status, 0);
    const std::string& out = traced.out;
    EXPECT_EQ(out.rfind("Tax year\n  1  Tax year of the rules (the rules): 2000\n", 0), 0u) << out;
    std::size_t at = 0;
    for (int s = 0; s < kTraceSteps; ++s) {
        const std::string heading = "\n" + std::string(traceStepTitle(TraceStep(s))) + "\n";
        // The first heading opens the output with no line break before it, so this pattern can't
        // match it; the check above has covered it.
        if (s == 0) continue;
        const std::size_t found = out.find(heading, at);
        ASSERT_NE(found, std::string::npos) << heading;
        at = found;
    }
    // The rule explains the value: 7350 plus 850 for the one spouse of 65 or over makes 8200.
    EXPECT_NE(out.find("  Standard deduction: 8200\n"
                       "      married, tax year 2000: 7350, and 850 more for each spouse 65 or "
                       "over (one)\n"
                       "      entered Marital status: Married\n"),
              std::string::npos);
    EXPECT_NE(out.find("  Taxes on Withdrawals (shown): 3452\n"), std::string::npos);
    // 188 is the number of the trace line the value was read from, so adding or removing an
    // earlier line in the trace changes this text.
    EXPECT_NE(out.find("      from 188 Tax on withdrawals: 2412\n"), std::string::npos);
    EXPECT_NE(out.find(" lines of rows with nothing entered"), std::string::npos);
}

TEST(TraceReport, LatinOneNamesBecomeUtf8) {
    const std::string file = fixtureFile("sample.dta").string();
    // Names reach the trace through a path other than the plan's JSON, so the conversion to UTF-8
    // is checked here for both forms.
    EXPECT_NE(run({"--trace", file}).out.find("stock 'Caf\xc3\xa9 shares'"), std::string::npos);
    EXPECT_NE(run({"--trace", "--json", file}).out.find("stock 'Caf\xc3\xa9 shares'"),
              std::string::npos);
}

TEST(TraceReport, AnotherTaxYearIsTracedWithItsRules) {
    const ToolRun traced =
        run({"--trace", "--tax-year", "2026", fixtureFile("tutorial.dta").string()});
    ASSERT_EQ(traced.status, 0);
    // Both the line for the year and the wording of a rule must name 2026, which shows that the
    // option reaches the calculation and not just the heading.
    EXPECT_NE(traced.out.find("Tax year of the rules (the rules): 2026\n"), std::string::npos);
    EXPECT_NE(traced.out.find("married, tax year 2026: "), std::string::npos);
}

}  // namespace

}  // namespace korvela::test
