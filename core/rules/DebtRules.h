// The bonds screen's computations: the bond table's total, the year's bond interest sums and
// the Retention Value of every bond row. They work on the plan only and run whether or not
// the screen has ever been shown.
#pragma once

#include "plan/Plan.h"
#include "rules/FederalTax.h"

namespace korvela {

class Trace;

class DebtRules {
  public:
    DebtRules(Plan& plan, FederalTax& tax) : m_plan(plan), m_tax(tax) {}

    // The trace the routines write what they store into, or none (DebtRulesTrace.cpp); with
    // `retentionValues` false only the yearly sums, and the tax routines called for them.
    void setTrace(Trace* trace, bool retentionValues) {
        m_trace = trace;
        m_traceRetentionValues = retentionValues;
    }

    // BondInterest, BondTaxFreeInterest and the RetentionValue of all 40 rows. Each tax-free
    // row runs the federal tax on the sums built up to that row.
    void Calculate();
    void BondTotalCalculate();

  private:
    void traceStart();
    void traceRow(const TBondHolding& h);
    void traceTaxFree(const TBondHolding& h);
    void traceTaxSaved(const TBondHolding& h, Real TaxSaved);
    void traceTotal();

    Plan& m_plan;
    FederalTax& m_tax;
    Trace* m_trace = nullptr;
    bool m_traceRetentionValues = true;
    int m_rateLine = 0;  // the row's Retention Value before its tax saving
};

}  // namespace korvela
