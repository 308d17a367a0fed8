/*
 * Exercises the bonds screen in a test shell instead of the whole program: filling the grid from
 * the plan, input masks, the checks made on leaving the grid, and row deletion. Rows set in the
 * plan before the screen is opened show up in the grid, and typed cells are read back from the
 * plan. Grid rows count from zero and plan rows from one, so grid row 0 is Bonds[1]. Checks run
 * when the focus leaves the grid, not during typing, so tests of messages must move the focus or
 * click a button.
 */
#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/StringGrid.h"
#include "screens/Debt.h"
#include "screens/GridConventions.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/PlanRows.h"

namespace korvela::test {

namespace {

class BondsScreen : public ScreenTest<TfrmDebt, TestShell::Debt> {};

TEST_F(BondsScreen, ShowsTheTitlesAboveTheColumnsInGridOrder) {
    TfrmDebt& s = Open();
    EXPECT_EQ(s.windowTitle(), "Debt Investments");
    EXPECT_EQ(s.StringGridTitles->Cell(0, 1), "  Description of");
    EXPECT_EQ(s.StringGridTitles->Cell(3, 0), " Fed Tax");
    EXPECT_EQ(s.StringGridTitles->Cell(5, 2), "    (%/Yr)");
    EXPECT_EQ(s.StringGridTable->RowCount(), MaxHoldings);
}

// The name decides whether a row is shown: the second bond has a value of 300 but no name, so its
// six cells stay blank. The helper takes the tax flag last, while the grid has it in column 3,
// ahead of the risk category.
TEST_F(BondsScreen, FillShowsNamedRowsAndBlanksUnnamedOnes) {
    bond(plan(), 1, "T-Bill", 1000, 5, 2, 1, "Y");
    plan().Bonds[2].CurrentValue = 300;
    TfrmDebt& s = Open();
    const QStringList row1{"T-Bill", "1000", "5", "Y", "2", "1"};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(s.StringGridTable->Cell(c, 0), row1[c]);
        EXPECT_EQ(s.StringGridTable->Cell(c, 1), "");
    }
    EXPECT_EQ(plan().Bonds[2].CurrentValue, 300) << "the value stays in the table";
}

// The second digit must join the first instead of replacing it, so "12" gives 12 and not 2. The
// value is stored while typing, as no Return is needed before the first check. Six digits fit, so
// 1234567 becomes 123456.
TEST_F(BondsScreen, TwoDigitsInTheValueCellStoreTwelveAndASeventhDigitIsRefused) {
    TfrmDebt& s = Open();
    TypeIntoCell(*s.StringGridTable, 1, 0, "12");
    EXPECT_EQ(plan().Bonds[1].CurrentValue, 12);
    TypeIntoCell(*s.StringGridTable, 1, 1, "1234567");
    ASSERT_TRUE(CommitWithReturn(*s.StringGridTable));
    EXPECT_EQ(plan().Bonds[2].CurrentValue, 123456);
    EXPECT_EQ(s.StringGridTable->Cell(1, 1), "123456");
}

TEST_F(BondsScreen, ClearingACellStoresZero) {
    bond(plan(), 1, "CD", 5000, 4, 0, 0, "N");
    TfrmDebt& s = Open();
    ClearCell(*s.StringGridTable, 2, 0);
    ASSERT_TRUE(CommitWithReturn(*s.StringGridTable));
    EXPECT_EQ(plan().Bonds[1].InterestRate, 0);
}

TEST_F(BondsScreen, SmallYIsShownAndStoredAsCapital) {
    TfrmDebt& s = Open();
    TypeIntoCell(*s.StringGridTable, 3, 0, "y");
    ASSERT_TRUE(CommitWithReturn(*s.StringGridTable));
    EXPECT_EQ(s.StringGridTable->Cell(3, 0), "Y");
    EXPECT_EQ(plan().Bonds[1].TaxFree, "Y");
}

// The blank counts as one of the ten characters, so the text is cut after "Treasur".
TEST_F(BondsScreen, NameMaskTakesTenCharactersBlanksIncluded) {
    TfrmDebt& s = Open();
    TypeIntoCell(*s.StringGridTable, 0, 0, "US Treasury 2030");
    ASSERT_TRUE(CommitWithReturn(*s.StringGridTable));
    EXPECT_EQ(plan().Bonds[1].Name, "US Treasur");
}

// The mask lets the user type ten characters, but a longer name read from the plan file is
// edited whole: deleting its last character keeps the other fourteen.
TEST_F(BondsScreen, ALongerNameFromThePlanFileLosesOnlyTheCharacterDeleted) {
    plan().Bonds[1].Name = "Long-term bonds";
    TfrmDebt& s = Open();
    ASSERT_TRUE(FocusTo(s.StringGridTable));
    s.StringGridTable->SelectCell(0, 0);
    // F2 opens the editor on the existing text, and End makes Backspace take the last letter only.
    // Fifteen characters become fourteen, still more than the ten that can be typed.
    QTest::keyClick(s.StringGridTable, Qt::Key_F2);
    ASSERT_NE(s.StringGridTable->Editor(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    ASSERT_TRUE(CommitWithReturn(*s.StringGridTable));
    EXPECT_EQ(plan().Bonds[1].Name, "Long-term bond");
    EXPECT_EQ(s.StringGridTable->Cell(0, 0), "Long-term bond");
}

// The order is by kind of check, not by row: both category boxes come first, then the yes/no box
// for the third row. Categories 5 and 8 are lowered to 3 even though those rows have no name,
// while the missing tax flag is set to "N" because its row is named.
TEST_F(BondsScreen, LeavingTheGridGivesCategoryMessagesBeforeTheYesNoMessage) {
    TfrmDebt& s = Open();
    TypeIntoCell(*s.StringGridTable, 4, 0, "5");
    TypeIntoCell(*s.StringGridTable, 4, 1, "8");
    TypeIntoCell(*s.StringGridTable, 0, 2, "Savings");  // named, no Fed Tax Free letter
    TypeIntoCell(*s.StringGridTable, 1, 2, "100");
    ASSERT_TRUE(CommitWithReturn(*s.StringGridTable));
    EXPECT_TRUE(Boxes().empty()) << "nothing is checked while typing";
    // The delete button only receives the focus here and is not clicked, so the three rows stay in
    // place for the checks below.
    MoveFocusTo(s.btnDeleteLine);
    EXPECT_EQ(Boxes(), (std::vector<QString>{Text(kRiskCategoryMessage), Text(kRiskCategoryMessage),
                                             Text(kYesNoMessage)}));
    for (const ShownBox& box : shell.boxes.shown) EXPECT_EQ(box.kind, platform::MsgKind::Warning);
    EXPECT_EQ(plan().Bonds[1].RiskCategory, 3);
    EXPECT_EQ(plan().Bonds[2].RiskCategory, 3);
    EXPECT_EQ(plan().Bonds[3].TaxFree, "N");
    EXPECT_EQ(s.StringGridTable->Cell(4, 0), "3");
    EXPECT_EQ(s.StringGridTable->Cell(4, 1), "3");
    EXPECT_EQ(s.StringGridTable->Cell(3, 2), "N");
}

// Category 3 is the highest allowed and must pass. The "x" would be wrong in a named row.
TEST_F(BondsScreen, AllowedValuesGiveNoMessageOnLeaving) {
    bond(plan(), 1, "Muni", 1000, 4, 3, 0, "Y");
    bond(plan(), 2, "", 0, 0, 0, 0, "x");  // unnamed: its flag is not looked at
    TfrmDebt& s = Open();
    TypeIntoCell(*s.StringGridTable, 5, 0, "2");
    MoveFocusTo(s.btnReturnToMiscInput);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(BondsScreen, DeleteBeforeAnySelectionRemovesRowOne) {
    bond(plan(), 1, "First", 1, 1, 1, 1, "Y");
    bond(plan(), 2, "Second", 2, 2, 2, 2, "N");
    TfrmDebt& s = Open();
    ClickOn(s.btnDeleteLine);
    EXPECT_EQ(plan().Bonds[1].Name, "Second");
    EXPECT_EQ(plan().Bonds[2].Name, "");
    EXPECT_EQ(s.StringGridTable->Cell(0, 0), "Second");
    EXPECT_EQ(s.StringGridTable->Cell(1, 1), "");
}

// Grid row 4 is Bonds[5]. Deleting it moves B6 to 5 and so on up to B40, which lands in 39, and
// leaves row 40 empty. The selection stays at 4, so a second click removes B6 and brings B7 there.
TEST_F(BondsScreen, DeleteTakesTheSelectedRowAndKeepsTheSelection) {
    for (int i = 1; i <= MaxHoldings; ++i)
        bond(plan(), i, "B" + std::to_string(i), i, 1, 1, 1, "N");
    TfrmDebt& s = Open();
    ClickCell(*s.StringGridTable, 2, 4);
    ASSERT_EQ(s.SelectedBondRow, 4);
    ClickOn(s.btnDeleteLine);
    EXPECT_EQ(plan().Bonds[5].Name, "B6");
    EXPECT_EQ(plan().Bonds[39].Name, "B40");
    EXPECT_EQ(plan().Bonds[40].Name, "");
    EXPECT_EQ(plan().Bonds[40].CurrentValue, 0);
    EXPECT_EQ(plan().Bonds[40].TaxFree, "");
    EXPECT_EQ(s.SelectedBondRow, 4);
    ClickOn(s.btnDeleteLine);
    EXPECT_EQ(plan().Bonds[5].Name, "B7") << "pressing again deletes the row moved up";
}

TEST_F(BondsScreen, DeleteAtRowFortyEmptiesItAndMovesNothing) {
    for (int i = 1; i <= MaxHoldings; ++i)
        bond(plan(), i, "B" + std::to_string(i), i, 1, 1, 1, "N");
    TfrmDebt& s = Open();
    // The last row has to be scrolled into view before a mouse click can reach it.
    s.StringGridTable->SetTopRow(s.StringGridTable->RowCount());
    ClickCell(*s.StringGridTable, 0, 39);
    ASSERT_EQ(s.SelectedBondRow, 39);
    ClickOn(s.btnDeleteLine);
    EXPECT_EQ(plan().Bonds[39].Name, "B39");
    EXPECT_EQ(plan().Bonds[40].Name, "");
    EXPECT_EQ(s.StringGridTable->Cell(0, 39), "");
}

// The selection belongs to the form, which is hidden and not destroyed, so the reference from the
// first opening is still valid after the second.
TEST_F(BondsScreen, SelectedRowSurvivesHidingAndShowing) {
    TfrmDebt& s = Open();
    ClickCell(*s.StringGridTable, 0, 3);
    ClickOn(s.btnReturnToMiscInput);
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(shell.frmDataInput().isVisible());
    Open();
    EXPECT_EQ(s.SelectedBondRow, 3);
}

// A named bond without a tax flag is the smallest input that brings up the yes/no box. The click
// on Done must correct the flag to "N" first and still hide the screen afterwards.
TEST_F(BondsScreen, DoneAfterTypingRunsTheChecksBeforeLeaving) {
    TfrmDebt& s = Open();
    TypeIntoCell(*s.StringGridTable, 0, 0, "Bond");
    ClickOn(s.btnReturnToMiscInput);
    EXPECT_EQ(Boxes(), std::vector<QString>{Text(kYesNoMessage)});
    EXPECT_EQ(plan().Bonds[1].TaxFree, "N");
    EXPECT_FALSE(s.isVisible());
}

}  // namespace

}  // namespace korvela::test
