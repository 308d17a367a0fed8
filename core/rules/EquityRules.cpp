/*
 * Sums the stock table's dividends and distributions and rates each holding by what it keeps after
 * loss, inflation and tax. One pass does both: a row is added to the sums first, then the tax
 * object works out its rates from the plan as it stands, so row order affects the result. The
 * rates come back through plan fields, which the next tax call overwrites. When a trace is set,
 * each step is reported right after its store.
 */
#include "rules/EquityRules.h"

#include <string_view>

#include "plan/Int32.h"
#include "plan/Real.h"
#include "rules/Percent.h"

namespace korvela {

using namespace std::string_view_literals;

void EquityRules::Calculate() {
    Plan& p = m_plan;
    p.StockDividends = 0.0L;
    p.StockCashDividends = 0.0L;
    p.StockTaxFreeDividends = 0.0L;
    p.StockCapGains = 0.0L;
    if (m_trace) [[unlikely]]
        traceStart();
    for (TStockHolding& h : p.Stocks) {
        p.StockDividends = p.StockDividends + h.Dividends;
        if (h.AutoReinvest == "N"sv) p.StockCashDividends = p.StockCashDividends + h.Dividends;
        p.StockCapGains = p.StockCapGains + h.CapGainsDistribution;
        if (m_trace) [[unlikely]]
            traceSums(h);

        const std::int32_t CV = h.CurrentValue;
        // The row's dividends and distribution are already counted; only its Retention Value is
        // left as it was. Everything below may divide by CV.
        if (CV <= 0) continue;
        const std::int32_t DeferredGain = i32::sub(CV, i32::add(h.Basis, h.CapGainsDistribution));
        if (m_trace) [[unlikely]]
            traceDeferredGain(h, DeferredGain);
        m_tax.CapGainsRateCalculate();
        m_tax.IncrementalRateCalculate();
        // The capital gains tax on the unrealised gain and a year's growth stays invested.
        const Real CapGainsTaxDeferred =
            (p.CapGainsRate * (h.PriceGrowth * kPercent * CV + DeferredGain)) * kPercent;
        const Real BaseRV = (static_cast<long double>(h.Dividends) / CV) * kHundred +
                            h.PriceGrowth - h.LossFactor - p.Inflation;
        const Real DeferralBenefit = (BaseRV * CapGainsTaxDeferred) * kPercent;
        // With value 10000, base rate 4 and deferred tax 450, the benefit is 18 and the result (18
        // + 400) / 10000 × 100 = 4.18.
        h.RetentionValue = ((DeferralBenefit + (BaseRV * CV) * kPercent) / CV) * kHundred;
        if (m_trace) [[unlikely]]
            traceRetentionValue(h, CapGainsTaxDeferred, BaseRV, DeferralBenefit);
        if (h.TaxFree == "Y"sv) {
            p.StockTaxFreeDividends = p.StockTaxFreeDividends + h.Dividends;
            if (m_trace) [[unlikely]]
                traceTaxFree(h);
            m_tax.FederalTaxCalculate();
            const Real TaxSaved = (p.IncrementalRate * h.Dividends) * kPercent;
            // Recomputed from the parts, replacing the figure above: a saving of 75 turns 4.18
            // into 4.93.
            h.RetentionValue =
                ((TaxSaved + (DeferralBenefit + (BaseRV * CV) * kPercent)) / CV) * kHundred;
            if (m_trace) [[unlikely]]
                traceTaxSaved(h, TaxSaved, BaseRV, DeferralBenefit);
        }
    }
}

void EquityRules::EquityTotalCalculate() {
    m_plan.EquityTotal = m_plan.Stocks.currentValueTotal();
    if (m_trace) [[unlikely]]
        traceTotal();
}

}  // namespace korvela
