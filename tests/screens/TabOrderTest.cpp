// The Tab keys on the grids of every screen, in the whole program: where each takes the user
// and where the next typed digits land.
#include <gtest/gtest.h>

#include <QLineEdit>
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

// Where the Tab keys take the user from each kind of grid, and where the digits typed next
// land: only the holdings grids move from cell to cell with Tab; every other grid is one stop
// of its screen's tab order.
struct TabCase {
    const char* what;
    // The button of the data input screen that opens the screen, or null for that screen.
    std::function<platform::Button*(Application&)> opener;
    std::function<platform::StringGrid*(Application&)> grid;
    // The cell where the user starts, counted from 0. In the holdings grids row 0 belongs to index
    // 1 of the plan's arrays.
    int col, row;
    const char* before;  // typed into that cell first; may be empty
    // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so the backward cases have to
    // give both.
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // For a move from cell to cell this is the same grid again. Which cell was reached then shows
    // only in where the typed text lands.
    std::function<QWidget*(Application&)> next;  // holds the focus after the key
    // On a button these characters should change nothing in the plan; in a grid they should end up
    // in the cell that was reached.
    const char* after;                           // typed there
    // Names the fields where the typed text should land and, in some cases, a field it would reach
    // if the key went to the wrong place.
    std::function<std::vector<std::string>(const Plan&)> values;
    // In the same order as the fields in values. The results grids leave both lists empty, so for
    // them only the focus and the absence of messages are tested.
    std::vector<std::string> expected;
};
// Lets GoogleTest name the failing case in its report instead of dumping the bytes of the struct.
void PrintTo(const TabCase& c, std::ostream* os) { *os << c.what; }

// Brings numbers to the text form used in expected, where they stand beside names.
std::string N(std::int32_t v) { return IntToStr(v); }

class TabOrder : public AppTest, public ::testing::WithParamInterface<TabCase> {};

// The focus is checked first and the plan afterwards, because either alone can mislead: the focus
// may be in the right grid but on the wrong cell, and a value may be right although the focus went
// elsewhere. Return is not pressed, so the expected values must reach the plan by the Tab key and
// the typing alone.
TEST_P(TabOrder, LeadsToTheNextControlAndTheTypedValueLandsThere) {
    const TabCase& c = GetParam();
    start();
    ASSERT_TRUE(openDataInput());
    if (c.opener) {
        platform::Button* button = c.opener(*app);
        ClickOn(button);
        // Waits until some screen other than data input is active, whatever its title, since the
        // cases open different ones. No window at all may be active during the change, so null is
        // tested first.
        ASSERT_TRUE(WaitFor([] {
            return QApplication::activeWindow() != nullptr &&
                   QApplication::activeWindow()->windowTitle() != "Data Input Screen";
        }));
    }
    platform::StringGrid* grid = c.grid(*app);
    // Only messages that come from typing and moving count, not those recorded while the screens
    // opened.
    boxes.shown.clear();
    // An empty text means the case only moves. The pointer itself must not be null, because its
    // first character is read here.
    if (*c.before) {
        TypeIntoCell(*grid, c.col, c.row, c.before);
    } else {
        // Nothing is to be typed, so the grid is focused and the cell selected directly; the
        // results grids start this way.
        ASSERT_TRUE(FocusTo(grid));
        grid->SelectCell(c.col, c.row);
    }
    // After typing, the focus may be in the cell's editor rather than on the grid, so the key goes
    // to whichever widget holds it at this moment, as it would from a real keyboard.
    QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
    ProcessEvents();
    // Looked up after the key, and compared below with the widget that really holds the focus.
    QWidget* next = c.next(*app);
    QWidget* focus = QApplication::focusWidget();
    // A grid counts as reached when one of its child widgets, such as an open cell editor, has the
    // focus. With no focus at all both tests are false, and the message says "nothing".
    EXPECT_TRUE(focus == next || next->isAncestorOf(focus))
        << "the focus is on " << (focus ? focus->metaObject()->className() : "nothing");
    // The focus is asked for again before each character, since the first one may open an editor
    // that takes the focus. Sending all of them to the widget found at the start could miss that
    // editor.
    for (const QChar ch : QString(c.after)) TypeChar(QApplication::focusWidget(), ch);
    ProcessEvents();
    // Read without a commit. In the bond case 1500 has been typed into the second cell and must
    // already be in the plan at this point.
    EXPECT_EQ(c.values(app->plan()), c.expected);
    EXPECT_TRUE(boxes.shown.empty()) << "no check of a grid gives a message here";
}

// The cases cover three kinds of stop: input grids that Tab leaves at once, holdings grids where
// Tab moves one cell on and Ctrl+Tab leaves, and results grids where Tab goes from one grid to the
// next.
INSTANTIATE_TEST_SUITE_P(
    Cases, TabOrder,
    ::testing::Values(
        TabCase{"AgeTabGoesToTheBudget",
                nullptr,
                [](Application& a) { return dataInput(a).StringGridAge; },
                0,
                0,
                "67",
                Qt::Key_Tab,
                {},
                [](Application& a) { return dataInput(a).StringGridBudget; },
                "45000",
                [](const Plan& p) {
                    // The braces deduce a vector of strings from the elements, so numbers passed
                    // through N and plain names can stand in one list.
                    return std::vector{N(p.AgeSelf), N(p.Budget)};
                },
                {"67", "45000"}},
        TabCase{"BudgetShiftTabGoesBackToTheAges",
                nullptr,
                [](Application& a) { return dataInput(a).StringGridBudget; },
                0,
                0,
                "45000",
                Qt::Key_Backtab,
                Qt::ShiftModifier,
                [](Application& a) { return dataInput(a).StringGridAge; },
                "7",
                [](const Plan& p) {
                    // The 7 is typed into the age grid that Shift+Tab has reached. If the focus
                    // had stayed on the budget, the 7 would not show up as the age and the second
                    // value would differ.
                    return std::vector{N(p.Budget), N(p.AgeSelf)};
                },
                {"45000", "7"}},
        TabCase{"InflationTabGoesToTheTaxYear",
                nullptr,
                [](Application& a) { return dataInput(a).StringGridInflation; },
                0,
                0,
                "4",
                Qt::Key_Tab,
                {},
                [](Application& a) { return dataInput(a).ComboBoxTaxYear; },
                "9",
                [](const Plan& p) { return std::vector{N(p.Inflation)}; },
                {"4"}},
        TabCase{"StateTaxTabGoesAroundToShowResults",
                nullptr,
                [](Application& a) { return dataInput(a).StringGridStateTaxRate; },
                0,
                0,
                "5",
                Qt::Key_Tab,
                {},
                [](Application& a) { return dataInput(a).btnResults; },
                "9",
                [](const Plan& p) { return std::vector{N(p.StateTaxRate)}; },
                {"5"}},
        TabCase{"EarningsTabGoesToDone",
                [](Application& a) { return dataInput(a).btnEarn; },
                [](Application& a) { return earnings(a).StringGridEarnings; },
                0,
                1,
                "1000",
                Qt::Key_Tab,
                {},
                [](Application& a) { return earnings(a).btnReturnToDataInput; },
                "500",
                [](const Plan& p) {
                    // The 500 is typed while the Done button should have the focus, so the
                    // spouse's earnings must still be 0. Had Tab moved on to another earnings
                    // cell, as it does in the holdings grids, the 500 could have landed there.
                    return std::vector{N(p.EarningsSelf), N(p.EarningsSpouse)};
                },
                {"1000", "0"}},
        TabCase{"EntitlementsTabGoesToDone",
                [](Application& a) { return dataInput(a).btnEntitlements; },
                [](Application& a) { return entitlements(a).StringGridEntitlements; },
                1,
                1,
                "1000",
                Qt::Key_Tab,
                {},
                [](Application& a) { return entitlements(a).btnReturnToDataInput; },
                "500",
                [](const Plan& p) {
                    // The pension lies one row below Social Security in the same grid. It is read
                    // to show that Tab left the grid instead of stepping to that cell, which would
                    // have received the 500.
                    return std::vector{N(p.SocialSecuritySelf), N(p.PensionSelf)};
                },
                {"1000", "0"}},
        TabCase{"BondsTabMovesToTheNextCell",
                [](Application& a) { return dataInput(a).btnDebt; },
                [](Application& a) { return debt(a).StringGridTable; },
                0,
                0,
                "Bond",
                Qt::Key_Tab,
                {},
                [](Application& a) { return debt(a).StringGridTable; },
                "1500",
                [](const Plan& p) {
                    // Tab goes from column 0 to column 1 of the same row, so the name and the
                    // value must belong to the same bond. If it went down a row instead, Bonds[1]
                    // would not get the 1500.
                    return std::vector{p.Bonds[1].Name, N(p.Bonds[1].CurrentValue)};
                },
                {"Bond", "1500"}},
        TabCase{"BondsCtrlTabGoesToDone",
                [](Application& a) { return dataInput(a).btnDebt; },
                [](Application& a) { return debt(a).StringGridTable; },
                1,
                0,
                "1500",
                Qt::Key_Tab,
                Qt::ControlModifier,
                [](Application& a) { return debt(a).btnReturnToMiscInput; },
                "9",
                [](const Plan& p) { return std::vector{N(p.Bonds[1].CurrentValue)}; },
                {"1500"}},
        TabCase{"StocksCtrlTabGoesToDone",
                [](Application& a) { return dataInput(a).btnStocks; },
                [](Application& a) { return equity(a).StringGridTable; },
                2,
                0,
                "800",
                Qt::Key_Tab,
                Qt::ControlModifier,
                [](Application& a) { return equity(a).btnReturnToMiscInput; },
                "9",
                [](const Plan& p) { return std::vector{N(p.Stocks[1].CurrentValue)}; },
                {"800"}},
        TabCase{"StocksCtrlShiftTabGoesBackToDeleteLine",
                [](Application& a) { return dataInput(a).btnStocks; },
                [](Application& a) { return equity(a).StringGridTable; },
                2,
                0,
                "800",
                Qt::Key_Backtab,
                Qt::ControlModifier | Qt::ShiftModifier,
                [](Application& a) { return equity(a).btnDeleteLine; },
                "",
                [](const Plan& p) { return std::vector{N(p.Stocks[1].CurrentValue)}; },
                {"800"}},
        TabCase{
            "IRAsTabMovesToTheNextCell",
            [](Application& a) { return dataInput(a).btnIRAs; },
            [](Application& a) { return iras(a).StringGridIRAs; },
            1,
            0,
            "100",
            Qt::Key_Tab,
            {},
            [](Application& a) { return iras(a).StringGridIRAs; },
            "5",
            [](const Plan& p) {
                // Columns 1 and 2 of the first row. The 5 must become the interest; if Tab had
                // left the cell active, it would have been added to the current value of 100
                // instead.
                return std::vector{N(p.RegularIRAs[1].CurrentValue), N(p.RegularIRAs[1].Interest)};
            },
            {"100", "5"}},
        TabCase{"IRAsCtrlTabGoesToTheRothGrid",
                [](Application& a) { return dataInput(a).btnIRAs; },
                [](Application& a) { return iras(a).StringGridIRAs; },
                1,
                0,
                "100",
                Qt::Key_Tab,
                Qt::ControlModifier,
                [](Application& a) { return iras(a).StringGridRothIRAs; },
                "Roth",
                [](const Plan& p) {
                    // The text after the key is a name, because the Roth grid is entered at its
                    // name cell in the first row. The regular holding keeps its 100, which shows
                    // that leaving the grid with Ctrl+Tab does not lose what was typed before.
                    return std::vector{N(p.RegularIRAs[1].CurrentValue), p.RothIRAs[1].Name};
                },
                {"100", "Roth"}},
        TabCase{"RothCtrlTabGoesToDone",
                [](Application& a) { return dataInput(a).btnIRAs; },
                [](Application& a) { return iras(a).StringGridRothIRAs; },
                1,
                0,
                "100",
                Qt::Key_Tab,
                Qt::ControlModifier,
                [](Application& a) { return iras(a).btnReturnToMiscInput; },
                "9",
                [](const Plan& p) { return std::vector{N(p.RothIRAs[1].CurrentValue)}; },
                {"100"}},
        TabCase{"ResultsGridTabGoesToTheNextGrid",
                [](Application& a) { return dataInput(a).btnResults; },
                [](Application& a) { return calc(a).StringGrid0; },
                0,
                1,
                "",
                Qt::Key_Tab,
                {},
                [](Application& a) { return calc(a).StringGrid1; },
                "",
                [](const Plan&) { return std::vector<std::string>{}; },
                {}},
        TabCase{"ResultsGridShiftTabGoesToThePreviousGrid",
                [](Application& a) { return dataInput(a).btnResults; },
                [](Application& a) { return calc(a).StringGrid2; },
                0,
                1,
                "",
                Qt::Key_Backtab,
                Qt::ShiftModifier,
                [](Application& a) { return calc(a).StringGrid1; },
                "",
                [](const Plan&) { return std::vector<std::string>{}; },
                {}},
        TabCase{"LastResultsGridTabGoesToTheFirstBox",
                [](Application& a) { return dataInput(a).btnResults; },
                [](Application& a) { return calc(a).StringGrid3; },
                0,
                1,
                "",
                Qt::Key_Tab,
                {},
                [](Application& a) { return calc(a).editTotalZero; },
                "",
                [](const Plan&) { return std::vector<std::string>{}; },
                {}}));

}  // namespace

}  // namespace korvela::test
