// The Retention Values of the IRA, bond and stock routines, and the totals of the tables.
#include <gtest/gtest.h>

#include "plan/NumberText.h"
#include "plan/Plan.h"
#include "plan/Real.h"
#include "rules/DebtRules.h"
#include "rules/EquityRules.h"
#include "rules/FederalTax.h"
#include "rules/IRAsRules.h"

namespace korvela::test {

namespace {

// A single user whose pensions put the taxable income in the 28 percent bracket and whose
// withdrawal before taxes gives the 20 percent capital gains rate; inflation 3.
class RetentionValues : public ::testing::Test {
  protected:
    // Taxable income is 40000 - 7200 = 32800, between the single user's bracket tops of 26250 and
    // 63550. The 30000 is not below 26250, which rules out the 10 percent rate. Incomes added by a
    // test must keep to these limits, or the expected values change.
    RetentionValues() {
        plan.AnnualPensions = 40000.0L;
        plan.PreTaxWithdrawal = 30000.0L;
    }
    // Members are initialised in the order of declaration, so the plan must come first and the tax
    // before the three rules objects built on them.
    Plan plan;
    FederalTax tax{plan};
    IRAsRules iras{plan, tax};
    DebtRules debt{plan, tax};
    EquityRules equity{plan, tax};
};

// The net rate is 6 - 3 = 3. A year's yield brings the value to 106 percent, the deferred tax on
// that is 28 percent or 29.68, and this earns the net 3 percent: 0.8904 on top of 3.
TEST_F(RetentionValues, RegularIRAAddsTheEarningsOfTheDeferredTax) {
    plan.RegularIRAs[1].CurrentValue = 100000;
    plan.RegularIRAs[1].Interest = 6;
    iras.Calculate();
    EXPECT_EQ(FloatToStr(plan.IncrementalRate), "28");
    EXPECT_EQ(FloatToStr(plan.CapGainsRate), "20");
    EXPECT_EQ(FloatToStr(plan.RegularIRAs[1].RetentionValue), "3.89040000000023");  // 3.8904
}

// Interest and dividends are taxed at 28 percent and growth at 20. Row 1 gives 6 + 1.68; row 2
// gives 1 + 7 plus 0.28 + 1.40. The loss probability of row 1 does not enter its result either.
TEST_F(RetentionValues, RothIRAAddsTheTaxItsYieldWouldCostAndSubtractsNoInflation) {
    plan.RothIRAs[1].CurrentValue = 100000;
    plan.RothIRAs[1].Interest = 6;
    plan.RothIRAs[1].LossProbability = 4;
    plan.RothIRAs[2].CurrentValue = 100000;
    plan.RothIRAs[2].Dividends = 1000;
    plan.RothIRAs[2].GrowthRate = 7;
    iras.Calculate();
    EXPECT_EQ(FloatToStr(plan.RothIRAs[1].RetentionValue), "7.68000000000029");  // 7.68
    EXPECT_EQ(FloatToStr(plan.RothIRAs[2].RetentionValue), "9.67999999999302");  // 9.68
}

TEST_F(RetentionValues, IRARowsWithoutValueKeepTheirLastRetentionValue) {
    plan.RegularIRAs[1].CurrentValue = 10000;
    plan.RegularIRAs[1].Interest = 6;
    plan.RothIRAs[1].CurrentValue = 10000;
    plan.RothIRAs[1].Interest = 6;
    iras.Calculate();
    // Copies, taken before the second run can touch the rows.
    const Real regular = plan.RegularIRAs[1].RetentionValue;
    const Real roth = plan.RothIRAs[1].RetentionValue;
    plan.RegularIRAs[1].CurrentValue = 0;
    plan.RothIRAs[1].CurrentValue = 0;
    // A new rate would show in the result if the empty row were calculated after all.
    plan.RegularIRAs[1].Interest = 9;
    iras.Calculate();
    EXPECT_EQ(plan.RegularIRAs[1].RetentionValue.value(), regular.value());
    EXPECT_EQ(plan.RothIRAs[1].RetentionValue.value(), roth.value());
}

// The net rate is 5 - 1 - 3 = 1, and a tax-free row adds 28 percent of its 5, giving 2.4. Unlike
// IRA and stock rows, bond rows are calculated even without a value, so an untouched row ends at
// minus the inflation.
TEST_F(RetentionValues, BondRowsGetTheirNetRateAndTaxFreeOnesTheTaxSaved) {
    TBondHolding& plain = plan.Bonds[1];
    plain.CurrentValue = 20000;
    plain.InterestRate = 5;
    plain.LossProbability = 1;
    plan.Bonds[2] = plain;
    plan.Bonds[2].TaxFree = "Y";
    // A tax-free row without value gets the rate the tax saving adds to any value.
    plan.Bonds[4] = plain;
    plan.Bonds[4].CurrentValue = 0;
    plan.Bonds[4].TaxFree = "Y";
    plan.Bonds[5] = plain;
    plan.Bonds[5].TaxFree = "y";  // only "Y" is tax free
    debt.Calculate();
    EXPECT_EQ(FloatToStr(plan.Bonds[1].RetentionValue), "1");
    EXPECT_EQ(FloatToStr(plan.Bonds[2].RetentionValue), "2.40000000000146");  // 2.4
    EXPECT_EQ(FloatToStr(plan.Bonds[3].RetentionValue), "-3");                // empty row
    EXPECT_EQ(FloatToStr(plan.Bonds[4].RetentionValue), "2.40000000000146");
    EXPECT_EQ(FloatToStr(plan.Bonds[5].RetentionValue), "1");
    // Rows 1, 2 and 5 pay 1000 each. Tax-free interest is part of this total and is counted again
    // by itself below.
    EXPECT_EQ(FloatToStr(plan.BondInterest), "3000");
    EXPECT_EQ(FloatToStr(plan.BondTaxFreeInterest), "1000");
}

// The net rate is 2 + 5 - 2 - 3 = 2. After growth the gain is 52500 - 30000 = 22500, its tax of
// 4500 is 9 percent of the value, and that earns 0.18. The tax-free row adds 28 percent of its 2
// percent dividend, 0.56. With a basis of 60000 the tax turns to -3 percent and takes off 0.06.
TEST_F(RetentionValues, StockAddsTheEarningsOfTheDeferredCapitalGainsTax) {
    TStockHolding& s = plan.Stocks[1];
    s.CurrentValue = 50000;
    s.Basis = 30000;
    s.Dividends = 1000;
    s.PriceGrowth = 5;
    s.LossFactor = 2;
    // Assignment copies the row, so the changes below leave row 1 alone.
    plan.Stocks[2] = s;
    plan.Stocks[2].TaxFree = "Y";
    // Standing below its basis lowers the RV of a positive net rate.
    plan.Stocks[3] = s;
    plan.Stocks[3].Basis = 60000;
    equity.Calculate();
    EXPECT_EQ(FloatToStr(plan.Stocks[1].RetentionValue), "2.18000000000029");  // 2.18
    EXPECT_EQ(FloatToStr(plan.Stocks[2].RetentionValue), "2.7400000000016");   // 2.74
    EXPECT_EQ(FloatToStr(plan.Stocks[3].RetentionValue), "1.94000000000051");  // 1.94
}

TEST_F(RetentionValues, StockWithoutValueAddsItsDividendsButNotAsTaxFree) {
    TStockHolding& s = plan.Stocks[1];
    s.Dividends = 500;
    s.CapGainsDistribution = 70;
    s.AutoReinvest = "N";
    s.TaxFree = "Y";
    // A value no calculation here would give, so that finding it afterwards proves the row was
    // passed over.
    s.RetentionValue = 7.0L;
    plan.Stocks[2].Dividends = 300;  // reinvested: an empty flag counts as "reinvest"
    equity.Calculate();
    EXPECT_EQ(FloatToStr(plan.StockDividends), "800");
    EXPECT_EQ(FloatToStr(plan.StockCashDividends), "500");
    EXPECT_EQ(FloatToStr(plan.StockTaxFreeDividends), "0");
    EXPECT_EQ(FloatToStr(plan.StockCapGains), "70");
    EXPECT_EQ(FloatToStr(s.RetentionValue), "7");
}

// Rows 1 and 40 catch a loop that starts late or stops early. The Roth value of 5 has its own
// total and must not turn the 123 into 128.
TEST_F(RetentionValues, TotalsCountEveryRowNamedOrNot) {
    plan.RegularIRAs[1].CurrentValue = 100;
    plan.RegularIRAs[40].CurrentValue = 23;
    plan.RothIRAs[7].CurrentValue = 5;
    plan.Bonds[2].CurrentValue = 1000;
    plan.Bonds[3].CurrentValue = 1;
    plan.Stocks[40].CurrentValue = 77;
    iras.IRAsTotalCalculate();
    iras.RothTotalCalculate();
    debt.BondTotalCalculate();
    equity.EquityTotalCalculate();
    EXPECT_EQ(plan.IRAsTotal, 123);
    EXPECT_EQ(plan.RothTotal, 5);
    EXPECT_EQ(plan.BondTotal, 1001);
    EXPECT_EQ(plan.EquityTotal, 77);
}

}  // namespace

}  // namespace korvela::test
