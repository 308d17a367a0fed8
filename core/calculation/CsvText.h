// The fields of the exports' CSV (RFC 4180): the results' CSV and the comparison's CSV both
// write their fields through here.
#pragma once

#include <string>
#include <string_view>

namespace korvela {

// Appends one field, quoted when it holds a separator, a quote or a line end, and also when it
// starts or ends with a blank, which some spreadsheets would otherwise drop ("I:  Money mkt  ").
void appendCsvField(std::string& out, std::string_view field);

}  // namespace korvela
