// The stocks screen's computations: the stock table's total, the year's dividend and capital
// gains sums and the Retention Value of every stock row with a positive value. They work on
// the plan only and run whether or not the screen has ever been shown.
#pragma once

#include "plan/Plan.h"
#include "rules/FederalTax.h"

namespace korvela {

class Trace;

class EquityRules {
  public:
    EquityRules(Plan& plan, FederalTax& tax) : m_plan(plan), m_tax(tax) {}

    // The trace the routines write what they store into, or none (EquityRulesTrace.cpp); with
    // `retentionValues` false only the yearly sums, and the tax routines called for them.
    void setTrace(Trace* trace, bool retentionValues) {
        m_trace = trace;
        m_traceRetentionValues = retentionValues;
    }

    // The four stock sums and the RetentionValue of every row with a positive CurrentValue.
    // The rates are taken row by row from the sums built up to that row.
    void Calculate();
    void EquityTotalCalculate();

  private:
    void traceStart();
    void traceSums(const TStockHolding& h);
    void traceDeferredGain(const TStockHolding& h, std::int32_t DeferredGain);
    void traceRetentionValue(const TStockHolding& h, Real CapGainsTaxDeferred, Real BaseRV,
                             Real DeferralBenefit);
    void traceTaxFree(const TStockHolding& h);
    void traceTaxSaved(const TStockHolding& h, Real TaxSaved, Real BaseRV, Real DeferralBenefit);
    void traceTotal();

    Plan& m_plan;
    FederalTax& m_tax;
    Trace* m_trace = nullptr;
    bool m_traceRetentionValues = true;
    // Lines of the row being traced, read by its later lines.
    int m_gainLine = 0;
    int m_baseLine = 0;
    int m_benefitLine = 0;
};

}  // namespace korvela
