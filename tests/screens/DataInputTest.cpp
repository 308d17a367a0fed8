/*
 * Drives the data input screen inside the whole program and checks its cells, radio buttons, focus
 * order and menu commands against the plan the application holds. The tests enter through Open,
 * which starts the program with a plan file or a new plan and goes on to the screen. They then
 * click and type with the helpers inherited from AppTest and read the result twice over, as the
 * text a grid shows and as the value in app->plan(). The two can differ on purpose: a cell may
 * show "NA" or nothing while the plan holds a number.
 */
#include <gtest/gtest.h>

#include <QRadioButton>

#include "results/Calc.h"
#include "screens/DataInput.h"
#include "tests/gui/AppFixture.h"

namespace korvela::test {

namespace {

class DataInputTest : public AppTest {
  protected:
    // Without a fixture the program starts on a new plan. The check is an EXPECT because ASSERT
    // macros cannot be used in a function that returns a value, so a screen that fails to open is
    // reported here and the test still runs on.
    TfrmDataInput& Open(const char* fixture = nullptr) {
        start(fixture);
        EXPECT_TRUE(openDataInput());
        return dataInput(*app);
    }
    // The order is own age, spouse's age, budget, inflation, state tax rate, and expected lists
    // must follow it. These are the shown texts, so the second one can be "NA".
    std::vector<QString> Cells(TfrmDataInput& s) {
        return {s.StringGridAge->Cell(0, 0), s.StringGridAge->Cell(1, 0),
                s.StringGridBudget->Cell(0, 0), s.StringGridInflation->Cell(0, 0),
                s.StringGridStateTaxRate->Cell(0, 0)};
    }
};

TEST_F(DataInputTest, NewPlanShowsSingleSixtyNaAndTheInitialAssumptions) {
    TfrmDataInput& s = Open();
    EXPECT_TRUE(s.RadioButtonS->isChecked());
    EXPECT_FALSE(s.RadioButtonMarried->isChecked());
    EXPECT_EQ(Cells(s), (std::vector<QString>{"60", "NA", "50000", "3", "0"}));
    EXPECT_EQ(QApplication::focusWidget(), s.btnResults) << "Show Results has the focus";
}

// "NA" is only how the cell looks for a single person. The plan keeps the 60, which is why
// choosing Married brings it back and choosing Single again leaves AgeSpouse at 60.
TEST_F(DataInputTest, MarriedShowsTheSpouseAgeAndSingleHidesItWithoutChangingIt) {
    TfrmDataInput& s = Open();
    ClickOn(s.RadioButtonMarried);
    EXPECT_EQ(app->plan().Married, "Yes");
    EXPECT_EQ(s.StringGridAge->Cell(1, 0), "60");
    EXPECT_FALSE(s.RadioButtonS->isChecked());
    ClickOn(s.RadioButtonS);
    EXPECT_EQ(app->plan().Married, "No");
    EXPECT_EQ(s.StringGridAge->Cell(1, 0), "NA");
    EXPECT_EQ(app->plan().AgeSpouse, 60);
}

// No Return is pressed before the plan is read, so the age has to be stored while the editor is
// still open. Typing it must not turn the plan into a married one.
TEST_F(DataInputTest, TypingIntoTheSpouseCellWhileSingleStoresTheAge) {
    TfrmDataInput& s = Open();
    TypeIntoCell(*s.StringGridAge, 1, 0, "57");
    EXPECT_EQ(app->plan().AgeSpouse, 57);
    EXPECT_EQ(app->plan().Married, "No");
}

// Characters that do not fit are dropped one by one. "7x23" loses the x, fills both digits with 72
// and has no place for the 3; "-4" loses its sign; "123" stops at 12; the budget takes six digits,
// so "98765432" ends as 987654.
TEST_F(DataInputTest, MasksKeepTypedNumbersWithinTheirDigits) {
    TfrmDataInput& s = Open();
    TypeIntoCell(*s.StringGridAge, 0, 0, "7x23");
    TypeIntoCell(*s.StringGridBudget, 0, 0, "12");
    TypeIntoCell(*s.StringGridInflation, 0, 0, "-4");
    TypeIntoCell(*s.StringGridStateTaxRate, 0, 0, "123");
    // Return goes to the last cell alone. The values typed into the three grids before it are
    // expected in the plan without one.
    ASSERT_TRUE(CommitWithReturn(*s.StringGridStateTaxRate));
    EXPECT_EQ(app->plan().AgeSelf, 72);
    EXPECT_EQ(app->plan().Budget, 12);
    EXPECT_EQ(app->plan().Inflation, 4);
    EXPECT_EQ(app->plan().StateTaxRate, 12);
    TypeIntoCell(*s.StringGridBudget, 0, 0, "98765432");
    EXPECT_EQ(app->plan().Budget, 987654);
}

// What the help says of typing: the first key replaces what the cell showed; a second click
// into the cell being edited places the cursor there, and what is typed goes in at it.
TEST_F(DataInputTest, TypingReplacesTheCellUntilASecondClickPlacesTheCursor) {
    TfrmDataInput& s = Open("sample.dta");
    platform::StringGrid& budget = *s.StringGridBudget;
    TypeIntoCell(budget, 0, 0, "600");
    EXPECT_EQ(app->plan().Budget, 600) << "48000 was replaced";
    QWidget* editor = budget.Editor();
    ASSERT_NE(editor, nullptr);
    // One pixel from the left edge puts the cursor before the first digit, so the 5 makes 5600. At
    // the end of the text it would make 6005, and with the text still selected just 5.
    QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(1, editor->height() / 2));
    TypeChar(QApplication::focusWidget(), QLatin1Char('5'));
    EXPECT_EQ(app->plan().Budget, 5600) << "typed in at the cursor, before the 600";
    ASSERT_TRUE(CommitWithReturn(budget));
    TypeIntoCell(budget, 0, 0, "7");
    EXPECT_EQ(app->plan().Budget, 7) << "a cell opened again is replaced again";
}

// An empty cell counts as 0 in the plan but stays empty on the screen, so the two checks expect
// different things.
TEST_F(DataInputTest, ClearingTheBudgetStoresZero) {
    TfrmDataInput& s = Open();
    ClearCell(*s.StringGridBudget, 0, 0);
    ASSERT_TRUE(CommitWithReturn(*s.StringGridBudget));
    EXPECT_EQ(app->plan().Budget, 0);
    EXPECT_EQ(s.StringGridBudget->Cell(0, 0), "");
}

// "NA" goes with the status "No" and not with everything other than "Yes": with an empty status
// the cell shows the stored age, here 0.
TEST_F(DataInputTest, StatusNeitherYesNorNoSelectsNeitherButtonAndShowsTheSpouseAge) {
    TfrmDataInput& s = Open("empty.dta");
    EXPECT_EQ(app->plan().Married, "");
    EXPECT_FALSE(s.RadioButtonS->isChecked());
    EXPECT_FALSE(s.RadioButtonMarried->isChecked());
    EXPECT_EQ(s.StringGridAge->Cell(1, 0), "0");
}

TEST_F(DataInputTest, ResultsAndBackKeepTheValues) {
    TfrmDataInput& s = Open("sample.dta");
    const std::vector<QString> before = Cells(s);
    ClickOn(s.btnResults);
    EXPECT_FALSE(s.isVisible());
    ASSERT_TRUE(Activate(app->frmCalc()));
    ClickOn(calc(*app).btnReturn);
    ASSERT_TRUE(Activate(s));
    EXPECT_EQ(Cells(s), before);
    EXPECT_TRUE(s.RadioButtonMarried->isChecked());
}

// The plan is changed behind the screen's back while the title page is active, so the new values
// can show only if the screen reads the plan again on activation.
TEST_F(DataInputTest, EditsMadeElsewhereShowWhenTheScreenIsNextActivated) {
    TfrmDataInput& s = Open();
    ClickOn(s.btnReturnToTiltleScreen);
    ASSERT_TRUE(Activate(app->frmTitlepage()));
    app->plan().Budget = 4321;
    app->plan().Married = "Yes";
    ClickOn(titlepage(*app).btnEnterData);
    ASSERT_TRUE(Activate(s));
    EXPECT_EQ(s.StringGridBudget->Cell(0, 0), "4321");
    EXPECT_TRUE(s.RadioButtonMarried->isChecked());
    EXPECT_EQ(s.StringGridAge->Cell(1, 0), "60");
}

TEST_F(DataInputTest, TabOrderRunsFromShowResultsThroughTheResourceButtonsToTheCells) {
    TfrmDataInput& s = Open();
    const std::vector<QWidget*> expected = {s.btnResults,
                                            s.btnEarn,
                                            s.btnEntitlements,
                                            s.btnIRAs,
                                            s.btnDebt,
                                            s.btnStocks,
                                            s.StringGridAge,
                                            s.StringGridBudget,
                                            s.StringGridInflation,
                                            s.ComboBoxTaxYear,
                                            s.btnReturnToTiltleScreen,
                                            s.btnExit};
    std::vector<QWidget*> seen;
    // The focus chain is a ring that also holds widgets Tab passes over, so those are filtered
    // out. The walk ends after twelve stops; with fewer in the ring it would come round to
    // btnResults again and fail the comparison. What follows btnExit is not compared.
    for (QWidget* w = s.btnResults; seen.size() < expected.size(); w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(&s)) seen.push_back(w);
    }
    EXPECT_EQ(seen, expected);
}

TEST_F(DataInputTest, TheRadioButtonsSitInsideTheirGroupBoxClearOfItsFrame) {
    TfrmDataInput& s = Open();
    EXPECT_EQ(s.GrpBoxMarital->title(), "Marital Status");
    // A button's geometry is given in its parent's coordinates, so it can be compared directly
    // with the contents rectangle of the group box.
    const QRect inside = s.GrpBoxMarital->contentsRect();
    for (const QRadioButton* button : {s.RadioButtonS, s.RadioButtonMarried}) {
        EXPECT_TRUE(inside.contains(button->geometry())) << button->text().toStdString();
    }
    EXPECT_EQ(s.RadioButtonMarried->y() - s.RadioButtonS->y(), 24) << "their spacing stays";
    // The caption moves them down once, not again each time the screen is shown.
    const QPoint single = s.RadioButtonS->pos();
    // A shift applied on every showing would move the button further down here and change its
    // position.
    s.Hide();
    s.Show();
    EXPECT_EQ(s.RadioButtonS->pos(), single);
}

TEST_F(DataInputTest, MenuCommandsReachTheSharedCommands) {
    TfrmDataInput& s = Open("sample.dta");
    s.hlpPrint->trigger();
    ASSERT_EQ(dialogs.printAsked.size(), 1u);
    EXPECT_EQ(dialogs.printAsked[0].parent, &s);
    s.hlpHelp->trigger();
    ASSERT_NE(helpWindow(), nullptr);
    EXPECT_TRUE(helpWindow()->source().path().endsWith("/Korvela.html"));
    // Leaving asks two questions, so two answers are queued. With both answered No the program has
    // to keep running.
    boxes.answers = {platform::MsgAnswer::No, platform::MsgAnswer::No};
    s.hlpExit->trigger();
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_FALSE(programEnded(*app));
}

}  // namespace

}  // namespace korvela::test
