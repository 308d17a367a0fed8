/*
 * Checks how CategoryRanking gathers the holdings of a plan into risk categories and sorts each
 * category by retention value. The SortCategory tests fill the entries by hand, so they depend on
 * no loading. The LoadArrays tests change the plan and then call LoadArrays, which works out the
 * entries, counts, totals and percents afresh from the plan's present state. Entries count from 1
 * in both, while categories count from 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculation/CategoryRanking.h"
#include "plan/Plan.h"
#include "plan/Real.h"
#include "tests/support/PlanRows.h"

namespace korvela::test {

namespace {

// One entry to sort; the names are single letters so that the joined result spells the order.
struct Entry {
    const char* name;
    long double rv;
};

// Fills category 0 with the entries in the order given, sorts it and lists the names.
std::string sorted(const std::vector<Entry>& entries) {
    Plan plan;
    CategoryRanking ranking(plan);
    int n = 0;
    for (const Entry& e : entries) {
        ++n;
        ranking.CategoryHoldings[0][static_cast<std::size_t>(n)].Name = e.name;
        ranking.CategoryHoldings[0][static_cast<std::size_t>(n)].RetentionValue = e.rv;
    }
    // The range is inclusive at both ends. An empty list calls this with 1 to 0, which has to
    // leave everything as it is.
    ranking.SortCategory(0, 1, n);
    std::string order;
    for (int i = 1; i <= n; ++i)
        order += ranking.CategoryHoldings[0][static_cast<std::size_t>(i)].Name;
    return order;
}

// Ties do not keep their order, so a stable sort would fail here. The results fit a quicksort that
// takes the middle entry as pivot and also swaps entries equal to it: ABCD becomes DCBA, then each
// half is swapped once more, which gives CDAB.
TEST(SortCategory, EqualValuesComeOutInTheOrderTheQuicksortGivesThem) {
    EXPECT_EQ(sorted({{"A", 1}, {"B", 1}}), "BA");
    EXPECT_EQ(sorted({{"A", 1}, {"B", 1}, {"C", 1}}), "CBA");
    EXPECT_EQ(sorted({{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}}), "CDAB");
    EXPECT_EQ(sorted({{"A", 2}, {"B", 1}, {"C", 2}, {"D", 0.5L}, {"E", 1}}), "DBEAC");
    // The pivot shows: bonds of interest 5, 4 and 4 at inflation 3. The middle entry's 1 as
    // pivot gives C, B, A; the first entry's 2 would give B, C, A.
    EXPECT_EQ(sorted({{"A", 2}, {"B", 1}, {"C", 1}}), "CBA");
}

// The entries 2.5 and 2.4 differ only in their fraction, and F still has to come before C.
TEST(SortCategory, OrdersByIncreasingRetentionValue) {
    EXPECT_EQ(sorted({{"A", 3}, {"B", -1}, {"C", 2.5L}, {"D", 0}, {"E", 7}, {"F", 2.4L}}),
              "BDFCAE");
    EXPECT_EQ(sorted({{"A", 1}}), "A");
    EXPECT_EQ(sorted({}), "");
}

TEST(SortCategory, MovesTheWholeEntry) {
    Plan plan;
    CategoryRanking ranking(plan);
    // An entry is name, value and retention value. The first has the higher retention value, so
    // the two change places, and the 700 and 500 must move along with their names.
    ranking.CategoryHoldings[2][1] = {"S:High", 500, 9.0L};
    ranking.CategoryHoldings[2][2] = {"B:Low", 700, 1.0L};
    ranking.SortCategory(2, 1, 2);
    EXPECT_EQ(ranking.CategoryHoldings[2][1].Name, "B:Low");
    EXPECT_EQ(ranking.CategoryHoldings[2][1].Value, 700);
    EXPECT_EQ(ranking.CategoryHoldings[2][2].Value, 500);
}

class LoadArrays : public ::testing::Test {
  protected:
    // The plan is declared before the ranking because members are built in that order and the
    // ranking is built from it. The ranking sees changes made to the plan later, so the plan must
    // also outlive it.
    Plan plan;
    CategoryRanking ranking{plan};

    std::vector<std::string> names(int k) const {
        std::vector<std::string> out;
        for (int i = 1; i <= ranking.CategoryCount[k]; ++i)
            out.push_back(ranking.CategoryHoldings[k][static_cast<std::size_t>(i)].Name);
        return out;
    }
};

TEST_F(LoadArrays, TakesBondsStocksIRAsThenRothsEachByRowAndSkipsUnnamedRows) {
    // The rows are filled in nearly the reverse of the expected order, so the result cannot come
    // from the order of entry.
    ira(plan.RothIRAs, 1, "Roth", 10, 0, 0, 0, 0, 2);
    ira(plan.RegularIRAs, 3, "Ira", 20, 0, 0, 0, 0, 2);
    plan.Stocks[2].Name = "Stock b";
    plan.Stocks[2].RiskCategory = 2;
    plan.Stocks[1].Name = "Stock a";
    plan.Stocks[1].RiskCategory = 2;
    plan.Bonds[5].Name = "Bond";
    plan.Bonds[5].RiskCategory = 2;
    plan.Bonds[6].CurrentValue = 999;  // no name: in no category
    plan.Bonds[6].RiskCategory = 2;
    plan.Bonds[7].Name = "Beyond";
    plan.Bonds[7].RiskCategory = 4;  // in no category
    ranking.LoadArrays();
    EXPECT_EQ(names(2),
              (std::vector<std::string>{"B:Bond", "S:Stock a", "S:Stock b", "I:Ira", "R:Roth"}));
    // The 30 is the Roth's 10 and the Ira's 20; the 999 of the unnamed bond is left out.
    EXPECT_EQ(ranking.CategoryTotal[2], 30);
    for (int k : {0, 1, 3}) EXPECT_EQ(ranking.CategoryCount[k], 0);
}

TEST_F(LoadArrays, CutsNamesToFifteenCharactersAfterTheMark) {
    const std::string full = "ABCDEFGHIJKLMNO";  // 15 characters
    for (int k = 0; k < kRiskCategories; ++k) {
        plan.Bonds[k + 1].Name = full;
        plan.Bonds[k + 1].RiskCategory = k;
    }
    // No risk category is set for these three rows, and they land in category 0 beside its bond.
    plan.Stocks[1].Name = full;
    plan.RegularIRAs[1].Name = full;
    plan.RothIRAs[1].Name = full;
    ranking.LoadArrays();
    // The mark counts towards the 15 characters: "B:" leaves room for 13 letters. In category 1
    // the bond's mark has a space after it, which leaves 12.
    EXPECT_EQ(names(0), (std::vector<std::string>{"B:ABCDEFGHIJKLM", "S:ABCDEFGHIJKLM",
                                                  "I:ABCDEFGHIJKLM", "R:ABCDEFGHIJKLM"}));
    EXPECT_EQ(names(1), std::vector<std::string>{"B: ABCDEFGHIJKL"});
    EXPECT_EQ(names(2), std::vector<std::string>{"B:ABCDEFGHIJKLM"});
    EXPECT_EQ(names(3), std::vector<std::string>{"B:ABCDEFGHIJKLM"});
}

TEST_F(LoadArrays, EmptiesEveryEntryOfTheLastRun) {
    plan.Bonds[1].Name = "Gone";
    plan.Bonds[1].CurrentValue = 40;
    plan.Bonds[1].RetentionValue = 2.0L;
    ranking.LoadArrays();
    // Only the name is cleared; the row keeps its 40 and 2.0, so the zeros below show that an
    // unnamed row is skipped and that the old entry is wiped, not just left out of the count.
    plan.Bonds[1].Name.clear();
    ranking.LoadArrays();
    EXPECT_EQ(ranking.CategoryCount[0], 0);
    EXPECT_EQ(ranking.CategoryTotal[0], 0);
    EXPECT_EQ(ranking.CategoryHoldings[0][1].Name, "");
    EXPECT_EQ(ranking.CategoryHoldings[0][1].Value, 0);
    EXPECT_EQ(ranking.CategoryHoldings[0][1].RetentionValue.value(), 0.0L);
}

struct ShareCase {
    std::int32_t totals[4];
    std::int32_t investmentTotal;
    long double shares[4];
};

TEST_F(LoadArrays, SharesAreRoundedPercentsOfTheInvestmentTotal) {
    // Each share is rounded by itself, so three thirds give 33 each and 99 together. In the second
    // case 30000000 times 100 is 3000000000, more than a 32-bit signed integer holds, so the
    // percent cannot be worked out in that type.
    const ShareCase cases[] = {{{1, 1, 1, 0}, 3, {33, 33, 33, 0}},
                               {{30000000, 30000000, 0, 0}, 60000000, {50, 50, 0, 0}},
                               // Unnamed rows count in the investment total only.
                               {{1, 0, 0, 0}, 8, {12, 0, 0, 0}},  // 12.5 goes to the even neighbour
                               {{3, 0, 0, 0}, 8, {38, 0, 0, 0}},  // 37.5 too
                               // Without a positive total there are no shares.
                               {{5, 0, 0, 0}, 0, {0, 0, 0, 0}},
                               {{5, 0, 0, 0}, -5, {0, 0, 0, 0}}};
    for (const ShareCase& c : cases) {
        for (int k = 0; k < kRiskCategories; ++k) {
            plan.Bonds[k + 1].Name = "Bond";
            plan.Bonds[k + 1].RiskCategory = k;
            plan.Bonds[k + 1].CurrentValue = c.totals[k];
        }
        // The total is set apart from the bonds' values, and the shares must be taken from it: 1
        // of 8 gives 12, where the sum of the categories would give 100.
        plan.InvestmentTotal = c.investmentTotal;
        ranking.LoadArrays();
        for (int k = 0; k < kRiskCategories; ++k)
            EXPECT_EQ(ranking.CategoryPercent[static_cast<std::size_t>(k)].value(), c.shares[k])
                << "total " << c.investmentTotal << " category " << k;
    }
}

}  // namespace

}  // namespace korvela::test
