#include "rules/FederalTax.h"

#include <algorithm>

#include "plan/Int32.h"
#include "plan/Real.h"
#include "rules/Percent.h"
#include "rules/TaxYears.h"

namespace korvela {

namespace {
constexpr std::int32_t kAge65 = 64;  // an age counts as 65 or over above this

std::vector<Real> reals(const std::vector<long double>& values) {
    return std::vector<Real>(values.begin(), values.end());
}
}  // namespace

FederalTax::FederalTax(Plan& plan) : m_plan(plan) {
    useTaxYear(TaxYears::builtIn().rules(plan.TaxYear));
}

void FederalTax::useTaxYear(const TaxYearRules& rules) {
    m_taxYear = rules.taxYear;
    m_selected = Selected::None;
    SingleBracketTop = rules.single.top;
    MarriedBracketTop = rules.married.top;
    SingleRate = reals(rules.single.rate);
    MarriedRate = reals(rules.married.rate);
    StdDeductionSingle = rules.stdDeductionSingle;
    StdDeductionMarried = rules.stdDeductionMarried;
    Age65AdditionSingle = rules.age65AdditionSingle;
    Age65AdditionMarried = rules.age65AdditionMarried;
    ExemptionAmount = rules.exemptionAmount;
    SSThreshold1Single = rules.ssThreshold1Single;
    SSThreshold2Single = rules.ssThreshold2Single;
    SSThreshold1Married = rules.ssThreshold1Married;
    SSThreshold2Married = rules.ssThreshold2Married;
    SSBenefitShare = rules.ssBenefitShare;
    SSLowerBandShare = rules.ssLowerBandShare;
    SSUpperBandShare = rules.ssUpperBandShare;
    SSCap = rules.ssCap;
    CapGainsRateRule = rules.capGainsRule;
    CapGainsRateLow = rules.capGainsRateLow;
    CapGainsRateHigh = rules.capGainsRateHigh;
    CapGainsBandRate = reals(rules.capGainsBandRate);
    CapGainsBandTopSingle = rules.capGainsBandTopSingle;
    CapGainsBandTopMarried = rules.capGainsBandTopMarried;
    SeniorDeductionInForce = rules.seniorDeduction && rules.seniorDeduction->inForce(m_taxYear);
    if (SeniorDeductionInForce) {
        SeniorDeductionAmount = rules.seniorDeduction->amountEachPerson;
        SeniorDeductionPhaseOutPercent = rules.seniorDeduction->phaseOutPercent;
        SeniorDeductionPhaseOutSingle = rules.seniorDeduction->phaseOutStartSingle;
        SeniorDeductionPhaseOutMarried = rules.seniorDeduction->phaseOutStartMarried;
    }
    // Before any schedule was chosen the brackets in force are all 0, tops and rates, as a
    // status that is neither leaves them (a schedule of 2000's five brackets for 2000).
    if (BracketRate.empty()) {
        BracketTop.assign(SingleBracketTop.size(), 0);
        BracketRate.assign(SingleRate.size(), Real{});
    }
    // Room for either status's schedule, so that choosing one never allocates, and amounts
    // for every bracket of the schedule in force, which a status that is neither keeps.
    const std::size_t brackets = std::max(SingleRate.size(), MarriedRate.size());
    BracketTop.reserve(brackets);
    BracketRate.reserve(brackets);
    BracketAmount.resize(std::max(brackets, BracketRate.size()));
}

FederalTax::MaritalStatusHold::MaritalStatusHold(FederalTax& tax) : m_tax(tax) {
    m_tax.m_heldSingle = m_tax.m_plan.isSingle();
    m_tax.m_heldMarried = m_tax.m_plan.isMarried();
    m_tax.m_held = true;
}

FederalTax::MaritalStatusHold::~MaritalStatusHold() { m_tax.m_held = false; }

void FederalTax::ExemptionsCalculate() {
    exemptions();
    if (m_trace) [[unlikely]]
        traceExemptions();
}

void FederalTax::StandardDeductionCalculate() {
    standardDeduction();
    if (m_trace) [[unlikely]]
        traceStandardDeduction();
}

void FederalTax::exemptions() {
    if (isSingle()) Exemptions = ExemptionAmount;
    if (isMarried()) Exemptions = i32::mul(2, ExemptionAmount);
}

void FederalTax::standardDeduction() {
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

long double FederalTax::incomeTerms() const {
    const Plan& p = m_plan;
    return p.AnnualPensions + static_cast<long double>(p.AnnualEarnings) + p.BondInterest -
           p.BondTaxFreeInterest + p.StockDividends - p.StockTaxFreeDividends + p.MinIRAWithdrawal +
           static_cast<long double>(TaxableSocialSecurity);
}

// Inline: an extended argument passed through memory would cost a stalled load at every call.
[[gnu::always_inline]] inline void FederalTax::seniorDeductionOf(long double incomeTerms) {
    const Plan& p = m_plan;
    const long double income = incomeTerms + p.WithdrawalNeeded;
    SeniorDeductionIncome = income;
    // Each person's amount less the phase-out share of the income above the start, in whole
    // dollars. The percent is divided by a hundred, not multiplied by 0.01, so that an exact
    // half (6 percent of 25 dollars) stays one and goes to the even neighbour.
    const auto eachPerson = [&](std::int32_t start) -> std::int32_t {
        const long double over = income - start;
        if (!(over > 0)) return SeniorDeductionAmount;
        const long double left =
            SeniorDeductionAmount - over * SeniorDeductionPhaseOutPercent / kHundred;
        return left <= 0 ? 0 : Round(left);
    };
    if (isSingle()) {
        SeniorDeduction = 0;
        if (p.AgeSelf > kAge65) SeniorDeduction = eachPerson(SeniorDeductionPhaseOutSingle);
    }
    if (isMarried()) {
        const std::int32_t one = eachPerson(SeniorDeductionPhaseOutMarried);
        SeniorDeduction = 0;
        if (p.AgeSelf > kAge65) SeniorDeduction = i32::add(SeniorDeduction, one);
        if (p.AgeSpouse > kAge65) SeniorDeduction = i32::add(SeniorDeduction, one);
    }
}

void FederalTax::SeniorDeductionCalculate() {
    seniorDeductionOf(incomeTerms());
    if (m_trace) [[unlikely]]
        traceSeniorDeduction();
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
        p.AnnualSocialSecurity * SSBenefitShare +
        (p.MinIRAWithdrawal + p.StockDividends + p.BondInterest + p.AnnualPensions +
         p.AnnualTaxFree + static_cast<long double>(p.AnnualEarnings));
    TaxableSocialSecurity = 0;
    const long double lowerBand =
        static_cast<long double>(i32::sub(SSThreshold2, SSThreshold1)) * SSLowerBandShare;
    if (SSCap == SocialSecurityCap::WholeBenefit) {
        if (ProvisionalIncome > SSThreshold1)
            TaxableSocialSecurity = Round((ProvisionalIncome - SSThreshold1) * SSLowerBandShare);
        if (ProvisionalIncome > SSThreshold2)
            TaxableSocialSecurity =
                Round((ProvisionalIncome - SSThreshold2) * SSUpperBandShare + lowerBand);
        if (TaxableSocialSecurity > p.AnnualSocialSecurity)
            TaxableSocialSecurity = Round(p.AnnualSocialSecurity);
        return;
    }
    // The worksheet's caps: half the benefit in the lower band, 85 percent of it above; the
    // taxable part is rounded once. (Lesser of two by value: std::min's references would send
    // the extended values through memory.)
    if (!(ProvisionalIncome > SSThreshold1)) return;
    const auto lesser = [](long double a, long double b) { return b < a ? b : a; };
    const long double halfBenefit = p.AnnualSocialSecurity * SSLowerBandShare;
    long double taxable =
        lesser((ProvisionalIncome - SSThreshold1) * SSLowerBandShare, halfBenefit);
    if (ProvisionalIncome > SSThreshold2)
        taxable = lesser(
            (ProvisionalIncome - SSThreshold2) * SSUpperBandShare + lesser(lowerBand, halfBenefit),
            p.AnnualSocialSecurity * SSUpperBandShare);
    TaxableSocialSecurity = Round(taxable);
}

// Flattened: it runs for every holding row, and the deductions it calls are a few lines each.
// The deductions it works out are traced with it, at its end: one test for a trace, not four.
[[gnu::flatten]] void FederalTax::TaxableIncomeCalculate() {
    exemptions();
    standardDeduction();
    const Plan& p = m_plan;
    if (SeniorDeductionInForce) {
        // SeniorDeductionCalculate, on the income terms summed once for both: the sum goes on
        // from them in the same order, so the taxable income is the formula's to the bit.
        const long double terms = incomeTerms();
        seniorDeductionOf(terms);
        TaxableIncome = terms - static_cast<long double>(Exemptions) -
                        static_cast<long double>(StandardDeduction) -
                        static_cast<long double>(SeniorDeduction) + p.WithdrawalNeeded;
        if (TaxableIncome < 1) TaxableIncome = 0.0L;
        if (m_trace) [[unlikely]]
            traceTaxableIncomeAndDeductions();
        return;
    }
    TaxableIncome = p.AnnualPensions + static_cast<long double>(p.AnnualEarnings) + p.BondInterest -
                    p.BondTaxFreeInterest + p.StockDividends - p.StockTaxFreeDividends +
                    p.MinIRAWithdrawal + static_cast<long double>(TaxableSocialSecurity) -
                    static_cast<long double>(Exemptions) -
                    static_cast<long double>(StandardDeduction) + p.WithdrawalNeeded;
    if (TaxableIncome < 1) TaxableIncome = 0.0L;
    if (m_trace) [[unlikely]]
        traceTaxableIncomeAndDeductions();
}

void FederalTax::IncrementalRateCalculate() {
    TaxableIncomeCalculate();
    selectIncrementalRate();
}

void FederalTax::selectIncrementalRate() {
    Plan& p = m_plan;
    // The tests run in order and the last that holds wins; the tops rise, so none holds
    // after the first that fails.
    const auto select = [&](const std::vector<std::int32_t>& top, const std::vector<Real>& rate) {
        const std::size_t last = rate.size() - 1;
        if (TaxableIncome <= top[1]) p.IncrementalRate = rate[1];
        for (std::size_t k = 1; k < last && TaxableIncome > top[k]; ++k)
            p.IncrementalRate = rate[k + 1];
    };
    if (isSingle()) select(SingleBracketTop, SingleRate);
    if (isMarried()) select(MarriedBracketTop, MarriedRate);
    if (TaxableIncome <= 0) p.IncrementalRate = 0.0L;
    if (m_trace) [[unlikely]]
        traceIncrementalRate();
}

// The schedule already in place is not copied again: the working values would hold the same.
void FederalTax::TaxBracketsSelect() {
    if (isMarried() && m_selected != Selected::Married) {
        BracketTop = MarriedBracketTop;
        BracketRate = MarriedRate;
        m_selected = Selected::Married;
    }
    if (isSingle() && m_selected != Selected::Single) {
        BracketTop = SingleBracketTop;
        BracketRate = SingleRate;
        m_selected = Selected::Single;
    }
}

void FederalTax::FederalTaxCalculate() {
    TaxableSocialSecurityCalculate();
    // The Social Security routine is traced here, its one caller, where its figures stand.
    if (m_trace) [[unlikely]]
        traceTaxableSocialSecurity();
    TaxableIncomeCalculate();
    // IncrementalRateCalculate, whose own TaxableIncomeCalculate would find the inputs of the
    // one just made unchanged and store the same three values again.
    selectIncrementalRate();
    TaxBracketsSelect();

    // Bracket n, the last, has no upper end.
    const int n = static_cast<int>(BracketRate.size()) - 1;
    std::fill(BracketAmount.begin(), BracketAmount.end(), Real{});
    if (TaxableIncome <= BracketTop[1])
        BracketAmount[1] = TaxableIncome;
    else
        BracketAmount[1] = static_cast<long double>(BracketTop[1]);
    // The tops rise: once the income is not above one, it is above none of the later.
    for (int k = 2; k <= n - 1 && TaxableIncome > BracketTop[k - 1]; ++k) {
        if (TaxableIncome <= BracketTop[k])
            BracketAmount[k] = TaxableIncome - BracketTop[k - 1];
        else
            BracketAmount[k] = static_cast<long double>(i32::sub(BracketTop[k], BracketTop[k - 1]));
    }
    if (TaxableIncome > BracketTop[n - 1]) BracketAmount[n] = TaxableIncome - BracketTop[n - 1];

    std::int32_t tax = 0;
    // The brackets the income does not reach, all after the first of them, add Round(0).
    for (int k = 1; k <= n && BracketAmount[k] != 0; ++k)
        tax = i32::add(tax, Round(BracketRate[k] * BracketAmount[k] * kPercent));
    m_plan.FederalTax = tax;
    if (m_trace) [[unlikely]]
        traceBrackets();
}

void FederalTax::CapGainsRateCalculate() {
    if (CapGainsRateRule == CapGainsRule::TaxableIncomeBands)
        capGainsRateByBand();
    else
        capGainsRateByWithdrawal();
    if (m_trace) [[unlikely]]
        traceCapGainsRate();
}

// The band that holds the taxable income of the pass without a withdrawal, with the withdrawal
// before taxes on top of it when there is one; a band includes its top.
void FederalTax::capGainsRateByBand() {
    Plan& p = m_plan;
    const std::vector<std::int32_t>& top =
        isSingle() ? CapGainsBandTopSingle : CapGainsBandTopMarried;
    CapGainsLimit = top[0];
    long double income = p.TaxableIncomeBeforeWithdrawal;
    if (p.PreTaxWithdrawal > 0) income = income + p.PreTaxWithdrawal;
    std::size_t band = 0;
    while (band < top.size() && income > top[band]) ++band;
    p.CapGainsRate = CapGainsBandRate[band];
}

void FederalTax::capGainsRateByWithdrawal() {
    Plan& p = m_plan;
    CapGainsLimit = isSingle() ? SingleBracketTop[1] : MarriedBracketTop[1];
    p.CapGainsRate = CapGainsRateHigh;
    if (p.PreTaxWithdrawal < CapGainsLimit) p.CapGainsRate = CapGainsRateLow;
}

}  // namespace korvela
