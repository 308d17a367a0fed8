/*
 * Checks that the trace of a calculation agrees with the texts the calculation shows, for each
 * plan file among the fixtures. SetUp reads one plan, runs it through traceOf and keeps the texts
 * and the trace of that same run, which the parameterised tests then compare. Some of them follow
 * a shown value back through its inputs, others run the plan again, untraced or after earlier
 * runs, and expect equal results. Two further tests use one named fixture each, for allocations
 * and for the explanation of a single box.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "calculation/Calculation.h"
#include "plan/Plan.h"
#include "plan/UserDataFile.h"
#include "tests/support/AllocationCount.h"
#include "tests/support/PlanFiles.h"
#include "trace/Trace.h"

namespace korvela::test {

namespace {

// Every plan file of tests/fixtures, its folders included, by its name there.
std::vector<std::string> everyFixture() {
    std::vector<std::string> names;
    const std::filesystem::path root(KORVELA_FIXTURES);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.path().extension() == ".dta")
            names.push_back(entry.path().lexically_relative(root).generic_string());
    // The directory iterator gives files in no fixed order, so sorting keeps the order of the
    // tests the same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

// As the program reads it, also a file it cannot read in full.
Plan planOf(const std::string& fixture) {
    IgnoreLoadWarning sink;
    Plan plan;
    LoadUserData(plan, sink, fixtureFile(fixture));
    return plan;
}

// A gtest parameter name may hold only letters, digits and underscores and must be unique:
// "a/b-1.dta" becomes "a_b_1_dta", so two fixtures "a-b.dta" and "a_b.dta" would clash. The cast
// is needed because isalnum is undefined for negative char values.
std::string testName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// The boxes whose text is a stored value as it stands: the line each one reads holds its text.
// The others show an expression, or a value as the user entered it.
const std::set<std::string_view> kNotStoredAsShown = {"editIntAndDiv", "editTaxOnWithdrawals",
                                                      "editBudget", "editStateTaxRate"};

class TraceOfFixture : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        // This plan is gone when SetUp returns while the tests go on reading the trace, so nothing
        // in the trace may refer back into the plan.
        const Plan plan = planOf(GetParam());
        trace = traceOf(plan, &texts);
    }
    ResultTexts texts;
    Trace trace;
};

TEST_P(TraceOfFixture, EachBoxEndsInALineThatHoldsTheBoxesText) {
    for (const ResultBox& box : kResultBoxes) {
        const int number = trace.boxLine(box.control);
        // The ASSERT leaves the test before a number that names no line is used to read one.
        ASSERT_GT(number, 0) << box.control;
        const TraceLine shown = trace.line(number);
        EXPECT_EQ(shown.kind, TraceKind::Shown);
        EXPECT_EQ(shown.value, texts.*box.text) << box.control;
        // Kind and text have been checked for the exempt boxes by now; only the way back to one
        // single stored line does not hold for them.
        if (kNotStoredAsShown.contains(box.control)) continue;
        ASSERT_EQ(shown.inputs.size(), 1u) << box.control;
        ASSERT_EQ(shown.inputs[0].source, TraceSource::Line) << box.control;
        const TraceLine stored = trace.line(shown.inputs[0].line);
        EXPECT_EQ(stored.kind, TraceKind::Stored) << box.control;
        EXPECT_EQ(stored.value, texts.*box.text) << box.control << " reads " << stored.name;
    }
}

TEST_P(TraceOfFixture, EachRankedEntryEndsInItsHoldingsRetentionValue) {
    for (int k = 0; k < kRiskCategories; ++k) {
        const auto& rows = texts.categories[static_cast<std::size_t>(k)];
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Ranks count from 1 and rows from 0, so rows[0] is looked up as rank 1.
            const int rank = static_cast<int>(i) + 1;
            const int number = trace.rankedLine(k, rank);
            ASSERT_GT(number, 0) << k << " " << rank;
            const TraceLine shown = trace.line(number);
            EXPECT_EQ(shown.value, rows[i].rv);
            EXPECT_NE(shown.name.find(rows[i].name), std::string_view::npos) << shown.name;
            ASSERT_EQ(shown.inputs.size(), 1u);
            const TraceLine entry = trace.line(shown.inputs[0].line);
            EXPECT_EQ(entry.value, rows[i].rv);
            // The entry reads the Retention Value that its holding's last line stored, or one
            // kept from before.
            const auto rv = std::find_if(
                entry.inputs.begin(), entry.inputs.end(),
                [](const TraceInput& in) { return in.name.starts_with("Retention Value, "); });
            ASSERT_NE(rv, entry.inputs.end()) << entry.name;
            EXPECT_EQ(rv->value, rows[i].rv) << entry.name;
            // A value kept from before has no line in this trace, so there is no step to check for
            // it, only the value above.
            if (rv->source == TraceSource::Line) {
                const TraceStep step = trace.line(rv->line).step;
                EXPECT_TRUE(step == TraceStep::IRAValues || step == TraceStep::BondValues ||
                            step == TraceStep::StockValues)
                    << rv->name;
            }
        }
    }
}

// Following a figure back means every value read is the one its line holds.
TEST_P(TraceOfFixture, EveryValueReadIsTheValueOfTheLineItNames) {
    // Steps may repeat from one line to the next but not go down; TaxYear is the lowest step the
    // first line may have.
    TraceStep step = TraceStep::TaxYear;
    for (int n = 1; n <= trace.size(); ++n) {
        const TraceLine line = trace.line(n);
        EXPECT_EQ(line.number, n);
        EXPECT_GE(line.step, step) << "line " << n << " goes back a step";
        step = line.step;
        EXPECT_FALSE(line.name.empty()) << "line " << n;
        EXPECT_FALSE(line.value.empty()) << line.name;
        for (const TraceInput& in : line.inputs) {
            EXPECT_NE(in.name, "a value without a name") << line.name;
            // Inputs from another source name no line to compare with; for them only the name is
            // checked.
            if (in.source != TraceSource::Line) continue;
            ASSERT_GT(in.line, 0);
            // A line reads only lines before it, so following inputs back from any line comes to
            // an end.
            ASSERT_LT(in.line, n) << line.name;
            const TraceLine read = trace.line(in.line);
            EXPECT_EQ(in.name, read.name) << line.name;
            EXPECT_EQ(in.value, read.value) << line.name << " reads " << read.name;
        }
    }
}

TEST_P(TraceOfFixture, TheFirstPassShowsItsSumsAndNoRetentionValue) {
    // Without this flag the test would pass on a trace with no first-pass line at all, since the
    // loop would then check nothing.
    bool firstPass = false;
    for (int n = 1; n <= trace.size(); ++n) {
        const TraceLine line = trace.line(n);
        if (line.step != TraceStep::FirstPass) continue;
        firstPass = true;
        EXPECT_FALSE(line.name.starts_with("Retention Value")) << line.name;
    }
    EXPECT_TRUE(firstPass);
}

TEST_P(TraceOfFixture, ATracedRunShowsWhatARunWithoutATraceShows) {
    Plan plan = planOf(GetParam());
    const ResultTexts plain = Calculation(plan).Calculate();
    for (const ResultBox& box : kResultBoxes)
        EXPECT_EQ(texts.*box.text, plain.*box.text) << box.control;
    for (std::size_t k = 0; k < kRiskCategories; ++k) {
        // The loop below uses one index for both lists, so their sizes have to match first.
        ASSERT_EQ(texts.categories[k].size(), plain.categories[k].size());
        for (std::size_t i = 0; i < plain.categories[k].size(); ++i)
            EXPECT_EQ(texts.categories[k][i].rv, plain.categories[k][i].rv);
    }
}

// The screen traces the plan it has worked out many times; the report tool, a plan just read.
TEST_P(TraceOfFixture, APlanWorkedOutBeforeGivesTheTraceOfAPlanJustRead) {
    Plan plan = planOf(GetParam());
    Calculation calculation(plan);
    calculation.Calculate();
    calculation.Calculate();
    // What the two runs left in the plan must not show in the trace. The line numbers of the
    // inputs are compared too, so an extra or moved line also fails.
    const Trace again = traceOf(plan);
    ASSERT_EQ(again.size(), trace.size());
    for (int n = 1; n <= trace.size(); ++n) {
        const TraceLine a = again.line(n);
        const TraceLine b = trace.line(n);
        EXPECT_EQ(a.name, b.name) << n;
        EXPECT_EQ(a.rule, b.rule) << n;
        EXPECT_EQ(a.value, b.value) << b.name;
        ASSERT_EQ(a.inputs.size(), b.inputs.size()) << b.name;
        for (std::size_t i = 0; i < a.inputs.size(); ++i) {
            EXPECT_EQ(a.inputs[i].line, b.inputs[i].line) << b.name;
            EXPECT_EQ(a.inputs[i].value, b.inputs[i].value) << b.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, TraceOfFixture, ::testing::ValuesIn(everyFixture()), testName);

// The trace is written only when asked for: the run after a traced one does no work for it.
TEST(CalculationTrace, ARunWithoutATraceAfterATracedOneAllocatesNothing) {
    Plan plan = fixturePlan("sample.dta");
    Calculation calculation(plan);
    // This run comes before the count, so memory that is taken once and then kept does not fail
    // the test.
    calculation.Calculate();
    {
        // The trace is destroyed at the end of this block, so the next run must not still write to
        // it.
        Trace trace;
        calculation.Calculate(trace);
        EXPECT_GT(trace.size(), 0);
    }
    // Counting starts only now, so the allocations of the traced run stay out of it.
    const AllocationCount count;
    calculation.Calculate();
    EXPECT_EQ(count.allocations(), 0u);
}

// A figure's explanation holds the lines it was made of, from what was entered to its digits,
// and not the lines of rows that only carried a sum along.
TEST(CalculationTrace, TheExplanationOfABoxEndsInItsTextAndSkipsRowsThatAddNothing) {
    ResultTexts texts;
    const Trace trace = traceOf(fixturePlan("tutorial.dta"), &texts);
    const TraceExplanation e = trace.explain(trace.boxLine("editIntAndDiv"));
    ASSERT_FALSE(e.lines.empty());
    EXPECT_EQ(e.lines.back().value, "2800");
    EXPECT_EQ(e.lines.back().box, "editIntAndDiv");
    for (const TraceLine& line : e.lines) EXPECT_FALSE(line.carry) << line.name;
    const TraceLine& shown = e.lines.back();
    // This box is one of kNotStoredAsShown: its text comes from two inputs, the first of them
    // 2000, instead of from one stored line.
    ASSERT_EQ(shown.inputs.size(), 2u);
    EXPECT_EQ(shown.inputs[0].name, "Bond interest, with bond 'Treasury'");
    EXPECT_EQ(shown.inputs[0].value, "2000");
    EXPECT_TRUE(shown.inputs[0].carried);
    // Entered values are listed apart from the lines and matched by their whole name, which
    // includes the row's own name, such as 'Treasury'.
    const auto entered = [&e](std::string_view name) {
        return std::any_of(e.entered.begin(), e.entered.end(),
                           [name](const TraceInput& in) { return in.name == name; });
    };
    EXPECT_TRUE(entered("Current value, bond 'Treasury'"));
    EXPECT_TRUE(entered("Annual dividends ($/Yr), stock 'Utility'"));
}

}  // namespace

}  // namespace korvela::test
