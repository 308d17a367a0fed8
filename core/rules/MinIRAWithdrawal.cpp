#include "rules/MinIRAWithdrawal.h"

#include <array>

#include "plan/Int32.h"
#include "plan/Real.h"

namespace korvela {

namespace {
constexpr std::int32_t kStartAge = 70;
constexpr long double kSingleDivisor = 16.0L;
constexpr std::int32_t kYoungestSpouseAge = 55;  // this age and younger share one divisor
// Divisors for spouses aged 55 (or less) to 74 (or more), one a year.
constexpr std::array<long double, 20> kMarriedDivisors = {
    29.9L, 29.1L, 28.4L, 27.6L, 26.9L, 26.2L, 25.6L, 24.9L, 24.3L, 23.7L,
    23.1L, 22.5L, 22.0L, 21.6L, 21.1L, 20.6L, 20.2L, 19.8L, 19.2L, 19.1L};
}  // namespace

long double MinIRAWithdrawal::marriedDivisor(std::int32_t ageSpouse) {
    const std::int32_t last =
        kYoungestSpouseAge + static_cast<std::int32_t>(kMarriedDivisors.size()) - 1;
    if (ageSpouse <= kYoungestSpouseAge) return kMarriedDivisors.front();
    if (ageSpouse >= last) return kMarriedDivisors.back();
    return kMarriedDivisors[static_cast<std::size_t>(ageSpouse - kYoungestSpouseAge)];
}

void MinIRAWithdrawal::MinIRAWithdrawalCalculate() {
    Plan& p = m_plan;
    MinIRADivisor = p.isSingle() ? kSingleDivisor : marriedDivisor(p.AgeSpouse);
    if (p.AgeSelf > kStartAge)
        MinIRADivisor = MinIRADivisor - static_cast<long double>(i32::sub(p.AgeSelf, kStartAge));
    // A divisor below 1 would ask for more than the IRAs hold (or divide by nothing): the
    // whole of the IRAs is the withdrawal then.
    if (MinIRADivisor < 1)
        p.MinIRAWithdrawal = static_cast<long double>(p.IRAsTotal);
    else
        p.MinIRAWithdrawal = static_cast<long double>(Round(p.IRAsTotal / MinIRADivisor));
    if (p.AgeSelf < kStartAge) p.MinIRAWithdrawal = 0.0L;
}

}  // namespace korvela
