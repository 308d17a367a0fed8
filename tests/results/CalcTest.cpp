/*
 * Drives the Results screen through the whole program and checks what it shows, mostly against a
 * second calculation made from the same plan file. The tests start the program on a fixture, some
 * change the plan in memory, and then they pass through the data input screen to the results. The
 * texts are worked out when the screen is activated, so a change to the plan shows only after
 * leaving the screen and coming back. The plan and the screens live in the fixture's app, and one
 * reference to the Results screen serves before and after such a return.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolTip>

#include "calculation/Calculation.h"
#include "plan/UserDataFile.h"
#include "results/Calc.h"
#include "screens/DataInput.h"
#include "tests/gui/AppFixture.h"
#include "tests/support/PlanFiles.h"

namespace korvela::test {

namespace {

class CalcTest : public AppTest {
  protected:
    // A function that returns a value cannot use gtest's ASSERT macros, so a failed step here is
    // recorded and the test runs on.
    TfrmCalc& Open(const char* fixture = "sample.dta") {
        start(fixture);
        EXPECT_TRUE(openDataInput());
        EXPECT_TRUE(openResults());
        return calc(*app);
    }
    // Leaves the results by their Return button and enters them again, which makes the screen
    // calculate anew. A failed ASSERT ends only this helper, not the test that called it.
    void BackAndAgain() {
        ClickOn(calc(*app).btnReturn);
        ASSERT_TRUE(Activate(app->frmDataInput()));
        ASSERT_TRUE(openResults());
    }
    // The texts one calculation over the same plan file gives.
    ResultTexts Expected(const char* fixture = "sample.dta") {
        // The plan is read afresh from the fixture, so changes made to app->plan() do not reach
        // these texts. Pass the same fixture as to Open.
        Plan plan = fixturePlan(fixture);
        // The calculation works on this plan by reference, so the plan must live until Calculate
        // has returned.
        Calculation calculation(plan);
        return calculation.Calculate();
    }
};

TEST_F(CalcTest, ShowsEveryTextOfTheCalculation) {
    TfrmCalc& s = Open();
    const ResultTexts expected = Expected();
    for (const ResultBox& box : kResultBoxes) {
        const auto* shown = controlNamed<QLineEdit>(s, box.control);
        ASSERT_NE(shown, nullptr) << box.control;
        // box.text is a pointer to a member of ResultTexts, so one table ties each control to the
        // text it must show.
        EXPECT_EQ(shown->text(), QString::fromLatin1(expected.*box.text)) << box.control;
    }
    const auto grids = s.categoryGrids();
    for (std::size_t k = 0; k < kRiskCategories; ++k) {
        const auto& rows = expected.categories[k];
        // Only category 0 must have entries; the other categories may be empty, and then just
        // their padding is checked.
        ASSERT_FALSE(rows.empty() && k == 0);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Row 0 of a grid holds the titles, so entry 0 is in row 1.
            const int row = static_cast<int>(i) + 1;
            EXPECT_EQ(grids[k]->Cell(0, row), QString::fromLatin1(rows[i].name));
            EXPECT_EQ(grids[k]->Cell(1, row), QString::fromLatin1(rows[i].value));
            EXPECT_EQ(grids[k]->Cell(2, row), QString::fromLatin1(rows[i].rv));
        }
        // Empty entries up to the fortieth show an empty name and two zeros.
        const int empty = static_cast<int>(rows.size()) + 1;
        // The first row after the entries: with 3 entries, rows 1 to 3 are filled and this is row
        // 4. The checks need a fixture with fewer than MaxHoldings entries in each category.
        EXPECT_EQ(grids[k]->Cell(0, empty), "");
        EXPECT_EQ(grids[k]->Cell(1, empty), "0");
        EXPECT_EQ(grids[k]->Cell(2, MaxHoldings), "0");
        // The zeros stop at row MaxHoldings. A later row is filled only when a category has more
        // entries than that.
        EXPECT_EQ(grids[k]->Cell(1, MaxHoldings + 1), "");
    }
}

TEST_F(CalcTest, EveryBoxShowsItsTextFromTheFirstCharacterAfterEveryCalculation) {
    start("sample.dta");
    // A budget this large needs a withdrawal taxed in the top bracket, whose rate is stored
    // as 39.5999999999767.
    app->plan().Budget = 900000;
    // The budget has to be in the plan before the results open, or the first calculation would
    // still use the fixture's.
    ASSERT_TRUE(openDataInput());
    ASSERT_TRUE(openResults());
    TfrmCalc& s = calc(*app);
    EXPECT_EQ(s.editTaxRate->text(), "39.5999999999767");
    auto checkBoxes = [&s](const char* when) {
        for (const ResultBox& result : kResultBoxes) {
            auto* box = controlNamed<QLineEdit>(s, result.control);
            const std::string_view name = result.control;
            box->grab();  // lays the text out as painting does
            EXPECT_EQ(box->cursorPosition(), 0) << name << " " << when;
            // A cursor position of 0 does not by itself show where the text is drawn. The cursor's
            // rectangle, in the box's own coordinates, does: in a box 80 wide its left edge must
            // be below 40.
            const QRect cursor = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            EXPECT_LT(cursor.left(), box->width() / 2) << name << " " << when;
        }
    };
    // Texts that fit their boxes never scroll, so without a wider one the cursor checks would pass
    // whatever the screen did.
    int wider = 0;
    for (const ResultBox& result : kResultBoxes) {
        const auto* box = controlNamed<QLineEdit>(s, result.control);
        if (box->fontMetrics().horizontalAdvance(box->text()) > box->width()) ++wider;
    }
    ASSERT_GT(wider, 0) << "the sample plan gives texts wider than their boxes";
    checkBoxes("after the first calculation");
    // What the user types in the two typable boxes is replaced by the next calculation.
    FocusTo(s.editStateTaxRate);
    // End puts the cursor behind the text, so the twenty digits are appended and the box is left
    // scrolled to its end, the state the next calculation has to undo.
    QTest::keyClick(s.editStateTaxRate, Qt::Key_End);
    QTest::keyClicks(s.editStateTaxRate, "12345678901234567890");
    BackAndAgain();
    checkBoxes("after the next calculation");
}

// Tab into a box selects its whole text, so that Ctrl+C copies it, and still shows it from its
// first character.
TEST_F(CalcTest, TabIntoABoxSelectsItsWholeTextWithTheCursorAtTheStart) {
    start("sample.dta");
    app->plan().Budget = 900000;  // a federal rate wider than its box: 39.5999999999767
    ASSERT_TRUE(openDataInput());
    ASSERT_TRUE(openResults());
    TfrmCalc& s = calc(*app);
    // The click gives this box the focus, so that the Tabs start from a known place.
    ClickOn(s.editTotalZero);
    std::vector<QLineEdit*> reached;
    // Counts from 1 because the clicked box has the focus already: one Tab fewer than there are
    // boxes.
    for (std::size_t i = 1; i < kResultBoxes.size(); ++i) {
        // The focus widget is asked for again on each turn, since the key must go to the box the
        // last Tab reached.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(box, nullptr) << "Tab leads from box to box";
        reached.push_back(box);
        box->grab();  // lays the text out as painting does
        EXPECT_EQ(box->cursorPosition(), 0) << qPrintable(box->objectName());
        // The whole text selected with the cursor at 0 means the selection runs backwards, from
        // the end to the start. A plain selectAll would leave the cursor at the end and scroll a
        // wide text.
        EXPECT_EQ(box->selectedText(), box->text()) << qPrintable(box->objectName());
        const QRect cursor = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        EXPECT_LT(cursor.left(), box->width() / 2) << qPrintable(box->objectName());
    }
    // The box with the wide text has to be among those reached, or the loop would have tested only
    // texts that cannot scroll.
    EXPECT_NE(std::find(reached.begin(), reached.end(), s.editTaxRate), reached.end());
    EXPECT_GT(s.fontMetrics().horizontalAdvance(s.editTaxRate->text()), s.editTaxRate->width());
}

TEST_F(CalcTest, AGridCellWiderThanItsColumnKeepsItsStartAndShowsItsWholeTextAsTip) {
    TfrmCalc& s = Open();
    platform::StringGrid* grid = s.StringGrid0;
    // Written straight into the grid, and no calculation follows that would replace it.
    grid->SetCell(2, 1, "-2.80400000000009");
    const QRect cell = grid->CellRect(2, 1);
    EXPECT_EQ(cell.width(), 27 + 1) << "the column keeps its width and its line";
    // The event takes the same point twice, in the grid's coordinates and in the screen's. Sending
    // it directly spares the wait for the mouse to rest, and the tip can be checked at once.
    QHelpEvent help(QEvent::ToolTip, cell.center(), grid->mapToGlobal(cell.center()));
    QApplication::sendEvent(grid, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "-2.80400000000009");
}

TEST_F(CalcTest, GridsHaveTheirTitlesAndTakeNoTyping) {
    TfrmCalc& s = Open();
    for (platform::StringGrid* grid : s.categoryGrids()) {
        EXPECT_EQ(grid->Cell(0, 0), "Name");
        EXPECT_EQ(grid->Cell(1, 0), "Value");
        EXPECT_EQ(grid->Cell(2, 0), "RV");
        // Read from the grid because the first name differs between categories and may be empty.
        const QString before = grid->Cell(0, 1);
        FocusTo(grid);
        grid->SelectCell(0, 1);
        QTest::keyClicks(grid, "xyz");
        EXPECT_EQ(grid->Editor(), nullptr);
        EXPECT_EQ(grid->Cell(0, 1), before);
    }
}

TEST_F(CalcTest, EveryEntryOfACategoryIsListed) {
    start("sample.dta");
    // Both lists are filled to their last row and put in category 0, so one grid must hold more
    // than MaxHoldings entries.
    for (int row = 1; row <= MaxHoldings; ++row) {
        app->plan().Bonds[row].Name = "Bond " + std::to_string(row);
        app->plan().Bonds[row].CurrentValue = 100;
        app->plan().Bonds[row].RiskCategory = 0;
        app->plan().Bonds[row].TaxFree = "N";
        app->plan().Stocks[row].Name = "Stock " + std::to_string(row);
        app->plan().Stocks[row].CurrentValue = 100;
        app->plan().Stocks[row].RiskCategory = 0;
    }
    ASSERT_TRUE(openDataInput());
    ASSERT_TRUE(openResults());
    platform::StringGrid* zero = calc(*app).StringGrid0;
    int listed = 0;
    // Starts at 1 to leave out the titles; padded rows have an empty name and are not counted.
    for (int row = 1; row < zero->RowCount(); ++row)
        if (!zero->Cell(0, row).isEmpty()) ++listed;
    EXPECT_EQ(listed, 80 + 1) << "forty bonds, forty stocks and the IRA money market";
}

TEST_F(CalcTest, OnlyTheTwoInertBoxesTakeTypingAndTheyChangeNothing) {
    TfrmCalc& s = Open();
    for (const ResultBox& box : kResultBoxes) {
        const bool typable = box.control == "editPerCent0" || box.control == "editStateTaxRate";
        EXPECT_EQ(controlNamed<QLineEdit>(s, box.control)->isReadOnly(), !typable) << box.control;
    }
    const std::int32_t stateTax = app->plan().StateTaxRate;
    FocusTo(s.editStateTaxRate);
    QTest::keyClick(s.editStateTaxRate, Qt::Key_End);
    QTest::keyClicks(s.editStateTaxRate, "9");
    FocusTo(s.editPerCent0);
    QTest::keyClick(s.editPerCent0, Qt::Key_End);
    QTest::keyClicks(s.editPerCent0, "1");
    // The box showed the sample's rate of 5, and the 9 typed at its end makes 59. The plan's rate
    // is compared next, to show that typing stays in the box.
    EXPECT_EQ(s.editStateTaxRate->text(), "59");
    EXPECT_EQ(app->plan().StateTaxRate, stateTax);
    BackAndAgain();
    EXPECT_EQ(s.editStateTaxRate->text(), QString::number(stateTax));
    // The typed 1 is gone too: the share is again the one calculated from the file.
    EXPECT_EQ(s.editPerCent0->text(), QString::fromLatin1(Expected().editPerCent0));
}

TEST_F(CalcTest, EveryActivationRecalculates) {
    TfrmCalc& s = Open();
    app->plan().Budget = 60000;
    BackAndAgain();
    EXPECT_EQ(s.editBudget->text(), "60000");
}

// The seven quick help texts: their first lines and their lengths.
struct QuickHelpCase {
    // Only names the case in failure messages.
    int entry;
    const char* first;
    // The number of pieces when the text is split at line feeds, blank lines included.
    int lines;
};

TEST_F(CalcTest, QuickHelpShowsEachTextWholeAndASecondEntryReplacesTheFirst) {
    TfrmCalc& s = Open();
    const std::pair<QAction*, QuickHelpCase> cases[] = {
        {s.mnuGenereal, {1, "This screen shows the results of your data entries, including:", 15}},
        {s.hlpRiskCategories,
         {2,
          "Most financial planners recommend that you diversify your retirement investments,so "
          "as to not put all of your eggs in one basket, and to also maintain a balance between "
          "investments having various degrees of risk.",
          11}},
        {s.hlpRetentionValues,
         {3,
          "Your investments are organized into your Risk Categories, and then displayed in "
          "order of increasing Retention Value (RV).",
          12}},
        {s.hlpIncome, {4, "INCOME covers all income which is actually received, including:", 10}},
        {s.hlpExpenses, {5, "EXPENSES includes:", 13}},
        {s.hlpTaxInfo, {6, "INCOME TAX INFORMATION includes:", 11}},
        {s.hlpWithdrawalNeeded, {7, "WITHDRAWAL NEEDED:", 11}},
    };
    // The help is not closed between entries, so a text added to the one before would fail the
    // count: 15 lines and then 11 would give 26.
    for (const auto& [action, c] : cases) {
        action->trigger();
        EXPECT_TRUE(s.memoHelp->isVisible()) << c.entry;
        EXPECT_TRUE(s.btnExitMemoHelp->isVisible());
        const QStringList lines = s.memoHelp->toPlainText().split('\n');
        EXPECT_EQ(lines.size(), c.lines) << c.entry;
        EXPECT_EQ(lines.first(), c.first) << c.entry;
    }
    // The loop ended with the withdrawal text, which is still shown, so this check has to come
    // before another entry is triggered.
    EXPECT_EQ(s.memoHelp->toPlainText().split('\n').last(),
              "Your actual Incremental Tax Bracket, Taxes, and Withdrawal Requirements, will be "
              "lower to the extent that you sell stock with no capital gain, or are taxed only at "
              "the lower capital gain tax rate.");
    s.mnuGenereal->trigger();
    EXPECT_EQ(
        s.memoHelp->toPlainText().split('\n')[12],
        "To exit this Quick Help screen, click on the \"Exit this Help Screen\" button below.");
    // The blank second line holds one space, not an empty string.
    EXPECT_EQ(s.memoHelp->toPlainText().split('\n')[1], " ");
    ClickOn(s.btnExitMemoHelp);
    EXPECT_FALSE(s.memoHelp->isVisible());
    EXPECT_FALSE(s.btnExitMemoHelp->isVisible());
}

TEST_F(CalcTest, QuickHelpLeftOpenIsStillOpenWhenTheUserComesBack) {
    TfrmCalc& s = Open();
    s.hlpExpenses->trigger();
    app->plan().Budget = 61000;
    BackAndAgain();
    EXPECT_TRUE(s.memoHelp->isVisible());
    EXPECT_TRUE(s.memoHelp->toPlainText().startsWith("EXPENSES includes:"));
    EXPECT_EQ(s.editBudget->text(), "61000") << "the results underneath are recomputed";
}

TEST_F(CalcTest, SaveFromTheResultsStoresTheStatusChosenBeforehand) {
    TfrmCalc& s = Open("sample.dta");
    ClickOn(s.btnReturn);
    ASSERT_TRUE(Activate(app->frmDataInput()));
    // The status is changed on the data input screen after the results were first shown, so the
    // save has to take it from the current plan.
    ClickOn(dataInput(*app).RadioButtonS);
    ClickOn(dataInput(*app).btnResults);
    ASSERT_TRUE(Activate(s));
    s.hlpSave->trigger();
    // Read back from the file, so that the check does not rest on the plan in memory.
    const Plan reread = readPlanFile(dataFile());
    EXPECT_EQ(reread.Married, "No");
    EXPECT_EQ(reread.Budget, app->plan().Budget);
}

TEST_F(CalcTest, MenusCarryTheirCaptions) {
    TfrmCalc& s = Open();
    EXPECT_EQ(s.windowTitle(), "Calculation");
    EXPECT_EQ(s.hlpSave->text(), "&Save");
    EXPECT_EQ(s.hlpPrint->text(), "&Print");
    EXPECT_EQ(s.hlpExit->text(), "E&xit");
    EXPECT_EQ(s.hlpContent->text(), "&Help");
    EXPECT_EQ(s.mnuGenereal->text(), "&General - This screen only");
    EXPECT_EQ(s.hlpWithdrawalNeeded->text(), "&Withdrawal Needed");
}

}  // namespace

}  // namespace korvela::test
