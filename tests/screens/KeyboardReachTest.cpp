// Every grid of every screen reached with the keyboard, in the whole program: it has a current
// cell, drawn as current and in view, and what is typed next lands in that cell.
#include <gtest/gtest.h>

#include <QImage>
#include <QWheelEvent>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "plan/NumberText.h"
#include "platform/Button.h"
#include "platform/StringGrid.h"
#include "results/Calc.h"
#include "screens/DataInput.h"
#include "screens/Debt.h"
#include "screens/Earn.h"
#include "screens/Entitlements.h"
#include "screens/Equity.h"
#include "screens/IRAs.h"
#include "tests/gui/AppFixture.h"

namespace korvela::test {

namespace {

// One way of reaching one grid by a single key press, and what must follow from typing there. The
// cases fill the fields by position, so their order matters. The controls are given as functions
// because the cases are made before any program runs; `grid` and `from` are called in every case
// and must not be null.
struct ReachCase {
    const char* what;
    // Runs on the started plan before the data input screen opens, so that the screens are first
    // shown with the changed plan. Null leaves the plan as it started.
    std::function<void(Plan&)> arrange;
    // The button of the data input screen that opens the screen, or null for that screen.
    std::function<platform::Button*(Application&)> opener;
    std::function<platform::StringGrid*(Application&)> grid;
    // What the user does in the grid before leaving it; may be null.
    std::function<void(platform::StringGrid&)> before;
    std::function<QWidget*(Application&)> from;  // the control the key is pressed on
    Qt::Key key;
    // Not always 0, 0: the earnings grid is reached at row 1, and the entitlements grid at column
    // 1, row 1.
    int col, row;       // the current cell the grid is reached at
    const char* typed;  // then typed; empty for a grid that takes no typing
    // Reads the plan and not the cell, which proves that the typing was stored and in which row.
    // Null skips the check.
    std::function<std::string(const Plan&)> value;
    const char* expected;
};
// GoogleTest finds this by its name and parameter type and prints the case's name in a failure in
// place of its raw bytes.
void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.what; }

// Backtab is sent with Shift, as a keyboard does for Shift+Tab. A failed ASSERT leaves only this
// function, so the caller checks for itself that the focus arrived.
void PressOn(QWidget* widget, Qt::Key key) {
    ASSERT_TRUE(FocusTo(widget));
    QTest::keyClick(widget, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    ProcessEvents();
}

// Wheel notches down over the grid.
void Wheel(platform::StringGrid& grid, int notches) {
    const QPoint at = grid.rect().center();
    // One notch of a usual wheel is 120 units, and a negative value turns it down. Twenty notches
    // arrive as a single event of -2400.
    QWheelEvent wheel(at, grid.mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&grid, &wheel);
}

class KeyboardReach : public AppTest, public ::testing::WithParamInterface<ReachCase> {};

// The grid is reached twice. The first time its current cell and its drawing are checked, which
// ends with the focus taken away; the second time the text is typed straight after the key, with
// no click or cell selection between.
TEST_P(KeyboardReach, GivesTheGridACurrentCellShownThatTakesTypingAtOnce) {
    const ReachCase& c = GetParam();
    start();
    if (c.arrange) c.arrange(app->plan());
    ASSERT_TRUE(openDataInput());
    if (c.opener) {
        ClickOn(c.opener(*app));
        // The new screen becomes active only as events are handled, and for a moment no window may
        // be active, hence the null check. Any title other than the data input screen's ends the
        // wait.
        ASSERT_TRUE(WaitFor([] {
            return QApplication::activeWindow() != nullptr &&
                   QApplication::activeWindow()->windowTitle() != "Data Input Screen";
        }));
    }
    platform::StringGrid* grid = c.grid(*app);
    if (c.before) c.before(*grid);
    PressOn(c.from(*app), c.key);
    ASSERT_TRUE(grid->hasFocus());
    EXPECT_EQ(grid->Col(), c.col);
    EXPECT_EQ(grid->Row(), c.row);
    // Drawn as the current cell while the grid has the focus, and in view.
    const QRect cell = grid->CellRect(c.col, c.row);
    // A cell scrolled out of sight has its centre outside the grid's contents, so this fails if
    // the grid was reached without scrolling back.
    EXPECT_TRUE(grid->contentsRect().contains(cell.center())) << "the current cell is in view";
    // The picture with the focus must be taken before clearFocus. The same rectangle is grabbed
    // again afterwards, and two equal pictures would mean that the user cannot see where the focus
    // is.
    const QImage shown = grid->grab(cell).toImage();
    grid->clearFocus();
    ProcessEvents();
    EXPECT_NE(grid->grab(cell).toImage(), shown) << "the current cell is drawn as current";
    PressOn(c.from(*app), c.key);
    ASSERT_TRUE(grid->hasFocus());
    // Boxes shown on the way here do not count; the check at the end is about the typing alone.
    boxes.shown.clear();
    // The focus widget is looked up for each character, because the first one can open an editor
    // that then takes the focus from the grid.
    for (const QChar ch : QString(c.typed)) TypeChar(QApplication::focusWidget(), ch);
    // With nothing typed, as in the results grid, no editor opens and there is nothing to commit.
    if (grid->Editor()) {
        ASSERT_TRUE(CommitWithReturn(*grid));
    }
    if (c.value) {
        EXPECT_EQ(c.value(app->plan()), c.expected);
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// Numbers become text so that one `expected` field serves both amounts such as "2500" and names
// such as "Bond".
std::string N(std::int32_t v) { return IntToStr(v); }
// The case that uses this still expects the typing in SocialSecuritySelf, the user's own amount,
// although the plan has a spouse.
void Married(Plan& p) { p.Married = "Yes"; }

// The plan counts holdings from 1 and the grids count rows from 0, so a name typed at row 0 is
// read from Bonds[1], Stocks[1] or RegularIRAs[1]. The results case has no text and no value; it
// ends with the grid reached at row 1, in view and drawn as current.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyboardReach,
    ::testing::Values(
        ReachCase{"AgesFromTheStocksButton", nullptr, nullptr,
                  [](Application& a) { return dataInput(a).StringGridAge; }, nullptr,
                  [](Application& a) { return dataInput(a).btnStocks; }, Qt::Key_Tab, 0, 0, "67",
                  [](const Plan& p) { return N(p.AgeSelf); }, "67"},
        ReachCase{"BudgetFromTheAges", nullptr, nullptr,
                  [](Application& a) { return dataInput(a).StringGridBudget; }, nullptr,
                  [](Application& a) { return dataInput(a).StringGridAge; }, Qt::Key_Tab, 0, 0,
                  "45000", [](const Plan& p) { return N(p.Budget); }, "45000"},
        ReachCase{"InflationFromTheBudget", nullptr, nullptr,
                  [](Application& a) { return dataInput(a).StringGridInflation; }, nullptr,
                  [](Application& a) { return dataInput(a).StringGridBudget; }, Qt::Key_Tab, 0, 0,
                  "4", [](const Plan& p) { return N(p.Inflation); }, "4"},
        ReachCase{"StateTaxBackFromShowResults", nullptr, nullptr,
                  [](Application& a) { return dataInput(a).StringGridStateTaxRate; }, nullptr,
                  [](Application& a) { return dataInput(a).btnResults; }, Qt::Key_Backtab, 0, 0,
                  "5", [](const Plan& p) { return N(p.StateTaxRate); }, "5"},
        ReachCase{"EarningsFromDone", nullptr, [](Application& a) { return dataInput(a).btnEarn; },
                  [](Application& a) { return earnings(a).StringGridEarnings; }, nullptr,
                  [](Application& a) { return earnings(a).btnReturnToDataInput; }, Qt::Key_Tab, 0,
                  1, "1000", [](const Plan& p) { return N(p.EarningsSelf); }, "1000"},
        ReachCase{"EntitlementsFromDone", nullptr,
                  [](Application& a) { return dataInput(a).btnEntitlements; },
                  [](Application& a) { return entitlements(a).StringGridEntitlements; }, nullptr,
                  [](Application& a) { return entitlements(a).btnReturnToDataInput; }, Qt::Key_Tab,
                  1, 1, "1200", [](const Plan& p) { return N(p.SocialSecuritySelf); }, "1200"},
        ReachCase{"EntitlementsOfAMarriedPlanBackFromDone", Married,
                  [](Application& a) { return dataInput(a).btnEntitlements; },
                  [](Application& a) { return entitlements(a).StringGridEntitlements; }, nullptr,
                  [](Application& a) { return entitlements(a).btnReturnToDataInput; },
                  Qt::Key_Backtab, 1, 1, "800",
                  [](const Plan& p) { return N(p.SocialSecuritySelf); }, "800"},
        ReachCase{"RegularIRAsFromDeleteRothRow", nullptr,
                  [](Application& a) { return dataInput(a).btnIRAs; },
                  [](Application& a) { return iras(a).StringGridIRAs; }, nullptr,
                  [](Application& a) { return iras(a).btnDeleteRowRoth; }, Qt::Key_Tab, 0, 0, "IRA",
                  [](const Plan& p) { return p.RegularIRAs[1].Name; }, "IRA"},
        ReachCase{"RothIRAsBackFromDone", nullptr,
                  [](Application& a) { return dataInput(a).btnIRAs; },
                  [](Application& a) { return iras(a).StringGridRothIRAs; }, nullptr,
                  [](Application& a) { return iras(a).btnReturnToMiscInput; }, Qt::Key_Backtab, 0,
                  0, "Roth", [](const Plan& p) { return p.RothIRAs[1].Name; }, "Roth"},
        ReachCase{"BondsFromDeleteLine", nullptr,
                  [](Application& a) { return dataInput(a).btnDebt; },
                  [](Application& a) { return debt(a).StringGridTable; }, nullptr,
                  [](Application& a) { return debt(a).btnDeleteLine; }, Qt::Key_Tab, 0, 0, "Bond",
                  [](const Plan& p) { return p.Bonds[1].Name; }, "Bond"},
        ReachCase{"BondsScrolledAwayByTheWheel", nullptr,
                  [](Application& a) { return dataInput(a).btnDebt; },
                  [](Application& a) { return debt(a).StringGridTable; },
                  [](platform::StringGrid& grid) {
                      ASSERT_TRUE(FocusTo(&grid));
                      // The cell is chosen before the wheel turns, so that the view moves away
                      // from it. Tab must then come back to column 1, row 0 and not to a cell that
                      // happens to be in view, and 2500 must land in the first bond's current
                      // value.
                      grid.SelectCell(1, 0);
                      Wheel(grid, 20);
                  },
                  [](Application& a) { return debt(a).btnDeleteLine; }, Qt::Key_Tab, 1, 0, "2500",
                  [](const Plan& p) { return N(p.Bonds[1].CurrentValue); }, "2500"},
        ReachCase{"StocksBackFromDone", nullptr,
                  [](Application& a) { return dataInput(a).btnStocks; },
                  [](Application& a) { return equity(a).StringGridTable; }, nullptr,
                  [](Application& a) { return equity(a).btnReturnToMiscInput; }, Qt::Key_Backtab, 0,
                  0, "Fund", [](const Plan& p) { return p.Stocks[1].Name; }, "Fund"},
        ReachCase{"ResultsGridFromTheOneBefore", nullptr,
                  [](Application& a) { return dataInput(a).btnResults; },
                  [](Application& a) { return calc(a).StringGrid1; }, nullptr,
                  [](Application& a) { return calc(a).StringGrid0; }, Qt::Key_Tab, 0, 1, "",
                  nullptr, ""}));

}  // namespace

}  // namespace korvela::test
