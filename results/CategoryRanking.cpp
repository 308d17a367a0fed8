/*
 * Sorts the plan's named holdings into the risk categories and works out each category's total and
 * rounded share. LoadArrays clears the tables first and then appends bonds, stocks, regular and
 * Roth IRAs in turn, so a repeated run does not add up. It relies on retention values and
 * InvestmentTotal already being set in the plan. SortCategory can rank a category only after that,
 * over the entries 1 to CategoryCount.
 */
#include "results/CategoryRanking.h"

#include <utility>

#include "plan/Int32.h"

namespace korvela {

namespace {
constexpr std::size_t kNameLength = 15;
constexpr long double kHundred = 100.0L;
constexpr int kLowCategory = 1;  // its bonds carry a mark with a blank
}  // namespace

void CategoryRanking::append(int k, std::string_view mark, const std::string& name,
                             std::int32_t value, Real retentionValue) {
    // Counting comes first, so the first holding lands at index 1 and entry 0 stays empty.
    CategoryCount[k] = i32::add(CategoryCount[k], 1);
    TRankedHolding& e = CategoryHoldings[k][static_cast<std::size_t>(CategoryCount[k])];
    e.Name.assign(mark);
    e.Name.append(name);
    // The limit includes the mark: "B: " leaves 12 characters of the name, "S:" leaves 13.
    if (e.Name.size() > kNameLength) e.Name.resize(kNameLength);
    e.Value = value;
    e.RetentionValue = retentionValue;
    CategoryTotal[k] = i32::add(CategoryTotal[k], value);
}

void CategoryRanking::LoadArrays() {
    CategoryCount.fill(0);
    for (auto& table : CategoryHoldings) {
        for (TRankedHolding& e : table) {
            e.Name.clear();
            e.Value = 0;
            e.RetentionValue = 0.0L;
        }
    }
    const Plan& p = m_plan;
    for (int k = 0; k < RiskCategories; ++k) {
        CategoryTotal[k] = 0;
        const std::string_view bondMark = k == kLowCategory ? "B: " : "B:";
        for (const TBondHolding& h : p.Bonds)
            if (h.RiskCategory == k && !h.Name.empty())
                append(k, bondMark, h.Name, h.CurrentValue, h.RetentionValue);
        for (const TStockHolding& h : p.Stocks)
            if (h.RiskCategory == k && !h.Name.empty())
                append(k, "S:", h.Name, h.CurrentValue, h.RetentionValue);
        for (const TIRAHolding& h : p.RegularIRAs)
            if (h.RiskCategory == k && !h.Name.empty())
                append(k, "I:", h.Name, h.CurrentValue, h.RetentionValue);
        for (const TIRAHolding& h : p.RothIRAs)
            if (h.RiskCategory == k && !h.Name.empty())
                append(k, "R:", h.Name, h.CurrentValue, h.RetentionValue);
    }
    // Without a positive investment total there is nothing to take a share of.
    for (int k = 0; k < RiskCategories; ++k) {
        CategoryPercent[k] = 0.0L;
        if (p.InvestmentTotal > 0)
            CategoryPercent[k] = static_cast<long double>(
                Round(static_cast<long double>(CategoryTotal[k]) * kHundred / p.InvestmentTotal));
    }
}

// Quicksort by ascending retention value, both bounds included; an empty range returns at once.
// For 5, 1, 3 the pivot is 1: the first swap gives 1, 5, 3, and the call for the last two gives 1,
// 3, 5. Equal values may change places.
void CategoryRanking::SortCategory(int k, int lo, int hi) {
    if (hi < lo) return;
    auto& entries = CategoryHoldings[k];
    int i = lo;
    int j = hi;
    const Real x = entries[static_cast<std::size_t>((lo + hi) / 2)].RetentionValue;
    do {
        while (entries[static_cast<std::size_t>(i)].RetentionValue < x) ++i;
        while (x < entries[static_cast<std::size_t>(j)].RetentionValue) --j;
        if (i <= j) {
            std::swap(entries[static_cast<std::size_t>(i)], entries[static_cast<std::size_t>(j)]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (lo < j) SortCategory(k, lo, j);
    if (i < hi) SortCategory(k, i, hi);
}

}  // namespace korvela
