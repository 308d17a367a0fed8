// The stocks screen's computations: the stock table's total, the year's dividend and capital
// gains sums and the Retention Value of every stock row with a positive value. They work on
// the plan only and run whether or not the screen has ever been shown.
#pragma once

#include "plan/Plan.h"
#include "rules/FederalTax.h"

namespace korvela {

class EquityRules {
  public:
    EquityRules(Plan& plan, FederalTax& tax) : m_plan(plan), m_tax(tax) {}

    // The four stock sums and the RetentionValue of every row with a positive CurrentValue.
    // The rates are taken row by row from the sums built up to that row.
    void Calculate();
    void EquityTotalCalculate();

  private:
    Plan& m_plan;
    FederalTax& m_tax;
};

}  // namespace korvela
