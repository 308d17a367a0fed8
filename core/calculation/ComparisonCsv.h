// A comparison of two plans as CSV: RFC 4180, UTF-8, a header row, then two rows naming the two
// plans and their tax years, one row per Results box, one per holding and one per entered value
// that differs, every text exactly as the Compare Plans window shows it. The window's File > Export
// Comparison and `korvela-report --compare --csv` write these bytes and no others.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calculation/PlanComparison.h"

namespace korvela {

// The columns, in order. Every row fills `kind` ("plan", "box", "holding", "entered"). The two
// plan rows give in `this` and `other` the plans' files (`field` "file") and their tax years as
// the screens show them (`field` "tax year"); the others, and the tax year's, fill `differs`
// ("yes" or "no"). A box row names its box in `item` (the label) and `field` (the
// control); a holding row names the holding in `item`, its table in `screen`, its Retention
// Values in `this` and `other` and its places in the last five; an entered row its screen,
// holding (if any) and field.
inline constexpr std::array<std::string_view, 14> kComparisonCsvColumns = {
    "kind",       "differs",        "screen",      "item",    "field",
    "this",       "other",          "difference",  "percent", "this_category",
    "this_place", "other_category", "other_place", "move"};

std::string comparisonToCsv(const PlanComparison& comparison);

}  // namespace korvela
