// The federal income tax rules of the built-in tax year and the routines that apply them to the
// plan: exemptions, standard deduction, taxable Social Security, taxable income, the tax by
// brackets, the incremental rate and the capital gains rate.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "plan/Plan.h"
#include "plan/RealValue.h"

namespace korvela {

// The routines take no arguments and return nothing: each reads the plan and the income sums
// as they stand at the call and leaves its results in the working values below or in the
// plan's shared computed values (FederalTax, IncrementalRate, CapGainsRate). Arrays are used
// from index 1, as the brackets are numbered; index 0 is never read.
class FederalTax {
  public:
    // Sets the rule constants; the working values start at 0.
    explicit FederalTax(Plan& plan);

    void ExemptionsCalculate();
    void StandardDeductionCalculate();
    void TaxableSocialSecurityCalculate();
    void TaxableIncomeCalculate();
    void IncrementalRateCalculate();
    void TaxBracketsSelect();
    void FederalTaxCalculate();
    void CapGainsRateCalculate();

    // Rule constants of the tax year, set once.
    std::array<std::int32_t, 5> SingleBracketTop{};   // [1..4]
    std::array<std::int32_t, 5> MarriedBracketTop{};  // [1..4]
    std::array<Real, 6> SingleRate{};                 // [1..5], percent
    std::array<Real, 6> MarriedRate{};                // [1..5], percent
    std::int32_t StdDeductionSingle = 0;
    std::int32_t StdDeductionMarried = 0;
    std::int32_t Age65AdditionSingle = 0;
    std::int32_t Age65AdditionMarried = 0;
    std::int32_t ExemptionAmount = 0;
    std::int32_t SSThreshold1Single = 0;
    std::int32_t SSThreshold2Single = 0;
    std::int32_t SSThreshold1Married = 0;
    std::int32_t SSThreshold2Married = 0;
    Real CapGainsRateLow;
    Real CapGainsRateHigh;

    // Working values: each holds what the last call of the routine that sets it left.
    std::array<std::int32_t, 5> BracketTop{};  // [1..4]
    std::array<Real, 6> BracketRate{};         // [1..5], percent
    std::array<Real, 6> BracketAmount{};       // [1..5], dollars
    std::int32_t StandardDeduction = 0;
    std::int32_t Exemptions = 0;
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
    // The second half of IncrementalRateCalculate: the rate of the bracket that holds
    // TaxableIncome as it stands.
    void selectIncrementalRate();

    // A status that is neither leaves the figures that depend on it as they stand.
    bool isSingle() const { return m_held ? m_heldSingle : m_plan.isSingle(); }
    bool isMarried() const { return m_held ? m_heldMarried : m_plan.isMarried(); }

    Plan& m_plan;
    bool m_held = false;
    bool m_heldSingle = false;
    bool m_heldMarried = false;
};

}  // namespace korvela
