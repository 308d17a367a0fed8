// The minimum yearly withdrawal from the regular IRAs: the IRAs' total over a divisor, by the
// rules of the plan's tax year. Tax year 2000 starts it at 70 and takes the divisor by marital
// status and the spouse's age, reduced for every year of the user's age above 70; later years
// start it by the user's year of birth and take the divisor from the life-expectancy tables.
#pragma once

#include <vector>

#include "plan/Plan.h"
#include "plan/RealValue.h"
#include "rules/TaxYearRules.h"

namespace korvela {

class Trace;

class MinIRAWithdrawal {
  public:
    // The rules of the plan's tax year as it stands.
    explicit MinIRAWithdrawal(Plan& plan);

    // The rules of another year.
    void useTaxYear(const TaxYearRules& rules);

    // The trace the routine writes what it stores into, or none (MinIRAWithdrawalTrace.cpp).
    void setTrace(Trace* trace) { m_trace = trace; }
    void nameValues(Trace& trace) const;

    // Sets MinIRADivisor and the plan's MinIRAWithdrawal from Married, the ages and IRAsTotal.
    void MinIRAWithdrawalCalculate();

    // The divisor of tax year 2000 for a married user, by the spouse's age.
    long double marriedDivisor(std::int32_t ageSpouse) const;

    // The age from which a user of this age has the withdrawal, by the year of birth the tax
    // year gives (the tax year less the age); 0 when it applies at every age.
    std::int32_t startAge(std::int32_t ageSelf) const;

    Real MinIRADivisor;  // after the age reduction, where the year has one

  private:
    void fromSeventyWithSpouseTable();
    void uniformLifetimeTable();
    void traceWithdrawal();

    Plan& m_plan;
    Trace* m_trace = nullptr;
    const TaxYearRules* m_rules = nullptr;
};

}  // namespace korvela
