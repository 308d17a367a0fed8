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
#include "trace/Trace.h"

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
    // The same run, writing what it stores into `trace` as it goes (CalculationTrace.cpp).
    const ResultTexts& Calculate(Trace& trace);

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

    // What each step stores, written into the trace (CalculationTrace.cpp).
    void setTrace(Trace* trace);
    void nameValues();
    void traceStep(TraceStep step);
    void traceTaxYear();
    void traceTotal();
    void traceIncome(std::int32_t socialSecuritySelf, std::int32_t socialSecuritySpouse);
    void traceIncomeBoxes();
    void traceWithdrawalReset();
    void traceTaxableIncomeBeforeWithdrawal();
    void tracePreTaxWithdrawal();
    void traceTaxOnIncome();
    void traceFirstEstimate();
    void traceWithdrawal();
    void traceTaxRates();
    void traceRanking();

    Plan& m_plan;
    FederalTax m_federalTax;
    MinIRAWithdrawal m_minIRA;
    IRAsRules m_iras;
    DebtRules m_debt;
    EquityRules m_equity;
    CategoryRanking m_ranking;
    ResultTexts m_texts;
    Trace* m_trace = nullptr;
};

// The trace of a calculation of `plan` as it runs after the program starts: on the plan's
// entered values, with nothing left of an earlier calculation but the Retention Values its
// rows keep. The Results screen, the report tool and the PDF report trace a plan this way, so
// that a plan gives one trace wherever it is asked for. `texts`, when given, gets the texts of
// the calculation.
Trace traceOf(const Plan& plan, ResultTexts* texts = nullptr);

}  // namespace korvela
