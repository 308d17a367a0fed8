// The results of one calculation as korvela-report prints them: a text laid out like the
// Results screen with its labels, or one JSON object holding the text of every box and cell.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "calculation/ResultTexts.h"
#include "rules/TaxYears.h"

namespace korvela {

// The tax year (and what the user is told of it), the four categories one after another (name,
// value and RV of every entry, the sub total and share), then the investment total, income,
// expenses, tax information and the withdrawal needed. Names are Latin-1 in the plan and UTF-8
// here.
std::string resultsToText(const ResultTexts& texts, const TaxYearTexts& year);

// {"taxYear": the year whose rules were applied, "planTaxYear": the year as the plan names it
// (a text), "boxes": {name: text, ...} in the screen's order, "categories": [[{"name", "value",
// "rv"}, ...] x 4]}: every box and cell a string exactly as the screen shows it.
nlohmann::ordered_json resultsToJson(const ResultTexts& texts, const TaxYearTexts& year);

}  // namespace korvela
