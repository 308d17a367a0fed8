// The ranking of the Results screen: every named holding in a table of its portfolio risk
// category, ordered by increasing Retention Value, with each category's sub total and share.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "plan/Plan.h"
#include "plan/RealValue.h"

namespace korvela {

class Trace;

// Every row of the four holdings tables.
constexpr int kMaxCategoryEntries = 4 * MaxHoldings;

struct TRankedHolding {
    std::string Name;  // the table's mark and the holding's name, at most kMaxNameLength characters
    std::int32_t Value = 0;
    Real RetentionValue;
    HoldingRow From{};  // the holdings row the entry lists
};

class CategoryRanking {
  public:
    explicit CategoryRanking(const Plan& plan) : m_plan(plan) {}

    // Rebuilds the four category tables, counts, sub totals and shares from the holdings
    // tables (bonds, stocks, regular IRAs, Roth IRAs, each by row) and InvestmentTotal.
    void LoadArrays();

    // Sorts entries lo to hi of category k by RetentionValue, ascending, in place. The order
    // that it gives equal values is part of what the screen shows.
    void SortCategory(int k, int lo, int hi);

    // The trace the ranking writes what it stores into, or none (CategoryRankingTrace.cpp); the
    // names of its values in it; and the line of the entry now at place i of category k.
    void setTrace(Trace* trace) { m_trace = trace; }
    void nameValues(Trace& trace) const;
    int entryLine(int k, int i) const;

    // Entries are numbered from 1; index 0 is never used.
    std::array<std::array<TRankedHolding, kMaxCategoryEntries + 1>, kRiskCategories>
        CategoryHoldings{};
    std::array<std::int32_t, kRiskCategories> CategoryCount{};
    std::array<std::int32_t, kRiskCategories> CategoryTotal{};
    std::array<Real, kRiskCategories> CategoryPercent{};  // whole percents

  private:
    struct SortKey {
        double rv = 0.0;
        int from = 0;  // the entry's number before the sort
    };

    void quicksort(int lo, int hi);
    void append(int k, std::string_view mark, const std::string& name, std::int32_t value,
                Real retentionValue, HoldingRow from);
    void traceStart(int k);
    void traceEntry(int k, HoldingRow from, const std::string& name, std::int32_t value,
                    std::int32_t category, const Real& retentionValue);
    void tracePercents();
    void traceOrder(int k, int lo, int hi);

    const Plan& m_plan;
    std::array<SortKey, kMaxCategoryEntries + 1> m_keys{};
    // How many entries of each table the last load filled; the ones past them are empty.
    std::array<std::int32_t, kRiskCategories> m_filled{};
    Trace* m_trace = nullptr;
    // The line of each entry of a traced load, by its place before the sort and after it.
    std::array<std::vector<int>, kRiskCategories> m_loadedLine;
    std::array<std::vector<int>, kRiskCategories> m_rankedLine;
};

}  // namespace korvela
