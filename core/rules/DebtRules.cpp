#include "rules/DebtRules.h"

#include <string_view>

#include "plan/Int32.h"
#include "plan/Real.h"
#include "rules/Percent.h"

namespace korvela {

using namespace std::string_view_literals;

void DebtRules::Calculate() {
    Plan& p = m_plan;
    p.BondInterest = 0.0L;
    p.BondTaxFreeInterest = 0.0L;
    if (m_trace) [[unlikely]]
        traceStart();
    for (TBondHolding& h : p.Bonds) {
        const std::int32_t CV = h.CurrentValue;
        p.BondInterest = p.BondInterest + CV * (h.InterestRate * kPercent);
        h.RetentionValue = static_cast<long double>(
            i32::sub(i32::sub(h.InterestRate, h.LossProbability), p.Inflation));
        if (m_trace) [[unlikely]]
            traceRow(h);
        if (h.TaxFree == "Y"sv) {
            p.BondTaxFreeInterest = p.BondTaxFreeInterest + CV * (h.InterestRate * kPercent);
            if (m_trace) [[unlikely]]
                traceTaxFree(h);
            m_tax.FederalTaxCalculate();
            // The federal tax that the interest would cost, dollars.
            const Real TaxSaved =
                (p.IncrementalRate *
                 (static_cast<long double>(i32::mul(CV, h.InterestRate)) * kPercent)) *
                kPercent;
            if (CV != 0) {
                h.RetentionValue = TaxSaved * kHundred / CV + h.RetentionValue;
            } else {
                // Without a value there is nothing to divide by: the row gets the rate that
                // the tax saving adds to every bond of this interest rate.
                h.RetentionValue = h.RetentionValue + p.IncrementalRate * h.InterestRate * kPercent;
            }
            if (m_trace) [[unlikely]]
                traceTaxSaved(h, TaxSaved);
        }
    }
}

void DebtRules::BondTotalCalculate() {
    m_plan.BondTotal = m_plan.Bonds.currentValueTotal();
    if (m_trace) [[unlikely]]
        traceTotal();
}

}  // namespace korvela
