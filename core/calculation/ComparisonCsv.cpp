/*
 * Turns a finished PlanComparison into one CSV text, appending to a single string from top to
 * bottom. The header comes straight from kComparisonCsvColumns, and the rows below it go through
 * appendRow, which keeps them as wide as that header. Nothing is computed here beyond the yes or
 * no of the tax year row.
 */
#include "calculation/ComparisonCsv.h"

#include "calculation/CsvText.h"
#include "plan/Latin1.h"

namespace korvela {

namespace {

std::string_view yesNo(bool differs) { return differs ? "yes" : "no"; }

// Every record has every column; the ones a kind of row does not fill stay empty.
void appendRow(std::string& out, std::initializer_list<std::string_view> fields) {
    std::size_t n = 0;
    for (const std::string_view field : fields) {
        if (n++ > 0) out += ',';
        appendCsvField(out, field);
    }
    // n now holds the number of fields written, so this adds one comma per missing column: the
    // file row's 7 fields get 7 more commas, 13 in all for 14 columns.
    for (; n < kComparisonCsvColumns.size(); ++n) out += ',';
    out += "\r\n";
}

}  // namespace

std::string comparisonToCsv(const PlanComparison& c) {
    std::string out;
    for (std::size_t i = 0; i < kComparisonCsvColumns.size(); ++i) {
        if (i > 0) out += ',';
        appendCsvField(out, kComparisonCsvColumns[i]);
    }
    out += "\r\n";
    appendRow(out, {"plan", "", "", "", "file", c.thisName, c.otherName});
    appendRow(out, {"plan", yesNo(c.thisTaxYear.named != c.otherTaxYear.named), "", "", "tax year",
                    latin1ToUtf8(c.thisTaxYear.shown), latin1ToUtf8(c.otherTaxYear.shown)});
    for (const BoxComparison& b : c.boxes)
        appendRow(out, {"box", yesNo(b.differs), "", b.label, b.control, b.thisText, b.otherText,
                        b.difference, b.percent});
    for (const HoldingComparison& h : c.holdings)
        appendRow(out,
                  {"holding", yesNo(h.differs), holdingsTableName(h.table), latin1ToUtf8(h.label),
                   "RV", h.thisPlace.rv, h.otherPlace.rv, h.rvDifference, "", h.thisPlace.category,
                   h.thisPlace.place, h.otherPlace.category, h.otherPlace.place, h.move});
    // The list holds only values that differ, hence the fixed "yes".
    for (const EnteredComparison& e : c.entered)
        appendRow(out, {"entered", "yes", e.screen, latin1ToUtf8(e.holding), e.field,
                        latin1ToUtf8(e.thisText), latin1ToUtf8(e.otherText)});
    return out;
}

}  // namespace korvela
