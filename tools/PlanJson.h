// The plan's entered values as one JSON object, in the data model's order: what
// `korvela-report --plan` prints.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "plan/Plan.h"

namespace korvela {

// Single values first, then each holdings table as an array of its 40 rows; a row holds the
// record's fields in their order, without the computed Retention Value.
nlohmann::ordered_json planToJson(const Plan& plan);

}  // namespace korvela
