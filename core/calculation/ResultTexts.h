// The texts of every box and grid cell of the Results screen, as one run of the results
// calculation leaves them. The Results screen and korvela-report only show these.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "plan/Plan.h"

namespace korvela {

// One listed holding of a risk category, as its three grid cells show it.
struct RankedRowText {
    std::string name;   // table mark and holding name, at most kMaxNameLength characters
    std::string value;  // CurrentValue, general format
    std::string rv;     // RetentionValue, general format
    HoldingRow from{};  // not shown: the holdings row the entry lists
};

struct ResultTexts {
    std::string editBudget;
    std::string editContinuedEarnings;
    std::string editEntitlements;
    std::string editIntAndDiv;
    std::string editIRA;
    std::string editTaxOnIncome;
    std::string editTaxOnWithdrawals;
    std::string editWithDrawalNeeded;
    std::string editTaxRate;
    std::string editStateTaxRate;
    std::string editTotalZero;
    std::string editTotalLow;
    std::string editTotalMedium;
    std::string editTotalHigh;
    std::string editTotalInvestments;
    std::string editPerCent0;
    std::string editPerCent1;
    std::string editPerCent2;
    std::string editPerCent3;

    // Categories 0 (Zero) to 3 (High), every entry in use, in ranked order.
    std::array<std::vector<RankedRowText>, kRiskCategories> categories;
};

// One box of the Results screen: its control name, which is the box's objectName there, the
// text it shows, and what it shows in words that need no screen beside them (an exported
// report's label, and what a screen reader says of the box): the screen's own captions, with
// the heading they stand under where the caption alone would not say it.
struct ResultBox {
    std::string_view control;
    std::string ResultTexts::*text;
    std::string_view label;
};

// Every box, in the order of the texts above.
inline constexpr std::array<ResultBox, 19> kResultBoxes{{
    {"editBudget", &ResultTexts::editBudget, "Budget"},
    {"editContinuedEarnings", &ResultTexts::editContinuedEarnings, "Continued Earnings"},
    {"editEntitlements", &ResultTexts::editEntitlements, "Entitlements"},
    {"editIntAndDiv", &ResultTexts::editIntAndDiv, "Interest + Dividends"},
    {"editIRA", &ResultTexts::editIRA, "Minimum IRA"},
    {"editTaxOnIncome", &ResultTexts::editTaxOnIncome, "Taxes on Income"},
    {"editTaxOnWithdrawals", &ResultTexts::editTaxOnWithdrawals, "Taxes on Withdrawals"},
    {"editWithDrawalNeeded", &ResultTexts::editWithDrawalNeeded, "Withdrawal Needed"},
    {"editTaxRate", &ResultTexts::editTaxRate, "Federal Incremental Tax Rate"},
    {"editStateTaxRate", &ResultTexts::editStateTaxRate, "State + Local Incremental Tax Rate"},
    {"editTotalZero", &ResultTexts::editTotalZero, "Zero sub total"},
    {"editTotalLow", &ResultTexts::editTotalLow, "Low sub total"},
    {"editTotalMedium", &ResultTexts::editTotalMedium, "Medium sub total"},
    {"editTotalHigh", &ResultTexts::editTotalHigh, "High sub total"},
    {"editTotalInvestments", &ResultTexts::editTotalInvestments, "Investment Total"},
    {"editPerCent0", &ResultTexts::editPerCent0, "Zero % of Total"},
    {"editPerCent1", &ResultTexts::editPerCent1, "Low % of Total"},
    {"editPerCent2", &ResultTexts::editPerCent2, "Medium % of Total"},
    {"editPerCent3", &ResultTexts::editPerCent3, "High % of Total"},
}};

// The headings of the risk categories 0 to 3, as the screen shows them above the grids.
inline constexpr std::array<std::string_view, kRiskCategories> kCategoryHeadings = {
    "Zero", "Low", "Medium", "High"};

}  // namespace korvela
