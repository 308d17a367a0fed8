// Undo and Redo of the running program: every kind of change a user makes to the plan, on the
// real screens with the keys a user presses, taken back and made again exactly.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <filesystem>
#include <functional>
#include <string>

#include "app/RecoveryCopy.h"
#include "app/Titlepage.h"
#include "plan/UserDataFile.h"
#include "platform/PlanHistory.h"
#include "screens/GridConventions.h"
#include "tests/gui/AppFixture.h"
#include "tests/support/PlanFiles.h"
#include "tests/support/PlanRows.h"
#include "tests/support/TempFolder.h"

namespace korvela::test {

namespace {

// The plan every case starts from, as its plan file holds it.
Plan startingPlan() {
    Plan plan;
    bond(plan, 1, "Treasury", 10000, 5, 1, 0, "N");
    bond(plan, 2, "Muni", 5000, 4, 1, 1, "Y");
    bond(plan, 3, "Notes", 2500, 3, 0, 0, "N");
    stock(plan, 1, "Index", 8000, 9000, 150, 0, 6, 2, 1, "Y", "N");
    ira(plan.RegularIRAs, 1, "Fund", 40000, 0, 500, 6, 1, 2);
    return plan;
}

enum class Screen { DataInput, Earnings, Entitlements, IRAs, Bonds, Stocks };

// Where two plan files' bytes part: the first line that differs, as "line 19: 0 / 500" (lines
// counted from 1); empty when the bytes are the same.
std::string whereBytesDiffer(const std::string& a, const std::string& b) {
    if (a == b) return {};
    std::size_t line = 1;
    std::size_t start = 0;
    while (true) {
        const std::size_t endA = a.find("\r\n", start);
        const std::size_t endB = b.find("\r\n", start);
        const std::string lineA = a.substr(start, endA - start);
        const std::string lineB = b.substr(start, endB - start);
        if (lineA != lineB || endA == std::string::npos || endB == std::string::npos)
            return "line " + std::to_string(line) + ": " + lineA + " / " + lineB;
        start = endA + 2;
        ++line;
    }
}

// Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y, pressed where the focus is, as a user presses them.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, modifiers);
    ProcessEvents();
}
void PressUndo() { PressKey(Qt::Key_Z, Qt::ControlModifier); }
void PressRedo() { PressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
void PressRedoY() { PressKey(Qt::Key_Y, Qt::ControlModifier); }

class UndoTest : public AppTest {
  protected:
    // Starts the program on a plan file that holds `plan`.
    void startWith(const Plan& plan) {
        writeBytes(dataFile(), userDataFileBytes(plan));
        start();
    }
    std::string bytes() { return userDataFileBytes(app->plan()); }
    platform::PlanHistory& history() { return app->history(); }

    // Reaches a screen the user's way: Enter Data, then the screen's button.
    platform::Form& open(Screen screen) {
        EXPECT_TRUE(openDataInput());
        TfrmDataInput& input = dataInput(*app);
        switch (screen) {
            case Screen::DataInput:
                return input;
            case Screen::Earnings:
                ClickOn(input.btnEarn);
                EXPECT_TRUE(Activate(app->frmEarnings()));
                return app->frmEarnings();
            case Screen::Entitlements:
                ClickOn(input.btnEntitlements);
                EXPECT_TRUE(Activate(app->frmEntitlements()));
                return app->frmEntitlements();
            case Screen::IRAs:
                ClickOn(input.btnIRAs);
                EXPECT_TRUE(Activate(app->frmIRAs()));
                return app->frmIRAs();
            case Screen::Bonds:
                ClickOn(input.btnDebt);
                EXPECT_TRUE(Activate(app->frmDebt()));
                return app->frmDebt();
            case Screen::Stocks:
                ClickOn(input.btnStocks);
                EXPECT_TRUE(Activate(app->frmEquity()));
                return app->frmEquity();
        }
        return input;
    }

    // The Undo item of the screen the user is on.
    QAction* undoItem() {
        platform::Form* screen = platform::Form::Current();
        if (!screen) return nullptr;
        if (auto* item = screen->findChild<QAction*>("mnuUndo")) return item;
        return screen->findChild<QAction*>("hlpUndo");
    }
    QAction* redoItem() {
        platform::Form* screen = platform::Form::Current();
        if (!screen) return nullptr;
        if (auto* item = screen->findChild<QAction*>("mnuRedo")) return item;
        return screen->findChild<QAction*>("hlpRedo");
    }
};

struct KindCase {
    const char* what;
    std::function<void(Plan&)> plan;  // what the plan file holds besides the starting plan
    Screen screen;
    std::function<void(Application&)> change;  // the change, made with the keys and the mouse
    const char* undoText;
};
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.what; }

class EveryKind : public UndoTest, public ::testing::WithParamInterface<KindCase> {};

// Each kind of change is one step: Ctrl+Z gives back the plan's very bytes of before it, and
// Ctrl+Shift+Z or Ctrl+Y those of after it.
TEST_P(EveryKind, UndoGivesTheBytesOfBeforeAndRedoThoseOfAfter) {
    const KindCase& c = GetParam();
    Plan plan = startingPlan();
    if (c.plan) c.plan(plan);
    startWith(plan);
    open(c.screen);
    ASSERT_NE(undoItem(), nullptr);
    EXPECT_FALSE(undoItem()->isEnabled());
    EXPECT_EQ(undoItem()->text(), "&Undo");

    const std::string before = bytes();
    c.change(*app);
    ProcessEvents();
    const std::string after = bytes();
    ASSERT_NE(after, before) << "the change changed the plan";
    EXPECT_TRUE(undoItem()->isEnabled());
    EXPECT_EQ(undoItem()->text(), c.undoText);
    EXPECT_FALSE(redoItem()->isEnabled());

    const std::size_t shown = boxes.shown.size();
    PressUndo();
    EXPECT_EQ(whereBytesDiffer(bytes(), before), "");
    EXPECT_FALSE(history().canUndo()) << "the change was one step";
    EXPECT_FALSE(undoItem()->isEnabled());
    EXPECT_EQ(redoItem()->text(), QString(c.undoText).replace("&Undo", "&Redo"));

    PressRedo();
    EXPECT_EQ(whereBytesDiffer(bytes(), after), "");
    PressUndo();
    EXPECT_EQ(whereBytesDiffer(bytes(), before), "");
    PressRedoY();
    EXPECT_EQ(whereBytesDiffer(bytes(), after), "");
    EXPECT_FALSE(history().canRedo());
    EXPECT_EQ(boxes.shown.size(), shown) << "no rule and no check ran again";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EveryKind,
    ::testing::Values(
        KindCase{"Cell", nullptr, Screen::Bonds,
                 [](Application& a) {
                     platform::StringGrid& grid = *debt(a).StringGridTable;
                     TypeIntoCell(grid, 1, 0, "7500");
                     ASSERT_TRUE(CommitWithReturn(grid));
                 },
                 "&Undo Current Value, Line 1 (Bonds)"},
        KindCase{"EarningsCell", nullptr, Screen::Earnings,
                 [](Application& a) {
                     platform::StringGrid& grid = *earnings(a).StringGridEarnings;
                     TypeIntoCell(grid, 0, 1, "1200");
                     ASSERT_TRUE(CommitWithReturn(grid));
                 },
                 "&Undo Earnings (Self)"},
        KindCase{"EntitlementsCell", [](Plan& p) { p.setMarried(true); }, Screen::Entitlements,
                 [](Application& a) {
                     platform::StringGrid& grid = *entitlements(a).StringGridEntitlements;
                     TypeIntoCell(grid, 2, 2, "900");
                     ASSERT_TRUE(CommitWithReturn(grid));
                 },
                 "&Undo Pensions (Spouse)"},
        KindCase{"Paste", nullptr, Screen::Stocks,
                 [](Application& a) {
                     platform::StringGrid& grid = *equity(a).StringGridTable;
                     QApplication::clipboard()->setText(
                         "Acme\t100\t200\t3\t0\t5\tY\tN\t1\t2\r\nBeta\t50\t60\t0\t0\t2\tN\tN\t0\t1"
                         "\r\n");
                     ClickCell(grid, 0, 1);
                     QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
                 },
                 "&Undo Paste (Stocks)"},
        KindCase{"PasteIntoABox", nullptr, Screen::DataInput,
                 [](Application& a) {
                     platform::StringGrid& grid = *dataInput(a).StringGridBudget;
                     QApplication::clipboard()->setText("$92,500.00");
                     ClickCell(grid, 0, 0);
                     QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
                     EXPECT_EQ(a.plan().Budget, 92500);
                 },
                 "&Undo Paste (Budget)"},
        KindCase{"DeleteLine", nullptr, Screen::Bonds,
                 [](Application& a) {
                     ClickCell(*debt(a).StringGridTable, 0, 1);
                     ClickOn(debt(a).btnDeleteLine);
                 },
                 "&Undo Delete Line 2 (Bonds)"},
        KindCase{"DeleteRothRow", [](Plan& p) { ira(p.RothIRAs, 1, "Roth", 9000, 4, 0, 0, 0, 1); },
                 Screen::IRAs,
                 [](Application& a) {
                     ClickCell(*iras(a).StringGridRothIRAs, 1, 0);
                     ClickOn(iras(a).btnDeleteRowRoth);
                 },
                 "&Undo Delete Row 1 (Roth IRAs)"},
        KindCase{"MaritalStatus", nullptr, Screen::DataInput,
                 [](Application& a) { ClickOn(dataInput(a).RadioButtonMarried); },
                 "&Undo Marital Status"},
        KindCase{"DataInputBox", nullptr, Screen::DataInput,
                 [](Application& a) {
                     platform::StringGrid& grid = *dataInput(a).StringGridBudget;
                     TypeIntoCell(grid, 0, 0, "65000");
                     ASSERT_TRUE(CommitWithReturn(grid));
                 },
                 "&Undo Budget"},
        KindCase{"TaxYear", nullptr, Screen::DataInput,
                 [](Application& a) {
                     QComboBox& year = *dataInput(a).ComboBoxTaxYear;
                     ASSERT_TRUE(FocusTo(&year));
                     QTest::keyClick(&year, Qt::Key_Down);
                     EXPECT_EQ(a.plan().TaxYear, 2025);
                 },
                 "&Undo Tax Year"},
        KindCase{"LeaveCheckCorrection",
                 [](Plan& p) {
                     p.Bonds[1].RiskCategory = 7;
                     p.Bonds[3].TaxFree.clear();
                 },
                 Screen::Bonds,
                 [](Application& a) {
                     platform::StringGrid& grid = *debt(a).StringGridTable;
                     ClickCell(grid, 0, 0);
                     // Ctrl+Tab leaves a grid whose Tab moves between its cells.
                     QTest::keyClick(&grid, Qt::Key_Tab, Qt::ControlModifier);
                     ProcessEvents();
                     ProcessEvents();
                     EXPECT_EQ(a.plan().Bonds[1].RiskCategory, 3);
                 },
                 "&Undo Correction (Bonds)"},
        KindCase{"InterestRule", nullptr, Screen::IRAs,
                 [](Application& a) {
                     platform::StringGrid& grid = *iras(a).StringGridIRAs;
                     // The message comes at the 6; the 5 goes on in the same cell.
                     TypeIntoCell(grid, kIRAInterestCol, 0, "65");
                     ASSERT_TRUE(CommitWithReturn(grid));
                     EXPECT_EQ(a.plan().RegularIRAs[1].Interest, 65);
                     EXPECT_EQ(a.plan().RegularIRAs[1].Dividends, 0);
                 },
                 "&Undo Interest, Row 1 (Regular IRAs)"}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.what); });

// A line deleted by mistake comes back with every value, on the screen where it was, when the
// user has gone on to another screen meanwhile.
TEST_F(UndoTest, ADeletedLineComesBackWithEveryValueOnItsScreen) {
    startWith(startingPlan());
    platform::Form& bonds = open(Screen::Bonds);
    platform::StringGrid& grid = *debt(*app).StringGridTable;
    const std::string before = bytes();
    ClickCell(grid, 2, 1);
    ClickOn(debt(*app).btnDeleteLine);
    EXPECT_EQ(grid.Cell(0, 1), "Notes");
    ClickCell(grid, 4, 0);
    ClickOn(debt(*app).btnReturnToMiscInput);
    ASSERT_TRUE(Activate(app->frmDataInput()));
    EXPECT_EQ(dataInput(*app).hlpUndo->text(), "&Undo Delete Line 2 (Bonds)");

    PressUndo();
    ASSERT_TRUE(Activate(bonds));
    EXPECT_EQ(whereBytesDiffer(bytes(), before), "");
    const QString row[] = {"Muni", "5000", "4", "Y", "1", "1"};
    for (int col = 0; col < 6; ++col) EXPECT_EQ(grid.Cell(col, 1), row[col]) << "column " << col;
    EXPECT_EQ(grid.Cell(0, 2), "Notes");
    EXPECT_EQ(grid.Row(), 1) << "the line that came back is the current one";
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_TRUE(grid.hasFocus());
    EXPECT_FALSE(app->frmDataInput().isVisible());
}

// Steps on two screens are taken back in turn, each on its own screen with its cell current,
// and made again the same way.
TEST_F(UndoTest, UndoAndRedoGoToTheScreenOfEachStep) {
    startWith(startingPlan());
    const std::string before = bytes();
    open(Screen::DataInput);
    TfrmDataInput& input = dataInput(*app);
    TypeIntoCell(*input.StringGridBudget, 0, 0, "65000");
    ASSERT_TRUE(CommitWithReturn(*input.StringGridBudget));
    ClickOn(input.btnDebt);
    ASSERT_TRUE(Activate(app->frmDebt()));
    platform::StringGrid& bonds = *debt(*app).StringGridTable;
    TypeIntoCell(bonds, 1, 2, "99");
    ASSERT_TRUE(CommitWithReturn(bonds));
    const std::string after = bytes();
    ClickOn(debt(*app).btnDeleteLine);  // the focus leaves the grid
    PressUndo();                        // the delete
    EXPECT_EQ(bonds.Cell(1, 2), "99");

    PressUndo();
    EXPECT_EQ(QApplication::activeWindow(), &app->frmDebt());
    EXPECT_EQ(bonds.Cell(1, 2), "2500");
    EXPECT_EQ(bonds.Row(), 2);
    EXPECT_EQ(bonds.Col(), 1);

    PressUndo();
    ASSERT_TRUE(Activate(app->frmDataInput()));
    EXPECT_FALSE(app->frmDebt().isVisible());
    EXPECT_EQ(input.StringGridBudget->Cell(0, 0), "50000");
    EXPECT_TRUE(input.StringGridBudget->hasFocus());
    EXPECT_EQ(whereBytesDiffer(bytes(), before), "");

    PressRedoY();
    EXPECT_EQ(QApplication::activeWindow(), &app->frmDataInput());
    EXPECT_EQ(input.StringGridBudget->Cell(0, 0), "65000");
    PressRedoY();
    ASSERT_TRUE(Activate(app->frmDebt()));
    EXPECT_EQ(bonds.Cell(1, 2), "99");
    EXPECT_TRUE(bonds.hasFocus());
    EXPECT_EQ(whereBytesDiffer(bytes(), after), "");
}

// Values that typing cannot give (a negative number, a name longer than the ten characters a
// cell takes, a status neither Yes nor No) come back whole: undo writes them back rather than
// typing them again.
TEST_F(UndoTest, ValuesOnlyAFileCanHoldComeBackWhole) {
    Plan plan = startingPlan();
    plan.Budget = -5;
    plan.Married = "maybe";
    plan.Bonds[1].Name = "ABCDEFGHIJKLMNO";
    startWith(plan);
    open(Screen::DataInput);
    TfrmDataInput& input = dataInput(*app);
    TypeIntoCell(*input.StringGridBudget, 0, 0, "7");
    ASSERT_TRUE(CommitWithReturn(*input.StringGridBudget));
    ClickOn(input.RadioButtonS);
    ASSERT_EQ(app->plan().Married, "No");
    ClickOn(input.btnDebt);
    ASSERT_TRUE(Activate(app->frmDebt()));
    platform::StringGrid& bonds = *debt(*app).StringGridTable;
    TypeIntoCell(bonds, 0, 0, "X");
    ASSERT_TRUE(CommitWithReturn(bonds));
    ASSERT_EQ(app->plan().Bonds[1].Name, "X");

    PressUndo();
    EXPECT_EQ(app->plan().Bonds[1].Name, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(bonds.Cell(0, 0), "ABCDEFGHIJKLMNO");
    PressUndo();
    EXPECT_EQ(app->plan().Married, "maybe");
    PressUndo();
    EXPECT_EQ(app->plan().Budget, -5);
    EXPECT_EQ(input.StringGridBudget->Cell(0, 0), "-5");
    EXPECT_EQ(bytes(), userDataFileBytes(plan));
}

// The title screen's caption follows the year that an undo or a redo brings, and a year line
// only a file holds ("02025") comes back as it was read.
TEST_F(UndoTest, TheTaxYearComesBackWithTheTitleCaptionAndTheFilesOwnLine) {
    writeBytes(dataFile(), readBytes(fixtureFile("married-couple.dta")) + "02025\r\n");
    start();
    ASSERT_EQ(app->plan().TaxYearLine, "02025");
    const std::string before = bytes();
    const QString caption = titlepage(*app).lblTaxYear->text();
    ASSERT_TRUE(caption.contains("2025"));
    open(Screen::DataInput);
    QComboBox& year = *dataInput(*app).ComboBoxTaxYear;
    ASSERT_TRUE(FocusTo(&year));
    QTest::keyClick(&year, Qt::Key_Down);
    ASSERT_EQ(app->plan().TaxYear, 2026);
    const QString chosen = titlepage(*app).lblTaxYear->text();
    ASSERT_TRUE(chosen.contains("2026"));
    ClickOn(dataInput(*app).btnIRAs);
    ASSERT_TRUE(Activate(app->frmIRAs()));

    PressUndo();
    ASSERT_TRUE(Activate(app->frmDataInput()));
    EXPECT_EQ(titlepage(*app).lblTaxYear->text(), caption);
    EXPECT_EQ(year.currentText(), "2025");
    EXPECT_TRUE(year.hasFocus());
    EXPECT_EQ(app->plan().TaxYearLine, "02025");
    EXPECT_EQ(whereBytesDiffer(bytes(), before), "");
    PressRedoY();
    EXPECT_EQ(titlepage(*app).lblTaxYear->text(), chosen);
    EXPECT_EQ(year.currentText(), "2026");
}

class UndoRecoveryTest : public UndoTest {
  protected:
    bool copyExists() const { return std::filesystem::exists(RecoveryCopy::fileFor(dataFile())); }
    std::int32_t copyBudget() const {
        return readPlanFile(RecoveryCopy::fileFor(dataFile())).Budget;
    }
};

// The recovery copy follows each undo and redo at once; back at what the plan file holds there
// is nothing to recover, and the copy goes as after a save. Saving keeps the history.
TEST_F(UndoRecoveryTest, TheCopyFollowsUndoAndGoesWhenThePlanIsBackToTheFile) {
    startWith(startingPlan());
    open(Screen::DataInput);
    TfrmDataInput& input = dataInput(*app);
    TypeIntoCell(*input.StringGridBudget, 0, 0, "65000");
    ASSERT_TRUE(CommitWithReturn(*input.StringGridBudget));
    app->keepRecoveryCopy();
    ASSERT_TRUE(copyExists());

    PressUndo();
    EXPECT_FALSE(copyExists()) << "the plan is what the file holds";
    PressRedo();
    ASSERT_TRUE(copyExists());
    EXPECT_EQ(copyBudget(), 65000);

    input.hlpSave->trigger();
    EXPECT_FALSE(copyExists());
    EXPECT_TRUE(input.hlpUndo->isEnabled()) << "saving keeps the history";
    PressUndo();
    ASSERT_TRUE(copyExists()) << "the plan differs from what was saved";
    EXPECT_EQ(copyBudget(), 50000);
    EXPECT_EQ(readPlanFile(dataFile()).Budget, 65000);
    PressRedo();
    EXPECT_FALSE(copyExists());
}

// A step of another screen leaves the grid the user is in as leaving it would: its checks run
// and correct what they find, and the step is still taken back (and can be made again).
TEST_F(UndoTest, UndoFromAnotherScreenRunsTheLeaveChecksOfTheGridFirst) {
    Plan plan = startingPlan();
    stock(plan, 2, "NoFlags", 100, 100, 0, 0, 0, 1, 0, "", "");
    startWith(plan);
    open(Screen::DataInput);
    TfrmDataInput& input = dataInput(*app);
    TypeIntoCell(*input.StringGridBudget, 0, 0, "65000");
    ASSERT_TRUE(CommitWithReturn(*input.StringGridBudget));
    ClickOn(input.btnStocks);
    ASSERT_TRUE(Activate(app->frmEquity()));
    ClickCell(*equity(*app).StringGridTable, 0, 1);
    boxes.shown.clear();

    PressUndo();
    EXPECT_EQ(boxes.texts(), std::vector<QString>(2, QString::fromLatin1(kYesNoMessage.data(),
                                                                         kYesNoMessage.size())));
    EXPECT_EQ(app->plan().Stocks[2].AutoReinvest, "N");
    EXPECT_EQ(app->plan().Stocks[2].TaxFree, "N");
    ASSERT_TRUE(Activate(app->frmDataInput()));
    EXPECT_EQ(app->plan().Budget, 50000);
    ASSERT_TRUE(input.hlpRedo->isEnabled()) << "the budget can be made again";
    EXPECT_EQ(input.hlpRedo->text(), "&Redo Budget");
    PressRedo();
    EXPECT_EQ(app->plan().Budget, 65000);
}

// While a cell's editor is open, Ctrl+Z takes back its own typing; only the committed cell is a
// step, and a cell committed with the value it had makes none.
TEST_F(UndoTest, TypingInAnOpenEditorIsNoStepAndItsOwnUndoWorks) {
    startWith(startingPlan());
    open(Screen::Bonds);
    platform::StringGrid& grid = *debt(*app).StringGridTable;
    TypeIntoCell(grid, 1, 0, "75");
    ASSERT_NE(grid.Editor(), nullptr);
    EXPECT_EQ(app->plan().Bonds[1].CurrentValue, 75);
    PressUndo();
    ASSERT_NE(grid.Editor(), nullptr) << "the editor stays open";
    EXPECT_EQ(grid.Editor()->text(), "10000");
    EXPECT_EQ(app->plan().Bonds[1].CurrentValue, 10000);
    PressRedoY();
    EXPECT_EQ(grid.Editor()->text(), "75");
    PressUndo();
    EXPECT_FALSE(history().canUndo());
    ASSERT_TRUE(CommitWithReturn(grid));
    EXPECT_FALSE(history().canUndo()) << "the value committed is the value stored before";
}

// The grid screens have no menu bar: the grid's context menu names what Undo and Redo would do,
// above Copy and Paste, and its items act as the keys do.
TEST_F(UndoTest, TheGridsContextMenuNamesTheSteps) {
    startWith(startingPlan());
    open(Screen::Bonds);
    platform::StringGrid& grid = *debt(*app).StringGridTable;
    ClickCell(grid, 0, 2);
    ClickOn(debt(*app).btnDeleteLine);
    const QPoint at = grid.CellRect(0, 0).center();
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, grid.mapToGlobal(at));
    QApplication::sendEvent(&grid, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (const QAction* action : menu->actions())
        items << (action->isSeparator() ? QStringLiteral("-")
                                        : action->text().section(QLatin1Char('\t'), 0, 0));
    EXPECT_EQ(items, (QStringList{"&Undo Delete Line 3 (Bonds)", "&Redo", "-", "&Copy", "&Paste"}));
    EXPECT_FALSE(menu->actions()[1]->isEnabled());
    menu->actions()[0]->trigger();
    menu->close();
    ProcessEvents();
    EXPECT_EQ(app->plan().Bonds[3].Name, "Notes");
    EXPECT_EQ(debt(*app).mnuRedo->text(), "&Redo Delete Line 3 (Bonds)");
}

// "Delete Line" asks nothing; its hint says how the line comes back.
TEST_F(UndoTest, TheDeleteButtonsSayThatCtrlZBringsTheLineBack) {
    start();
    EXPECT_EQ(debt(*app).btnDeleteLine->toolTip(),
              "Deletes the selected line at once; Ctrl+Z brings the line back.");
    EXPECT_EQ(equity(*app).btnDeleteLine->toolTip(), debt(*app).btnDeleteLine->toolTip());
    EXPECT_EQ(iras(*app).btnDeleteRowIRA->toolTip(),
              "Deletes the selected row at once; Ctrl+Z brings the row back.");
    EXPECT_EQ(iras(*app).btnDeleteRowRoth->toolTip(), iras(*app).btnDeleteRowIRA->toolTip());
}

// The data input screen has a menu bar: Edit holds Undo and Redo with their keys.
TEST_F(UndoTest, TheDataInputScreenHasAnEditMenu) {
    start();
    TfrmDataInput& input = dataInput(*app);
    QStringList menus;
    for (const QAction* action : input.MainMenu()->actions()) menus << action->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&Help"}));
    auto* edit = input.findChild<QMenu*>("hlpEdit");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->actions(), (QList<QAction*>{input.hlpUndo, input.hlpRedo}));
    EXPECT_EQ(input.hlpUndo->shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+Z")});
    EXPECT_EQ(input.hlpRedo->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
    EXPECT_FALSE(input.hlpUndo->isEnabled());
    EXPECT_FALSE(input.hlpRedo->isEnabled());
}

// An Undo that comes while a cell is still being typed in commits the cell first: that cell is
// the newest change, and the one taken back.
TEST_F(UndoTest, AnUndoWhileACellIsOpenTakesBackThatCell) {
    start();
    ASSERT_TRUE(openDataInput());
    TfrmDataInput& input = dataInput(*app);
    TypeIntoCell(*input.StringGridBudget, 0, 0, "65000");
    ASSERT_TRUE(CommitWithReturn(*input.StringGridBudget));
    TypeIntoCell(*input.StringGridInflation, 0, 0, "4");
    ASSERT_NE(input.StringGridInflation->Editor(), nullptr);
    input.hlpUndo->trigger();
    EXPECT_EQ(input.StringGridInflation->Editor(), nullptr);
    EXPECT_EQ(app->plan().Inflation, 3);
    EXPECT_EQ(app->plan().Budget, 65000);
    EXPECT_EQ(input.hlpUndo->text(), "&Undo Budget");
    EXPECT_EQ(input.hlpRedo->text(), "&Redo Inflation");
}

// A cell still being typed in when the Edit menu opens is committed: Undo names it, and takes
// it back.
TEST_F(UndoTest, TheEditMenuNamesTheCellBeingTypedIn) {
    start();
    ASSERT_TRUE(openDataInput());
    TfrmDataInput& input = dataInput(*app);
    TypeIntoCell(*input.StringGridInflation, 0, 0, "4");
    ASSERT_NE(input.StringGridInflation->Editor(), nullptr);
    auto* edit = input.findChild<QMenu*>("hlpEdit");
    ASSERT_NE(edit, nullptr);
    edit->popup(input.mapToGlobal(QPoint()));
    EXPECT_EQ(input.hlpUndo->text(), "&Undo Inflation");
    input.hlpUndo->trigger();
    edit->close();
    EXPECT_EQ(app->plan().Inflation, 3);
    EXPECT_EQ(input.StringGridInflation->Cell(0, 0), "3");
}

}  // namespace

}  // namespace korvela::test
