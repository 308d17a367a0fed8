// The plan: everything the user enters, the four holdings tables and their totals, and the
// computed values that the calculation shares between its routines. One instance for the
// running program; a new Plan holds the initial values.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "plan/Int32.h"
#include "plan/RealValue.h"

namespace korvela {

constexpr int MaxHoldings = 40;
// A holding's name keeps at most this many characters, however it was typed or read.
constexpr std::size_t kMaxNameLength = 15;
// Holdings are grouped into the portfolio risk categories 0 (Zero) to 3 (High).
constexpr int kRiskCategories = 4;
constexpr std::int32_t kMaxRiskCategory = kRiskCategories - 1;

// The marital status as the plan holds it. A plan read from an edited file may hold any other
// text, which is neither status: the screens and the rules that depend on it then keep what
// they had.
inline constexpr std::string_view kMarried = "Yes";
inline constexpr std::string_view kSingle = "No";

// The tax year of a new plan, and of every plan file that names none.
inline constexpr std::int32_t kInitialTaxYear = 2000;

struct TIRAHolding {
    std::string Name;  // at most kMaxNameLength characters
    std::int32_t CurrentValue = 0;
    std::int32_t Interest = 0;
    std::int32_t Dividends = 0;
    std::int32_t GrowthRate = 0;
    std::int32_t LossProbability = 0;
    std::int32_t RiskCategory = 0;
    Real RetentionValue;
};

struct TBondHolding {
    std::string Name;
    std::int32_t CurrentValue = 0;
    std::int32_t InterestRate = 0;
    std::int32_t RiskCategory = 0;
    std::int32_t LossProbability = 0;
    std::string TaxFree;  // one character or none; only "Y" means yes
    Real RetentionValue;
};

struct TStockHolding {
    std::string Name;
    std::int32_t Basis = 0;
    std::int32_t CurrentValue = 0;
    std::int32_t Dividends = 0;
    std::int32_t CapGainsDistribution = 0;
    std::int32_t PriceGrowth = 0;
    std::int32_t RiskCategory = 0;
    std::int32_t LossFactor = 0;
    std::string AutoReinvest;
    std::string TaxFree;
    Real RetentionValue;
};

// A holdings table of MaxHoldings rows, numbered 1 to 40 as the system counts them.
template <class Row>
class HoldingsTable {
  public:
    Row& operator[](int row) { return m_rows.at(index(row)); }
    const Row& operator[](int row) const { return m_rows.at(index(row)); }
    auto begin() { return m_rows.begin(); }
    auto end() { return m_rows.end(); }
    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }

    // The CurrentValue of every row, named or not, added as the 32-bit table total adds them.
    std::int32_t currentValueTotal() const {
        std::int32_t total = 0;
        for (const Row& row : m_rows) total = i32::add(total, row.CurrentValue);
        return total;
    }

  private:
    static std::size_t index(int row) {
        if (row < 1 || row > MaxHoldings) throw std::out_of_range("holdings row out of range");
        return static_cast<std::size_t>(row - 1);
    }
    std::array<Row, MaxHoldings> m_rows{};
};

// The four holdings tables, in the order the ranking visits them, and one row of one of them.
enum class HoldingsTableId { Bonds, Stocks, RegularIRAs, RothIRAs };
struct HoldingRow {
    HoldingsTableId table = HoldingsTableId::Bonds;
    int row = 0;  // 1 to MaxHoldings; 0 for none
    bool operator==(const HoldingRow&) const = default;
};

struct Plan {
    Plan();

    // Personal data.
    std::string Married;  // kMarried or kSingle
    bool isMarried() const { return Married == kMarried; }
    bool isSingle() const { return Married == kSingle; }
    void setMarried(bool married) { Married = married ? kMarried : kSingle; }
    std::int32_t AgeSelf = 0;
    std::int32_t AgeSpouse = 0;

    // Financial assumptions.
    std::int32_t Budget = 0;
    std::int32_t Inflation = 0;
    std::int32_t StateTaxRate = 0;
    std::int32_t FutureGrowthRate = 0;  // kept in the plan data file only
    std::int32_t InfLong = 0;           // kept in the plan data file only

    // Monthly income items, dollars per month.
    std::int32_t EarningsSelf = 0;
    std::int32_t EarningsSpouse = 0;
    std::int32_t SocialSecuritySelf = 0;
    std::int32_t SocialSecuritySpouse = 0;
    std::int32_t PensionSelf = 0;
    std::int32_t PensionSpouse = 0;
    std::int32_t TaxFreeSelf = 0;
    std::int32_t TaxFreeSpouse = 0;

    HoldingsTable<TIRAHolding> RegularIRAs;
    HoldingsTable<TIRAHolding> RothIRAs;
    HoldingsTable<TBondHolding> Bonds;
    HoldingsTable<TStockHolding> Stocks;

    // Table totals, dollars.
    std::int32_t IRAsTotal = 0;
    std::int32_t RothTotal = 0;
    std::int32_t BondTotal = 0;
    std::int32_t EquityTotal = 0;

    // The tax year whose federal rules the plan is worked with, as the plan names it: a year
    // the program may not know (the rules then applied are those of a year it knows).
    std::int32_t TaxYear = 0;
    // The plan file's tax year line exactly as read, where writing TaxYear would not give it
    // back (text that is not a year, a year with leading zeros or beyond 32 bits): kept and
    // written again until another year is chosen. Empty otherwise.
    std::string TaxYearLine;
    // A year chosen for the plan, in place of whatever its file named.
    void setTaxYear(std::int32_t year) {
        TaxYear = year;
        TaxYearLine.clear();
    }
    // Whether the file's line named no year at all, only text.
    bool taxYearLineIsText() const;

    // Computed values shared between the routines of the calculation; never saved.
    Real AnnualSocialSecurity;
    Real AnnualPensions;
    Real AnnualTaxFree;
    std::int32_t AnnualEarnings = 0;
    Real PreTaxWithdrawal;
    // The taxable income of the first tax pass, without any withdrawal, kept by the results
    // calculation for the years whose capital gains rate depends on it.
    Real TaxableIncomeBeforeWithdrawal;
    Real WithdrawalNeeded;
    std::int32_t InvestmentTotal = 0;
    Real BondInterest;
    Real BondTaxFreeInterest;
    Real StockDividends;
    Real StockTaxFreeDividends;
    Real StockCashDividends;
    Real StockCapGains;
    Real MinIRAWithdrawal;  // whole dollars
    std::int32_t FederalTax = 0;
    Real IncrementalRate;
    Real CapGainsRate;
};

}  // namespace korvela
