#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "calculation/Calculation.h"
#include "plan/Plan.h"
#include "tests/support/AllocationCount.h"
#include "tests/support/PlanFiles.h"

namespace korvela::test {

namespace {

struct RankedRow {
    int category;
    const char* name;
    const char* value;
    const char* rv;
};

// The whole plans are plan files of tests/fixtures. Their expected texts are what the
// exact-fraction model gives for them (reference_model.py, which runs over every plan file of
// tests/fixtures as a test of its own).
struct WholePlanCase {
    const char* name;
    const char* fixture;
    std::vector<std::pair<std::string, std::string>> boxes;
    std::vector<RankedRow> rows;
};

void PrintTo(const WholePlanCase& c, std::ostream* os) { *os << c.name; }

std::map<std::string, std::string> boxesOf(const ResultTexts& t) {
    std::map<std::string, std::string> out;
    for (const ResultBox& box : kResultBoxes) out[std::string(box.control)] = t.*box.text;
    return out;
}

// Single, 66, with tax-free bonds and stocks, a tax-free bond without value and an unnamed
// bond that counts in the total only; the spouse's Social Security is not counted.
const WholePlanCase kSingleRetiree = {"SingleRetiree",
                                      "single-retiree.dta",
                                      {{"editBudget", "45000"},
                                       {"editContinuedEarnings", "0"},
                                       {"editEntitlements", "32400"},
                                       {"editIntAndDiv", "14550.1700000018"},
                                       {"editIRA", "0"},
                                       {"editTaxOnIncome", "8014"},
                                       {"editWithDrawalNeeded", "10769.0238000154"},
                                       {"editTaxOnWithdrawals", "4705.51190000027"},
                                       {"editTaxRate", "28"},
                                       {"editStateTaxRate", "7"},
                                       {"editTotalZero", "20001"},
                                       {"editTotalLow", "350003"},
                                       {"editTotalMedium", "155000"},
                                       {"editTotalHigh", "65000"},
                                       {"editTotalInvestments", "595004"},
                                       {"editPerCent0", "3"},
                                       {"editPerCent1", "59"},
                                       {"editPerCent2", "26"},
                                       {"editPerCent3", "11"}},
                                      {{0, "B:Treasury", "20001", "2"},
                                       {1, "B: Muni A", "50003", "1.11999999999898"},
                                       {1, "B: Corp bond", "120000", "2"},
                                       {1, "B: Muni zero", "0", "2.11999999999898"},
                                       {1, "B: Muni B", "30000", "2.40000000000146"},
                                       {1, "I:Rollover", "150000", "2.58799999999974"},
                                       {2, "S:Tax free fund", "25000", "2.64480000000185"},
                                       {2, "S:Index fund", "90000", "3.18600000000151"},
                                       {2, "R:Roth fund", "40000", "7.87999999999738"},
                                       {3, "S:Growth co", "50000", "2.97599999999875"},
                                       {3, "S:Tax free 2", "15000", "4.22800000000279"}}};

// Married, 72 and 68 (minimum IRA withdrawal), earnings and every kind of holding, with
// incomes that reach the 36 percent bracket once the withdrawal is taxed.
const WholePlanCase kMarriedCouple = {"MarriedCouple",
                                      "married-couple.dta",
                                      {{"editBudget", "160000"},
                                       {"editContinuedEarnings", "30000"},
                                       {"editEntitlements", "63000"},
                                       {"editIntAndDiv", "29891.3600000143"},
                                       {"editIRA", "19899"},
                                       {"editTaxOnIncome", "33492"},
                                       {"editWithDrawalNeeded", "75639.2432000637"},
                                       {"editTaxOnWithdrawals", "24937.6216000021"},
                                       {"editTaxRate", "36"},
                                       {"editStateTaxRate", "6"},
                                       {"editTotalZero", "304023"},
                                       {"editTotalLow", "482023"},
                                       {"editTotalMedium", "428013"},
                                       {"editTotalHigh", "329000"},
                                       {"editTotalInvestments", "1543059"},
                                       {"editPerCent0", "20"},
                                       {"editPerCent1", "31"},
                                       {"editPerCent2", "28"},
                                       {"editPerCent3", "21"}},
                                      {{0, "B:Muni 5", "68004", "1.07999999999993"},
                                       {0, "B:Muni 1", "40000", "2.08000000000175"},
                                       {0, "B:Muni 3", "54002", "2.79999999999927"},
                                       {0, "B:Muni 7", "82006", "4.79999999999563"},
                                       {0, "R:Roth income", "60011", "7.49573911449988"},
                                       {1, "B: Muni 6", "75005", "0"},
                                       {1, "B: Muni 2", "47001", "1"},
                                       {1, "B: Muni 8", "89007", "3"},
                                       {1, "B: Muni 4", "61003", "4"},
                                       {1, "I:IRA bonds", "210007", "4.14480000000185"},
                                       {2, "S:Fund 3", "53000", "0.855438234247231"},
                                       {2, "S:Fund 1", "35000", "1.04485714285693"},
                                       {2, "S:Fund 7", "89000", "1.76320111097084"},
                                       {2, "S:Fund 5", "71000", "3.9440793493377"},
                                       {2, "I:IRA stocks", "180013", "6.11709194852301"},
                                       {3, "S:Fund 6", "80000", "-0.780960937499913"},
                                       {3, "S:Fund 2", "44000", "1.61011518595114"},
                                       {3, "S:Fund 8", "98000", "2.33615962099066"},
                                       {3, "S:Fund 4", "62000", "4.6097840790826"},
                                       {3, "R:Roth growth", "45000", "9.89999999999418"}}};

// Married, earnings and entitlements above the budget: both floors of the withdrawal apply.
const WholePlanCase kIncomeCoversBudget = {"IncomeCoversBudget",
                                           "income-covers-budget.dta",
                                           {{"editBudget", "30000"},
                                            {"editContinuedEarnings", "36000"},
                                            {"editEntitlements", "33600"},
                                            {"editIntAndDiv", "5450"},
                                            {"editIRA", "0"},
                                            {"editTaxOnIncome", "11705"},
                                            {"editWithDrawalNeeded", "0"},
                                            {"editTaxOnWithdrawals", "1568"},
                                            {"editTaxRate", "28"},
                                            {"editStateTaxRate", "3"},
                                            {"editTotalZero", "105000"},
                                            {"editTotalLow", "42000"},
                                            {"editTotalMedium", "0"},
                                            {"editTotalHigh", "0"},
                                            {"editTotalInvestments", "147000"},
                                            {"editPerCent0", "71"},
                                            {"editPerCent1", "29"},
                                            {"editPerCent2", "0"},
                                            {"editPerCent3", "0"}},
                                           {{0, "B:CD", "25000", "0"},
                                            {0, "B:Muni", "80000", "2.11999999999898"},
                                            {1, "S:Utility", "42000", "2.61834693877609"}}};

// The taxable bond and dividends between the tax-free rows move the taxable income across a
// bracket top while the loops run: the first tax-free bond sees 28 percent, the last 31.
const WholePlanCase kPartialSums = {"PartialSums",
                                    "partial-sums.dta",
                                    {{"editBudget", "62000"},
                                     {"editContinuedEarnings", "0"},
                                     {"editEntitlements", "42000"},
                                     {"editIntAndDiv", "17700"},
                                     {"editIRA", "0"},
                                     {"editTaxOnIncome", "12002"},
                                     {"editWithDrawalNeeded", "22159"},
                                     {"editTaxOnWithdrawals", "7857"},
                                     {"editTaxRate", "31"},
                                     {"editStateTaxRate", "5"},
                                     {"editTotalZero", "100000"},
                                     {"editTotalLow", "150000"},
                                     {"editTotalMedium", "110000"},
                                     {"editTotalHigh", "20000"},
                                     {"editTotalInvestments", "380000"},
                                     {"editPerCent0", "26"},
                                     {"editPerCent1", "39"},
                                     {"editPerCent2", "29"},
                                     {"editPerCent3", "5"}},
                                    {{0, "B:Muni first", "100000", "3.40000000000146"},
                                     {1, "B: Corporate", "100000", "2"},
                                     {1, "B: Muni last", "50000", "2.2400000000016"},
                                     {2, "S:Dividend co", "70000", "2.06114285714284"},
                                     {2, "S:Tax free fund", "40000", "2.89600000000064"},
                                     {3, "S:Tax free two", "20000", "3.40999999999985"}}};

class WholePlans : public ::testing::TestWithParam<WholePlanCase> {};

// Every real is rounded where it is stored: the shown digits of the sums, the withdrawal and
// most Retention Values differ from those of an unrounded computation.
TEST_P(WholePlans, EveryBoxAndRankedRowShowsTheExpectedDigits) {
    const WholePlanCase& c = GetParam();
    Plan plan = fixturePlan(c.fixture);
    Calculation calculation(plan);
    const ResultTexts texts = calculation.Calculate();
    const auto boxes = boxesOf(texts);
    ASSERT_EQ(boxes.size(), c.boxes.size());
    for (const auto& [name, text] : c.boxes) EXPECT_EQ(boxes.at(name), text) << name;
    std::vector<RankedRow> rows;
    for (int k = 0; k < kRiskCategories; ++k)
        for (const RankedRowText& r : texts.categories[static_cast<std::size_t>(k)])
            rows.push_back({k, r.name.c_str(), r.value.c_str(), r.rv.c_str()});
    ASSERT_EQ(rows.size(), c.rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].category, c.rows[i].category) << i;
        EXPECT_STREQ(rows[i].name, c.rows[i].name) << i;
        EXPECT_STREQ(rows[i].value, c.rows[i].value) << c.rows[i].name;
        EXPECT_STREQ(rows[i].rv, c.rows[i].rv) << c.rows[i].name;
    }
}

TEST_P(WholePlans, ASecondRunOnTheSamePlanShowsTheSameTexts) {
    Plan plan = fixturePlan(GetParam().fixture);
    Calculation calculation(plan);
    const ResultTexts first = calculation.Calculate();
    const ResultTexts second = calculation.Calculate();
    EXPECT_EQ(boxesOf(first), boxesOf(second));
    for (std::size_t k = 0; k < kRiskCategories; ++k) {
        ASSERT_EQ(first.categories[k].size(), second.categories[k].size());
        for (std::size_t i = 0; i < first.categories[k].size(); ++i)
            EXPECT_EQ(first.categories[k][i].rv, second.categories[k][i].rv);
    }
}

// The texts of a run are written over those of the last one in their own storage.
TEST_P(WholePlans, ASecondRunOnTheSamePlanAllocatesNothing) {
    Plan plan = fixturePlan(GetParam().fixture);
    Calculation calculation(plan);
    calculation.Calculate();
    const AllocationCount count;
    calculation.Calculate();
    EXPECT_EQ(count.allocations(), 0u);
}

// A run after the plan lost holdings shows what a first run on that plan shows, and nothing
// of the rows the run before listed.
TEST_P(WholePlans, ARunAfterHoldingsAreRemovedShowsWhatAFirstRunShows) {
    Plan plan = fixturePlan(GetParam().fixture);
    Calculation calculation(plan);
    calculation.Calculate();
    plan.Bonds[1].Name.clear();
    plan.Stocks[2].Name.clear();
    plan.RegularIRAs[1].Name.clear();
    const ResultTexts again = calculation.Calculate();
    Plan same = plan;
    const ResultTexts first = Calculation(same).Calculate();
    EXPECT_EQ(boxesOf(again), boxesOf(first));
    for (std::size_t k = 0; k < kRiskCategories; ++k) {
        ASSERT_EQ(again.categories[k].size(), first.categories[k].size()) << k;
        for (std::size_t i = 0; i < first.categories[k].size(); ++i) {
            EXPECT_EQ(again.categories[k][i].name, first.categories[k][i].name);
            EXPECT_EQ(again.categories[k][i].value, first.categories[k][i].value);
            EXPECT_EQ(again.categories[k][i].rv, first.categories[k][i].rv);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Plans, WholePlans,
                         ::testing::Values(kSingleRetiree, kMarriedCouple, kIncomeCoversBudget,
                                           kPartialSums),
                         [](const auto& info) { return std::string(info.param.name); });

// Plans of tax year 2026 (tests/fixtures/tax-years), worked by hand from the published
// schedule (Rev. Proc. 2025-32, P.L. 119-21, the life tables); the steps are the calculation's.
//
// Single, 67, Social Security 2000 and a pension 1500 a month, a bond of 100000 at 4 %:
//  entitlements 24000 + 18000 = 42000; interest 4000; no minimum IRA (born 1959: from 73).
//  First pass: provisional income 12000 + 4000 + 18000 = 34000, not above 34000: half of
//  (34000 - 25000) = 4500 taxable (half the benefits is 12000). Senior deduction income 18000 +
//  4000 + 4500 = 26500, below 75000: 6000. Standard deduction 16100 + 2050 = 18150.
//  Taxable 18000 + 4000 + 4500 - 18150 - 6000 = 2350: tax 10 % = 235.
//  Withdrawal before taxes 60000 - 24000 - 18000 - 4000 = 14000; capital gains band of 2350 +
//  14000 = 16350: 0 %. Tax on income 235; first estimate 14000 + 235 = 14235.
//  Second pass: taxable 2350 + 14235 = 16585 (the senior deduction income 40735 keeps 6000):
//  1240 + 12 % of 4185 = 502.2, 502: 1742. Tax on withdrawals 1742 - 235 = 1507; withdrawal
//  14235 + 1507 = 15742. Final rate: taxable 2350 + 15742 = 18092, 12 %. Bond RV 4 - 3 = 1.
const WholePlanCase kSingleOver65In2026 = {"SingleOver65In2026",
                                           "tax-years/single-over-65.dta",
                                           {{"editBudget", "60000"},
                                            {"editContinuedEarnings", "0"},
                                            {"editEntitlements", "42000"},
                                            {"editIntAndDiv", "4000"},
                                            {"editIRA", "0"},
                                            {"editTaxOnIncome", "235"},
                                            {"editWithDrawalNeeded", "15742"},
                                            {"editTaxOnWithdrawals", "1507"},
                                            {"editTaxRate", "12"},
                                            {"editStateTaxRate", "0"},
                                            {"editTotalZero", "100000"},
                                            {"editTotalLow", "0"},
                                            {"editTotalMedium", "0"},
                                            {"editTotalHigh", "0"},
                                            {"editTotalInvestments", "100000"},
                                            {"editPerCent0", "100"},
                                            {"editPerCent1", "0"},
                                            {"editPerCent2", "0"},
                                            {"editPerCent3", "0"}},
                                           {{0, "B:Bond", "100000", "1"}}};

// Married, 75 and 70, Social Security 2500 and 1000 a month, a regular IRA of 400000 growing 5 %
// and a stock (basis 50000, value 80000, dividends 2000 paid out, distribution 1000, growth 6 %,
// loss factor 1):
//  minimum IRA: born 1951, from 73; the spouse is 5 years younger, so the Uniform Lifetime
//  Table at 75, 24.6: 400000 / 24.6 = 16260.16, 16260. Entitlements 42000; dividends 2000.
//  First pass: provisional income 21000 + 16260 + 2000 = 39260, between 32000 and 44000: half of
//  7260 = 3630. Senior deduction income 2000 + 16260 + 3630 = 21890: 2 x 6000. Standard
//  deduction 32200 + 2 x 1650 = 35500. Taxable 2000 + 16260 + 3630 - 35500 - 12000, below 0: 0.
//  Withdrawal before taxes 90000 - 42000 - 2000 - 16260 = 29740; band of 0 + 29740: 0 %, so the
//  distribution costs nothing. Tax on income 0; first estimate 29740.
//  Second pass: taxable -25610 + 29740 = 4130: 413. Withdrawal 29740 + 413 = 30153.
//  Final: taxable -25610 + 30153 = 4543, 10 %. IRA: deferred tax 10 % of (400000 + 5 % growth)
//  = 42000, base RV 5 - 3 = 2, benefit 840, RV (840 + 8000) / 4000 = 2.21 (stored
//  2.20999999999913). Stock: capital gains rate 0, base RV 2000 / 800 + 6 - 1 - 3 = 4.5, RV 4.5.
const WholePlanCase kMarriedMinimumIRAIn2026 = {
    "MarriedMinimumIRAIn2026",
    "tax-years/married-min-ira-stocks.dta",
    {{"editBudget", "90000"},
     {"editContinuedEarnings", "0"},
     {"editEntitlements", "42000"},
     {"editIntAndDiv", "2000"},
     {"editIRA", "16260"},
     {"editTaxOnIncome", "0"},
     {"editWithDrawalNeeded", "30153"},
     {"editTaxOnWithdrawals", "413"},
     {"editTaxRate", "10"},
     {"editStateTaxRate", "0"},
     {"editTotalZero", "0"},
     {"editTotalLow", "0"},
     {"editTotalMedium", "400000"},
     {"editTotalHigh", "80000"},
     {"editTotalInvestments", "480000"},
     {"editPerCent0", "0"},
     {"editPerCent1", "0"},
     {"editPerCent2", "83"},
     {"editPerCent3", "17"}},
    {{2, "I:IRA", "400000", "2.20999999999913"}, {3, "S:Stock", "80000", "4.5"}}};

INSTANTIATE_TEST_SUITE_P(TaxYear2026, WholePlans,
                         ::testing::Values(kSingleOver65In2026, kMarriedMinimumIRAIn2026),
                         [](const auto& info) { return std::string(info.param.name); });

// A change of the plan's year between runs brings the other year's rules in whole, and back.
TEST(Calculation, ARunFollowsTheYearThePlanNamesAtTheRun) {
    Plan plan = fixturePlan("married-couple.dta");
    Calculation calculation(plan);
    const auto before = boxesOf(calculation.Calculate());
    EXPECT_EQ(calculation.appliedTaxYear(), 2000);
    plan.setTaxYear(2026);
    const auto today = boxesOf(calculation.Calculate());
    EXPECT_EQ(calculation.appliedTaxYear(), 2026);
    EXPECT_NE(today.at("editIRA"), before.at("editIRA"));
    Plan fresh = plan;
    EXPECT_EQ(boxesOf(Calculation(fresh).Calculate()), today);
    plan.setTaxYear(2027);  // not known: the rules of 2026
    EXPECT_EQ(boxesOf(calculation.Calculate()), today);
    plan.setTaxYear(2000);
    EXPECT_EQ(boxesOf(calculation.Calculate()), before);
}

TEST(Calculation, DefaultPlanTaxesTheWholeBudgetAsAWithdrawal) {
    Plan plan;
    Calculation calculation(plan);
    const auto boxes = boxesOf(calculation.Calculate());
    const std::map<std::string, std::string> expected = {{"editBudget", "50000"},
                                                         {"editContinuedEarnings", "0"},
                                                         {"editEntitlements", "0"},
                                                         {"editIntAndDiv", "0"},
                                                         {"editIRA", "0"},
                                                         {"editTaxOnIncome", "0"},
                                                         {"editTaxOnWithdrawals", "8572"},
                                                         {"editWithDrawalNeeded", "58572"},
                                                         {"editTaxRate", "28"},
                                                         {"editStateTaxRate", "0"},
                                                         {"editTotalZero", "0"},
                                                         {"editTotalLow", "0"},
                                                         {"editTotalMedium", "0"},
                                                         {"editTotalHigh", "0"},
                                                         {"editTotalInvestments", "0"},
                                                         {"editPerCent0", "0"},
                                                         {"editPerCent1", "0"},
                                                         {"editPerCent2", "0"},
                                                         {"editPerCent3", "0"}};
    EXPECT_EQ(boxes, expected);
}

struct EligibilityCase {
    const char* married;
    std::int32_t ageSelf;
    std::int32_t ageSpouse;
    const char* entitlements;  // 800 a month for the user, 500 for the spouse
};

void PrintTo(const EligibilityCase& c, std::ostream* os) {
    *os << c.married << " " << c.ageSelf << "/" << c.ageSpouse;
}

class SocialSecurityEligibility : public ::testing::TestWithParam<EligibilityCase> {};

TEST_P(SocialSecurityEligibility, CountsFromSixtyTwoAndNeverForASingleUsersSpouse) {
    const EligibilityCase& c = GetParam();
    Plan plan;
    plan.Married = c.married;
    plan.AgeSelf = c.ageSelf;
    plan.AgeSpouse = c.ageSpouse;
    plan.SocialSecuritySelf = 800;
    plan.SocialSecuritySpouse = 500;
    Calculation calculation(plan);
    EXPECT_EQ(calculation.Calculate().editEntitlements, c.entitlements);
    // What the user typed stays in the plan.
    EXPECT_EQ(plan.SocialSecuritySelf, 800);
    EXPECT_EQ(plan.SocialSecuritySpouse, 500);
}

INSTANTIATE_TEST_SUITE_P(Ages, SocialSecurityEligibility,
                         ::testing::Values(EligibilityCase{"No", 61, 70, "0"},
                                           EligibilityCase{"No", 62, 70, "9600"},
                                           EligibilityCase{"Yes", 62, 62, "15600"},
                                           EligibilityCase{"Yes", 61, 62, "6000"},
                                           EligibilityCase{"Yes", 70, 61, "9600"}));

TEST(Calculation, ListsEveryEntryOfAFullCategory) {
    Plan plan;
    for (int row = 1; row <= MaxHoldings; ++row) {
        plan.Bonds[row].Name = "B" + std::to_string(row);
        plan.Bonds[row].RiskCategory = 2;
        plan.Stocks[row].Name = "S" + std::to_string(row);
        plan.Stocks[row].RiskCategory = 2;
        plan.RegularIRAs[row].Name = "I" + std::to_string(row);
        plan.RegularIRAs[row].RiskCategory = 2;
        plan.RothIRAs[row].Name = "R" + std::to_string(row);
        plan.RothIRAs[row].RiskCategory = 2;
        plan.RothIRAs[row].CurrentValue = 1;
        plan.RothIRAs[row].Interest = 5;
    }
    Calculation calculation(plan);
    const ResultTexts texts = calculation.Calculate();
    EXPECT_EQ(texts.categories[2].size(), 4u * MaxHoldings);
    EXPECT_EQ(texts.editTotalMedium, "40");
    EXPECT_EQ(texts.editPerCent2, "100");
    // The Roth IRAs rank last (the only positive RVs); the empty bonds at -3 first.
    EXPECT_EQ(texts.categories[2].back().name.substr(0, 2), "R:");
    EXPECT_EQ(texts.categories[2].front().rv, "-3");
}

TEST(Calculation, SharesAreZeroWithoutAPositiveInvestmentTotal) {
    Plan plan;
    plan.Bonds[1].Name = "Bond";
    plan.Bonds[1].CurrentValue = 1000;
    Calculation calculation(plan);
    EXPECT_EQ(calculation.Calculate().editPerCent0, "100");
    plan.Bonds[1].CurrentValue = 0;
    EXPECT_EQ(calculation.Calculate().editPerCent0, "0");
    plan.Bonds[1].CurrentValue = -1000;  // a plan file may hold it
    const ResultTexts texts = calculation.Calculate();
    EXPECT_EQ(texts.editPerCent0, "0");
    EXPECT_EQ(texts.editTotalInvestments, "-1000");
}

}  // namespace

}  // namespace korvela::test
