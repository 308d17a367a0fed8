// The bonds screen's computations: the bond table's total, the year's bond interest sums and
// the Retention Value of every bond row. They work on the plan only and run whether or not
// the screen has ever been shown.
#pragma once

#include "plan/Plan.h"
#include "rules/FederalTax.h"

namespace korvela {

class DebtRules {
  public:
    DebtRules(Plan& plan, FederalTax& tax) : m_plan(plan), m_tax(tax) {}

    // BondInterest, BondTaxFreeInterest and the RetentionValue of all 40 rows. Each tax-free
    // row runs the federal tax on the sums built up to that row.
    void Calculate();
    void BondTotalCalculate();

  private:
    Plan& m_plan;
    FederalTax& m_tax;
};

}  // namespace korvela
