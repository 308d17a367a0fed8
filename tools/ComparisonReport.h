// A comparison of two plans as korvela-report --compare prints it: a text laid out in the three
// parts of the Compare Plans window, or one JSON object holding every text of the comparison.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "calculation/PlanComparison.h"

namespace korvela {

// The two plans with their tax years and the summary, then the Results boxes, the holdings and the
// entered values that differ, each row a line; what differs is marked with kDiffersMark. UTF-8.
std::string comparisonToText(const PlanComparison& comparison);

// {"this": {"name", "taxYear", "planTaxYear"}, "other": {...}, "summary", "boxes": [...],
// "holdings": [...], "entered": [...]}: every text as the window shows it; a holding not in a plan
// has null there.
nlohmann::ordered_json comparisonToJson(const PlanComparison& comparison);

}  // namespace korvela
