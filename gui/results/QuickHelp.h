// The seven quick help texts of the Results screen, line by line, in the order of its Quick
// Help menu. A line of one blank shows as an empty line.
#pragma once

#include <string>
#include <vector>

#include "rules/TaxYearRules.h"

namespace korvela {

enum class QuickHelp {
    General,
    RiskCategories,
    RetentionValues,
    Income,
    Expenses,
    TaxInformation,
    WithdrawalNeeded
};
inline constexpr int kQuickHelpTexts = 7;

// The lines of a text, the first one first. Three lines state rules of the tax year: text 4
// line 6 (when the minimum IRA withdrawal starts) and text 6 lines 3 and 5 (the deductions,
// the capital gains rates). For tax year 2000 they read exactly as they always have; for
// another year they come from its rules.
std::vector<std::string> quickHelpLines(QuickHelp text, const TaxYearRules& rules);

}  // namespace korvela
