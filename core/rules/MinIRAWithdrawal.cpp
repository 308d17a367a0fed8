#include "rules/MinIRAWithdrawal.h"

#include "plan/Int32.h"
#include "plan/Real.h"
#include "rules/TaxYears.h"

namespace korvela {

MinIRAWithdrawal::MinIRAWithdrawal(Plan& plan) : m_plan(plan) {
    useTaxYear(TaxYears::builtIn().rules(plan.TaxYear));
}

void MinIRAWithdrawal::useTaxYear(const TaxYearRules& rules) { m_rules = &rules; }

long double MinIRAWithdrawal::marriedDivisor(std::int32_t ageSpouse) const {
    const std::vector<long double>& divisors = m_rules->spouseDivisors;
    const std::int32_t youngest = m_rules->youngestSpouseAge;
    const std::int32_t last = youngest + static_cast<std::int32_t>(divisors.size()) - 1;
    if (ageSpouse <= youngest) return divisors.front();
    if (ageSpouse >= last) return divisors.back();
    return divisors[static_cast<std::size_t>(ageSpouse - youngest)];
}

std::int32_t MinIRAWithdrawal::startAge(std::int32_t ageSelf) const {
    const std::int32_t born = i32::sub(m_rules->taxYear, ageSelf);
    for (const StartAgeByBirthYear& row : m_rules->startAges)
        if (!row.bornThrough || born <= *row.bornThrough) return row.startAge;
    return m_rules->startAges.back().startAge;
}

void MinIRAWithdrawal::MinIRAWithdrawalCalculate() {
    if (m_rules->minIRARule == MinimumWithdrawalRule::UniformLifetimeTable)
        uniformLifetimeTable();
    else
        fromSeventyWithSpouseTable();
    if (m_trace) [[unlikely]]
        traceWithdrawal();
}

void MinIRAWithdrawal::fromSeventyWithSpouseTable() {
    Plan& p = m_plan;
    const std::int32_t startAge = m_rules->minIRAStartAge;
    MinIRADivisor = p.isSingle() ? m_rules->minIRASingleDivisor : marriedDivisor(p.AgeSpouse);
    if (p.AgeSelf > startAge)
        MinIRADivisor = MinIRADivisor - static_cast<long double>(i32::sub(p.AgeSelf, startAge));
    // A divisor below 1 would ask for more than the IRAs hold (or divide by nothing): the
    // whole of the IRAs is the withdrawal then.
    if (MinIRADivisor < 1)
        p.MinIRAWithdrawal = static_cast<long double>(p.IRAsTotal);
    else
        p.MinIRAWithdrawal = static_cast<long double>(Round(p.IRAsTotal / MinIRADivisor));
    if (p.AgeSelf < startAge) p.MinIRAWithdrawal = 0.0L;
}

// The Uniform Lifetime Table at the user's age (its last entry for every later age, its first
// for every earlier one), or the joint table when a married user's spouse is more than the
// table's years younger.
void MinIRAWithdrawal::uniformLifetimeTable() {
    Plan& p = m_plan;
    const TaxYearRules& r = *m_rules;
    const bool jointTable =
        !p.isSingle() && i32::sub(p.AgeSelf, p.AgeSpouse) > r.spouseYoungerByMoreThan;
    if (jointTable) {
        MinIRADivisor = r.jointLifeTable.divisor(p.AgeSelf, p.AgeSpouse);
    } else {
        const std::int32_t last =
            r.uniformFirstAge + static_cast<std::int32_t>(r.uniformDivisors.size()) - 1;
        const std::int32_t age = p.AgeSelf < r.uniformFirstAge ? r.uniformFirstAge
                                 : p.AgeSelf > last            ? last
                                                               : p.AgeSelf;
        MinIRADivisor = r.uniformDivisors[static_cast<std::size_t>(age - r.uniformFirstAge)];
    }
    p.MinIRAWithdrawal = static_cast<long double>(Round(p.IRAsTotal / MinIRADivisor));
    if (p.AgeSelf < startAge(p.AgeSelf)) p.MinIRAWithdrawal = 0.0L;
}

}  // namespace korvela
