// The minimum yearly withdrawal from the regular IRAs from the user's 70th year: the IRAs' total
// divided by a divisor chosen by marital status and the spouse's age, reduced for every year
// of the user's age above 70.
#pragma once

#include "plan/Plan.h"
#include "plan/RealValue.h"

namespace korvela {

class MinIRAWithdrawal {
  public:
    explicit MinIRAWithdrawal(Plan& plan) : m_plan(plan) {}

    // Sets MinIRADivisor and the plan's MinIRAWithdrawal from Married, the ages and IRAsTotal.
    void MinIRAWithdrawalCalculate();

    // The divisor for a married user, by the spouse's age.
    static long double marriedDivisor(std::int32_t ageSpouse);

    Real MinIRADivisor;  // after the age reduction

  private:
    Plan& m_plan;
};

}  // namespace korvela
