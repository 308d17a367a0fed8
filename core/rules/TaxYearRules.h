// The federal figures of one tax year, as its file in rules/taxyears gives them, and the
// shape of each rule where the law changed shape between the years Korvela knows.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rules/TaxYearFiles.h"

namespace korvela {

// The brackets of one filing status. Both lists are numbered from 1, as the routines number
// the brackets, and index 0 is never read: top[1..n-1] are the upper ends of brackets 1 to
// n-1 (a bracket includes its upper end), rate[1..n] their rates in percent. The last bracket
// has no upper end.
struct BracketSchedule {
    std::vector<std::int32_t> top;
    std::vector<long double> rate;
    int count() const { return static_cast<int>(rate.size()) - 1; }
};

// How much of the Social Security benefit can be taxable at most.
enum class SocialSecurityCap {
    WholeBenefit,  // the taxable part never exceeds the whole benefit (Korvela's rule of 2000)
    Worksheet,     // half the benefit below the second threshold, 85 percent above it
};

enum class CapGainsRule {
    WithdrawalBelowFirstBracketTop,  // the low rate while the withdrawal is below bracket 1's top
    TaxableIncomeBands,              // the band that holds the taxable income with the withdrawal
};

enum class MinimumWithdrawalRule {
    FromSeventyWithSpouseTable,  // Korvela's rule of 2000
    UniformLifetimeTable,        // the SECURE 2.0 start ages and the life-expectancy tables
};

struct SeniorDeductionFigures {
    std::int32_t amountEachPerson = 0;
    std::int32_t firstYear = 0;  // the tax years in which it is in force
    std::int32_t lastYear = 0;
    long double phaseOutPercent = 0;  // of the income above the start
    std::int32_t phaseOutStartSingle = 0;
    std::int32_t phaseOutStartMarried = 0;
    bool inForce(std::int32_t year) const { return year >= firstYear && year <= lastYear; }
};

// The Joint and Last Survivor table: the divisor by the owner's and the spouse's age, for
// spouses more than spouseYoungerByMoreThan years younger than the owner.
class JointLifeTable {
  public:
    // Reads the table's CSV text: a header, then owner_age,spouse_age,distribution_period.
    static JointLifeTable fromCsv(std::string_view csv);

    // The divisor, with the owner's age taken as the table's oldest when above it (and its
    // youngest when below), and the spouse's age kept inside the table's row for that owner.
    long double divisor(std::int32_t ownerAge, std::int32_t spouseAge) const;

    std::int32_t oldestOwner() const { return m_youngestOwner + rows() - 1; }
    std::int32_t youngestOwner() const { return m_youngestOwner; }
    std::int32_t youngestSpouse() const { return m_youngestSpouse; }

  private:
    std::int32_t rows() const { return static_cast<std::int32_t>(m_rows.size()); }
    std::int32_t m_youngestOwner = 0;
    std::int32_t m_youngestSpouse = 0;
    std::vector<std::vector<long double>> m_rows;  // by owner, then spouse from the youngest
};

struct StartAgeByBirthYear {
    std::optional<std::int32_t> bornThrough;  // none: everyone born after the rows before
    std::int32_t startAge = 0;
};

struct TaxYearRules {
    std::int32_t taxYear = 0;
    std::string law;  // which law the year models, in a sentence

    BracketSchedule single;
    BracketSchedule married;
    std::int32_t stdDeductionSingle = 0;
    std::int32_t stdDeductionMarried = 0;
    std::int32_t age65AdditionSingle = 0;
    std::int32_t age65AdditionMarried = 0;  // for each spouse 65 or over
    std::int32_t exemptionAmount = 0;
    std::optional<SeniorDeductionFigures> seniorDeduction;

    std::int32_t ssThreshold1Single = 0;
    std::int32_t ssThreshold2Single = 0;
    std::int32_t ssThreshold1Married = 0;
    std::int32_t ssThreshold2Married = 0;
    // Extended constants, as the literals 0.5L and 0.85L are: a 6-byte 0.85 would move digits.
    long double ssBenefitShare = 0;
    long double ssLowerBandShare = 0;
    long double ssUpperBandShare = 0;
    SocialSecurityCap ssCap = SocialSecurityCap::WholeBenefit;

    CapGainsRule capGainsRule = CapGainsRule::WithdrawalBelowFirstBracketTop;
    long double capGainsRateLow = 0;   // WithdrawalBelowFirstBracketTop
    long double capGainsRateHigh = 0;  // WithdrawalBelowFirstBracketTop
    // TaxableIncomeBands: rate[0..n-1], and the inclusive tops of bands 0 to n-2.
    std::vector<long double> capGainsBandRate;
    std::vector<std::int32_t> capGainsBandTopSingle;
    std::vector<std::int32_t> capGainsBandTopMarried;

    MinimumWithdrawalRule minIRARule = MinimumWithdrawalRule::FromSeventyWithSpouseTable;
    // FromSeventyWithSpouseTable
    std::int32_t minIRAStartAge = 0;
    long double minIRASingleDivisor = 0;
    std::int32_t youngestSpouseAge = 0;  // this age and younger share the first divisor
    std::vector<long double> spouseDivisors;
    // UniformLifetimeTable
    std::vector<StartAgeByBirthYear> startAges;
    std::int32_t uniformFirstAge = 0;
    std::vector<long double> uniformDivisors;  // from uniformFirstAge; the last for every later age
    std::int32_t spouseYoungerByMoreThan = 0;
    JointLifeTable jointLifeTable;
};

// A tax year file that does not hold what the rules need.
class TaxYearFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The rules of one year's file; `files` holds the tables it names. Throws TaxYearFileError.
TaxYearRules readTaxYearRules(const TaxYearFile& file, std::span<const TaxYearFile> files);

}  // namespace korvela
