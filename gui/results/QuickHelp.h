// The seven quick help texts of the Results screen, line by line, in the order of its Quick
// Help menu. A line of one blank shows as an empty line.
#pragma once

#include <array>
#include <initializer_list>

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

// The lines of a text, the first one first.
const std::initializer_list<const char*>& quickHelpLines(QuickHelp text);

}  // namespace korvela
