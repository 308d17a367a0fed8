// The federal income tax rules of a tax year and the routines that apply them to the plan:
// exemptions, standard deduction, the senior deduction, taxable Social Security, taxable
// income, the tax by brackets, the incremental rate and the capital gains rate.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "plan/Plan.h"
#include "plan/RealValue.h"
#include "rules/TaxYearRules.h"

namespace korvela {

class Trace;

// The routines take no arguments and return nothing: each reads the plan and the income sums
// as they stand at the call and leaves its results in the working values below or in the
// plan's shared computed values (FederalTax, IncrementalRate, CapGainsRate). Arrays are used
// from index 1, as the brackets are numbered; index 0 is never read. A year's schedules have as
// many brackets as its law: five for 2000 (BracketTop [1..4], BracketRate [1..5]).
class FederalTax {
  public:
    // Sets the rule constants of the plan's tax year as it stands; the working values start at 0.
    explicit FederalTax(Plan& plan);

    // Sets the rule constants of another year. The working values keep what they hold.
    void useTaxYear(const TaxYearRules& rules);
    std::int32_t taxYear() const { return m_taxYear; }

    // The trace the routines write what they store into, or none (FederalTaxTrace.cpp); and
    // the names of the working values in it.
    void setTrace(Trace* trace) { m_trace = trace; }
    void nameValues(Trace& trace) const;

    void ExemptionsCalculate();
    void StandardDeductionCalculate();
    // The senior deduction, in the years that have one (TaxableIncomeCalculate calls it).
    void SeniorDeductionCalculate();
    void TaxableSocialSecurityCalculate();
    void TaxableIncomeCalculate();
    void IncrementalRateCalculate();
    void TaxBracketsSelect();
    void FederalTaxCalculate();
    void CapGainsRateCalculate();

    // Rule constants of the tax year, set by useTaxYear.
    std::vector<std::int32_t> SingleBracketTop;   // [1..n-1]
    std::vector<std::int32_t> MarriedBracketTop;  // [1..n-1]
    std::vector<Real> SingleRate;                 // [1..n], percent
    std::vector<Real> MarriedRate;                // [1..n], percent
    std::int32_t StdDeductionSingle = 0;
    std::int32_t StdDeductionMarried = 0;
    std::int32_t Age65AdditionSingle = 0;
    std::int32_t Age65AdditionMarried = 0;
    std::int32_t ExemptionAmount = 0;
    std::int32_t SSThreshold1Single = 0;
    std::int32_t SSThreshold2Single = 0;
    std::int32_t SSThreshold1Married = 0;
    std::int32_t SSThreshold2Married = 0;
    // Extended constants, not reals: a 6-byte 0.85 is 0.8500000000003638.
    long double SSBenefitShare = 0;
    long double SSLowerBandShare = 0;
    long double SSUpperBandShare = 0;
    SocialSecurityCap SSCap = SocialSecurityCap::WholeBenefit;
    CapGainsRule CapGainsRateRule = CapGainsRule::WithdrawalBelowFirstBracketTop;
    Real CapGainsRateLow;
    Real CapGainsRateHigh;
    std::vector<Real> CapGainsBandRate;                // [0..n-1], percent
    std::vector<std::int32_t> CapGainsBandTopSingle;   // [0..n-2], inclusive
    std::vector<std::int32_t> CapGainsBandTopMarried;  // [0..n-2], inclusive
    bool SeniorDeductionInForce = false;
    std::int32_t SeniorDeductionAmount = 0;  // each person 65 or over
    long double SeniorDeductionPhaseOutPercent = 0;
    std::int32_t SeniorDeductionPhaseOutSingle = 0;
    std::int32_t SeniorDeductionPhaseOutMarried = 0;

    // Working values: each holds what the last call of the routine that sets it left.
    std::vector<std::int32_t> BracketTop;  // [1..n-1]
    std::vector<Real> BracketRate;         // [1..n], percent
    std::vector<Real> BracketAmount;       // [1..n], dollars
    std::int32_t StandardDeduction = 0;
    std::int32_t Exemptions = 0;
    // The income that phases the senior deduction out, as summed in extended (the taxable
    // income's own terms are not stored either before the whole is).
    long double SeniorDeductionIncome = 0;
    std::int32_t SeniorDeduction = 0;
    std::int32_t SSThreshold1 = 0;
    std::int32_t SSThreshold2 = 0;
    std::int32_t TaxableSocialSecurity = 0;
    Real TaxableIncome;
    std::int32_t CapGainsLimit = 0;

    // A run of the results calculation leaves Married as it stands: for the length of the run
    // it holds the status, read once, so that the routines need not compare the text at every
    // call. Without a hold the routines read the plan at the call.
    class MaritalStatusHold {
      public:
        explicit MaritalStatusHold(FederalTax& tax);
        ~MaritalStatusHold();
        MaritalStatusHold(const MaritalStatusHold&) = delete;
        MaritalStatusHold& operator=(const MaritalStatusHold&) = delete;

      private:
        FederalTax& m_tax;
    };

  private:
    // The two deductions' routines without their trace.
    void exemptions();
    void standardDeduction();

    // What each routine stored, written into the trace (FederalTaxTrace.cpp).
    void traceExemptions();
    void traceStandardDeduction();
    void traceSeniorDeduction();
    void traceTaxableSocialSecurity();
    void traceTaxableIncome();
    void traceTaxableIncomeAndDeductions();
    void traceIncrementalRate();
    void traceBrackets();
    void traceCapGainsRate();

    // The second half of IncrementalRateCalculate: the rate of the bracket that holds
    // TaxableIncome as it stands.
    void selectIncrementalRate();

    // The two halves of the capital gains rate: Korvela's rule of 2000, and the bands of the
    // taxable income with the withdrawal.
    void capGainsRateByWithdrawal();
    void capGainsRateByBand();
    // The income terms of the taxable income, before exemptions and deductions, summed in
    // extended in the formula's order; and the senior deduction on them.
    long double incomeTerms() const;
    void seniorDeductionOf(long double incomeTerms);

    // A status that is neither leaves the figures that depend on it as they stand.
    bool isSingle() const { return m_held ? m_heldSingle : m_plan.isSingle(); }
    bool isMarried() const { return m_held ? m_heldMarried : m_plan.isMarried(); }

    Plan& m_plan;
    Trace* m_trace = nullptr;
    std::int32_t m_taxYear = 0;
    // Which schedule BracketTop and BracketRate hold.
    enum class Selected { None, Single, Married };
    Selected m_selected = Selected::None;
    bool m_held = false;
    bool m_heldSingle = false;
    bool m_heldMarried = false;
};

}  // namespace korvela
