// What the stock routines store, written into the trace of a calculation: the table total, the
// dividend and distribution sums row by row, and for every stock the parts of its Retention
// Value's formula, named for a reader. Called only when there is a trace.
#include "plan/Int32.h"
#include "plan/Real.h"
#include "rules/EquityRules.h"
#include "rules/HoldingTrace.h"
#include "rules/Percent.h"

namespace korvela {

void EquityRules::traceTotal() {
    traceTableTotal(*m_trace, m_plan.EquityTotal, m_plan.Stocks, "stock");
}

// Runs after Calculate has zeroed the four sums and before the first row, giving the fromPrevious
// references of the row lines a starting entry for each sum.
void EquityRules::traceStart() {
    const Plan& p = m_plan;
    Trace& t = *m_trace;
    // Each address is the key under which traceSums and traceTaxFree later store the same sum, so
    // a sum added to Calculate needs its pair here as well.
    const std::pair<const Real*, const char*> sums[] = {
        {&p.StockDividends, "Stock dividends, before the first row"},
        {&p.StockCashDividends, "Stock dividends paid out, before the first row"},
        {&p.StockTaxFreeDividends, "Tax-free stock dividends, before the first row"},
        {&p.StockCapGains, "Capital gains distributions, before the first row"}};
    for (const auto& [sum, name] : sums)
        t.stored(sum).name(name).rule("0, for the sum of the rows").value(*sum);
}

// Called for every row, including those Calculate then skips for having no positive value, since
// their dividends and distributions still count. It must follow all three additions, as it reads
// the sums from the plan.
void EquityRules::traceSums(const TStockHolding& h) {
    const Plan& p = m_plan;
    Trace& t = *m_trace;
    const std::string label = holdingLabel("stock", h.Name, rowOf(p.Stocks, h));
    t.stored(&p.StockDividends)
        .name("Stock dividends, with ", label)
        .rule("the dividends of the rows before + ", h.Dividends)
        .fromPrevious(&p.StockDividends)
        .entered(h.Dividends, "Annual dividends ($/Yr), ", label)
        .carries(h.Dividends == 0)
        .ofEmptyRow(nothingEntered(h))
        .value(p.StockDividends);
    // Same test as in Calculate: a row that does not add to the paid-out sum gets no line for it.
    if (h.AutoReinvest == "N")
        t.stored(&p.StockCashDividends)
            .name("Stock dividends paid out, with ", label)
            .rule("the dividends paid out of the rows before + ", h.Dividends,
                  ": the stock does not reinvest them")
            .fromPrevious(&p.StockCashDividends)
            .entered(h.Dividends, "Annual dividends ($/Yr), ", label)
            .enteredText(h.AutoReinvest, "Auto reinvest (Y/N), ", label)
            .carries(h.Dividends == 0)
            .value(p.StockCashDividends);
    t.stored(&p.StockCapGains)
        .name("Capital gains distributions, with ", label)
        .rule("the distributions of the rows before + ", h.CapGainsDistribution)
        .fromPrevious(&p.StockCapGains)
        .entered(h.CapGainsDistribution, "Cap gains distribution ($/Yr), ", label)
        .carries(h.CapGainsDistribution == 0)
        .ofEmptyRow(nothingEntered(h))
        .value(p.StockCapGains);
}

// Comes before the two rate routines, whose own trace lines fall under the label set at the end.
// That label is set even when Retention Values are not traced, because the rates are still worked
// out and traced then.
void EquityRules::traceDeferredGain(const TStockHolding& h, std::int32_t DeferredGain) {
    const std::string label = holdingLabel("stock", h.Name, rowOf(m_plan.Stocks, h));
    // Value 10000, basis 7000 and distribution 500 give 2500; a basis above the value gives a
    // negative gain. The line number is kept for the deferred tax line of the same row.
    if (m_traceRetentionValues)
        m_gainLine = m_trace->line(TraceKind::Stored)
                         .name("Deferred gain, ", label)
                         .rule("value ", h.CurrentValue, " - (basis ", h.Basis, " + distribution ",
                               h.CapGainsDistribution, "): the gain not yet taxed")
                         .entered(h.CurrentValue, "Current value, ", label)
                         .entered(h.Basis, "Current basis, ", label)
                         .entered(h.CapGainsDistribution, "Cap gains distribution ($/Yr), ", label)
                         .value(DeferredGain);
    // The two rates that follow are worked out on the sums up to this row.
    m_trace->setContext(label);
}

// Ends the context that traceDeferredGain opened, and does so before the early return so that the
// label does not outlive the rates. Calculate calls this only for a positive value, so the
// division for the yield below cannot be by zero.
void EquityRules::traceRetentionValue(const TStockHolding& h, Real CapGainsTaxDeferred, Real BaseRV,
                                      Real DeferralBenefit) {
    Trace& t = *m_trace;
    t.setContext();
    if (!m_traceRetentionValues) return;
    const Plan& p = m_plan;
    const std::string label = holdingLabel("stock", h.Name, rowOf(p.Stocks, h));
    const std::int32_t CV = h.CurrentValue;
    // Worked out again with the same 32-bit steps as in Calculate, because DeferredGain is not
    // passed in. Together with growth and yield it only fills in the rule texts; the values
    // recorded are the arguments, so a change to the formula has to be made in both places.
    const std::int32_t gain = i32::sub(CV, i32::add(h.Basis, h.CapGainsDistribution));
    const long double growth = h.PriceGrowth * kPercent * CV;
    const long double yield = (static_cast<long double>(h.Dividends) / CV) * kHundred;
    // With growth of 5 percent on 10000, the 500 joins a deferred gain of 2500; a capital gains
    // rate of 15 percent on the 3000 gives 450.
    const int deferred =
        t.line(TraceKind::Stored)
            .name("Deferred capital gains tax, ", label)
            .rule("capital gains rate ", p.CapGainsRate, " % of (growth ", h.PriceGrowth,
                  " % \xd7 value ", CV, " = ", growth, " + deferred gain ", gain, " = ",
                  growth + gain, "): the tax on the gain and a year's growth, which stays invested")
            .from(&p.CapGainsRate, p.CapGainsRate)
            .fromLine(m_gainLine)
            .entered(h.PriceGrowth, "Price growth (%/Yr), ", label)
            .entered(CV, "Current value, ", label)
            .value(CapGainsTaxDeferred);
    // Dividends of 300 on a value of 10000 yield 3; with growth 5, loss factor 1 and inflation 3
    // the base rate is 4. The line number is a member because traceTaxSaved refers to it too.
    m_baseLine =
        t.line(TraceKind::Stored)
            .name("Base rate, ", label)
            .rule("dividends ", h.Dividends, " / value ", CV, " \xd7 100 = ", yield, ", + growth ",
                  h.PriceGrowth, " - loss factor ", h.LossFactor, " - inflation ", p.Inflation)
            .entered(h.Dividends, "Annual dividends ($/Yr), ", label)
            .entered(CV, "Current value, ", label)
            .entered(h.PriceGrowth, "Price growth (%/Yr), ", label)
            .entered(h.LossFactor, "Loss factor (%/Yr), ", label)
            .entered(p.Inflation, "Inflation (%/Year)")
            .value(BaseRV);
    // A base rate of 4 on a deferred tax of 450 gives 18. A negative base rate turns the benefit
    // negative, and it is carried on as it is.
    m_benefitLine = t.line(TraceKind::Stored)
                        .name("Deferral benefit, ", label)
                        .rule("base rate ", BaseRV, " \xd7 deferred tax ", CapGainsTaxDeferred,
                              " \xd7 0.01: what the deferred tax earns in a year")
                        .fromLine(m_baseLine)
                        .fromLine(deferred)
                        .value(DeferralBenefit);
    // For a tax-free stock this is the first of two entries for the field; the suffix in the rule
    // tells a reader that traceTaxSaved will store another.
    t.stored(&h.RetentionValue)
        .name("Retention Value, ", label)
        .rule("((deferral benefit ", DeferralBenefit, " + base rate ", BaseRV, " \xd7 value ", CV,
              " \xd7 0.01) / value ", CV, ") \xd7 100",
              h.TaxFree == "Y" ? ", before the tax it saves" : "")
        .fromLine(m_benefitLine)
        .fromLine(m_baseLine)
        .entered(CV, "Current value, ", label)
        .value(h.RetentionValue);
}

// Sets the context a second time for the row, since traceRetentionValue has just reset it and the
// federal tax run comes next. Reached only by rows with a positive value, so the dividends of a
// tax-free stock without one are not in this sum.
void EquityRules::traceTaxFree(const TStockHolding& h) {
    const Plan& p = m_plan;
    const std::string label = holdingLabel("stock", h.Name, rowOf(p.Stocks, h));
    m_trace->stored(&p.StockTaxFreeDividends)
        .name("Tax-free stock dividends, with ", label)
        .rule("the tax-free dividends of the rows before + ", h.Dividends,
              ": the stock is federally tax free")
        .fromPrevious(&p.StockTaxFreeDividends)
        .entered(h.Dividends, "Annual dividends ($/Yr), ", label)
        .enteredText(h.TaxFree, "Fed tax free (Y/N), ", label)
        .value(p.StockTaxFreeDividends);
    // The federal tax that follows is worked out on the sums up to this row.
    m_trace->setContext(label);
}

// Must run after traceRetentionValue for the same row, whose base and benefit line numbers it
// reuses. Both return on the same flag, so those numbers are never read without having been set
// for this row.
void EquityRules::traceTaxSaved(const TStockHolding& h, Real TaxSaved, Real BaseRV,
                                Real DeferralBenefit) {
    Trace& t = *m_trace;
    t.setContext();
    if (!m_traceRetentionValues) return;
    const Plan& p = m_plan;
    const std::string label = holdingLabel("stock", h.Name, rowOf(p.Stocks, h));
    const std::int32_t CV = h.CurrentValue;
    // TaxSaved is a local of Calculate with no field to be stored under, so it gets a plain line.
    // Its number stays local too, as only the entry below needs it.
    const int saved = t.line(TraceKind::Stored)
                          .name("Tax saved, ", label)
                          .rule("incremental rate ", p.IncrementalRate, " % of the dividends ",
                                h.Dividends, ": what they would cost in federal tax")
                          .from(&p.IncrementalRate, p.IncrementalRate)
                          .entered(h.Dividends, "Annual dividends ($/Yr), ", label)
                          .value(TaxSaved);
    // The full formula is written out instead of adding to the earlier figure, just as Calculate
    // does it: (75 + 18 + 400) / 10000 × 100 = 4.93.
    t.stored(&h.RetentionValue)
        .name("Retention Value, ", label)
        .rule("((tax saved ", TaxSaved, " + deferral benefit ", DeferralBenefit, " + base rate ",
              BaseRV, " \xd7 value ", CV, " \xd7 0.01) / value ", CV, ") \xd7 100")
        .fromLine(saved)
        .fromLine(m_benefitLine)
        .fromLine(m_baseLine)
        .entered(CV, "Current value, ", label)
        .value(h.RetentionValue);
}

}  // namespace korvela
