// The texts of every box and grid cell of the Results screen, as one run of the results
// calculation leaves them. The Results screen and korvela-report only show these.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace korvela {

// One listed holding of a risk category, as its three grid cells show it.
struct RankedRowText {
    std::string name;   // table mark and holding name, at most 15 characters
    std::string value;  // CurrentValue, general format
    std::string rv;     // RetentionValue, general format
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
    std::array<std::vector<RankedRowText>, 4> categories;

    // The boxes by name, in the order above.
    std::vector<std::pair<const char*, const std::string*>> boxes() const {
        return {{"editBudget", &editBudget},
                {"editContinuedEarnings", &editContinuedEarnings},
                {"editEntitlements", &editEntitlements},
                {"editIntAndDiv", &editIntAndDiv},
                {"editIRA", &editIRA},
                {"editTaxOnIncome", &editTaxOnIncome},
                {"editTaxOnWithdrawals", &editTaxOnWithdrawals},
                {"editWithDrawalNeeded", &editWithDrawalNeeded},
                {"editTaxRate", &editTaxRate},
                {"editStateTaxRate", &editStateTaxRate},
                {"editTotalZero", &editTotalZero},
                {"editTotalLow", &editTotalLow},
                {"editTotalMedium", &editTotalMedium},
                {"editTotalHigh", &editTotalHigh},
                {"editTotalInvestments", &editTotalInvestments},
                {"editPerCent0", &editPerCent0},
                {"editPerCent1", &editPerCent1},
                {"editPerCent2", &editPerCent2},
                {"editPerCent3", &editPerCent3}};
    }
};

}  // namespace korvela
