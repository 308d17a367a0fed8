// A strict reader of RFC 4180 text for tests: every record ends with CRLF, a quoted field
// doubles its quotes, and nothing else is accepted.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvela::test {

using CsvRecord = std::vector<std::string>;

// The records of `text`, or nothing when it is not well-formed CSV.
inline std::optional<std::vector<CsvRecord>> parseCsv(std::string_view text) {
    std::vector<CsvRecord> records;
    CsvRecord record;
    std::string field;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '"') {
            for (++i;; ++i) {
                if (i >= text.size()) return std::nullopt;
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        ++i;
                    } else {
                        ++i;
                        break;
                    }
                } else {
                    field += text[i];
                }
            }
        } else {
            while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
                if (text[i] == '"') return std::nullopt;
                field += text[i++];
            }
        }
        record.push_back(std::move(field));
        field.clear();
        if (i < text.size() && text[i] == ',') {
            ++i;
            continue;
        }
        if (text.substr(i, 2) != "\r\n") return std::nullopt;
        i += 2;
        records.push_back(std::move(record));
        record.clear();
    }
    if (!record.empty()) return std::nullopt;  // a separator at the very end
    return records;
}

}  // namespace korvela::test
