/*
 * Finds the wording for a result box by comparing its control name with a fixed table.
 */
#include "results/ResultLabels.h"

#include <utility>

namespace korvela {

std::string_view boxLabel(std::string_view control) {
    // The views returned point at string literals, so they outlive the call. The same pairs stand
    // in kResultBoxes, so a label changed here has to change there too.
    static constexpr std::pair<std::string_view, std::string_view> labels[] = {
        {"editBudget", "Budget"},
        {"editContinuedEarnings", "Continued Earnings"},
        {"editEntitlements", "Entitlements"},
        {"editIntAndDiv", "Interest + Dividends"},
        {"editIRA", "Minimum IRA"},
        {"editTaxOnIncome", "Taxes on Income"},
        {"editTaxOnWithdrawals", "Taxes on Withdrawals"},
        {"editWithDrawalNeeded", "Withdrawal Needed"},
        {"editTaxRate", "Federal Incremental Tax Rate"},
        {"editStateTaxRate", "State + Local Incremental Tax Rate"},
        {"editTotalZero", "Zero sub total"},
        {"editTotalLow", "Low sub total"},
        {"editTotalMedium", "Medium sub total"},
        {"editTotalHigh", "High sub total"},
        {"editTotalInvestments", "Investment Total"},
        {"editPerCent0", "Zero % of Total"},
        {"editPerCent1", "Low % of Total"},
        {"editPerCent2", "Medium % of Total"},
        {"editPerCent3", "High % of Total"},
    };
    // Names match exactly, case included: "editWithDrawalNeeded" is found, "editWithdrawalNeeded"
    // is not.
    for (const auto& [name, label] : labels)
        if (name == control) return label;
    return {};
}

}  // namespace korvela
