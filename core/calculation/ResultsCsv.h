// The results of one calculation as CSV: RFC 4180 (CRLF line ends, fields quoted where they
// must be), UTF-8, a header row, then a row with the tax year, one row per result box and one
// per ranked entry, every text exactly as the Results screen shows it, an entry's risk category
// by the name that heads its list ("Zero", "Low", "Medium", "High"). The screen's File > Export
// Results and `korvela-report --csv` write these bytes and no others.
#pragma once

#include <string>

#include "calculation/ResultTexts.h"
#include "rules/TaxYears.h"

namespace korvela {

// The header row; `withFile` puts a first column `file` before the others, for the rows of
// several plans in one table.
std::string resultsCsvHeader(bool withFile = false);

// The rows of one calculation without the header; `file`, when given, fills the first column.
std::string resultsCsvRows(const ResultTexts& texts, const TaxYearTexts& year,
                           const std::string* file = nullptr);

// Header and rows: the whole CSV of one calculation.
std::string resultsToCsv(const ResultTexts& texts, const TaxYearTexts& year);

}  // namespace korvela
