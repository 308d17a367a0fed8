// Keys that a cell's mask refuses, pressed on the grids of the screens in the whole program.
#include <gtest/gtest.h>

#include <QToolTip>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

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

// A key that a cell's mask refuses, pressed on the cell while its editor is closed, leaves
// the cell, the plan and the screen as they were: no editor opens, nothing is reported and
// no message box comes; a tip at the cell says what the cell takes.
struct RefusedCase {
    const char* what;
    std::function<platform::Button*(Application&)> opener;  // on the data input screen
    std::function<platform::StringGrid*(Application&)> grid;
    int col, row;
    std::function<void(Plan&)> arrange;
    char key;
    // Its result is compared before and after the key, so it must cover neighbouring fields too if
    // a refused key on this cell could disturb them. The IRA case joins three fields for that
    // reason.
    std::function<std::string(const Plan&)> stored;  // the fields the cell could reach
    // Compared with the whole tip text, so a change of wording in the program must be made here
    // too.
    const char* limit;                               // what the tip at the cell says
};
// GoogleTest finds this by argument-dependent lookup and prints the case name when a test fails.
// Without it the report would show the raw bytes of the struct.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.what; }

// Whether a tip is shown right below cell (col, row) of the grid, where the user looks.
bool TipBelow(const platform::StringGrid& grid, int col, int row) {
    if (!QToolTip::isVisible()) return false;
    // Clipped to the visible part of the grid, so for a cell that is partly scrolled out the tip
    // is expected at the edge the user can see.
    const QRect cell = grid.CellRect(col, row).intersected(grid.contentsRect());
    // Top-level windows report their geometry in screen coordinates, so the corner of the cell has
    // to be mapped to the screen before the two can be compared.
    const QPoint bottomLeft = grid.mapToGlobal(cell.bottomLeft());
    // QToolTip does not tell where its tip stands. The label is a top-level widget that Qt names
    // qtooltip_label, so its position is read from there; the first visible one decides the
    // result.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() != "qtooltip_label" || !w->isVisible()) continue;
        const QRect at = w->geometry();
        // The top of the tip may lie from within the cell to 8 pixels under it, and its left edge
        // at most 4 pixels to either side. With a cell 20 pixels high whose bottom is at y 200,
        // tops from 181 to 208 pass, while 180 and 209 fail.
        return at.top() > bottomLeft.y() - cell.height() && at.top() <= bottomLeft.y() + 8 &&
               std::abs(at.left() - bottomLeft.x()) <= 4;
    }
    // QToolTip reported a tip but no visible label was found among the windows; this counts as no
    // tip at the cell.
    return false;
}

class RefusedKeyOnAScreen : public AppTest, public ::testing::WithParamInterface<RefusedCase> {};

// The plan is arranged before the data input screen opens, and the values to compare are read only
// after the case's own screen is active. Whatever opening the screens does to the plan is
// therefore not blamed on the key, while a change made by focusing the grid, selecting the cell or
// pressing the key makes the test fail.
TEST_P(RefusedKeyOnAScreen, ChangesNeitherTheCellNorThePlan) {
    const RefusedCase& c = GetParam();
    start("sample.dta");
    c.arrange(app->plan());
    ASSERT_TRUE(openDataInput());
    ClickOn(c.opener(*app));
    platform::StringGrid* grid = c.grid(*app);
    // The click may return before the new window is active, and keyboard focus belongs to the
    // active window, so focusing the grid has to wait for it.
    ASSERT_TRUE(WaitFor([grid] { return grid->window() == QApplication::activeWindow(); }));
    const std::string before = c.stored(app->plan());
    const QString cell = grid->Cell(c.col, c.row);
    ASSERT_TRUE(FocusTo(grid));
    grid->SelectCell(c.col, c.row);
    // Messages recorded while the screens were opened must not count against the key.
    boxes.shown.clear();
    // Sent to the grid itself, because no editor is open that could take the key.
    QTest::keyClick(grid, c.key);
    // Lets work that the key has queued finish, so that a late editor, message or plan change is
    // seen by the checks below.
    ProcessEvents();
    EXPECT_EQ(grid->Editor(), nullptr);
    EXPECT_EQ(grid->Cell(c.col, c.row), cell);
    EXPECT_EQ(c.stored(app->plan()), before);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(TipBelow(*grid, c.col, c.row));
    EXPECT_EQ(QToolTip::text(), c.limit);
}

// Ends each part with a bar, so 0, 500 and 4 become "0|500|4|". The bars keep the fields apart: 1
// and 23 give "1|23|", whereas 12 and 3 give "12|3|", which would both read 123 without them.
std::string Joined(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& p : parts) out += p + "|";
    return out;
}

// Grid rows count from 0 but the holdings used here start at index 1, so row 0 of a table is
// checked against Bonds[1], RegularIRAs[1] or Stocks[1]. A new case must keep that shift, or it
// would watch a line the key cannot reach.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedKeyOnAScreen,
    ::testing::Values(
        RefusedCase{"LetterOnABondValue", [](Application& a) { return dataInput(a).btnDebt; },
                    [](Application& a) { return debt(a).StringGridTable; }, 1, 0,
                    [](Plan& p) { p.Bonds[1].CurrentValue = 1500; }, 'x',
                    [](const Plan& p) { return std::to_string(p.Bonds[1].CurrentValue); },
                    "Digits only, at most 999999"},
        RefusedCase{"SignOnABondValue", [](Application& a) { return dataInput(a).btnDebt; },
                    [](Application& a) { return debt(a).StringGridTable; }, 1, 0,
                    [](Plan& p) { p.Bonds[1].CurrentValue = 2000; }, '-',
                    [](const Plan& p) { return std::to_string(p.Bonds[1].CurrentValue); },
                    "Digits only, at most 999999"},
        RefusedCase{"BlankOnABondValue", [](Application& a) { return dataInput(a).btnDebt; },
                    [](Application& a) { return debt(a).StringGridTable; }, 1, 0,
                    [](Plan& p) { p.Bonds[1].CurrentValue = 2500; }, ' ',
                    [](const Plan& p) { return std::to_string(p.Bonds[1].CurrentValue); },
                    "Digits only, at most 999999"},
        RefusedCase{"LetterOnAnIRAInterestKeepsDividendsAndGrowth",
                    [](Application& a) { return dataInput(a).btnIRAs; },
                    [](Application& a) { return iras(a).StringGridIRAs; }, 2, 0,
                    [](Plan& p) {
                        // Interest, the cell under test, is 0 while the two other fields are not.
                        // A key that cleared the others would turn "0|500|4|" into "0|0|0|", which
                        // a look at Interest alone would miss.
                        p.RegularIRAs[1].Interest = 0;
                        p.RegularIRAs[1].Dividends = 500;
                        p.RegularIRAs[1].GrowthRate = 4;
                    },
                    'x',
                    [](const Plan& p) {
                        const TIRAHolding& r = p.RegularIRAs[1];
                        return Joined({std::to_string(r.Interest), std::to_string(r.Dividends),
                                       std::to_string(r.GrowthRate)});
                    },
                    "Digits only, at most 99"},
        RefusedCase{"DigitOnAStockFlag", [](Application& a) { return dataInput(a).btnStocks; },
                    [](Application& a) { return equity(a).StringGridTable; }, 6, 0,
                    [](Plan& p) { p.Stocks[1].AutoReinvest = "Y"; }, '7',
                    [](const Plan& p) { return p.Stocks[1].AutoReinvest; }, "One letter"}));

// A key past the room of a cell, typed into its open editor: the cell keeps what it had, the
// platform beeps and a tip at the cell says the limit in the mask's terms, so that a tenfold
// mistake is seen as it is typed. Every number mask of the program, and a name.
struct PastTheRoomCase {
    const char* what;
    std::function<platform::Button*(Application&)> opener;  // null: the data input screen
    std::function<platform::StringGrid*(Application&)> grid;
    int col, row;
    // Longer than the cell has room for: one digit too many in the number cases, and 13 characters
    // against 10 for the stock name.
    const char* typed;
    std::function<std::string(const Plan&)> stored;
    // The stored value as text after the commit, which is the typed text cut at the cell's room:
    // 1250000 leaves 125000.
    const char* kept;
    const char* limit;
};
void PrintTo(const PastTheRoomCase& c, std::ostream* os) { *os << c.what; }

class KeyPastTheRoomOnAScreen : public AppTest,
                                public ::testing::WithParamInterface<PastTheRoomCase> {};

// The tip is checked while the typing is still uncommitted, and the plan only after Return. This
// shows both that the limit is told during typing and that the shortened value is what gets
// stored.
TEST_P(KeyPastTheRoomOnAScreen, KeepsTheDigitsBeforeAndSaysTheLimitAtTheCell) {
    const PastTheRoomCase& c = GetParam();
    start();
    ASSERT_TRUE(openDataInput());
    if (c.opener) {
        ClickOn(c.opener(*app));
        // The cases open different screens, so the wait is for an active window with any title but
        // that of the data input screen. While one window gives way to the other there may be no
        // active window, hence the null check.
        ASSERT_TRUE(WaitFor([] {
            return QApplication::activeWindow() != nullptr &&
                   QApplication::activeWindow()->windowTitle() != "Data Input Screen";
        }));
    }
    platform::StringGrid* grid = c.grid(*app);
    // A tip left over from opening the screen could satisfy the checks below. Hiding may take
    // effect with a delay, so the test waits until the tip is gone before it types.
    QToolTip::hideText();
    ASSERT_TRUE(WaitFor([] { return !QToolTip::isVisible(); }));
    boxes.shown.clear();
    TypeIntoCell(*grid, c.col, c.row, c.typed);
    EXPECT_TRUE(TipBelow(*grid, c.col, c.row));
    EXPECT_EQ(QToolTip::text(), c.limit);
    ASSERT_TRUE(CommitWithReturn(*grid));
    EXPECT_EQ(c.stored(app->plan()), c.kept);
    EXPECT_TRUE(boxes.shown.empty());
}

// Turns number fields into text, so that number cells and the name cell can share one type of
// stored value.
std::string N(std::int32_t v) { return std::to_string(v); }

// The limit is the largest number with as many digits as the cell holds: Social Security keeps
// 1234 of 12345 and says 9999, while the pension one row below keeps 12345 of 123456 and says
// 99999. The name cell counts characters instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyPastTheRoomOnAScreen,
    ::testing::Values(
        PastTheRoomCase{
            "Budget", nullptr, [](Application& a) { return dataInput(a).StringGridBudget; }, 0, 0,
            "1250000", [](const Plan& p) { return N(p.Budget); }, "125000", "At most 999999"},
        PastTheRoomCase{"Inflation", nullptr,
                        [](Application& a) { return dataInput(a).StringGridInflation; }, 0, 0,
                        "350", [](const Plan& p) { return N(p.Inflation); }, "35", "At most 99"},
        PastTheRoomCase{"StateTaxRate", nullptr,
                        [](Application& a) { return dataInput(a).StringGridStateTaxRate; }, 0, 0,
                        "100", [](const Plan& p) { return N(p.StateTaxRate); }, "10", "At most 99"},
        PastTheRoomCase{"Age", nullptr, [](Application& a) { return dataInput(a).StringGridAge; },
                        0, 0, "675", [](const Plan& p) { return N(p.AgeSelf); }, "67",
                        "At most 99"},
        PastTheRoomCase{"Earnings", [](Application& a) { return dataInput(a).btnEarn; },
                        [](Application& a) { return earnings(a).StringGridEarnings; }, 0, 1,
                        "12345", [](const Plan& p) { return N(p.EarningsSelf); }, "1234",
                        "At most 9999"},
        PastTheRoomCase{
            "SocialSecurity", [](Application& a) { return dataInput(a).btnEntitlements; },
            [](Application& a) { return entitlements(a).StringGridEntitlements; }, 1, 1, "12345",
            [](const Plan& p) { return N(p.SocialSecuritySelf); }, "1234", "At most 9999"},
        PastTheRoomCase{"Pension", [](Application& a) { return dataInput(a).btnEntitlements; },
                        [](Application& a) { return entitlements(a).StringGridEntitlements; }, 1, 2,
                        "123456", [](const Plan& p) { return N(p.PensionSelf); }, "12345",
                        "At most 99999"},
        PastTheRoomCase{"IRADividends", [](Application& a) { return dataInput(a).btnIRAs; },
                        [](Application& a) { return iras(a).StringGridIRAs; }, 3, 0, "123456",
                        [](const Plan& p) { return N(p.RegularIRAs[1].Dividends); }, "12345",
                        "At most 99999"},
        PastTheRoomCase{"BondValue", [](Application& a) { return dataInput(a).btnDebt; },
                        [](Application& a) { return debt(a).StringGridTable; }, 1, 0, "1250000",
                        [](const Plan& p) { return N(p.Bonds[1].CurrentValue); }, "125000",
                        "At most 999999"},
        PastTheRoomCase{"BondInterest", [](Application& a) { return dataInput(a).btnDebt; },
                        [](Application& a) { return debt(a).StringGridTable; }, 2, 0, "450",
                        [](const Plan& p) { return N(p.Bonds[1].InterestRate); }, "45",
                        "At most 99"},
        PastTheRoomCase{"StockCategory", [](Application& a) { return dataInput(a).btnStocks; },
                        [](Application& a) { return equity(a).StringGridTable; }, 9, 0, "23",
                        [](const Plan& p) { return N(p.Stocks[1].RiskCategory); }, "2",
                        "At most 9"},
        PastTheRoomCase{"StockName", [](Application& a) { return dataInput(a).btnStocks; },
                        [](Application& a) { return equity(a).StringGridTable; }, 0, 0,
                        "Treasury Bill", [](const Plan& p) { return p.Stocks[1].Name; },
                        "Treasury B", "At most 10 characters"}));

}  // namespace

}  // namespace korvela::test
