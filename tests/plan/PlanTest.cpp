/*
 * Pins what a newly built Plan holds, how its row tables are indexed and summed, and which values
 * count as entered. The expected plan is made by clearing a Plan through forEachEnteredValue and
 * setting six values again; firstEnteredDifference then returns an empty text when two plans
 * agree.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "plan/EnteredValues.h"
#include "plan/Plan.h"
#include "plan/Real.h"
#include "tests/support/EnteredDifference.h"

namespace korvela::test {

namespace {

TEST(InitialPlan, IsSingleAgedSixtyWithBudgetFiftyThousandAndInflationThree) {
    const Plan plan;
    EXPECT_EQ(plan.Married, "No");
    EXPECT_EQ(plan.AgeSelf, 60);
    EXPECT_EQ(plan.AgeSpouse, 60);
    EXPECT_EQ(plan.Budget, 50000);
    EXPECT_EQ(plan.Inflation, 3);
    EXPECT_EQ(plan.TaxYear, 2000);
}

// Clears every entered value, as a plan is before it gets its initial values.
struct Zeroed {
    void value(const char*, std::string& s) { s.clear(); }
    void value(const char*, std::int32_t& v) { v = 0; }
    template <class Table>
    void table(const char*, Table& rows) {
        // Passing *this on sends the fields of each row to the same value overloads, so rows are
        // cleared like single values.
        for (auto& row : rows) forEachRowField(row, *this);
    }
};

TEST(InitialPlan, HoldsZeroOrEmptyInEveryOtherEnteredValue) {
    Plan expected;
    Zeroed zero;
    forEachEnteredValue(expected, zero);
    expected.Married = "No";
    expected.AgeSelf = 60;
    expected.AgeSpouse = 60;
    expected.Budget = 50000;
    expected.Inflation = 3;
    expected.TaxYear = 2000;
    EXPECT_EQ(firstEnteredDifference(Plan(), expected), "");

    const Plan plan;
    EXPECT_EQ(plan.IRAsTotal + plan.RothTotal + plan.BondTotal + plan.EquityTotal, 0);
    // RetentionValue is computed, so the comparison above does not cover it.
    EXPECT_EQ(plan.Stocks[MaxHoldings].RetentionValue.value(), 0.0L);
}

TEST(HoldingsTable, CountsRowsFromOneToForty) {
    Plan plan;
    plan.Bonds[1].Name = "first";
    plan.Bonds[MaxHoldings].Name = "last";
    // Iteration starts at row 1, not at an index 0, and ends with row 40.
    EXPECT_EQ(plan.Bonds.begin()->Name, "first");
    EXPECT_EQ((plan.Bonds.end() - 1)->Name, "last");
    EXPECT_THROW(plan.Bonds[0], std::out_of_range);
    EXPECT_THROW(plan.Bonds[MaxHoldings + 1], std::out_of_range);
}

TEST(HoldingsTable, CurrentValueTotalCountsEveryRowAndWrapsAtThirtyTwoBits) {
    Plan plan;
    plan.Bonds[1].CurrentValue = 2147483647;
    plan.Bonds[40].CurrentValue = 2;
    // 2147483647 + 2 = 2147483649, less 4294967296 gives -2147483647.
    EXPECT_EQ(plan.Bonds.currentValueTotal(), -2147483647);
    plan.Bonds[40].CurrentValue = -7;
    EXPECT_EQ(plan.Bonds.currentValueTotal(), 2147483640);
}

TEST(EnteredValues, DifferenceNamesTheFirstValueThatDiffers) {
    Plan a;
    Plan b;
    EXPECT_EQ(firstEnteredDifference(a, b), "");
    b.Bonds[3].TaxFree = "Y";
    b.Stocks[1].Basis = 5;
    // Bonds are visited before Stocks, so the changed Basis goes unreported.
    EXPECT_EQ(firstEnteredDifference(a, b), R"(Bonds[3].TaxFree: "" / "Y")");
}

TEST(EnteredValues, ComputedValuesAreNotEnteredValues) {
    Plan a;
    Plan b;
    b.IRAsTotal = 1;
    b.RegularIRAs[1].RetentionValue = 2.5L;
    b.FederalTax = 3;
    EXPECT_EQ(firstEnteredDifference(a, b), "");
}

}  // namespace

}  // namespace korvela::test
