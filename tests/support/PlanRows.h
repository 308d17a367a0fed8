// Fills one row of a holdings table in a single call, every field in the order of the row's
// members and the computed Retention Value left as it is. For the tests and benchmarks that
// build a plan in code rather than read it from a plan file of tests/fixtures.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "plan/Plan.h"

namespace korvela::test {

inline void bond(Plan& plan, int row, std::string name, std::int32_t currentValue,
                 std::int32_t interestRate, std::int32_t riskCategory, std::int32_t lossProbability,
                 std::string taxFree) {
    TBondHolding& h = plan.Bonds[row];
    h.Name = std::move(name);
    h.CurrentValue = currentValue;
    h.InterestRate = interestRate;
    h.RiskCategory = riskCategory;
    h.LossProbability = lossProbability;
    h.TaxFree = std::move(taxFree);
}

inline void stock(Plan& plan, int row, std::string name, std::int32_t basis,
                  std::int32_t currentValue, std::int32_t dividends,
                  std::int32_t capGainsDistribution, std::int32_t priceGrowth,
                  std::int32_t riskCategory, std::int32_t lossFactor, std::string autoReinvest,
                  std::string taxFree) {
    TStockHolding& h = plan.Stocks[row];
    h.Name = std::move(name);
    h.Basis = basis;
    h.CurrentValue = currentValue;
    h.Dividends = dividends;
    h.CapGainsDistribution = capGainsDistribution;
    h.PriceGrowth = priceGrowth;
    h.RiskCategory = riskCategory;
    h.LossFactor = lossFactor;
    h.AutoReinvest = std::move(autoReinvest);
    h.TaxFree = std::move(taxFree);
}

// A row of RegularIRAs or RothIRAs.
inline void ira(HoldingsTable<TIRAHolding>& table, int row, std::string name,
                std::int32_t currentValue, std::int32_t interest, std::int32_t dividends,
                std::int32_t growthRate, std::int32_t lossProbability, std::int32_t riskCategory) {
    TIRAHolding& h = table[row];
    h.Name = std::move(name);
    h.CurrentValue = currentValue;
    h.Interest = interest;
    h.Dividends = dividends;
    h.GrowthRate = growthRate;
    h.LossProbability = lossProbability;
    h.RiskCategory = riskCategory;
}

}  // namespace korvela::test
