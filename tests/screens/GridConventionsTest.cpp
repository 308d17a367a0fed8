/*
 * Checks the shared grid helpers directly on a Plan, without opening a window: storing a typed
 * cell, filling a grid, the passes that correct risk categories and flags, and deleting a row.
 * Each test prepares table rows, hands a helper the table, its column list and, where needed,
 * callbacks, and then compares the table or the recorded calls with what is expected. Grid rows
 * count from 0 and table rows from 1, so grid row 0 shows Bonds[1]. The grid has one row more than
 * the table, and that last row must never reach the plan.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan/NumberText.h"
#include "plan/Plan.h"
#include "plan/Real.h"
#include "screens/GridConventions.h"

namespace korvela::test {

namespace {

// Records what a pass does, in order: the messages and the cells it writes.
struct Log {
    // Messages and cell writes share one list, so comparing it also checks how the two kinds of
    // event interleave.
    std::vector<std::string> events;
    // The callback captures this Log by pointer, so the Log must stay alive and in place while a
    // pass uses it.
    Warn warn() {
        return [this](std::string_view text) { events.push_back("box: " + std::string(text)); };
    }
    // The column comes before the row, and the row is the grid's: "cell 4,1 := 3" is a write to
    // column 4 of table row 2.
    CellWriter cells() {
        return [this](int col, int row, const std::string& text) {
            events.push_back("cell " + std::to_string(col) + "," + std::to_string(row) +
                             " := " + text);
        };
    }
};

const std::string kCategoryBox = "box: " + std::string(kRiskCategoryMessage);
const std::string kYesNoBox = "box: " + std::string(kYesNoMessage);

TEST(kRiskCategoryMessage, EndsInTwoBlanks) {
    // The blanks at the end belong to the message, so trimming the constant fails here.
    EXPECT_TRUE(kRiskCategoryMessage.ends_with("value.  "));
}

// Store at once ------------------------------------------------------------------------------

struct StoreCase {
    const char* what;
    int col;
    const char* typed;
    const char* name;  // Name of bond row 1 afterwards
    std::int32_t value;
    const char* taxFree;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case by its text
// instead of its raw bytes.
void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.what; }

// The parameterised suite is registered as BondCells/StoreAtOnce, so the plain tests below can use
// the name StoreAtOnce without clashing with this fixture.
class StoreAtOnce : public ::testing::TestWithParam<StoreCase> {};

TEST_P(StoreAtOnce, KeepsWhatTheFieldCanHold) {
    Plan plan;
    // All three fields start with a value of their own, so a store that reaches the wrong field or
    // wipes a neighbour shows up.
    plan.Bonds[1].Name = "Old";
    plan.Bonds[1].CurrentValue = 777;
    plan.Bonds[1].TaxFree = "Y";
    const StoreCase& c = GetParam();
    storeTypedCell(plan.Bonds, kBondColumns, c.col, 0, c.typed);
    EXPECT_EQ(plan.Bonds[1].Name, c.name);
    EXPECT_EQ(plan.Bonds[1].CurrentValue, c.value);
    EXPECT_EQ(plan.Bonds[1].TaxFree, c.taxFree);
}

// Reading a number skips leading blanks and stops at the first blank after a digit, so "  42"
// gives 42 but "1 2" gives 1. A cleared cell replaces the old value: the number becomes 0 and the
// text becomes empty, and 777 or "Old" does not survive. "Municipal Bonds 2030" is cut after 15
// characters, which leaves "Municipal Bonds".
INSTANTIATE_TEST_SUITE_P(
    BondCells, StoreAtOnce,
    ::testing::Values(StoreCase{"TwoDigitsInASixDigitCell", 1, "12", "Old", 12, "Y"},
                      StoreCase{"ClearedNumberStoresZero", 1, "", "Old", 0, "Y"},
                      StoreCase{"BlankMaskPositionEndsTheNumber", 1, "1 2", "Old", 1, "Y"},
                      StoreCase{"LeadingBlanksAreSkipped", 1, "  42", "Old", 42, "Y"},
                      StoreCase{"NameIsCutToFifteen", 0, "Municipal Bonds 2030", "Municipal Bonds",
                                777, "Y"},
                      StoreCase{"NameWithBlanksIsKept", 0, " A  B ", " A  B ", 777, "Y"},
                      StoreCase{"ClearedNameStoresEmpty", 0, "", "", 777, "Y"},
                      StoreCase{"FlagKeepsFirstCharacter", 3, "Nx", "Old", 777, "N"},
                      StoreCase{"ClearedFlagStoresEmpty", 3, "", "Old", 777, ""}));

TEST(StoreAtOnce, TouchesOnlyTheReportedCell) {
    Plan plan;
    // Grid row 4 is table row 5, the one row where the loop expects 500.
    storeTypedCell(plan.Stocks, kStockColumns, 2, 4, "500");
    for (int i = 1; i <= MaxHoldings; ++i) {
        EXPECT_EQ(plan.Stocks[i].CurrentValue, i == 5 ? 500 : 0) << "row " << i;
        EXPECT_EQ(plan.Stocks[i].Basis, 0);
        EXPECT_EQ(plan.Stocks[i].Dividends, 0);
    }
}

TEST(StoreAtOnce, GridRowWithoutTableRowChangesNothing) {
    Plan plan;
    // Grid row MaxHoldings would be table row MaxHoldings + 1 and grid row -1 would be table row
    // 0. Both lie outside 1 to MaxHoldings, so the store has to drop them.
    storeTypedCell(plan.RegularIRAs, kIRAColumns, 0, MaxHoldings, "Ghost");
    storeTypedCell(plan.RegularIRAs, kIRAColumns, 1, MaxHoldings, "99");
    storeTypedCell(plan.RegularIRAs, kIRAColumns, 1, -1, "99");
    for (const TIRAHolding& row : plan.RegularIRAs) {
        EXPECT_EQ(row.Name, "");
        EXPECT_EQ(row.CurrentValue, 0);
    }
}

TEST(StoreAtOnce, ReportsAtEveryKeystrokeEndWithTheSameValueAsOneReport) {
    Plan plan;
    // Each report carries the whole text of the cell and replaces the number, so the values run 1,
    // 12, 123 and the repeated report leaves 123.
    for (const char* text : {"1", "12", "123", "123"}) {
        storeTypedCell(plan.Stocks, kStockColumns,
                       columnOf(kStockColumns, &TStockHolding::LossFactor), 2, text);
    }
    EXPECT_EQ(plan.Stocks[3].LossFactor, 123);
}

// Fill on activation ------------------------------------------------------------------------

TEST(FillGrid, ShowsNamedRowsInGridColumnOrderAndBlanksUnnamedRows) {
    Plan plan;
    TBondHolding& named = plan.Bonds[1];
    // The initializer follows the field order of the struct, where the flag comes after the 2 and
    // the 1. The grid shows the flag in column 3 and moves those two to columns 4 and 5.
    named = {"T-Bill", 1000, 5, 2, 1, "Y", {}};
    TBondHolding& unnamed = plan.Bonds[2];
    unnamed.CurrentValue = 300;  // still counted in the total, but not shown
    unnamed.TaxFree = "N";
    // The "stale" text tells a cell that was written blank from one that was not written at all.
    std::vector<std::vector<std::string>> grid(MaxHoldings + 1,
                                               std::vector<std::string>(6, "stale"));
    fillGrid(plan.Bonds, kBondColumns, [&](int col, int row, const std::string& text) {
        // at() throws on a row or column outside the grid, so a stray write fails the test instead
        // of corrupting memory.
        grid.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col)) = text;
    });
    EXPECT_EQ(grid[0], (std::vector<std::string>{"T-Bill", "1000", "5", "Y", "2", "1"}));
    // The missing name decides: the row is blank although it holds a value and a flag.
    EXPECT_EQ(grid[1], std::vector<std::string>(6, ""));
    EXPECT_EQ(grid[39], std::vector<std::string>(6, ""));
    EXPECT_EQ(grid[40], std::vector<std::string>(6, "stale")) << "the 41st row is never written";
}

TEST(FillGrid, ShowsAFifteenCharacterNameWhole) {
    Plan plan;
    // Fifteen characters is the longest name a store keeps, so this is the boundary case for
    // showing it.
    plan.Stocks[3].Name = "ABCDEFGHIJKLMNO";
    std::string shown;
    fillGrid(plan.Stocks, kStockColumns, [&](int col, int row, const std::string& text) {
        if (col == 0 && row == 2) shown = text;
    });
    EXPECT_EQ(shown, "ABCDEFGHIJKLMNO");
}

// Leave-grid passes -------------------------------------------------------------------------

TEST(RiskCategoryPass, OneMessagePerRowUpperRowFirstEachFollowedByItsCorrection) {
    Plan plan;
    plan.Bonds[2].RiskCategory = 7;
    plan.Bonds[5].RiskCategory = 9;  // unnamed rows are corrected too
    plan.Bonds[2].Name = "A";
    // A category of 3 is the value that corrections write, and it must not cause a message itself.
    plan.Bonds[3].RiskCategory = 3;
    Log log;
    std::vector<std::int32_t> seenAtMessage;
    riskCategoryPass(
        plan.Bonds, kBondColumns, columnOf(kBondColumns, &TBondHolding::RiskCategory),
        [&](std::string_view text) {
            // Reads row 2 at each message. It is still 7 at its own message and already 3 at the
            // message for row 5; a pass that corrected rows only after all messages would give 7
            // twice.
            seenAtMessage.push_back(plan.Bonds[2].RiskCategory);
            log.warn()(text);
        },
        log.cells());
    EXPECT_EQ(log.events, (std::vector<std::string>{kCategoryBox, "cell 4,1 := 3", kCategoryBox,
                                                    "cell 4,4 := 3"}));
    EXPECT_EQ(seenAtMessage, (std::vector<std::int32_t>{7, 3}))
        << "each row is corrected after its own message";
    EXPECT_EQ(plan.Bonds[2].RiskCategory, 3);
    EXPECT_EQ(plan.Bonds[5].RiskCategory, 3);
}

TEST(FlagPass, CorrectsOnlyNamedRowsWhoseFlagIsNotExactlyYOrN) {
    Plan plan;
    // The array counts from 0 and the table from 1, so flags[i - 1] goes to row i. Lower-case "y"
    // is not taken as a yes: it becomes "N", just like "" and "X".
    const char* flags[] = {"", "Y", "N", "y", "X"};
    for (int i = 1; i <= 5; ++i) {
        plan.Stocks[i].Name = "S" + std::to_string(i);
        plan.Stocks[i].TaxFree = flags[i - 1];
    }
    plan.Stocks[6].TaxFree = "X";  // unnamed: no message
    Log log;
    flagPass(plan.Stocks, kStockColumns, columnOf(kStockColumns, &TStockHolding::TaxFree),
             log.warn(), log.cells());
    EXPECT_EQ(log.events, (std::vector<std::string>{kYesNoBox, "cell 7,0 := N", kYesNoBox,
                                                    "cell 7,3 := N", kYesNoBox, "cell 7,4 := N"}));
    EXPECT_EQ(plan.Stocks[1].TaxFree, "N");
    EXPECT_EQ(plan.Stocks[4].TaxFree, "N");
    EXPECT_EQ(plan.Stocks[6].TaxFree, "X");
    // Row 2 has a valid TaxFree but an empty AutoReinvest, which would need correcting if the pass
    // looked at other columns.
    EXPECT_EQ(plan.Stocks[2].AutoReinvest, "") << "only its own column";
}

// Delete ------------------------------------------------------------------------------------

Plan FullStockTable() {
    Plan plan;
    for (int i = 1; i <= MaxHoldings; ++i) {
        // The name and the amounts are different in every row, so a row taken from the wrong place
        // cannot pass for the right one even where the small fields repeat.
        TStockHolding& s = plan.Stocks[i];
        s.Name = "Stock " + std::to_string(i);
        s.Basis = i;
        s.CurrentValue = 100 * i;
        s.Dividends = 2 * i;
        s.CapGainsDistribution = 3 * i;
        s.PriceGrowth = i % 10;
        s.RiskCategory = i % 4;
        s.LossFactor = i % 7;
        s.AutoReinvest = i % 2 ? "Y" : "N";
        s.TaxFree = i % 3 ? "N" : "Y";
        s.RetentionValue = static_cast<long double>(i);
    }
    return plan;
}

// RetentionValue is left out on purpose, because a delete does not move it with the rest of the
// row.
bool SameUserFields(const TStockHolding& a, const TStockHolding& b) {
    return a.Name == b.Name && a.Basis == b.Basis && a.CurrentValue == b.CurrentValue &&
           a.Dividends == b.Dividends && a.CapGainsDistribution == b.CapGainsDistribution &&
           a.PriceGrowth == b.PriceGrowth && a.RiskCategory == b.RiskCategory &&
           a.LossFactor == b.LossFactor && a.AutoReinvest == b.AutoReinvest &&
           a.TaxFree == b.TaxFree;
}

struct DeleteCase {
    const char* what;
    int selectedRow;
    int firstMoved;  // table row that takes its lower neighbour; 0 when nothing moves
    bool row40Emptied;
};
void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.what; }

class DeleteRow : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteRow, MovesTheRowsBelowUpAndEmptiesRowForty) {
    const DeleteCase& c = GetParam();
    const Plan before = FullStockTable();
    Plan plan = before;
    deleteTableRow(plan.Stocks, kStockColumns, c.selectedRow);
    for (int i = 1; i <= MaxHoldings; ++i) {
        // Row 40 has to be tested first: the next branch reads row i + 1 of the old table, which
        // does not exist for the last row.
        if (i == MaxHoldings && c.row40Emptied) {
            EXPECT_TRUE(SameUserFields(plan.Stocks[i], TStockHolding{})) << "row 40 empty";
        } else if (c.firstMoved != 0 && i >= c.firstMoved) {
            EXPECT_TRUE(SameUserFields(plan.Stocks[i], before.Stocks[i + 1])) << "row " << i;
        } else {
            EXPECT_TRUE(SameUserFields(plan.Stocks[i], before.Stocks[i])) << "row " << i;
        }
        // RetentionValue stays with the row number: after row 5 is deleted, row 5 holds the fields
        // of Stock 6 but still a RetentionValue of 5.
        EXPECT_EQ(plan.Stocks[i].RetentionValue.value(), before.Stocks[i].RetentionValue.value());
    }
}

// With grid row 4 selected, table rows 5 to 39 take rows 6 to 40 and row 40 is emptied. With grid
// row 39 selected there is nothing below to move, so row 40 is only emptied. Grid row 40 has no
// table row and changes nothing.
INSTANTIATE_TEST_SUITE_P(
    StockTable, DeleteRow,
    ::testing::Values(DeleteCase{"BeforeAnySelectionDeletesRowOne", 0, 1, true},
                      DeleteCase{"RowFiveOfAFullTable", 4, 5, true},
                      DeleteCase{"RowFortyMovesNothing", 39, 0, true},
                      DeleteCase{"TheRowBelowTheTableChangesNothing", 40, 0, false}));

TEST(DeleteRow, LeavesTheOtherTablesAlone) {
    Plan plan = FullStockTable();
    plan.Bonds[1].Name = "Bond";
    plan.RothIRAs[1].Name = "Roth";
    plan.RegularIRAs[1].Name = "IRA";
    plan.RegularIRAs[2].Name = "IRA 2";
    // The regular and the Roth table have the same row type, so only the table passed in decides
    // which one loses a row.
    deleteTableRow(plan.RegularIRAs, kIRAColumns, 0);
    EXPECT_EQ(plan.RegularIRAs[1].Name, "IRA 2");
    EXPECT_EQ(plan.RothIRAs[1].Name, "Roth");
    EXPECT_EQ(plan.Bonds[1].Name, "Bond");
    EXPECT_EQ(plan.Stocks[1].Name, "Stock 1");
}

}  // namespace

}  // namespace korvela::test
