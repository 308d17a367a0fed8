// Closing a grid screen's window in the whole program: it does what the screen's Done does.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <functional>
#include <ostream>

#include "platform/Button.h"
#include "platform/StringGrid.h"
#include "screens/DataInput.h"
#include "screens/Debt.h"
#include "screens/Earn.h"
#include "screens/Entitlements.h"
#include "screens/Equity.h"
#include "screens/IRAs.h"
#include "tests/gui/AppFixture.h"

namespace korvela::test {

namespace {

// Closing the window of a grid screen (its title bar's close, Alt+F4) does what its "Done"
// does: the checks of leaving the grid the user typed in first, then back to the data input
// screen.
struct CloseCase {
    const char* what;
    std::function<platform::Button*(Application&)> opener;  // on the data input screen
    std::function<platform::Form&(Application&)> screen;
    std::function<platform::StringGrid*(Application&)> grid;
    // Zero-based grid position typed into. Plan rows count from one, so grid row 0 of a holdings
    // grid is read back from element [1] of its plan table. The earnings and entitlements cases
    // type into grid row 1.
    int col, row;
    const char* typed;
    // Reads the field behind the typed cell at the time of the call, so it sees the plan as the
    // close left it.
    std::function<std::int32_t(const Plan&)> value;
    std::int32_t stored;   // after the close
    bool categoryMessage;  // the typed 9 was corrected with the category message
};
// GoogleTest finds this by argument-dependent lookup and prints the short name; without it a
// failing case would be reported as raw bytes.
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.what; }

class CloseWindow : public AppTest, public ::testing::WithParamInterface<CloseCase> {
  protected:
    void CloseAndCheck(bool fromAnotherWindow);
};

TEST_P(CloseWindow, RunsTheLeaveChecksAndReturnsToTheDataInputScreen) { CloseAndCheck(false); }

// Closed from the desktop's task list while the title screen is the active window.
TEST_P(CloseWindow, RunsTheLeaveChecksAlsoWhenAnotherWindowIsActive) { CloseAndCheck(true); }

// Both tests share this body. The ASSERT macros need a function returning void, and a failed one
// leaves only this function, so the tests do nothing after the call.
void CloseWindow::CloseAndCheck(bool fromAnotherWindow) {
    const CloseCase& c = GetParam();
    start();
    ASSERT_TRUE(openDataInput());
    ClickOn(c.opener(*app));
    platform::Form& screen = c.screen(*app);
    ASSERT_TRUE(Activate(screen));
    // Boxes from opening the screens must not count, as the checks below read both whether a box
    // was shown and the text of the first one.
    boxes.shown.clear();
    // No Return key is pressed after the typing, so it is left to the close to make the screen run
    // its checks.
    TypeIntoCell(*c.grid(*app), c.col, c.row, c.typed);
    if (fromAnotherWindow) {
        app->frmTitlepage().activateWindow();
        ASSERT_TRUE(Activate(app->frmTitlepage()));
        ProcessEvents();
        ASSERT_TRUE(boxes.shown.empty()) << "another window taking the focus is no leave";
    }
    // close() sends the widget a close event, as the title bar's button does, so the form's own
    // handling of that event is what runs.
    screen.close();
    ProcessEvents();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_TRUE(Activate(app->frmDataInput())) << "the data input screen is shown, as by Done";
    EXPECT_EQ(c.value(app->plan()), c.stored);
    // Compares two truth values, so it also fails when a box appears in the earnings or
    // entitlements case, where 800 and 700 are stored as typed.
    EXPECT_EQ(!boxes.shown.empty(), c.categoryMessage);
    if (c.categoryMessage) {
        EXPECT_TRUE(
            boxes.shown.front().text.startsWith("The maximum Portfolio Risk Category is 3."));
    }
}

// Six cases under two tests give twelve runs. The category cell is in column 4 for bonds, 9 for
// stocks and 6 for both IRA grids, which share one screen and one opening button. In these four
// cases 9 is typed and 3 must be stored.
INSTANTIATE_TEST_SUITE_P(
    Cases, CloseWindow,
    ::testing::Values(
        CloseCase{"Bonds", [](Application& a) { return dataInput(a).btnDebt; },
                  [](Application& a) -> platform::Form& { return debt(a); },
                  [](Application& a) { return debt(a).StringGridTable; }, 4, 0, "9",
                  [](const Plan& p) { return p.Bonds[1].RiskCategory; }, 3, true},
        CloseCase{"Stocks", [](Application& a) { return dataInput(a).btnStocks; },
                  [](Application& a) -> platform::Form& { return equity(a); },
                  [](Application& a) { return equity(a).StringGridTable; }, 9, 0, "9",
                  [](const Plan& p) { return p.Stocks[1].RiskCategory; }, 3, true},
        CloseCase{"RegularIRAs", [](Application& a) { return dataInput(a).btnIRAs; },
                  [](Application& a) -> platform::Form& { return iras(a); },
                  [](Application& a) { return iras(a).StringGridIRAs; }, 6, 0, "9",
                  [](const Plan& p) { return p.RegularIRAs[1].RiskCategory; }, 3, true},
        CloseCase{"RothIRAs", [](Application& a) { return dataInput(a).btnIRAs; },
                  [](Application& a) -> platform::Form& { return iras(a); },
                  [](Application& a) { return iras(a).StringGridRothIRAs; }, 6, 0, "9",
                  [](const Plan& p) { return p.RothIRAs[1].RiskCategory; }, 3, true},
        CloseCase{"Earnings", [](Application& a) { return dataInput(a).btnEarn; },
                  [](Application& a) -> platform::Form& { return earnings(a); },
                  [](Application& a) { return earnings(a).StringGridEarnings; }, 0, 1, "800",
                  [](const Plan& p) { return p.EarningsSelf; }, 800, false},
        CloseCase{"Entitlements", [](Application& a) { return dataInput(a).btnEntitlements; },
                  [](Application& a) -> platform::Form& { return entitlements(a); },
                  [](Application& a) { return entitlements(a).StringGridEntitlements; }, 1, 1,
                  "700", [](const Plan& p) { return p.SocialSecuritySelf; }, 700, false}));

}  // namespace

}  // namespace korvela::test
