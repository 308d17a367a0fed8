/*
 * Drives the IRA screen through its widgets: a test prepares plan rows where it needs them, opens
 * the screen, types, clicks or moves the focus, and then compares the plan, the cells and the
 * message boxes. The screen has a regular and a Roth grid, each with its own table, titles,
 * selected row and delete button. The tests therefore repeat steps on both grids or check that
 * work on one leaves the other alone. Grid row 0 again stands for table row 1, and the last grid
 * row has no table row.
 */
#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/StringGrid.h"
#include "screens/GridConventions.h"
#include "screens/IRAs.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/PlanRows.h"

namespace korvela::test {

namespace {

const QString kInterestMessage = "Can not show both Interest and Dividends/Growth.";

class IRAScreen : public ScreenTest<TfrmIRAs, TestShell::IRAs> {};

TEST_F(IRAScreen, BothGridsHaveTheTitlesAndAFortyFirstRow) {
    TfrmIRAs& s = Open();
    EXPECT_EQ(s.windowTitle(), "IRAs");
    for (platform::StringGrid* titles : {s.StringGridIRATitles, s.StringGridRothTitles}) {
        EXPECT_EQ(titles->Cell(2, 1), "Stock = 0");
        EXPECT_EQ(titles->Cell(4, 0), " Growth Rate");
    }
    EXPECT_EQ(s.StringGridIRAs->RowCount(), MaxHoldings + 1);
    EXPECT_EQ(s.StringGridRothIRAs->RowCount(), MaxHoldings + 1);
}

// The title grids are spaced as the data grids below them, lines included, so that every
// title column starts over its data column.
TEST_F(IRAScreen, EveryTitleColumnStartsOverItsDataColumn) {
    TfrmIRAs& s = Open();
    auto start = [&s](platform::StringGrid* grid, int col) {
        // Each grid measures x from its own left edge, so both positions are mapped to the screen
        // before they are compared.
        return grid->mapTo(&s, grid->CellRect(col, grid->RowCount() - 1).topLeft()).x();
    };
    const std::pair<platform::StringGrid*, platform::StringGrid*> pairs[] = {
        {s.StringGridIRATitles, s.StringGridIRAs}, {s.StringGridRothTitles, s.StringGridRothIRAs}};
    for (const auto& [titles, data] : pairs) {
        // The offset of column 0 is the allowed difference. If it is 1, every later column must
        // also differ by exactly 1; unequal widths or lines would make the difference change from
        // column to column.
        const int frame = start(data, 0) - start(titles, 0);  // the data grid's border
        for (int col = 1; col < data->ColCount(); ++col)
            EXPECT_EQ(start(data, col) - start(titles, col), frame) << "column " << col;
    }
}

struct InterestCase {
    const char* what;
    std::int32_t interest, dividends, growth;  // stored before typing
    int col;
    const char* typed;
    bool message;
    std::int32_t interestAfter, dividendsAfter, growthAfter;
    const char* cellsAfter;  // cells 2, 3, 4 joined by "|"
};
void PrintTo(const InterestCase& c, std::ostream* os) { *os << c.what; }

// IRAScreen already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class InterestRule : public IRAScreen, public ::testing::WithParamInterface<InterestCase> {};

TEST_P(InterestRule, KeepsInterestApartFromDividendsAndGrowth) {
    const InterestCase& c = GetParam();
    for (HoldingsTable<TIRAHolding>* table : {&plan().RegularIRAs, &plan().RothIRAs}) {
        // The last argument is the risk category. It is 1 so that leaving a grid does not add a
        // message of its own to the ones counted below.
        ira(*table, 2, "Fund", 1000, c.interest, c.dividends, c.growth, 1, 1);
    }
    TfrmIRAs& s = Open();
    for (platform::StringGrid* grid : {s.StringGridIRAs, s.StringGridRothIRAs}) {
        // Grid row 1 is table row 2, which was filled above.
        TypeIntoCell(*grid, c.col, 1, c.typed);
        ASSERT_TRUE(CommitWithReturn(*grid));
    }
    // Several typed characters still give one message. With "250" typed over an interest of 5, the
    // first digit clears the interest, so the later digits find nothing to object to.
    const int boxes = c.message ? 2 : 0;
    EXPECT_EQ(Boxes(), std::vector<QString>(boxes, kInterestMessage)) << "one message a grid";
    for (HoldingsTable<TIRAHolding>* table : {&plan().RegularIRAs, &plan().RothIRAs}) {
        EXPECT_EQ((*table)[2].Interest, c.interestAfter);
        EXPECT_EQ((*table)[2].Dividends, c.dividendsAfter);
        EXPECT_EQ((*table)[2].GrowthRate, c.growthAfter);
    }
    for (platform::StringGrid* grid : {s.StringGridIRAs, s.StringGridRothIRAs}) {
        EXPECT_EQ(grid->Cell(2, 1) + "|" + grid->Cell(3, 1) + "|" + grid->Cell(4, 1), c.cellsAfter);
    }
}

// The rule is not symmetric. Typing interest clears both dividends and growth, while typing growth
// clears only interest: 5, 300, 0 becomes 0, 300, 8. A typed 0 counts as an entry too and clears a
// growth of 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterestRule,
    ::testing::Values(InterestCase{"InterestTypedWhereDividendsAreClearsDividendsAndGrowth", 0, 500,
                                   0, 2, "6", true, 6, 0, 0, "6|0|0"},
                      InterestCase{"EvenZeroTypedAsInterestClearsGrowth", 0, 0, 4, 2, "0", true, 0,
                                   0, 0, "0|0|0"},
                      InterestCase{"GrowthTypedWhereInterestIsClearsInterestOnly", 5, 300, 0, 4,
                                   "8", true, 0, 300, 8, "0|300|8"},
                      InterestCase{"TypingGoesOnInTheCellAfterTheMessage", 5, 0, 0, 3, "250", true,
                                   0, 250, 0, "0|250|0"},
                      InterestCase{"NothingStoredGivesNoMessage", 0, 0, 0, 3, "70", false, 0, 70, 0,
                                   "0|70|0"}));

TEST_F(IRAScreen, MovingToTheRothGridChecksTheRegularTableOnly) {
    plan().RegularIRAs[1].RiskCategory = 7;
    plan().RothIRAs[1].RiskCategory = 9;
    TfrmIRAs& s = Open();
    ClickCell(*s.StringGridIRAs, 0, 0);
    // This click takes the focus out of the regular grid, which starts its check. The Roth grid is
    // only being entered, so its 9 stays.
    ClickCell(*s.StringGridRothIRAs, 0, 0);
    ProcessEvents();
    EXPECT_EQ(Boxes(), std::vector<QString>{Text(kRiskCategoryMessage)});
    EXPECT_EQ(plan().RegularIRAs[1].RiskCategory, 3);
    EXPECT_EQ(s.StringGridIRAs->Cell(6, 0), "3") << "unnamed rows are corrected too";
    EXPECT_EQ(plan().RothIRAs[1].RiskCategory, 9);
}

TEST_F(IRAScreen, DeleteRothRowFromTheRothGridChecksRothFirstThenDeletes) {
    ira(plan().RothIRAs, 1, "Roth A", 100, 0, 0, 0, 0, 8);
    ira(plan().RothIRAs, 2, "Roth B", 200, 0, 0, 0, 0, 1);
    ira(plan().RegularIRAs, 1, "IRA", 300, 0, 0, 0, 0, 2);
    TfrmIRAs& s = Open();
    // A value of -1 after the click would mean that no message was shown.
    std::int32_t categoryAtMessage = -1;
    // Runs while the box is shown, so it sees the table as it is at that moment. The 8 shows that
    // row 1 was neither corrected nor deleted yet; had the delete come first, row 1 would hold the
    // category 1 of Roth B.
    shell.boxes.onShow = [&](const ShownBox&) {
        categoryAtMessage = plan().RothIRAs[1].RiskCategory;
    };
    // Row 1 is clicked first and row 0 second, so the delete must follow the latest selection;
    // using the earlier one would remove Roth B.
    ClickCell(*s.StringGridRothIRAs, 6, 1);
    ClickCell(*s.StringGridRothIRAs, 6, 0);
    ClickOn(s.btnDeleteRowRoth);
    EXPECT_EQ(Boxes(), std::vector<QString>{Text(kRiskCategoryMessage)});
    EXPECT_EQ(categoryAtMessage, 8) << "the check ran before the delete";
    EXPECT_EQ(plan().RothIRAs[1].Name, "Roth B");
    EXPECT_EQ(plan().RothIRAs[2].Name, "");
    EXPECT_EQ(plan().RegularIRAs[1].Name, "IRA") << "the other table is not touched";
    EXPECT_EQ(plan().RegularIRAs[1].RiskCategory, 2);
    EXPECT_EQ(s.StringGridIRAs->Cell(0, 0), "IRA");
    EXPECT_EQ(s.StringGridRothIRAs->Cell(0, 0), "Roth B");
}

TEST_F(IRAScreen, TheFortyFirstRowReachesNoTable) {
    TfrmIRAs& s = Open();
    for (platform::StringGrid* grid : {s.StringGridIRAs, s.StringGridRothIRAs}) {
        // Scrolls to the end so that the forty-first row is in view for the typing.
        grid->SetTopRow(grid->RowCount());
        TypeIntoCell(*grid, 0, MaxHoldings, "Ghost");
        TypeIntoCell(*grid, 1, MaxHoldings, "500");
        // A category of 9 would bring up a message if it reached a table row, which makes the
        // empty box list below meaningful.
        TypeIntoCell(*grid, 6, MaxHoldings, "9");
        ASSERT_TRUE(CommitWithReturn(*grid));
    }
    // Leaving the Roth grid runs its check as well; the regular grid was left when the loop moved
    // on.
    MoveFocusTo(s.btnReturnToMiscInput);
    EXPECT_TRUE(Boxes().empty());
    for (HoldingsTable<TIRAHolding>* table : {&plan().RegularIRAs, &plan().RothIRAs}) {
        for (const TIRAHolding& row : *table) {
            EXPECT_EQ(row.Name, "");
            EXPECT_EQ(row.CurrentValue, 0);
            EXPECT_EQ(row.RiskCategory, 0);
        }
    }
}

TEST_F(IRAScreen, DeleteWithTheFortyFirstRowSelectedChangesNothing) {
    for (int i = 1; i <= MaxHoldings; ++i) {
        ira(plan().RegularIRAs, i, "I" + std::to_string(i), i, 0, 0, 0, 0, 0);
    }
    TfrmIRAs& s = Open();
    s.StringGridIRAs->SetTopRow(s.StringGridIRAs->RowCount());
    ClickCell(*s.StringGridIRAs, 0, MaxHoldings);
    // Without this selection the unchanged table below would prove nothing, so the test stops here
    // if it is wrong.
    ASSERT_EQ(s.SelectedIRARow, MaxHoldings);
    ClickOn(s.btnDeleteRowIRA);
    for (int i = 1; i <= MaxHoldings; ++i) EXPECT_EQ(plan().RegularIRAs[i].CurrentValue, i);
    // Grid row 39 is table row 40. The same button now empties that row, which shows that the
    // first click failed to delete because of the row and not because of the button.
    ClickCell(*s.StringGridIRAs, 0, MaxHoldings - 1);
    ClickOn(s.btnDeleteRowIRA);
    EXPECT_EQ(plan().RegularIRAs[39].Name, "I39");
    EXPECT_EQ(plan().RegularIRAs[40].Name, "");
    EXPECT_EQ(plan().RegularIRAs[40].CurrentValue, 0);
}

TEST_F(IRAScreen, EachGridKeepsItsOwnSelectedRow) {
    TfrmIRAs& s = Open();
    ClickCell(*s.StringGridIRAs, 1, 2);
    ClickCell(*s.StringGridRothIRAs, 1, 1);
    EXPECT_EQ(s.SelectedIRARow, 2);
    EXPECT_EQ(s.SelectedRothRow, 1);
    ClickOn(s.btnReturnToMiscInput);
    // The fixture keeps the screen object and shows it again, so the reference s stays valid and
    // the selected rows are expected to survive closing.
    Open();
    EXPECT_EQ(s.SelectedIRARow, 2);
    EXPECT_EQ(s.SelectedRothRow, 1);
}

}  // namespace

}  // namespace korvela::test
