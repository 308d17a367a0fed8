/*
 * Writes one CSV field to the end of a string, quoting it only where needed.
 */
#include "calculation/CsvText.h"

namespace korvela {

void appendCsvField(std::string& out, std::string_view field) {
    const bool quote = field.find_first_of(",\"\r\n") != std::string_view::npos ||
                       (!field.empty() && (field.front() == ' ' || field.back() == ' '));
    if (!quote) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        // A quote inside a quoted field is doubled: 5" becomes "5""".
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace korvela
