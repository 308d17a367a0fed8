// The IRA screen's computations: the totals of the regular and Roth IRA tables and the
// Retention Value of every IRA row. They work on the plan only and run whether or not the
// screen has ever been shown.
#pragma once

#include "plan/Plan.h"
#include "rules/FederalTax.h"

namespace korvela {

class Trace;

class IRAsRules {
  public:
    IRAsRules(Plan& plan, FederalTax& tax) : m_plan(plan), m_tax(tax) {}

    // The trace the routines write what they store into, or none (IRAsRulesTrace.cpp).
    void setTrace(Trace* trace) { m_trace = trace; }

    // RetentionValue of every regular and Roth IRA row with a positive CurrentValue.
    void Calculate();
    void IRAsTotalCalculate();
    void RothTotalCalculate();

  private:
    void traceFor(bool start);
    void traceRegular(const TIRAHolding& h, Real TaxDeferred, Real BaseRV, Real DeferralBenefit);
    void traceRoth(const TIRAHolding& h, Real TaxBenefit);
    void traceTotal(bool roth);

    Plan& m_plan;
    FederalTax& m_tax;
    Trace* m_trace = nullptr;
};

}  // namespace korvela
