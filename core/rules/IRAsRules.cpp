/*
 * Works out a retention value, in percent of current value, for the regular and Roth IRAs that
 * hold money, and the totals of the two tables. Calculate has the federal tax rules set the
 * incremental and capital gains rates in the plan, and its loops then read them there. The totals
 * come from separate calls.
 */
#include "rules/IRAsRules.h"

#include "plan/Int32.h"
#include "plan/Real.h"
#include "rules/Percent.h"

namespace korvela {

void IRAsRules::Calculate() {
    Plan& p = m_plan;
    if (m_trace) [[unlikely]]
        traceFor(true);
    // Both rates must be set before the loops, which would otherwise use those of an earlier
    // calculation.
    m_tax.IncrementalRateCalculate();
    m_tax.CapGainsRateCalculate();
    if (m_trace) [[unlikely]]
        traceFor(false);

    for (TIRAHolding& h : p.RegularIRAs) {
        const std::int32_t CV = h.CurrentValue;
        // Avoids the division by CV below; such a row keeps the retention value it had.
        if (CV <= 0) continue;
        // The tax at the incremental rate on the whole IRA and one year's yield stays invested.
        const Real TaxDeferred = (p.IncrementalRate * kPercent) *
                                 (static_cast<long double>(i32::mul(CV, h.Interest)) * kPercent +
                                  h.Dividends + h.GrowthRate * kPercent * CV + CV);
        // In percent: a value of 10000 with dividends 200, interest 5, growth 3, loss 1 and
        // inflation 2 gives 2 + 5 + 3 - 1 - 2 = 7.
        const Real BaseRV = static_cast<long double>(i32::mul(h.Dividends, 100)) / CV + h.Interest +
                            h.GrowthRate - h.LossProbability - p.Inflation;
        const Real DeferralBenefit = BaseRV * TaxDeferred * kPercent;
        h.RetentionValue = (DeferralBenefit + BaseRV * CV * kPercent) * kHundred / CV;
        if (m_trace) [[unlikely]]
            traceRegular(h, TaxDeferred, BaseRV, DeferralBenefit);
    }

    for (TIRAHolding& h : p.RothIRAs) {
        const std::int32_t CV = h.CurrentValue;
        if (CV <= 0) continue;
        // What the year's yield would cost in ordinary and capital gains tax outside a Roth IRA.
        const Real TaxBenefit =
            p.IncrementalRate *
                (static_cast<long double>(i32::mul(CV, h.Interest)) * kPercent + h.Dividends) *
                kPercent +
            p.CapGainsRate * (static_cast<long double>(i32::mul(CV, h.GrowthRate)) * kPercent) *
                kPercent;
        // Tax saved and yield are dollars, turned into percent of CV: 256 + 1000 on 10000 gives
        // 12.56.
        h.RetentionValue = (TaxBenefit + (h.Interest * kPercent * CV + h.Dividends) +
                            h.GrowthRate * kPercent * CV) *
                           kHundred / CV;
        if (m_trace) [[unlikely]]
            traceRoth(h, TaxBenefit);
    }
}

void IRAsRules::IRAsTotalCalculate() {
    m_plan.IRAsTotal = m_plan.RegularIRAs.currentValueTotal();
    if (m_trace) [[unlikely]]
        traceTotal(false);
}

void IRAsRules::RothTotalCalculate() {
    m_plan.RothTotal = m_plan.RothIRAs.currentValueTotal();
    if (m_trace) [[unlikely]]
        traceTotal(true);
}

}  // namespace korvela
