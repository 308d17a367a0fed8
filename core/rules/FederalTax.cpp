#include "rules/FederalTax.h"

#include "plan/Int32.h"
#include "plan/Real.h"
#include "rules/Percent.h"

namespace korvela {

namespace {
// The Social Security factors: half of the benefit counts in the provisional income, half of
// the excess over the first threshold and 85 percent of the excess over the second are taxed.
constexpr long double kSSBenefitShare = 0.5L;
constexpr long double kSSLowerBandShare = 0.5L;
constexpr long double kSSUpperBandShare = 0.85L;
constexpr std::int32_t kAge65 = 64;  // an age counts as 65 or over above this
}  // namespace

FederalTax::FederalTax(Plan& plan) : m_plan(plan) {
    SingleBracketTop = {0, 26250, 63550, 132600, 288350};
    MarriedBracketTop = {0, 43850, 105950, 161450, 288350};
    SingleRate = {0.0L, 15.0L, 28.0L, 31.0L, 36.0L, 39.6L};
    MarriedRate = {0.0L, 15.0L, 28.0L, 31.0L, 36.0L, 39.6L};
    StdDeductionSingle = 4400;
    StdDeductionMarried = 7350;
    Age65AdditionSingle = 1100;
    Age65AdditionMarried = 850;
    ExemptionAmount = 2800;
    SSThreshold1Single = 25000;
    SSThreshold2Single = 34000;
    SSThreshold1Married = 32000;
    SSThreshold2Married = 44000;
    CapGainsRateLow = 10.0L;
    CapGainsRateHigh = 20.0L;
}

FederalTax::MaritalStatusHold::MaritalStatusHold(FederalTax& tax) : m_tax(tax) {
    m_tax.m_heldSingle = m_tax.m_plan.isSingle();
    m_tax.m_heldMarried = m_tax.m_plan.isMarried();
    m_tax.m_held = true;
}

FederalTax::MaritalStatusHold::~MaritalStatusHold() { m_tax.m_held = false; }

void FederalTax::ExemptionsCalculate() {
    if (isSingle()) Exemptions = ExemptionAmount;
    if (isMarried()) Exemptions = i32::mul(2, ExemptionAmount);
}

void FederalTax::StandardDeductionCalculate() {
    const Plan& p = m_plan;
    if (isSingle()) {
        StandardDeduction = StdDeductionSingle;
        if (p.AgeSelf > kAge65)
            StandardDeduction = i32::add(StdDeductionSingle, Age65AdditionSingle);
    }
    if (isMarried()) {
        StandardDeduction = StdDeductionMarried;
        if (p.AgeSelf > kAge65 || p.AgeSpouse > kAge65)
            StandardDeduction = i32::add(StdDeductionMarried, Age65AdditionMarried);
        if (p.AgeSelf > kAge65 && p.AgeSpouse > kAge65)
            StandardDeduction = i32::add(StdDeductionMarried, i32::mul(2, Age65AdditionMarried));
    }
}

void FederalTax::TaxableSocialSecurityCalculate() {
    const Plan& p = m_plan;
    if (isSingle()) {
        SSThreshold1 = SSThreshold1Single;
        SSThreshold2 = SSThreshold2Single;
    }
    if (isMarried()) {
        SSThreshold1 = SSThreshold1Married;
        SSThreshold2 = SSThreshold2Married;
    }
    const Real ProvisionalIncome =
        p.AnnualSocialSecurity * kSSBenefitShare +
        (p.MinIRAWithdrawal + p.StockDividends + p.BondInterest + p.AnnualPensions +
         p.AnnualTaxFree + static_cast<long double>(p.AnnualEarnings));
    TaxableSocialSecurity = 0;
    if (ProvisionalIncome > SSThreshold1)
        TaxableSocialSecurity = Round((ProvisionalIncome - SSThreshold1) * kSSLowerBandShare);
    if (ProvisionalIncome > SSThreshold2)
        TaxableSocialSecurity = Round(
            (ProvisionalIncome - SSThreshold2) * kSSUpperBandShare +
            static_cast<long double>(i32::sub(SSThreshold2, SSThreshold1)) * kSSLowerBandShare);
    if (TaxableSocialSecurity > p.AnnualSocialSecurity)
        TaxableSocialSecurity = Round(p.AnnualSocialSecurity);
}

void FederalTax::TaxableIncomeCalculate() {
    ExemptionsCalculate();
    StandardDeductionCalculate();
    const Plan& p = m_plan;
    TaxableIncome = p.AnnualPensions + static_cast<long double>(p.AnnualEarnings) + p.BondInterest -
                    p.BondTaxFreeInterest + p.StockDividends - p.StockTaxFreeDividends +
                    p.MinIRAWithdrawal + static_cast<long double>(TaxableSocialSecurity) -
                    static_cast<long double>(Exemptions) -
                    static_cast<long double>(StandardDeduction) + p.WithdrawalNeeded;
    if (TaxableIncome < 1) TaxableIncome = 0.0L;
}

void FederalTax::IncrementalRateCalculate() {
    TaxableIncomeCalculate();
    selectIncrementalRate();
}

void FederalTax::selectIncrementalRate() {
    Plan& p = m_plan;
    const auto select = [&](const std::array<std::int32_t, 5>& top,
                            const std::array<Real, 6>& rate) {
        if (TaxableIncome <= top[1]) p.IncrementalRate = rate[1];
        if (TaxableIncome > top[1]) p.IncrementalRate = rate[2];
        if (TaxableIncome > top[2]) p.IncrementalRate = rate[3];
        if (TaxableIncome > top[3]) p.IncrementalRate = rate[4];
        if (TaxableIncome > top[4]) p.IncrementalRate = rate[5];
    };
    if (isSingle()) select(SingleBracketTop, SingleRate);
    if (isMarried()) select(MarriedBracketTop, MarriedRate);
    if (TaxableIncome <= 0) p.IncrementalRate = 0.0L;
}

void FederalTax::TaxBracketsSelect() {
    if (isMarried()) {
        BracketTop = MarriedBracketTop;
        BracketRate = MarriedRate;
    }
    if (isSingle()) {
        BracketTop = SingleBracketTop;
        BracketRate = SingleRate;
    }
}

void FederalTax::FederalTaxCalculate() {
    TaxableSocialSecurityCalculate();
    TaxableIncomeCalculate();
    // IncrementalRateCalculate, whose own TaxableIncomeCalculate would find the inputs of the
    // one just made unchanged and store the same three values again.
    selectIncrementalRate();
    TaxBracketsSelect();

    BracketAmount.fill(Real{});
    if (TaxableIncome <= BracketTop[1])
        BracketAmount[1] = TaxableIncome;
    else
        BracketAmount[1] = static_cast<long double>(BracketTop[1]);
    for (int k = 2; k <= 4; ++k) {
        if (TaxableIncome > BracketTop[k - 1]) {
            if (TaxableIncome <= BracketTop[k])
                BracketAmount[k] = TaxableIncome - BracketTop[k - 1];
            else
                BracketAmount[k] =
                    static_cast<long double>(i32::sub(BracketTop[k], BracketTop[k - 1]));
        }
    }
    if (TaxableIncome > BracketTop[4]) BracketAmount[5] = TaxableIncome - BracketTop[4];

    std::int32_t tax = 0;
    for (int k = 1; k <= 5; ++k)
        tax = i32::add(tax, Round(BracketRate[k] * BracketAmount[k] * kPercent));
    m_plan.FederalTax = tax;
}

void FederalTax::CapGainsRateCalculate() {
    Plan& p = m_plan;
    CapGainsLimit = isSingle() ? SingleBracketTop[1] : MarriedBracketTop[1];
    p.CapGainsRate = CapGainsRateHigh;
    if (p.PreTaxWithdrawal < CapGainsLimit) p.CapGainsRate = CapGainsRateLow;
}

}  // namespace korvela
