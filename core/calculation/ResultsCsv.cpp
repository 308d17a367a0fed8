#include "calculation/ResultsCsv.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "calculation/CsvText.h"
#include "plan/Latin1.h"

namespace korvela {

namespace {

// Box rows fill the first four columns, entry rows the first and the last five, so that a
// spreadsheet shows each kind of row in columns of its own.
constexpr std::size_t kColumnCount = 9;
constexpr std::size_t kEntryFirstColumn = 4;
using Row = std::array<std::string_view, kColumnCount>;
constexpr Row kColumns = {"kind", "control", "label", "text", "category",
                          "rank", "name",    "value", "rv"};

void appendRow(std::string& out, const std::string* file, const Row& fields) {
    bool first = true;
    if (file) {
        appendCsvField(out, *file);
        first = false;
    }
    for (const std::string_view field : fields) {
        if (!first) out += ',';
        appendCsvField(out, field);
        first = false;
    }
    out += "\r\n";
}

}  // namespace

std::string resultsCsvHeader(bool withFile) {
    const std::string file = "file";
    std::string out;
    appendRow(out, withFile ? &file : nullptr, kColumns);
    return out;
}

std::string resultsCsvRows(const ResultTexts& texts, const TaxYearTexts& year,
                           const std::string* file) {
    std::string out;
    const std::string shown = latin1ToUtf8(year.shown);
    appendRow(out, file, {"year", "", "Tax year", shown});
    for (const ResultBox& box : kResultBoxes)
        appendRow(out, file, {"box", box.control, box.label, texts.*box.text});
    for (std::size_t k = 0; k < texts.categories.size(); ++k) {
        // By name, as the screen heads the list: a number would read as an amount.
        const std::string_view category = kCategoryHeadings[k];
        std::size_t rank = 0;
        for (const RankedRowText& row : texts.categories[k]) {
            const std::string at = std::to_string(++rank);
            const std::string name = latin1ToUtf8(row.name);
            Row fields{"entry"};
            const std::string_view entry[] = {category, at, name, row.value, row.rv};
            for (std::size_t i = 0; i < std::size(entry); ++i)
                fields[kEntryFirstColumn + i] = entry[i];
            appendRow(out, file, fields);
        }
    }
    return out;
}

std::string resultsToCsv(const ResultTexts& texts, const TaxYearTexts& year) {
    return resultsCsvHeader() + resultsCsvRows(texts, year);
}

}  // namespace korvela
