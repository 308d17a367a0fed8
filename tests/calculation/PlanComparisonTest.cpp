// The comparison of two plans (calculation/PlanComparison): one table of plan pairs, each with
// the differences it must show per Results box, per holding and per entered value.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "calculation/Calculation.h"
#include "calculation/PlanComparison.h"
#include "plan/Plan.h"
#include "tests/support/PlanRows.h"

namespace korvela::test {

namespace {

// A retiree of 66 with Social Security, two taxable bonds in the Zero list (the CD above the
// Treasury), a tax-free bond in Low and a stock in Medium.
Plan basePlan() {
    Plan p;
    p.AgeSelf = 66;
    p.AgeSpouse = 64;
    p.Budget = 50000;
    p.SocialSecuritySelf = 1000;
    bond(p, 1, "Treasury", 20000, 5, 0, 0, "N");
    bond(p, 2, "CD", 10000, 4, 0, 0, "N");
    bond(p, 3, "City munis", 15000, 4, 1, 1, "Y");
    stock(p, 1, "Index", 10000, 30000, 600, 0, 6, 2, 5, "N", "N");
    return p;
}

struct Box {
    const char* control;
    const char* thisText;
    const char* otherText;
    const char* difference;
    const char* percent;
};

struct Holding {
    const char* label;
    const char* thisPlace;   // "Zero 2", "" where the holding is not in this plan
    const char* otherPlace;  // "" where it is not in the other
    const char* rvDifference;
    const char* move;
    bool differs;
};

struct Entered {
    const char* screen;
    const char* holding;
    const char* field;
    const char* thisText;
    const char* otherText;
};

struct PairCase {
    const char* name;
    std::function<void(Plan&)> both;   // made to both plans before the other's change
    std::function<void(Plan&)> other;  // what makes the other plan other
    std::vector<Box> boxes;            // every box that differs; all others must not
    std::vector<Holding> holdings;     // every holding, in the comparison's order
    std::vector<Entered> entered;      // every entered value that differs
    // Each plan's tax year as the screens show it.
    const char* thisYear = "2000";
    const char* otherYear = "2000";
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

const auto nothing = [](Plan&) {};

// The holdings of the base plan where nothing about them changes.
const Holding kCdSame = {"B:CD", "Zero 1", "Zero 1", "0", "", false};
const Holding kTreasurySame = {"B:Treasury", "Zero 2", "Zero 2", "0", "", false};
const Holding kMunisSame = {"B:City munis", "Low 1", "Low 1", "0", "", false};
const Holding kIndexSame = {"S:Index", "Medium 1", "Medium 1", "0", "", false};

const PairCase kPairs[] = {
    {"BudgetChange",
     nothing,
     [](Plan& p) { p.Budget = 60000; },
     // The 10000 more come out of the investments, taxed at 28%.
     {{"editBudget", "50000", "60000", "+10000", "+20.0%"},
      {"editTaxOnWithdrawals", "4736", "7536", "+2800", "+59.1%"},
      {"editWithDrawalNeeded", "40136", "52936", "+12800", "+31.9%"}},
     {kCdSame, kTreasurySame, kMunisSame, kIndexSame},
     {{"Data Input Screen", "", "Annual Budget, $/Yr", "50000", "60000"}}},
    {"HoldingAddedAndOneRemoved",
     nothing,
     [](Plan& p) {
         // The CD is deleted on the bonds screen (the rows below move up) and a Roth IRA added.
         p.Bonds[2] = p.Bonds[3];
         p.Bonds[3] = TBondHolding{};
         ira(p.RothIRAs, 1, "Roth fund", 12000, 0, 100, 7, 4, 3);
     },
     {{"editIntAndDiv", "2600", "2200", "-400", "-15.4%"},
      {"editWithDrawalNeeded", "40136", "40536", "+400", "+1.0%"},
      {"editTotalZero", "30000", "20000", "-10000", "-33.3%"},
      {"editTotalHigh", "0", "12000", "+12000", ""},
      {"editTotalInvestments", "75000", "77000", "+2000", "+2.7%"},
      {"editPerCent0", "40", "26", "-14", "-35.0%"},
      {"editPerCent1", "20", "19", "-1", "-5.0%"},
      {"editPerCent2", "40", "39", "-1", "-2.5%"},
      {"editPerCent3", "0", "16", "+16", ""}},
     {{"B:CD", "Zero 1", "", "", "only in this plan", true},
      {"B:Treasury", "Zero 2", "Zero 1", "0", "up 1", true},
      kMunisSame,
      kIndexSame,
      {"R:Roth fund", "", "High 1", "", "only in the other plan", true}},
     // The city munis moved up a row on the screen: the same holding, nothing differs in it.
     {{"IRAs", "R:Roth fund", "Name", "", "Roth fund"},
      {"IRAs", "R:Roth fund", "Current Value ($)", "", "12000"},
      {"IRAs", "R:Roth fund", "Interest (%/Year)", "", "0"},
      {"IRAs", "R:Roth fund", "Dividends ($/Yr)", "", "100"},
      {"IRAs", "R:Roth fund", "Growth Rate (%/Year)", "", "7"},
      {"IRAs", "R:Roth fund", "Probability of Loss (%/Yr)", "", "4"},
      {"IRAs", "R:Roth fund", "Portfolio Risk Category", "", "3"},
      {"Debt Investments", "B:CD", "Name", "CD", ""},
      {"Debt Investments", "B:CD", "Current Value ($)", "10000", ""},
      {"Debt Investments", "B:CD", "Interest Rate (%/Yr)", "4", ""},
      {"Debt Investments", "B:CD", "Portfolio Risk Category", "0", ""},
      {"Debt Investments", "B:CD", "Probability of Loss (%/Yr)", "0", ""},
      {"Debt Investments", "B:CD", "Fed Tax Free (Y/N)", "N", ""}}},
    {"TwoHoldingsSwappingPlaces",
     nothing,
     // The Treasury's rate falls below the CD's: its RV from 5 - 3 to 3 - 3, under the CD's 1.
     [](Plan& p) { p.Bonds[1].InterestRate = 3; },
     {{"editIntAndDiv", "2600", "2200", "-400", "-15.4%"},
      {"editWithDrawalNeeded", "40136", "40536", "+400", "+1.0%"}},
     {{"B:CD", "Zero 1", "Zero 2", "0", "down 1", true},
      {"B:Treasury", "Zero 2", "Zero 1", "-2", "up 1", true},
      kMunisSame,
      kIndexSame},
     {{"Debt Investments", "B:Treasury", "Interest Rate (%/Yr)", "5", "3"}}},
    {"MaritalStatusChange",
     nothing,
     [](Plan& p) { p.setMarried(true); },
     // The wider brackets of a couple: 15% instead of 28%, so a tax-free bond's benefit, 4%
     // of its interest rate times the rate, shrinks from 1.12 to 0.6.
     {{"editTaxOnWithdrawals", "4736", "3540", "-1196", "-25.3%"},
      {"editWithDrawalNeeded", "40136", "38940", "-1196", "-3.0%"},
      {"editTaxRate", "28", "15", "-13", "-46.4%"}},
     {kCdSame,
      kTreasurySame,
      {"B:City munis", "Low 1", "Low 1", "-0.520000000000436", "", true},
      kIndexSame},
     {{"Data Input Screen", "", "Marital Status", "Single", "Married"}}},
    {"CategoryChange",
     nothing,
     [](Plan& p) { p.Stocks[1].RiskCategory = 3; },
     {{"editTotalMedium", "30000", "0", "-30000", "-100.0%"},
      {"editTotalHigh", "0", "30000", "+30000", ""},
      {"editPerCent2", "40", "0", "-40", "-100.0%"},
      {"editPerCent3", "0", "40", "+40", ""}},
     {kCdSame,
      kTreasurySame,
      kMunisSame,
      {"S:Index", "Medium 1", "High 1", "0", "Medium to High", true}},
     {{"Equity Investments", "S:Index", "Portfolio Risk Category", "2", "3"}}},
    {"RepeatedNamesMatchInTheirOrder",
     // A second CD below the munis, at the bottom of the Zero list.
     [](Plan& p) { bond(p, 4, "CD", 5000, 6, 0, 0, "N"); },
     [](Plan& p) { p.Bonds[4].InterestRate = 7; },
     {{"editIntAndDiv", "2900", "2950", "+50", "+1.7%"},
      {"editWithDrawalNeeded", "39836", "39786", "-50", "-0.1%"}},
     {kCdSame,
      kTreasurySame,
      {"B:CD (2)", "Zero 3", "Zero 3", "+1", "", true},
      kMunisSame,
      kIndexSame},
     {{"Debt Investments", "B:CD (2)", "Interest Rate (%/Yr)", "6", "7"}}},
    // The row is in no list, but its value counts in the investment total, and so in the
    // shares: 30000 of 80000 is 37.5%, shown as 38, of 81000 37.04%.
    {"UnnamedRowThatStillCounts",
     [](Plan& p) { bond(p, 5, "", 5000, 0, 0, 0, ""); },
     [](Plan& p) { p.Bonds[5].CurrentValue = 6000; },
     {{"editTotalInvestments", "80000", "81000", "+1000", "+1.3%"},
      {"editPerCent0", "38", "37", "-1", "-2.6%"},
      {"editPerCent2", "38", "37", "-1", "-2.6%"}},
     {kCdSame, kTreasurySame, kMunisSame, kIndexSame},
     {{"Debt Investments", "row 5, no name", "Current Value ($)", "5000", "6000"}}},
    // Today's law for the same plan: 2026's wider brackets and larger deductions put the
    // withdrawal in the 12% bracket, and a tax-free bond's benefit is 4% times 12%.
    {"TaxYearChange",
     nothing,
     [](Plan& p) { p.setTaxYear(2026); },
     {{"editTaxOnWithdrawals", "4736", "1342", "-3394", "-71.7%"},
      {"editWithDrawalNeeded", "40136", "36742", "-3394", "-8.5%"},
      {"editTaxRate", "28", "12", "-16", "-57.1%"}},
     {kCdSame,
      kTreasurySame,
      {"B:City munis", "Low 1", "Low 1", "-0.640000000000782", "", true},
      kIndexSame},
     {{"Data Input Screen", "", "Tax year", "2000", "2026"}},
     "2000",
     "2026"},
    // A year the program does not know is worked out with the rules of the last year before it
    // that it knows: the figures are the same, the year the plan names is not.
    {"UnknownTaxYear",
     [](Plan& p) { p.setTaxYear(2026); },
     [](Plan& p) { p.setTaxYear(2027); },
     {},
     {kCdSame, kTreasurySame, kMunisSame, kIndexSame},
     {{"Data Input Screen", "", "Tax year", "2026", "2027"}},
     "2026",
     "2027 (2026 rules)"},
    {"SamePlan", nothing, nothing, {}, {kCdSame, kTreasurySame, kMunisSame, kIndexSame}, {}},
};

class PlanPairs : public ::testing::TestWithParam<PairCase> {};

TEST_P(PlanPairs, ShowTheDifferencesOfEveryBoxHoldingAndEnteredValue) {
    const PairCase& c = GetParam();
    Plan mine = basePlan();
    c.both(mine);
    Plan theirs = mine;
    c.other(theirs);

    const PlanComparison got = comparePlans(mine, theirs, "base.dta", "variant.dta");

    EXPECT_EQ(got.thisName, "base.dta");
    EXPECT_EQ(got.otherName, "variant.dta");
    EXPECT_EQ(got.thisTaxYear.shown, c.thisYear);
    EXPECT_EQ(got.otherTaxYear.shown, c.otherYear);
    ASSERT_EQ(got.boxes.size(), kResultBoxes.size());
    std::size_t expected = 0;
    for (std::size_t i = 0; i < got.boxes.size(); ++i) {
        const BoxComparison& b = got.boxes[i];
        EXPECT_EQ(b.control, kResultBoxes[i].control);
        if (expected < c.boxes.size() && b.control == c.boxes[expected].control) {
            const Box& want = c.boxes[expected++];
            EXPECT_TRUE(b.differs) << b.control;
            EXPECT_EQ(b.thisText, want.thisText) << b.control;
            EXPECT_EQ(b.otherText, want.otherText) << b.control;
            EXPECT_EQ(b.difference, want.difference) << b.control;
            EXPECT_EQ(b.percent, want.percent) << b.control;
        } else {
            EXPECT_FALSE(b.differs) << b.control << ": " << b.thisText << " / " << b.otherText;
            EXPECT_EQ(b.thisText, b.otherText) << b.control;
            EXPECT_EQ(b.difference, "0") << b.control;
        }
    }
    EXPECT_EQ(expected, c.boxes.size()) << "a box expected to differ is missing or out of order";

    ASSERT_EQ(got.holdings.size(), c.holdings.size());
    for (std::size_t i = 0; i < c.holdings.size(); ++i) {
        const HoldingComparison& h = got.holdings[i];
        const Holding& want = c.holdings[i];
        const auto place = [](const HoldingPlace& p) {
            return p.place.empty() ? p.category : p.category + " " + p.place;
        };
        EXPECT_EQ(h.label, want.label) << i;
        EXPECT_EQ(place(h.thisPlace), want.thisPlace) << want.label;
        EXPECT_EQ(place(h.otherPlace), want.otherPlace) << want.label;
        EXPECT_EQ(h.rvDifference, want.rvDifference) << want.label;
        EXPECT_EQ(h.move, want.move) << want.label;
        EXPECT_EQ(h.differs, want.differs) << want.label;
    }

    ASSERT_EQ(got.entered.size(), c.entered.size());
    for (std::size_t i = 0; i < c.entered.size(); ++i) {
        const EnteredComparison& e = got.entered[i];
        const Entered& want = c.entered[i];
        EXPECT_EQ(e.screen, want.screen) << i;
        EXPECT_EQ(e.holding, want.holding) << i;
        EXPECT_EQ(e.field, want.field) << i;
        EXPECT_EQ(e.thisText, want.thisText) << want.field;
        EXPECT_EQ(e.otherText, want.otherText) << want.field;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlanPairs, ::testing::ValuesIn(kPairs),
                         [](const auto& info) { return std::string(info.param.name); });

// The holdings' Retention Values and places are those that the Results screen of each plan
// shows: its ranked list, in its order.
TEST(PlanComparison, PlacesAreThoseOfEachPlansRankedLists) {
    Plan mine = basePlan();
    Plan theirs = mine;
    theirs.Bonds[1].InterestRate = 3;
    Calculation mineWorked(mine);
    Calculation theirsWorked(theirs);
    const ResultTexts mineTexts = mineWorked.Calculate();
    const ResultTexts theirsTexts = theirsWorked.Calculate();

    const PlanComparison got = comparePlans(mine, theirs, "a", "b");

    for (const HoldingComparison& h : got.holdings) {
        const auto check = [&h](const ResultTexts& texts, const HoldingPlace& p) {
            const std::size_t k = static_cast<std::size_t>(
                std::find(kCategoryHeadings.begin(), kCategoryHeadings.end(), p.category) -
                kCategoryHeadings.begin());
            ASSERT_LT(k, texts.categories.size()) << h.label;
            const RankedRowText& row =
                texts.categories[k].at(static_cast<std::size_t>(std::stoi(p.place) - 1));
            EXPECT_EQ(row.rv, p.rv) << h.label;
            // The list names the holding after its table's mark ("B:", or "B: " in Low).
            const std::size_t name = row.name.find_first_not_of(' ', row.name.find(':') + 1);
            EXPECT_EQ(h.label.substr(h.label.find(':') + 1), row.name.substr(name))
                << h.label << " / " << row.name;
        };
        check(mineTexts, h.thisPlace);
        check(theirsTexts, h.otherPlace);
    }
}

// The plans compared are copies: neither the caller's plans nor a calculation it keeps change.
TEST(PlanComparison, LeavesThePlansAndTheirCalculationsAlone) {
    Plan mine = basePlan();
    Plan theirs = mine;
    theirs.Budget = 70000;
    Calculation shown(mine);
    const ResultTexts before = shown.Calculate();
    const Plan mineBefore = mine;

    comparePlans(mine, theirs, "a", "b");

    EXPECT_EQ(mine.WithdrawalNeeded.value(), mineBefore.WithdrawalNeeded.value());
    EXPECT_EQ(mine.Bonds[1].RetentionValue.value(), mineBefore.Bonds[1].RetentionValue.value());
    EXPECT_EQ(theirs.WithdrawalNeeded.value(), 0.0L) << "the other plan was never worked out";
    EXPECT_EQ(shown.Calculate().editWithDrawalNeeded, before.editWithDrawalNeeded);
}

TEST(PlanComparison, SummaryCountsWhatDiffers) {
    Plan mine = basePlan();
    Plan theirs = mine;
    EXPECT_EQ(comparePlans(mine, theirs, "a", "b").summary(),
              "The plans give the same results, and no entered value differs.");
    theirs.Bonds[1].InterestRate = 3;
    EXPECT_EQ(comparePlans(mine, theirs, "a", "b").summary(),
              "2 of 19 results, 2 of 4 holdings and 1 entered value differ.");
}

// A difference is worked out on the figures as shown, exactly: figures that agree in their
// first digits give no rounding noise; a percentage keeps one decimal, or two significant
// digits where that would show nothing.
struct NumberCase {
    const char* from;
    const char* to;
    const char* difference;
    const char* percent;
};

class DifferenceOfTexts : public ::testing::TestWithParam<NumberCase> {};

TEST_P(DifferenceOfTexts, IsExactAndSigned) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(differenceText(c.from, c.to), c.difference);
    EXPECT_EQ(percentText(c.from, c.to), c.percent);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DifferenceOfTexts,
    ::testing::Values(NumberCase{"58572", "58572", "0", "0%"},
                      NumberCase{"58572.4", "58572.3", "-0.1", "-0.00017%"},
                      NumberCase{"0.1", "0.3", "+0.2", "+200.0%"},
                      NumberCase{"-2.80400000000009", "-0.742653061223791", "+2.0613469387763",
                                 "+73.5%"},
                      NumberCase{"0", "12000", "+12000", ""},
                      NumberCase{"123456789012345", "123456789012346", "+1", "+0.00000000000081%"},
                      NumberCase{"1.5E-7", "2.5E-7", "+1E-7", "+66.7%"},
                      NumberCase{"1E20", "1.5E20", "+5E19", "+50.0%"},
                      NumberCase{"-2147483648", "2147483647", "+4294967295", "+200.0%"},
                      NumberCase{"NA", "5", "", ""}));

}  // namespace

}  // namespace korvela::test
