/*
 * Takes a plan from its holdings to the ranked lists, each step leaving its figures in the shared
 * Plan or in a rule object for the next to read. Investment totals and yearly income come first,
 * then the federal tax without and with a withdrawal, and last the values that are ranked. A step
 * moved ahead of one it reads from would work on figures of the previous run. Trace calls follow
 * the steps they record and are passed over when no trace is set.
 */
#include "calculation/Calculation.h"

#include "plan/Int32.h"
#include "plan/NumberText.h"
#include "plan/Real.h"
#include "rules/Percent.h"
#include "rules/TaxYears.h"

namespace korvela {

namespace {
constexpr std::int32_t SocialSecurityAge = 62;
constexpr std::int32_t kMonthsPerYear = 12;
}  // namespace

// The IRA, debt and equity rules are handed m_federalTax, so the class must go on declaring it
// before them: members are built in the order of declaration.
Calculation::Calculation(Plan& plan)
    : m_plan(plan),
      m_federalTax(plan),
      m_minIRA(plan),
      m_iras(plan, m_federalTax),
      m_debt(plan, m_federalTax),
      m_equity(plan, m_federalTax),
      m_ranking(plan) {}

Calculation::~Calculation() = default;

// The test looks only at the year the federal tax holds, so both objects must be switched
// together; one left out would keep its old rules unnoticed.
void Calculation::useTaxYearOfPlan() {
    const TaxYearRules& rules = TaxYears::builtIn().rules(m_plan.TaxYear);
    if (rules.taxYear == m_federalTax.taxYear()) return;
    m_federalTax.useTaxYear(rules);
    m_minIRA.useTaxYear(rules);
}

// Stores results in the plan as well as in the texts, so the caller's Plan changes with each run.
const ResultTexts& Calculation::Calculate() {
    Plan& p = m_plan;
    ResultTexts& out = m_texts;
    const FederalTax::MaritalStatusHold maritalStatus(m_federalTax);
    useTaxYearOfPlan();
    if (m_trace) [[unlikely]]
        traceTaxYear();

    m_iras.IRAsTotalCalculate();
    m_iras.RothTotalCalculate();
    m_debt.BondTotalCalculate();
    m_equity.EquityTotalCalculate();
    p.InvestmentTotal =
        i32::add(i32::add(i32::add(p.IRAsTotal, p.RothTotal), p.BondTotal), p.EquityTotal);
    if (m_trace) [[unlikely]]
        traceTotal();

    m_minIRA.MinIRAWithdrawalCalculate();

    // Social Security only counts from its age, and a single user's spouse gets none. The
    // amounts typed stay in the plan: the rule only decides what this calculation uses.
    std::int32_t socialSecuritySelf = p.SocialSecuritySelf;
    std::int32_t socialSecuritySpouse = p.SocialSecuritySpouse;
    if (p.isSingle()) socialSecuritySpouse = 0;
    // The age itself counts: at 61 the amount becomes 0, at 62 it stays.
    if (p.AgeSelf < SocialSecurityAge) socialSecuritySelf = 0;
    if (p.AgeSpouse < SocialSecurityAge) socialSecuritySpouse = 0;

    // Amounts are entered by the month: 1,500 and 700 give 2,200 x 12 = 26,400 a year.
    p.AnnualSocialSecurity = static_cast<long double>(
        i32::mul(i32::add(socialSecuritySelf, socialSecuritySpouse), kMonthsPerYear));
    p.AnnualPensions = static_cast<long double>(
        i32::mul(i32::add(p.PensionSelf, p.PensionSpouse), kMonthsPerYear));
    p.AnnualTaxFree = static_cast<long double>(
        i32::mul(i32::add(p.TaxFreeSelf, p.TaxFreeSpouse), kMonthsPerYear));
    p.AnnualEarnings = i32::mul(i32::add(p.EarningsSelf, p.EarningsSpouse), kMonthsPerYear);
    // Earnings are left out because they have a box of their own.
    AnnualEntitlements = p.AnnualSocialSecurity + p.AnnualPensions + p.AnnualTaxFree;
    if (m_trace) [[unlikely]]
        traceIncome(socialSecuritySelf, socialSecuritySpouse);

    // First pass: only the yearly income sums are taken from it.
    if (m_trace) [[unlikely]]
        traceStep(TraceStep::FirstPass);
    // Interest and dividends must be known before the boxes, the withdrawal and the state tax
    // below read them.
    m_debt.Calculate();
    m_equity.Calculate();

    IntToStr(p.Budget, out.editBudget);
    IntToStr(p.AnnualEarnings, out.editContinuedEarnings);
    FloatToStr(AnnualEntitlements, out.editEntitlements);
    FloatToStr(p.BondInterest + p.StockCashDividends, out.editIntAndDiv);
    FloatToStr(p.MinIRAWithdrawal, out.editIRA);
    if (m_trace) [[unlikely]]
        traceIncomeBoxes();

    // The federal tax on the year's income without any withdrawal.
    p.WithdrawalNeeded = 0.0L;
    if (m_trace) [[unlikely]]
        traceWithdrawalReset();
    // Without the reset above, the withdrawal of the previous run would still count as income
    // here.
    m_federalTax.FederalTaxCalculate();
    if (m_federalTax.CapGainsRateRule == CapGainsRule::TaxableIncomeBands) {
        // Kept now because the second federal tax calculation works TaxableIncome out again with
        // the withdrawal in it.
        p.TaxableIncomeBeforeWithdrawal = m_federalTax.TaxableIncome;
        if (m_trace) [[unlikely]]
            traceTaxableIncomeBeforeWithdrawal();
    }

    // Interest, dividends and the IRA withdrawal are each rounded on their own: 1,200.60 and
    // 300.60 take off 1,201 + 301 = 1,502. The result is negative when income exceeds the budget,
    // and stays so in this field.
    p.PreTaxWithdrawal = p.Budget - p.AnnualSocialSecurity -
                         static_cast<long double>(p.AnnualEarnings) - p.AnnualPensions -
                         p.AnnualTaxFree - static_cast<long double>(Round(p.BondInterest)) -
                         static_cast<long double>(Round(p.StockCashDividends)) -
                         static_cast<long double>(Round(p.MinIRAWithdrawal));
    // Social Security and tax-free income are not in this sum. It takes the unrounded amounts, and
    // StockDividends where the withdrawal above takes StockCashDividends.
    StateTaxOnIncome = (p.AnnualPensions + static_cast<long double>(p.AnnualEarnings) +
                        p.BondInterest + p.StockDividends + p.MinIRAWithdrawal) *
                       (p.StateTaxRate * kPercent);
    if (m_trace) [[unlikely]]
        tracePreTaxWithdrawal();
    // Has to come before TaxOnIncome, which reads CapGainsRate.
    m_federalTax.CapGainsRateCalculate();
    TaxOnIncome =
        i32::add(i32::add(p.FederalTax, Round(p.StockCapGains * p.CapGainsRate * kPercent)),
                 Round(StateTaxOnIncome));
    IntToStr(TaxOnIncome, out.editTaxOnIncome);
    if (m_trace) [[unlikely]]
        traceTaxOnIncome();

    // First estimate, then the federal tax with it taxed as ordinary income.
    p.WithdrawalNeeded = p.PreTaxWithdrawal + TaxOnIncome + StateTaxOnIncome;
    // A surplus becomes 0, so the next tax calculation never starts from a negative withdrawal.
    if (p.WithdrawalNeeded < 0) p.WithdrawalNeeded = 0.0L;
    if (m_trace) [[unlikely]]
        traceFirstEstimate();
    // Overwrites FederalTax, so TaxOnIncome must already have taken in the tax without a
    // withdrawal.
    m_federalTax.FederalTaxCalculate();
    TaxOnWithdrawals =
        static_cast<long double>(i32::sub(p.FederalTax, TaxOnIncome)) + StateTaxOnIncome;
    if (TaxOnWithdrawals < 0) TaxOnWithdrawals = 0.0L;

    p.WithdrawalNeeded = p.WithdrawalNeeded + TaxOnWithdrawals;
    FloatToStr(p.WithdrawalNeeded, out.editWithDrawalNeeded);
    FloatToStr(TaxOnWithdrawals + Round(StateTaxOnIncome), out.editTaxOnWithdrawals);
    if (m_trace) [[unlikely]]
        traceWithdrawal();

    // The Retention Values that are ranked, with the final withdrawal in the taxable income.
    if (m_trace) [[unlikely]]
        traceStep(TraceStep::IRAValues);
    // The IRA values are worked out only here; debt and equity run a second time, now that the
    // withdrawal is settled.
    m_iras.Calculate();
    if (m_trace) [[unlikely]]
        traceStep(TraceStep::BondValues);
    m_debt.Calculate();
    if (m_trace) [[unlikely]]
        traceStep(TraceStep::StockValues);
    m_equity.Calculate();

    FloatToStr(p.IncrementalRate, out.editTaxRate);
    IntToStr(p.StateTaxRate, out.editStateTaxRate);
    if (m_trace) [[unlikely]]
        traceTaxRates();

    if (m_trace) [[unlikely]]
        traceStep(TraceStep::Ranking);
    // Loads the values just worked out and the counts that bound the sorting, so it must follow
    // all three calculations.
    m_ranking.LoadArrays();
    for (int k = 0; k < kRiskCategories; ++k)
        m_ranking.SortCategory(k, 1, m_ranking.CategoryCount[k]);

    IntToStr(m_ranking.CategoryTotal[0], out.editTotalZero);
    IntToStr(m_ranking.CategoryTotal[1], out.editTotalLow);
    IntToStr(m_ranking.CategoryTotal[2], out.editTotalMedium);
    IntToStr(m_ranking.CategoryTotal[3], out.editTotalHigh);
    IntToStr(p.InvestmentTotal, out.editTotalInvestments);
    FloatToStr(m_ranking.CategoryPercent[0], out.editPerCent0);
    FloatToStr(m_ranking.CategoryPercent[1], out.editPerCent1);
    FloatToStr(m_ranking.CategoryPercent[2], out.editPerCent2);
    FloatToStr(m_ranking.CategoryPercent[3], out.editPerCent3);
    for (int k = 0; k < kRiskCategories; ++k) {
        auto& rows = out.categories[static_cast<std::size_t>(k)];
        // Holdings count from 1 and rows from 0: three holdings fill rows 0 to 2, and an empty
        // category leaves no rows. Resizing also drops rows left from a longer list.
        rows.resize(static_cast<std::size_t>(m_ranking.CategoryCount[k]));
        for (int i = 1; i <= m_ranking.CategoryCount[k]; ++i) {
            const TRankedHolding& e = m_ranking.CategoryHoldings[k][static_cast<std::size_t>(i)];
            RankedRowText& row = rows[static_cast<std::size_t>(i - 1)];
            row.name = e.Name;
            // A 32-bit whole number shows the same in general format as in integer text.
            IntToStr(e.Value, row.value);
            FloatToStr(e.RetentionValue, row.rv);
            row.from = e.From;
        }
    }
    if (m_trace) [[unlikely]]
        traceRanking();
    return out;
}

}  // namespace korvela
