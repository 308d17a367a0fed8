// What the traces of the holdings tables share: how a holding is named, and the line of a table
// total. For the *Trace.cpp files of the rules.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "plan/Plan.h"
#include "trace/Trace.h"

namespace korvela {

// "bond 'Treasury 28'", or "bond in row 7" for a row without a name. Latin-1, as the name.
inline std::string holdingLabel(std::string_view kind, const std::string& name, int row) {
    std::string label(kind);
    if (name.empty()) return label + " in row " + std::to_string(row);
    return label + " '" + name + "'";
}

// The row number, from 1, of a row of its table.
template <class Row>
int rowOf(const HoldingsTable<Row>& table, const Row& row) {
    return static_cast<int>(&row - &*table.begin()) + 1;
}

// Whether nothing at all is entered in a row: its lines then only carry the sums along.
inline bool nothingEntered(const TBondHolding& h) {
    return h.Name.empty() && h.CurrentValue == 0 && h.InterestRate == 0 && h.RiskCategory == 0 &&
           h.LossProbability == 0 && h.TaxFree.empty();
}
inline bool nothingEntered(const TStockHolding& h) {
    return h.Name.empty() && h.Basis == 0 && h.CurrentValue == 0 && h.Dividends == 0 &&
           h.CapGainsDistribution == 0 && h.PriceGrowth == 0 && h.RiskCategory == 0 &&
           h.LossFactor == 0 && h.AutoReinvest.empty() && h.TaxFree.empty();
}

// The line of a table's total, reading the current value of every row that holds one.
template <class Row>
void traceTableTotal(Trace& trace, const std::int32_t& total, const HoldingsTable<Row>& table,
                     std::string_view kind) {
    Trace::Writer w = trace.stored(&total);
    w.rule("the current values of the ", MaxHoldings, " rows of the table added");
    for (const Row& h : table)
        if (h.CurrentValue != 0)
            w.entered(h.CurrentValue, "Current value, ",
                      holdingLabel(kind, h.Name, rowOf(table, h)));
    w.value(total);
}

}  // namespace korvela
