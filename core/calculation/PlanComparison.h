// Two plans side by side: each worked out by a results calculation of its own, on a copy, and
// then every Results box, every holding's Retention Value and place in its category list, and
// every entered value in which the plans differ, each as the texts that the Compare Plans window
// and `korvela-report --compare` show. Both take their texts from here and from nowhere else.
//
// A difference is always the other plan's figure less this plan's; a percentage is of the size of
// this plan's figure, so that it has the difference's sign. Texts are Latin-1, as the plan's
// are, except the plans' names, which are UTF-8 as file names are.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/ResultTexts.h"
#include "plan/Plan.h"

namespace korvela {

// What marks a box or a holding that differs, besides any colour: "≠", in UTF-8.
inline constexpr std::string_view kDiffersMark = "\xE2\x89\xA0";

// One Results box in both plans.
struct BoxComparison {
    std::string_view control;  // the box's name on the Results screen: "editBudget"
    std::string_view label;    // what it shows: "Budget"
    std::string thisText;
    std::string otherText;
    std::string difference;  // "+1551.5", "-200", "0"
    std::string percent;     // of this plan's figure, "+2.6%"; empty where that figure is 0
    bool differs = false;
};

// Where one plan lists a holding: its category list and its place in it, counted from the top
// (1 is sold first), and its Retention Value. A holding whose risk category is none of the four
// is in no list: its category is "not listed" and its place empty.
struct HoldingPlace {
    std::string category;  // "Zero", "Low", "Medium", "High" or "not listed"
    std::string place;     // "1", "2", ...
    std::string rv;
};

// One holding in both plans, matched by its table and its name; names that repeat in a table
// are matched in their order there.
struct HoldingComparison {
    HoldingsTableId table = HoldingsTableId::Bonds;
    std::string name;
    int occurrence = 1;  // 2 for the second holding of this name in its table, ...
    std::string label;   // "B:Treasury", "S:Index (2)"
    bool inThis = false;
    bool inOther = false;
    HoldingPlace thisPlace;   // empty where the holding is not in this plan
    HoldingPlace otherPlace;  // empty where it is not in the other
    std::string rvDifference;
    // "up 2" (nearer the top, sold earlier), "down 1", "Low to High", "only in this plan",
    // "only in the other plan"; empty where the place is the same.
    std::string move;
    bool differs = false;
};

// One entered value of the plan file that differs between the plans, by screen and field.
struct EnteredComparison {
    std::string screen;     // "Data Input Screen", "Debt Investments", ...
    std::string holding;    // the holding's label on the grid screens; empty for the others
    std::string field;      // "Annual Budget, $/Yr", "Interest Rate (%/Yr)", ...
    std::string thisText;   // empty where the holding is not in this plan
    std::string otherText;  // empty where it is not in the other
};

// The tax year of one plan in a comparison.
struct ComparedTaxYear {
    std::int32_t applied = 0;  // the year whose rules worked the plan out
    std::string named;         // the year as the plan names it: "2027"
    std::string shown;         // as the screens show it: "2027 (2026 rules)"
};

struct PlanComparison {
    std::string thisName;   // how each plan is named to the user (UTF-8): a file name, or a
    std::string otherName;  // file name and what the plan is ("base.dta as last saved")
    ComparedTaxYear thisTaxYear;
    ComparedTaxYear otherTaxYear;
    std::vector<BoxComparison> boxes;  // every box, in the order of kResultBoxes
    // Every holding of this plan in the order of its category lists (Zero to High, top
    // first, then the ones in no list), then those only in the other plan in its order.
    std::vector<HoldingComparison> holdings;
    std::vector<EnteredComparison> entered;  // only what differs, in the plan's order

    std::size_t boxesDiffering() const;
    std::size_t holdingsDiffering() const;
    // "3 of 19 results, 2 of 12 holdings and 1 entered value differ." or "The plans give the
    // same results, and no entered value differs."
    std::string summary() const;
};

// Works out both plans, each on a copy with a calculation of its own, and compares them.
// Neither plan nor any calculation of the caller is touched.
PlanComparison comparePlans(const Plan& thisPlan, const Plan& otherPlan, std::string thisName,
                            std::string otherName);

// The same, from the texts of two calculations already run over `thisPlan` and `otherPlan`
// (which hold the Retention Values that those runs computed).
PlanComparison comparePlans(const Plan& thisPlan, const ResultTexts& thisTexts,
                            const Plan& otherPlan, const ResultTexts& otherTexts,
                            std::string thisName, std::string otherName);

// The table mark of a holdings table in a comparison: "B:", "S:", "I:", "R:".
std::string_view holdingsTableMark(HoldingsTableId table);
// The table's name as the plan names it: "Bonds", "Stocks", "RegularIRAs", "RothIRAs".
std::string_view holdingsTableName(HoldingsTableId table);

// How the difference and the percentage of a box are worked out, for the tests: `from` and `to`
// are texts of the Results (integer text or general format); empty for a text that is no
// number.
std::string differenceText(std::string_view from, std::string_view to);
std::string percentText(std::string_view from, std::string_view to);

}  // namespace korvela
