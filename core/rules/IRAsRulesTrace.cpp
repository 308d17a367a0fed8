// What the IRA routines store, written into the trace of a calculation: the table totals, and
// for every IRA the parts of its Retention Value's formula, named for a reader, with the
// figures they were worked out from. Called only when there is a trace.
#include "plan/Int32.h"
#include "plan/Real.h"
#include "rules/HoldingTrace.h"
#include "rules/IRAsRules.h"
#include "rules/Percent.h"

namespace korvela {

// The caller must have set a trace: m_trace is dereferenced here with no test, as in the other
// routines of this group.
void IRAsRules::traceTotal(bool roth) {
    if (roth)
        traceTableTotal(*m_trace, m_plan.RothTotal, m_plan.RothIRAs, "Roth IRA");
    else
        traceTableTotal(*m_trace, m_plan.IRAsTotal, m_plan.RegularIRAs, "regular IRA");
}

// The rates that every IRA row reads are worked out once, for all of them.
void IRAsRules::traceFor(bool start) {
    if (start)
        m_trace->setContext("the IRAs");
    else
        m_trace->setContext();
}

// The three Real arguments are the calculation's own intermediate results and are recorded as
// handed in. The locals below are worked out again only to fill the explanatory text. With a value
// of 10000, interest 5, dividends 200 and growth 3, they are interest 500, growth 300 and taxed
// 11000.
void IRAsRules::traceRegular(const TIRAHolding& h, Real TaxDeferred, Real BaseRV,
                             Real DeferralBenefit) {
    const Plan& p = m_plan;
    Trace& t = *m_trace;
    // rowOf finds the row's place from h itself, so h should be a reference into the plan's
    // RegularIRAs and not a copy.
    const std::string label = holdingLabel("regular IRA", h.Name, rowOf(p.RegularIRAs, h));
    const std::int32_t CV = h.CurrentValue;
    // The terms of the formula, each as the formula works it out.
    const long double interest = static_cast<long double>(i32::mul(CV, h.Interest)) * kPercent;
    // Growth is scaled to a fraction before it meets the value, while interest above multiplies
    // the integers first. 0.01 has no exact binary form, so the two orders can differ in the last
    // digits; keep each order in step with the formula it explains.
    const long double growth = h.GrowthRate * kPercent * CV;
    const long double taxed = interest + h.Dividends + growth + CV;
    // Dividends as a percent of the value: 200 on 10000 gives 2. This divides by CV, so the row
    // needs a CurrentValue other than zero, which the calculation's limit to positive values
    // provides.
    const long double yield = static_cast<long double>(i32::mul(h.Dividends, 100)) / CV;

    // value() ends the line and returns its number, which the benefit line needs for fromLine, so
    // this line must be written before that one. At an incremental rate of 28, a taxed sum of
    // 11000 gives 3080.
    const int deferred =
        t.line(TraceKind::Stored)
            .name("Deferred tax, ", label)
            .rule("incremental rate ", p.IncrementalRate, " % of (interest ", interest,
                  " + dividends ", h.Dividends, " + growth ", growth, " + value ", CV, " = ", taxed,
                  "): the tax on the IRA and a year's yield, which stays invested")
            .from(&p.IncrementalRate, p.IncrementalRate)
            .entered(CV, "Current value, ", label)
            .entered(h.Interest, "Interest (%/Year), ", label)
            .entered(h.Dividends, "Dividends ($/Year), ", label)
            .entered(h.GrowthRate, "Growth rate (%/Year), ", label)
            .value(TaxDeferred);
    // Every term is in percent a year, so they add directly: 2 + 5 + 3, less a loss probability of
    // 1 and inflation of 3, gives 6.
    const int base =
        t.line(TraceKind::Stored)
            .name("Base rate, ", label)
            .rule("dividends ", h.Dividends, " \xd7 100 / value ", CV, " = ", yield,
                  ", + interest ", h.Interest, " + growth ", h.GrowthRate,
                  " - probability of loss ", h.LossProbability, " - inflation ", p.Inflation)
            .entered(h.Dividends, "Dividends ($/Year), ", label)
            .entered(CV, "Current value, ", label)
            .entered(h.Interest, "Interest (%/Year), ", label)
            .entered(h.GrowthRate, "Growth rate (%/Year), ", label)
            .entered(h.LossProbability, "Probability of loss (%/Year), ", label)
            .entered(p.Inflation, "Inflation (%/Year)")
            .value(BaseRV);
    // Both sources are lines written above, so a reader can follow the figure back through them. A
    // base rate of 6 on a deferred tax of 3080 gives 184.8.
    const int benefit = t.line(TraceKind::Stored)
                            .name("Deferral benefit, ", label)
                            .rule("base rate ", BaseRV, " \xd7 deferred tax ", TaxDeferred,
                                  " \xd7 0.01: what the deferred tax earns in a year")
                            .fromLine(base)
                            .fromLine(deferred)
                            .value(DeferralBenefit);
    // The result is tied to the address of the row's own field, and it must already be stored when
    // this runs, since the last call reads it. In the example, (184.8 + 600) × 100 / 10000 is
    // 7.848.
    t.stored(&h.RetentionValue)
        .name("Retention Value, ", label)
        .rule("(deferral benefit ", DeferralBenefit, " + base rate ", BaseRV, " \xd7 value ", CV,
              " \xd7 0.01) \xd7 100 / value ", CV)
        .fromLine(benefit)
        .fromLine(base)
        .entered(CV, "Current value, ", label)
        .value(h.RetentionValue);
}

// The tax benefit comes from the calculation and the rest is worked out again for the text. Here
// yield means dollars of interest plus dividends, unlike the percentage of that name in
// traceRegular. A value of 10000, interest 5 and dividends 200 give 700.
void IRAsRules::traceRoth(const TIRAHolding& h, Real TaxBenefit) {
    const Plan& p = m_plan;
    Trace& t = *m_trace;
    const std::string label = holdingLabel("Roth IRA", h.Name, rowOf(p.RothIRAs, h));
    const std::int32_t CV = h.CurrentValue;
    // The terms of both formulas, each as its formula works it out.
    const long double yield =
        static_cast<long double>(i32::mul(CV, h.Interest)) * kPercent + h.Dividends;
    const long double growth = static_cast<long double>(i32::mul(CV, h.GrowthRate)) * kPercent;
    // Rates are in percent, hence the last factor: 28 on a yield of 700 is 196. The gains tax
    // below works alike, so 20 on a growth of 300 is 60.
    const long double ordinaryTax = p.IncrementalRate * yield * kPercent;
    const long double gainsTax = p.CapGainsRate * growth * kPercent;
    // The same two amounts as above, multiplied in the order of the second formula. They are kept
    // apart because the rounding of the last digits can differ, and each rule text should show the
    // figures of its own formula.
    const long double yieldAgain = h.Interest * kPercent * CV + h.Dividends;
    const long double growthAgain = h.GrowthRate * kPercent * CV;

    // Its line number feeds the Retention Value below. With the figures above the benefit is 196 +
    // 60 = 256.
    const int benefit =
        t.line(TraceKind::Stored)
            .name("Tax benefit, ", label)
            .rule("incremental rate ", p.IncrementalRate, " % of interest and dividends ", yield,
                  " (", ordinaryTax, ") + capital gains rate ", p.CapGainsRate, " % of growth ",
                  growth, " (", gainsTax,
                  "): the tax the year's yield would cost outside a Roth IRA")
            .from(&p.IncrementalRate, p.IncrementalRate)
            .from(&p.CapGainsRate, p.CapGainsRate)
            .entered(CV, "Current value, ", label)
            .entered(h.Interest, "Interest (%/Year), ", label)
            .entered(h.Dividends, "Dividends ($/Year), ", label)
            .entered(h.GrowthRate, "Growth rate (%/Year), ", label)
            .value(TaxBenefit);
    // Following the example, (256 + 700 + 300) × 100 / 10000 is 12.56. The division needs a
    // CurrentValue other than zero.
    t.stored(&h.RetentionValue)
        .name("Retention Value, ", label)
        .rule("(tax benefit ", TaxBenefit, " + interest and dividends ", yieldAgain, " + growth ",
              growthAgain, ") \xd7 100 / value ", CV, "; neither a loss nor inflation is taken off")
        .fromLine(benefit)
        .entered(CV, "Current value, ", label)
        .entered(h.Interest, "Interest (%/Year), ", label)
        .entered(h.Dividends, "Dividends ($/Year), ", label)
        .entered(h.GrowthRate, "Growth rate (%/Year), ", label)
        .value(h.RetentionValue);
}

}  // namespace korvela
