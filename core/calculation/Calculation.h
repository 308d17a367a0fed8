// The results calculation: evaluates the whole plan in one fixed order and produces the text
// of every box and ranked list of the Results screen. One instance for the running program,
// since the working values of the tax routines and the ranking live on between runs.
#pragma once

#include <cstdint>

#include "calculation/CategoryRanking.h"
#include "calculation/ResultTexts.h"
#include "plan/Plan.h"
#include "plan/RealValue.h"
#include "rules/DebtRules.h"
#include "rules/EquityRules.h"
#include "rules/FederalTax.h"
#include "rules/IRAsRules.h"
#include "rules/MinIRAWithdrawal.h"

namespace korvela {

class Calculation {
  public:
    // Sets the federal tax rule constants of the plan's tax year; create it once, at start-up.
    explicit Calculation(Plan& plan);
    ~Calculation();
    Calculation(const Calculation&) = delete;
    Calculation& operator=(const Calculation&) = delete;

    // One run, as opening the Results screen does. The texts are kept until the next run,
    // which writes them over in their own storage: a run that shows as many numbers as the
    // last one allocates nothing.
    const ResultTexts& Calculate();

    // Results of the last run that no other routine reads.
    Real AnnualEntitlements;
    Real StateTaxOnIncome;
    std::int32_t TaxOnIncome = 0;
    Real TaxOnWithdrawals;

    // The tax year whose rules the last run applied.
    std::int32_t appliedTaxYear() const { return m_federalTax.taxYear(); }

  private:
    // The rules of the plan's tax year, set again only when the year has changed.
    void useTaxYearOfPlan();

    Plan& m_plan;
    FederalTax m_federalTax;
    MinIRAWithdrawal m_minIRA;
    IRAsRules m_iras;
    DebtRules m_debt;
    EquityRules m_equity;
    CategoryRanking m_ranking;
    ResultTexts m_texts;
};

}  // namespace korvela
