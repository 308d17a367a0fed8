// What the ranking stores, written into the trace of a calculation: every entry of the four
// category tables with the Retention Value it was listed with, the sub totals and the shares,
// and which entry each place holds after the sort. Called only when there is a trace.
#include <algorithm>
#include <string>

#include "calculation/CategoryRanking.h"
#include "calculation/ResultTexts.h"
#include "rules/HoldingTrace.h"
#include "trace/Trace.h"

namespace korvela {

namespace {

// How a trace names the holdings of a table.
std::string_view kindOf(HoldingsTableId table) {
    switch (table) {
        case HoldingsTableId::Bonds:
            return "bond";
        case HoldingsTableId::Stocks:
            return "stock";
        case HoldingsTableId::RegularIRAs:
            return "regular IRA";
        case HoldingsTableId::RothIRAs:
            return "Roth IRA";
    }
    // Reached only by a value that is none of the four tables; the label then stays general.
    return "holding";
}

}  // namespace

void CategoryRanking::nameValues(Trace& trace) const {
    for (std::size_t k = 0; k < kRiskCategories; ++k) {
        const std::string heading(kCategoryHeadings[k]);
        // The names are tied to the addresses of the array elements, which is why traceStart,
        // traceEntry and tracePercents pass those same elements.
        trace.nameValue(&CategoryTotal[k], heading + " sub total");
        trace.nameValue(&CategoryPercent[k], heading + " % of Total");
    }
}

// Gives 0, meaning no line, for a place outside the last traced sort. Place 0 is refused as well,
// because slot 0 is only a filler.
int CategoryRanking::entryLine(int k, int i) const {
    const std::vector<int>& lines = m_rankedLine[static_cast<std::size_t>(k)];
    return i >= 1 && i < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(i)] : 0;
}

void CategoryRanking::traceStart(int k) {
    const auto at = static_cast<std::size_t>(k);
    // Drops the lines of an earlier load and leaves one filler, so that the first entry added
    // lands at index 1, as entries are numbered.
    m_loadedLine[at].assign(1, 0);
    m_rankedLine[at].assign(1, 0);
    m_trace->stored(&CategoryTotal[at])
        .name(kCategoryHeadings[at], " sub total, before the first entry")
        .rule("0, for the sum of the entries")
        .value(CategoryTotal[at]);
}

// Must follow append at once: CategoryCount then names the entry just added, and CategoryTotal
// already includes its value.
void CategoryRanking::traceEntry(int k, HoldingRow from, const std::string& name,
                                 std::int32_t value, std::int32_t category,
                                 const Real& retentionValue) {
    Trace& t = *m_trace;
    const auto at = static_cast<std::size_t>(k);
    const std::string label = holdingLabel(kindOf(from.table), name, from.row);
    const TRankedHolding& e = CategoryHoldings[at][static_cast<std::size_t>(CategoryCount[at])];
    Trace::Writer w = t.line(TraceKind::Stored);
    w.name(kCategoryHeadings[at], ", entry ", CategoryCount[at], ": ", e.Name)
        .rule("the ", label, " is in risk category ", category,
              ": listed by its mark and its name, at most 15 characters, with its value ", value,
              " and its Retention Value")
        .entered(category, "Portfolio risk category, ", label)
        .entered(value, "Current value, ", label);
    // The lookup goes by address, so retentionValue has to be the holding's own member and not a
    // copy. No line means that this run did not store it.
    if (t.lastLineOf(&retentionValue) > 0)
        w.from(&retentionValue, retentionValue);
    else
        w.earlier(retentionValue, "Retention Value, ", label,
                  ", kept from an earlier calculation: its value is 0 or less, so this one does "
                  "not work it out");
    // One line is pushed for each entry, which keeps the index equal to the entry's number.
    m_loadedLine[at].push_back(w.value(e.RetentionValue));
    // With 5000 before and a value of 3000, the line shows 8000 and points back to the one with
    // 5000.
    t.stored(&CategoryTotal[at])
        .name(kCategoryHeadings[at], " sub total, with ", e.Name)
        .rule("the sub total of the entries before + value ", value)
        .fromPrevious(&CategoryTotal[at])
        .entered(value, "Current value, ", label)
        .value(CategoryTotal[at]);
}

void CategoryRanking::tracePercents() {
    const Plan& p = m_plan;
    for (std::size_t k = 0; k < kRiskCategories; ++k) {
        Trace::Writer w = m_trace->stored(&CategoryPercent[k]);
        // A sub total of 25000 out of 80000 is 31.25, shown as 31.
        if (p.InvestmentTotal > 0)
            w.rule("sub total ", CategoryTotal[k], " \xd7 100 / investment total ",
                   p.InvestmentTotal, ", rounded to a whole percent");
        else
            w.rule("without a positive investment total there is nothing to take a share of: 0");
        w.from(&CategoryTotal[k], CategoryTotal[k])
            .from(&p.InvestmentTotal, p.InvestmentTotal)
            .value(CategoryPercent[k]);
    }
}

// The entry that the sort puts at place i came from the place its key names.
void CategoryRanking::traceOrder(int k, int lo, int hi) {
    const auto at = static_cast<std::size_t>(k);
    std::vector<int>& ranked = m_rankedLine[at];
    // Only ever grows the list, so places outside lo to hi keep their lines.
    ranked.resize(std::max(ranked.size(), static_cast<std::size_t>(hi) + 1));
    for (int i = lo; i <= hi; ++i)
        ranked[static_cast<std::size_t>(i)] =
            m_loadedLine[at][static_cast<std::size_t>(m_keys[static_cast<std::size_t>(i)].from)];
}

}  // namespace korvela
