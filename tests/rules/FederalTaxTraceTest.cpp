#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "plan/NumberText.h"
#include "plan/Plan.h"
#include "plan/Real.h"
#include "rules/FederalTax.h"
#include "trace/Trace.h"

namespace korvela::test {

namespace {

// The bracket rows of a traced federal tax: the income of every bracket, the tax of each that
// holds income, the tax, and the bracket the incremental rate names.
struct BracketRowsCase {
    const char* married;
    long double taxableIncome;
    std::vector<const char*> amounts;                // brackets 1 to 5
    std::vector<std::pair<int, const char*>> taxes;  // bracket, tax
    const char* federalTax;
    const char* rateRule;  // what the incremental rate's rule says of its bracket
};

void PrintTo(const BracketRowsCase& c, std::ostream* os) {
    *os << c.married << " " << FloatToStr(c.taxableIncome);
}

class BracketRows : public ::testing::TestWithParam<BracketRowsCase> {};

TEST_P(BracketRows, ShowTheIncomeAndTaxOfEachBracketTheIncomeReaches) {
    const BracketRowsCase& c = GetParam();
    Plan plan;
    FederalTax tax(plan);
    Trace trace;
    tax.nameValues(trace);
    tax.setTrace(&trace);
    plan.Married = c.married;
    // At age 60 the exemption and the standard deduction come off first.
    plan.AnnualPensions = c.taxableIncome + (plan.isMarried() ? 5600 + 7350 : 2800 + 4400);
    tax.FederalTaxCalculate();

    std::vector<std::string> amounts;
    std::vector<std::pair<int, std::string>> taxes;
    std::string federalTax;
    std::string rateRule;
    for (const TraceLine& line : trace.lines()) {
        if (line.name.starts_with("Income in bracket ")) amounts.emplace_back(line.value);
        if (line.name.starts_with("Tax in bracket ")) {
            EXPECT_EQ(line.kind, TraceKind::Part);
            taxes.emplace_back(std::stoi(std::string(line.name.substr(15))), line.value);
        }
        if (line.name == "Federal tax") federalTax = line.value;
        if (line.name == "Federal incremental rate") rateRule = line.rule;
    }
    ASSERT_EQ(amounts.size(), c.amounts.size());
    for (std::size_t k = 0; k < amounts.size(); ++k)
        EXPECT_EQ(amounts[k], c.amounts[k]) << "bracket " << k + 1;
    ASSERT_EQ(taxes.size(), c.taxes.size());
    for (std::size_t i = 0; i < taxes.size(); ++i) {
        EXPECT_EQ(taxes[i].first, c.taxes[i].first);
        EXPECT_EQ(taxes[i].second, c.taxes[i].second) << "bracket " << c.taxes[i].first;
    }
    EXPECT_EQ(federalTax, c.federalTax);
    EXPECT_NE(rateRule.find(c.rateRule), std::string::npos) << rateRule;
}

INSTANTIATE_TEST_SUITE_P(
    Edges, BracketRows,
    ::testing::Values(
        // A bracket includes its top: all of 26250 lies in bracket 1.
        BracketRowsCase{"No",
                        26250,
                        {"26250", "0", "0", "0", "0"},
                        {{1, "3938"}},
                        "3938",
                        "bracket 1, up to 26250, at 15 %"},
        // One dollar more is in bracket 2, whose tax on it rounds to nothing.
        BracketRowsCase{"No",
                        26251,
                        {"26250", "1", "0", "0", "0"},
                        {{1, "3938"}, {2, "0"}},
                        "3938",
                        "bracket 2, above 26250 up to 63550, at 28 %"},
        BracketRowsCase{"Yes",
                        43850,
                        {"43850", "0", "0", "0", "0"},
                        {{1, "6578"}},
                        "6578",
                        "bracket 1, up to 43850, at 15 %"},
        BracketRowsCase{"Yes",
                        300000,
                        {"43850", "62100", "55500", "126900", "11650"},
                        {{1, "6578"}, {2, "17388"}, {3, "17205"}, {4, "45684"}, {5, "4613"}},
                        "91468",
                        "bracket 5, above 288350, at 39.5999999999767 %"},
        BracketRowsCase{"No", 0.6L, {"0", "0", "0", "0", "0"}, {}, "0", "no taxable income"}));

}  // namespace

}  // namespace korvela::test
