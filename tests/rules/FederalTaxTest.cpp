/*
 * Checks the federal tax figures of a plan: the bracket taxes, deductions, exemptions, taxable
 * Social Security, taxable income and the capital gains rate. A test builds a Plan, hands it to a
 * FederalTax, fills in the plan and then runs one or more calculations. These read the plan when
 * they are called, so fields set after construction count. Results land partly in the plan and
 * partly in the FederalTax object, where they stay for later calls, and several tests pin down
 * what such leftovers do. The parameterised suites probe both sides of the limits, with fresh
 * objects for each case.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "plan/NumberText.h"
#include "plan/Plan.h"
#include "plan/Real.h"
#include "rules/FederalTax.h"

namespace korvela::test {

namespace {

// The pensions that give a taxable income of `taxable` at age 60: the exemption and the
// standard deduction come off first.
long double pensionsFor(const std::string& married, long double taxable) {
    // That is 12950 for a couple and 7200 for a single user. The sums hold only below age 65,
    // where the standard deduction starts to grow, so tests using this helper leave the ages
    // unset.
    return taxable + (married == "Yes" ? 5600 + 7350 : 2800 + 4400);
}

struct BracketCase {
    const char* married;
    long double taxableIncome;
    std::int32_t federalTax;
    // Kept as text because the stored rate is rounded: 39.6 reads back as 39.5999999999767.
    const char* incrementalRate;
};

// GoogleTest finds this overload through the namespace of the argument, so it must stay beside the
// type. Without it a failing case would be shown as raw bytes.
void PrintTo(const BracketCase& c, std::ostream* os) {
    *os << c.married << " " << FloatToStr(c.taxableIncome);
}

class Brackets : public ::testing::TestWithParam<BracketCase> {};

// Each bracket's tax is rounded before the sum is taken. For a single user with 63550, the first
// 26250 give 3937.5, rounded to 3938, and the other 37300 at 28 percent give 10444, together
// 14382.
TEST_P(Brackets, TaxIsTheSumOfTheRoundedBracketTaxesAndTheRateIsThatOfTheTopBracket) {
    const BracketCase& c = GetParam();
    Plan plan;
    FederalTax tax(plan);
    plan.Married = c.married;
    plan.AnnualPensions = pensionsFor(c.married, c.taxableIncome);
    // Runs the whole chain, from taxable Social Security through taxable income to the brackets,
    // so no other call has to come first.
    tax.FederalTaxCalculate();
    EXPECT_EQ(plan.FederalTax, c.federalTax);
    EXPECT_EQ(FloatToStr(plan.IncrementalRate), c.incrementalRate);
}

// The rate changes with the first dollar above a top even when the tax does not: at 26251 the
// extra dollar costs 0.28, which rounds to 0, yet the rate is already 28. Likewise an income of 1
// is taxed 0 at rate 15.
INSTANTIATE_TEST_SUITE_P(
    Edges, Brackets,
    ::testing::Values(
        // An income equal to a bracket top lies in the lower bracket.
        BracketCase{"No", 26250, 3938, "15"}, BracketCase{"No", 26251, 3938, "28"},
        BracketCase{"No", 63550, 14382, "28"}, BracketCase{"No", 63551, 14382, "31"},
        BracketCase{"No", 288350, 91858, "36"},
        BracketCase{"No", 288351, 91858, "39.5999999999767"}, BracketCase{"Yes", 43850, 6578, "15"},
        BracketCase{"Yes", 43851, 6578, "28"},
        BracketCase{"Yes", 300000, 91468, "39.5999999999767"},
        // Halves go to the even neighbour: 4.5 gives 4, 1.5 gives 2, 10.5 gives 10.
        BracketCase{"No", 30, 4, "15"}, BracketCase{"No", 10, 2, "15"},
        BracketCase{"No", 70, 10, "15"},
        // Below one dollar the taxable income is nothing.
        BracketCase{"No", 0.6L, 0, "0"}, BracketCase{"No", -5000, 0, "0"},
        BracketCase{"No", 1, 0, "15"}));

TEST(FederalTax, MarriedThreeHundredThousandFillsEveryBracket) {
    Plan plan;
    FederalTax tax(plan);
    plan.Married = "Yes";
    plan.AnnualPensions = pensionsFor("Yes", 300000);
    tax.FederalTaxCalculate();
    // The parts of the income lying in each bracket, not the taxes on them; they add up to 300000.
    // BracketAmount counts from 1, this array from 0.
    const long double amounts[] = {43850, 62100, 55500, 126900, 11650};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(tax.BracketAmount[k], amounts[k - 1]) << "bracket " << k;
    EXPECT_EQ(plan.FederalTax, 6578 + 17388 + 17205 + 45684 + 4613);
}

TEST(FederalTax, TaxableIncomeIsRoundedWhereItIsStored) {
    Plan plan;
    FederalTax tax(plan);
    // Cancels the single user's 2800 and 4400, so that only 1234.567 + 0.3 is left to show the
    // rounding.
    plan.AnnualPensions = 7200.0L;
    plan.BondInterest = 1234.567L;
    plan.StockDividends = 0.3L;
    tax.TaxableIncomeCalculate();
    EXPECT_EQ(FloatToStr(tax.TaxableIncome), "1234.86700000055");
}

TEST(FederalTax, TaxableIncomeLeavesOutTaxFreeIncomeAndCountsTheWithdrawal) {
    Plan plan;
    FederalTax tax(plan);
    plan.AnnualPensions = 20000.0L;
    plan.AnnualEarnings = 6000;
    plan.AnnualTaxFree = 9000.0L;
    plan.BondInterest = 3000.0L;
    plan.BondTaxFreeInterest = 1000.0L;
    plan.StockDividends = 2500.0L;
    plan.StockTaxFreeDividends = 500.0L;
    plan.MinIRAWithdrawal = 4000.0L;
    plan.WithdrawalNeeded = 10000.0L;
    tax.TaxableIncomeCalculate();
    // The two 2000s are bond interest and dividends less their tax-free parts. AnnualTaxFree must
    // leave no trace in the sum, which comes to 36800.
    EXPECT_EQ(tax.TaxableIncome, 20000 + 6000 + 2000 + 2000 + 4000 - 2800 - 4400 + 10000);
}

struct DeductionCase {
    const char* married;
    std::int32_t ageSelf;
    std::int32_t ageSpouse;
    std::int32_t standardDeduction;
    std::int32_t exemptions;
};

void PrintTo(const DeductionCase& c, std::ostream* os) {
    *os << c.married << " " << c.ageSelf << "/" << c.ageSpouse;
}

class Deductions : public ::testing::TestWithParam<DeductionCase> {};

// From 65 on, a single user gains 1100 and each spouse of a couple 850, so two of them reach 7350
// + 1700 = 9050. Exemptions stay at 2800 a person whatever the age.
TEST_P(Deductions, StandardDeductionGrowsFromAgeSixtyFive) {
    const DeductionCase& c = GetParam();
    Plan plan;
    FederalTax tax(plan);
    plan.Married = c.married;
    plan.AgeSelf = c.ageSelf;
    plan.AgeSpouse = c.ageSpouse;
    tax.StandardDeductionCalculate();
    tax.ExemptionsCalculate();
    EXPECT_EQ(tax.StandardDeduction, c.standardDeduction);
    EXPECT_EQ(tax.Exemptions, c.exemptions);
}

INSTANTIATE_TEST_SUITE_P(Cases, Deductions,
                         ::testing::Values(DeductionCase{"No", 60, 60, 4400, 2800},
                                           DeductionCase{"No", 65, 60, 5500, 2800},
                                           // A single user's spouse is not looked at.
                                           DeductionCase{"No", 64, 70, 4400, 2800},
                                           DeductionCase{"Yes", 64, 64, 7350, 5600},
                                           DeductionCase{"Yes", 65, 60, 8200, 5600},
                                           DeductionCase{"Yes", 60, 65, 8200, 5600},
                                           DeductionCase{"Yes", 65, 66, 9050, 5600}));

TEST(FederalTax, AnUnknownMaritalStatusLeavesTheLastFiguresInPlace) {
    Plan plan;
    FederalTax tax(plan);
    plan.Married = "Yes";
    plan.AgeSelf = 70;
    tax.StandardDeductionCalculate();
    tax.ExemptionsCalculate();
    tax.TaxBracketsSelect();
    // Neither "Yes" nor "No", so the three calls below assign nothing. The age drops as well, to
    // show that the 850 added at age 70 is kept and not worked out again.
    plan.Married = "";
    plan.AgeSelf = 60;
    tax.StandardDeductionCalculate();
    tax.ExemptionsCalculate();
    tax.TaxBracketsSelect();
    EXPECT_EQ(tax.StandardDeduction, 8200);
    EXPECT_EQ(tax.Exemptions, 5600);
    EXPECT_EQ(tax.BracketTop[1], 43850);
}

TEST(FederalTax, AHeldMaritalStatusLastsUntilTheHoldEndsThenThePlanCountsAgain) {
    Plan plan;
    FederalTax tax(plan);
    plan.Married = "Yes";
    {
        // The hold needs a name: an unnamed temporary would be destroyed at the end of this
        // statement. The inner braces end it before the plan's status changes.
        const FederalTax::MaritalStatusHold hold(tax);
        tax.ExemptionsCalculate();
        EXPECT_EQ(tax.Exemptions, 5600);
    }
    plan.Married = "No";
    tax.ExemptionsCalculate();
    // The hold must be gone for the brackets too, not just the exemptions, hence the check of the
    // single user's first top.
    tax.TaxBracketsSelect();
    EXPECT_EQ(tax.Exemptions, 2800);
    EXPECT_EQ(tax.BracketTop[1], 26250);
}

struct SocialSecurityCase {
    const char* married;
    long double annualSocialSecurity;
    long double annualPensions;  // the other income tested against the thresholds
    std::int32_t taxable;
};

void PrintTo(const SocialSecurityCase& c, std::ostream* os) {
    *os << c.married << " SS " << FloatToStr(c.annualSocialSecurity) << " other "
        << FloatToStr(c.annualPensions);
}

class SocialSecurityBands : public ::testing::TestWithParam<SocialSecurityCase> {};

// Above the first threshold half of the excess is taxable; above the second, 85 percent of the
// excess plus a fixed 4500 (single) or 6000 (married). The cap is the whole benefit in both bands,
// not half of it.
TEST_P(SocialSecurityBands, TaxablePartFollowsTheBandsAndNeverExceedsTheBenefit) {
    const SocialSecurityCase& c = GetParam();
    Plan plan;
    FederalTax tax(plan);
    plan.Married = c.married;
    plan.AnnualSocialSecurity = c.annualSocialSecurity;
    plan.AnnualPensions = c.annualPensions;
    plan.WithdrawalNeeded = 50000.0L;  // not part of the provisional income
    tax.TaxableSocialSecurityCalculate();
    EXPECT_EQ(tax.TaxableSocialSecurity, c.taxable);
}

// The thresholds are 25000 and 34000 for a single user, 32000 and 44000 for a couple. For example,
// a couple with 24000 and 40000 has 12000 + 40000 = 52000, which is 8000 over the second
// threshold: 6800 + 6000 = 12800.
INSTANTIATE_TEST_SUITE_P(
    Bands, SocialSecurityBands,
    ::testing::Values(
        // Provisional income is half the benefit plus the other income.
        SocialSecurityCase{"No", 20000, 15000, 0},       // exactly 25000: the test is strict
        SocialSecurityCase{"No", 20000, 15001, 0},       // 0.5 goes to 0
        SocialSecurityCase{"No", 20000, 15003, 2},       // 1.5 goes to 2
        SocialSecurityCase{"No", 20000, 24000, 4500},    // 34000, still the lower band
        SocialSecurityCase{"No", 20000, 30000, 9600},    // 0.85 * 6000 + 4500
        SocialSecurityCase{"No", 10000, 100000, 10000},  // 64850 capped at the whole benefit
        SocialSecurityCase{"Yes", 3000, 38500, 3000},    // 4000 capped at the benefit
        SocialSecurityCase{"Yes", 24000, 40000, 12800},  // 0.85 * 8000 + 6000
        SocialSecurityCase{"Yes", 20000, 22000, 0}));    // exactly 32000

// Unlike taxable income, this sum keeps the tax-free parts in: 10000 + 5000 + 4000 + 3000 + 1000 +
// 2000 = 25000.
TEST(FederalTax, TaxFreeBenefitsAndAllInterestCountInTheProvisionalIncome) {
    Plan plan;
    FederalTax tax(plan);
    plan.AnnualSocialSecurity = 20000.0L;
    plan.AnnualTaxFree = 5000.0L;
    plan.BondInterest = 4000.0L;
    plan.BondTaxFreeInterest = 4000.0L;
    plan.StockDividends = 3000.0L;
    plan.StockTaxFreeDividends = 3000.0L;
    plan.MinIRAWithdrawal = 1000.0L;
    plan.AnnualEarnings = 2000;
    tax.TaxableSocialSecurityCalculate();
    // Half the benefit and all the rest make exactly the first threshold; ten dollars more
    // tax five.
    EXPECT_EQ(tax.TaxableSocialSecurity, 0);
    // The first check fails if an income is counted twice; this one fails if an income is left
    // out, since the sum would then stay below the threshold.
    plan.AnnualEarnings = 2010;
    tax.TaxableSocialSecurityCalculate();
    EXPECT_EQ(tax.TaxableSocialSecurity, 5);
}

// TaxableIncomeCalculate adds the stored TaxableSocialSecurity without refreshing it. It is still
// 0 at the first call; the full run sets it to 9600.
TEST(FederalTax, TaxableIncomeAloneUsesTheTaxableSocialSecurityOfTheLastFullTaxRun) {
    Plan plan;
    FederalTax tax(plan);
    plan.AnnualSocialSecurity = 20000.0L;
    plan.AnnualPensions = 30000.0L;
    tax.TaxableIncomeCalculate();
    EXPECT_EQ(tax.TaxableIncome, 30000 - 7200);
    tax.FederalTaxCalculate();
    EXPECT_EQ(tax.TaxableIncome, 30000 - 7200 + 9600);
    // The benefit is gone, but the 9600 still counts until the taxable part is worked out again.
    plan.AnnualSocialSecurity = 0.0L;
    tax.TaxableIncomeCalculate();
    EXPECT_EQ(tax.TaxableIncome, 30000 - 7200 + 9600);
}

struct CapGainsCase {
    const char* married;
    long double preTaxWithdrawal;
    const char* rate;
};

// The quotes make an empty marital status visible in the output.
void PrintTo(const CapGainsCase& c, std::ostream* os) {
    *os << "'" << c.married << "' " << FloatToStr(c.preTaxWithdrawal);
}

class CapGains : public ::testing::TestWithParam<CapGainsCase> {};

// Here an amount equal to the bracket top already gets the higher rate, whereas in the tax
// brackets it still belongs to the lower one. No brackets are selected beforehand, so the
// calculation must find the right top by itself.
TEST_P(CapGains, LowRateOnlyBelowTheFirstBracketTop) {
    const CapGainsCase& c = GetParam();
    Plan plan;
    FederalTax tax(plan);
    plan.Married = c.married;
    plan.PreTaxWithdrawal = c.preTaxWithdrawal;
    tax.CapGainsRateCalculate();
    EXPECT_EQ(FloatToStr(plan.CapGainsRate), c.rate);
}

INSTANTIATE_TEST_SUITE_P(Cases, CapGains,
                         ::testing::Values(CapGainsCase{"No", 26250, "20"},
                                           CapGainsCase{"No", 26249, "10"},
                                           CapGainsCase{"No", -500, "10"},
                                           CapGainsCase{"Yes", 43849, "10"},
                                           CapGainsCase{"Yes", 43850, "20"},
                                           // Any text other than "No" counts as married.
                                           CapGainsCase{"", 26250, "10"}));

}  // namespace

}  // namespace korvela::test
