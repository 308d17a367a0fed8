// The words that say which year's federal tax rules the figures follow, as the title screen
// and the exported report show them.
#pragma once

#include <cstdint>
#include <string>

#include "plan/NumberText.h"

namespace korvela {

inline std::string taxYearCaption(std::int32_t taxYear) {
    return "Uses tax year " + IntToStr(taxYear) + " Income Tax Rules and Rates";
}

}  // namespace korvela
