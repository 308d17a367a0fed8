/*
 * Checks the IRA minimum withdrawal that a default plan gets, first as a whole calculation and
 * then for the married divisor lookup alone. Each parameterised case fills a plan, runs the
 * calculation and reads the divisor from the rule object and the withdrawal from the plan. Both
 * are compared as text, so the digits left by the divisor's stored precision count too.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "plan/NumberText.h"
#include "plan/Plan.h"
#include "rules/MinIRAWithdrawal.h"

namespace korvela::test {

namespace {

struct WithdrawalCase {
    const char* married;
    std::int32_t ageSelf;
    std::int32_t ageSpouse;
    std::int32_t irasTotal;
    // Text rather than a number, so that a case can pin rounding such as 21.1000000000058, which a
    // tolerance would hide.
    const char* divisor;  // as stored, in general format
    const char* withdrawal;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct; otherwise a failing case prints as raw bytes.
void PrintTo(const WithdrawalCase& c, std::ostream* os) {
    *os << "'" << c.married << "' " << c.ageSelf << "/" << c.ageSpouse << " IRAs " << c.irasTotal;
}

class Withdrawals : public ::testing::TestWithParam<WithdrawalCase> {};

TEST_P(Withdrawals, TotalOverTheAgeReducedDivisorFromAgeSeventy) {
    const WithdrawalCase& c = GetParam();
    Plan plan;
    // Built before the plan is filled: the calculation reads the plan's fields when it runs, not
    // at construction.
    MinIRAWithdrawal minIRA(plan);
    plan.Married = c.married;
    plan.AgeSelf = c.ageSelf;
    plan.AgeSpouse = c.ageSpouse;
    plan.IRAsTotal = c.irasTotal;
    minIRA.MinIRAWithdrawalCalculate();
    EXPECT_EQ(FloatToStr(minIRA.MinIRADivisor), c.divisor);
    EXPECT_EQ(FloatToStr(plan.MinIRAWithdrawal), c.withdrawal);
}

// The divisor loses one for each year of the user's age past 70. Married 72 with a spouse of 65:
// 23.1 - 2 = 21.1, and 100000 / 21.1 = 4739.3, giving 4739.
INSTANTIATE_TEST_SUITE_P(
    Cases, Withdrawals,
    ::testing::Values(
        WithdrawalCase{"No", 70, 60, 100000, "16", "6250"},
        WithdrawalCase{"No", 75, 60, 100000, "11", "9091"},
        // Halves go to the even neighbour.
        WithdrawalCase{"No", 70, 60, 40, "16", "2"}, WithdrawalCase{"No", 70, 60, 24, "16", "2"},
        // The stored divisor shows its rounding.
        WithdrawalCase{"Yes", 72, 65, 100000, "21.1000000000058", "4739"},
        WithdrawalCase{"Yes", 70, 50, 100000, "29.8999999999942", "3344"},
        WithdrawalCase{"Yes", 70, 80, 100000, "19.1000000000058", "5236"},
        WithdrawalCase{"Yes", 70, 68, 216000, "21.6000000000058", "10000"},
        // Any text other than "No" takes the table.
        WithdrawalCase{"", 70, 67, 100000, "22", "4545"},
        // Under 70 nothing is withdrawn, whatever the IRAs hold; the divisor is still set.
        WithdrawalCase{"No", 69, 60, 100000, "16", "0"}, WithdrawalCase{"No", 70, 60, 0, "16", "0"},
        // Once the reduced divisor is below one the whole of the IRAs is withdrawn.
        WithdrawalCase{"No", 85, 60, 100000, "1", "100000"},
        WithdrawalCase{"No", 86, 60, 100000, "0", "100000"},
        WithdrawalCase{"No", 99, 60, 100000, "-13", "100000"},
        WithdrawalCase{"Yes", 88, 74, 100000, "1.10000000000582", "90909"},
        WithdrawalCase{"Yes", 89, 74, 100000, "0.100000000005821", "100000"},
        WithdrawalCase{"Yes", 92, 67, 100000, "0", "100000"}));

struct DivisorCase {
    std::int32_t ageSpouse;
    long double divisor;
};

TEST(MinIRAWithdrawal, MarriedDivisorFallsWithTheSpousesAge) {
    // Ages 40 and 99 lie outside the range where the divisor changes and take its end values. The
    // L suffix matters: the comparison is exact, and a double 29.9 is a different number.
    const DivisorCase table[] = {{40, 29.9L}, {55, 29.9L}, {56, 29.1L}, {57, 28.4L}, {58, 27.6L},
                                 {59, 26.9L}, {60, 26.2L}, {61, 25.6L}, {62, 24.9L}, {63, 24.3L},
                                 {64, 23.7L}, {65, 23.1L}, {66, 22.5L}, {67, 22.0L}, {68, 21.6L},
                                 {69, 21.1L}, {70, 20.6L}, {71, 20.2L}, {72, 19.8L}, {73, 19.2L},
                                 {74, 19.1L}, {99, 19.1L}};
    Plan plan;
    const MinIRAWithdrawal minIRA(plan);
    for (const DivisorCase& c : table)
        EXPECT_EQ(minIRA.marriedDivisor(c.ageSpouse), c.divisor) << c.ageSpouse;
}

}  // namespace

}  // namespace korvela::test
