#include "calculation/CategoryRanking.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "plan/Int32.h"
#include "plan/Real.h"
#include "rules/Percent.h"

namespace korvela {

namespace {
constexpr int kLowCategory = 1;  // its bonds carry a mark with a blank
}  // namespace

void CategoryRanking::append(int k, std::string_view mark, const std::string& name,
                             std::int32_t value, Real retentionValue, HoldingRow from) {
    CategoryCount[k] = i32::add(CategoryCount[k], 1);
    TRankedHolding& e = CategoryHoldings[k][static_cast<std::size_t>(CategoryCount[k])];
    // The mark and as much of the name as fits, put together first and stored once.
    char text[kMaxNameLength];
    const std::size_t markLength = std::min(mark.size(), kMaxNameLength);
    const std::size_t nameLength = std::min(name.size(), kMaxNameLength - markLength);
    std::memcpy(text, mark.data(), markLength);
    std::memcpy(text + markLength, name.data(), nameLength);
    e.Name.assign(text, markLength + nameLength);
    e.Value = value;
    e.RetentionValue = retentionValue;
    e.From = from;
    CategoryTotal[k] = i32::add(CategoryTotal[k], value);
}

void CategoryRanking::LoadArrays() {
    // Every entry is emptied; past the ones the last load filled they are empty already, as
    // only the loads and sorts here write them, and a sort stays inside what was loaded.
    for (int k = 0; k < kRiskCategories; ++k) {
        auto& table = CategoryHoldings[static_cast<std::size_t>(k)];
        for (int i = 1; i <= m_filled[static_cast<std::size_t>(k)]; ++i) {
            TRankedHolding& e = table[static_cast<std::size_t>(i)];
            e.Name.clear();
            e.Value = 0;
            e.RetentionValue = Real{};
            e.From = {};
        }
    }
    CategoryCount.fill(0);
    const Plan& p = m_plan;
    for (int k = 0; k < kRiskCategories; ++k) {
        CategoryTotal[k] = 0;
        if (m_trace) [[unlikely]]
            traceStart(k);
        const auto appendNamedRows = [this, k](const auto& table, std::string_view mark,
                                               HoldingsTableId id) {
            int row = 0;
            for (const auto& h : table) {
                ++row;
                if (h.RiskCategory == k && !h.Name.empty()) {
                    append(k, mark, h.Name, h.CurrentValue, h.RetentionValue, {id, row});
                    if (m_trace) [[unlikely]]
                        traceEntry(k, {id, row}, h.Name, h.CurrentValue, h.RiskCategory,
                                   h.RetentionValue);
                }
            }
        };
        appendNamedRows(p.Bonds, k == kLowCategory ? "B: " : "B:", HoldingsTableId::Bonds);
        appendNamedRows(p.Stocks, "S:", HoldingsTableId::Stocks);
        appendNamedRows(p.RegularIRAs, "I:", HoldingsTableId::RegularIRAs);
        appendNamedRows(p.RothIRAs, "R:", HoldingsTableId::RothIRAs);
    }
    m_filled = CategoryCount;
    // Without a positive investment total there is nothing to take a share of.
    for (int k = 0; k < kRiskCategories; ++k) {
        CategoryPercent[k] = Real{};
        if (p.InvestmentTotal > 0)
            CategoryPercent[k] = static_cast<long double>(
                Round(static_cast<long double>(CategoryTotal[k]) * kHundred / p.InvestmentTotal));
    }
    if (m_trace) [[unlikely]]
        tracePercents();
}

void CategoryRanking::SortCategory(int k, int lo, int hi) {
    if (hi < lo) return;
    // The quicksort exchanges small keys (the value and where its entry came from) instead of
    // whole entries; the entries then follow the order the keys took. A stored real is a 40-bit
    // significand within a narrow exponent range, so it is exactly a double too, and compares
    // as one the same.
    auto& entries = CategoryHoldings[k];
    const auto key = [this](int i) -> SortKey& { return m_keys[static_cast<std::size_t>(i)]; };
    const auto entry = [&entries](int i) -> TRankedHolding& {
        return entries[static_cast<std::size_t>(i)];
    };
    for (int i = lo; i <= hi; ++i)
        key(i) = {static_cast<double>(entry(i).RetentionValue.value()), i};
    quicksort(lo, hi);
    if (m_trace) [[unlikely]]
        traceOrder(k, lo, hi);
    // Every cycle of the new order moves through one spare entry: an entry that changes place
    // moves once, and each cycle once more. A placed entry's key points at its own place.
    for (int start = lo; start <= hi; ++start) {
        if (key(start).from == start) continue;
        TRankedHolding spare = std::move(entry(start));
        int to = start;
        for (;;) {
            const int from = key(to).from;
            key(to).from = to;
            if (from == start) {
                entry(to) = std::move(spare);
                break;
            }
            entry(to) = std::move(entry(from));
            to = from;
        }
    }
}

// Middle entry as pivot, strict comparisons: entries of equal value are exchanged like any
// others, and the order that gives them is part of what the screen shows.
void CategoryRanking::quicksort(int lo, int hi) {
    int i = lo;
    int j = hi;
    const double x = m_keys[static_cast<std::size_t>((lo + hi) / 2)].rv;
    do {
        while (m_keys[static_cast<std::size_t>(i)].rv < x) ++i;
        while (x < m_keys[static_cast<std::size_t>(j)].rv) --j;
        if (i <= j) {
            std::swap(m_keys[static_cast<std::size_t>(i)], m_keys[static_cast<std::size_t>(j)]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (lo < j) quicksort(lo, j);
    if (i < hi) quicksort(i, hi);
}

}  // namespace korvela
