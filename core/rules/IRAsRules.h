// The IRA screen's computations: the totals of the regular and Roth IRA tables and the
// Retention Value of every IRA row. They work on the plan only and run whether or not the
// screen has ever been shown.
#pragma once

#include "plan/Plan.h"
#include "rules/FederalTax.h"

namespace korvela {

class IRAsRules {
  public:
    IRAsRules(Plan& plan, FederalTax& tax) : m_plan(plan), m_tax(tax) {}

    // RetentionValue of every regular and Roth IRA row with a positive CurrentValue.
    void Calculate();
    void IRAsTotalCalculate();
    void RothTotalCalculate();

  private:
    Plan& m_plan;
    FederalTax& m_tax;
};

}  // namespace korvela
