// What the bond routines store, written into the trace of a calculation: the table total, the
// interest sums row by row, and every bond's Retention Value with the tax it saves. Called only
// when there is a trace.
#include "plan/Int32.h"
#include "plan/Real.h"
#include "rules/DebtRules.h"
#include "rules/HoldingTrace.h"
#include "rules/Percent.h"

namespace korvela {

// BondTotalCalculate calls this after it has stored the total, so the value read here is the new
// one.
void DebtRules::traceTotal() { traceTableTotal(*m_trace, m_plan.BondTotal, m_plan.Bonds, "bond"); }

// Calculate calls this after zeroing both sums and before its loop. The rows then refer back to
// the same two fields through fromPrevious, so these lines have to come first.
void DebtRules::traceStart() {
    const Plan& p = m_plan;
    m_trace->stored(&p.BondInterest)
        .name("Bond interest, before the first row")
        .rule("0, for the sum of the rows")
        .value(p.BondInterest);
    m_trace->stored(&p.BondTaxFreeInterest)
        .name("Tax-free bond interest, before the first row")
        .rule("0, for the sum of the rows")
        .value(p.BondTaxFreeInterest);
}

// Runs once the row's interest is in the sum and its first Retention Value is stored, but before
// the tax-free branch raises that value. Called later, it would show the final figure beside the
// rule for the first one.
void DebtRules::traceRow(const TBondHolding& h) {
    const Plan& p = m_plan;
    Trace& t = *m_trace;
    const std::string label = holdingLabel("bond", h.Name, rowOf(p.Bonds, h));
    const std::int32_t CV = h.CurrentValue;
    // The argument of carries repeats the product that Calculate adds, so it is true when the row
    // leaves the sum as it was: a value of 10000 at 5 percent adds 500, a value or rate of 0 adds
    // nothing. In the rule text the space after \xd7 must stay, because a hex escape takes in
    // every hex digit that follows it.
    t.stored(&p.BondInterest)
        .name("Bond interest, with ", label)
        .rule("the bond interest of the rows before + value ", CV, " \xd7 interest rate ",
              h.InterestRate, " %")
        .fromPrevious(&p.BondInterest)
        .entered(CV, "Current value, ", label)
        .entered(h.InterestRate, "Interest rate (%/Yr), ", label)
        .carries(CV * (h.InterestRate * kPercent) == 0)
        .ofEmptyRow(nothingEntered(h))
        .value(p.BondInterest);
    if (!m_traceRetentionValues) return;
    // Kept for traceTaxSaved, which refers to this line after the field itself has been
    // overwritten. Interest 6, loss 1 and inflation 3 give 2 here.
    m_rateLine =
        t.stored(&h.RetentionValue)
            .name("Retention Value, ", label)
            .rule("interest rate ", h.InterestRate, " - probability of loss ", h.LossProbability,
                  " - inflation ", p.Inflation, h.TaxFree == "Y" ? ", before the tax it saves" : "")
            .entered(h.InterestRate, "Interest rate (%/Yr), ", label)
            .entered(h.LossProbability, "Probability of loss (%/Yr), ", label)
            .entered(p.Inflation, "Inflation (%/Year)")
            .ofEmptyRow(nothingEntered(h))
            .value(h.RetentionValue);
}

void DebtRules::traceTaxFree(const TBondHolding& h) {
    const Plan& p = m_plan;
    Trace& t = *m_trace;
    const std::string label = holdingLabel("bond", h.Name, rowOf(p.Bonds, h));
    const std::int32_t CV = h.CurrentValue;
    t.stored(&p.BondTaxFreeInterest)
        .name("Tax-free bond interest, with ", label)
        .rule("the tax-free interest of the rows before + value ", CV, " \xd7 interest rate ",
              h.InterestRate, " %: the bond is federally tax free")
        .fromPrevious(&p.BondTaxFreeInterest)
        .entered(CV, "Current value, ", label)
        .entered(h.InterestRate, "Interest rate (%/Yr), ", label)
        .enteredText(h.TaxFree, "Fed tax free (Y/N), ", label)
        .value(p.BondTaxFreeInterest);
    // The federal tax that follows is worked out on the sums up to this row.
    t.setContext(label);
}

// The context is reset before the early return, because traceTaxFree sets it whether or not
// Retention Values are traced; otherwise the row's label would stay in place after its tax was
// worked out.
void DebtRules::traceTaxSaved(const TBondHolding& h, Real TaxSaved) {
    Trace& t = *m_trace;
    t.setContext();
    if (!m_traceRetentionValues) return;
    const Plan& p = m_plan;
    const std::string label = holdingLabel("bond", h.Name, rowOf(p.Bonds, h));
    const std::int32_t CV = h.CurrentValue;
    // Same integer product as in Calculate, so the interest shown is the one behind TaxSaved.
    // Value 10000 at 5 percent gives 500, and an incremental rate of 28 then saves 140.
    const long double interest = static_cast<long double>(i32::mul(CV, h.InterestRate)) * kPercent;
    const int saved =
        t.line(TraceKind::Stored)
            .name("Tax saved, ", label)
            .rule("incremental rate ", p.IncrementalRate, " % of the interest, value ", CV,
                  " \xd7 interest rate ", h.InterestRate, " % = ", interest,
                  ": what the interest would cost in federal tax")
            .from(&p.IncrementalRate, p.IncrementalRate)
            .entered(CV, "Current value, ", label)
            .entered(h.InterestRate, "Interest rate (%/Yr), ", label)
            .value(TaxSaved);
    Trace::Writer w = t.stored(&h.RetentionValue);
    w.name("Retention Value, ", label);
    // Mirrors the two branches of Calculate, and must change with them. With value 10000, a saving
    // of 140 adds 1.4 points; with value 0, 28 × 5 × 0.01 adds the same 1.4.
    if (CV != 0)
        w.rule("tax saved ", TaxSaved, " \xd7 100 / value ", CV,
               " + the rate less loss and inflation")
            .fromLine(saved)
            .entered(CV, "Current value, ", label);
    else
        w.rule(
             "without a value there is nothing to divide by: the rate less loss and inflation "
             "+ incremental rate ",
             p.IncrementalRate, " \xd7 interest rate ", h.InterestRate, " \xd7 0.01")
            .from(&p.IncrementalRate, p.IncrementalRate)
            .entered(h.InterestRate, "Interest rate (%/Yr), ", label);
    w.fromLine(m_rateLine).value(h.RetentionValue);
}

}  // namespace korvela
