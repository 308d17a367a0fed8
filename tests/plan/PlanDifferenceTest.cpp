#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "plan/Plan.h"
#include "plan/PlanDifference.h"
#include "plan/Real.h"
#include "plan/UserDataFile.h"
#include "tests/support/EnteredDifference.h"
#include "tests/support/PlanRows.h"

namespace korvela::test {

namespace {

// A plan with something in every kind of place: single values, each table, names and flags.
Plan filledPlan() {
    Plan plan;
    plan.Married = "Yes";
    plan.Budget = 62000;
    bond(plan, 1, "Treasury", 10000, 5, 1, 0, "N");
    bond(plan, 2, "Muni", 5000, 4, 1, 0, "Y");
    stock(plan, 3, "Acme", 100, 200, 3, 0, 5, 2, 1, "Y", "N");
    ira(plan.RegularIRAs, 1, "Fund", 40000, 0, 500, 6, 1, 2);
    ira(plan.RothIRAs, 40, "Last", 1, 2, 0, 0, 0, 0);
    return plan;
}

struct ChangeCase {
    const char* what;
    std::function<void(Plan&)> change;
    std::size_t values;  // how many entered values the change touches
};
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.what; }

class Difference : public ::testing::TestWithParam<ChangeCase> {};

// What a change did is written back exactly, both ways, and nothing else of the plan moves:
// a value changed elsewhere since stays as it is.
TEST_P(Difference, WritesTheChangedValuesBackEitherWayAndNoOthers) {
    const ChangeCase& c = GetParam();
    const Plan before = filledPlan();
    Plan after = before;
    c.change(after);
    const PlanDifference difference = PlanDifference::between(before, after);
    EXPECT_EQ(difference.size(), c.values);

    Plan plan = after;
    plan.EarningsSelf = 777;  // changed after the change, by something else
    difference.writeBefore(plan);
    Plan expected = before;
    expected.EarningsSelf = 777;
    EXPECT_EQ(firstEnteredDifference(plan, expected), "");
    EXPECT_EQ(userDataFileBytes(plan), userDataFileBytes(expected));

    difference.writeAfter(plan);
    expected = after;
    expected.EarningsSelf = 777;
    EXPECT_EQ(userDataFileBytes(plan), userDataFileBytes(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Difference,
    ::testing::Values(
        ChangeCase{"NothingChanged", [](Plan&) {}, 0},
        ChangeCase{"ASingleNumber", [](Plan& p) { p.Budget = 65000; }, 1},
        ChangeCase{"ANegativeNumberAFileCanHold", [](Plan& p) { p.Budget = -5; }, 1},
        ChangeCase{"TheStatusToTextOnlyAFileCanHold", [](Plan& p) { p.Married = "maybe"; }, 1},
        ChangeCase{"ANameOfFifteenCharacters", [](Plan& p) { p.Bonds[1].Name = "ABCDEFGHIJKLMNO"; },
                   1},
        ChangeCase{"AFlagEmptied", [](Plan& p) { p.Stocks[3].TaxFree.clear(); }, 1},
        ChangeCase{"TheLastRowOfTheLastIRATable", [](Plan& p) { p.RothIRAs[40].Interest = 9; }, 1},
        ChangeCase{"ALineDeleted",
                   [](Plan& p) {
                       p.Bonds[1] = p.Bonds[2];
                       p.Bonds[2] = TBondHolding();
                   },
                   // the first row takes the second's fields but the two they share; the
                   // second is emptied of all but its zero probability of loss
                   4 + 5},
        ChangeCase{"FieldsOfSeveralTables",
                   [](Plan& p) {
                       p.RegularIRAs[1].Dividends = 0;
                       p.RegularIRAs[1].Interest = 6;
                       p.Stocks[3].RiskCategory = 3;
                       p.AgeSpouse = 71;
                   },
                   4}));

TEST(Difference, LeavesOutTheComputedValues) {
    const Plan before = filledPlan();
    Plan after = before;
    after.BondTotal = 15000;
    after.Bonds[1].RetentionValue = Real(4.5L);
    after.FederalTax = 1200;
    EXPECT_TRUE(PlanDifference::between(before, after).empty());
}

// Two changes made one after the other become one: from what the first found to what the
// second left. A value brought back where it started is no change at all.
TEST(Difference, TakesInALaterChangeAsOne) {
    const Plan start = filledPlan();
    Plan middle = start;
    middle.RegularIRAs[1].Interest = 6;
    middle.Budget = 1;
    Plan end = middle;
    end.RegularIRAs[1].Interest = 65;
    end.RegularIRAs[1].Dividends = 0;
    end.Budget = start.Budget;

    PlanDifference first = PlanDifference::between(start, middle);
    first.absorb(PlanDifference::between(middle, end));
    EXPECT_EQ(first.size(), 2u) << "Interest and Dividends; the budget is back";

    Plan plan = end;
    first.writeBefore(plan);
    EXPECT_EQ(userDataFileBytes(plan), userDataFileBytes(start));
    first.writeAfter(plan);
    EXPECT_EQ(userDataFileBytes(plan), userDataFileBytes(end));

    PlanDifference back = PlanDifference::between(start, middle);
    back.absorb(PlanDifference::between(middle, start));
    EXPECT_TRUE(back.empty());
}

}  // namespace

}  // namespace korvela::test
