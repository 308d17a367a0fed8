// Keys that a cell's mask refuses, pressed on the grids of the screens in the whole program.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/Button.h"
#include "platform/StringGrid.h"
#include "screens/DataInput.h"
#include "screens/Debt.h"
#include "screens/Equity.h"
#include "screens/IRAs.h"
#include "tests/gui/AppFixture.h"

namespace korvela::test {

namespace {

// A key that a cell's mask refuses, pressed on the cell while its editor is closed, leaves
// the cell, the plan and the screen as they were: no editor opens, nothing is reported and
// no message comes.
struct RefusedCase {
    const char* what;
    // The widgets are looked up through the running program, because the cases are built before
    // any screen exists.
    std::function<platform::Button*(Application&)> opener;  // on the data input screen
    std::function<platform::StringGrid*(Application&)> grid;
    int col, row;
    std::function<void(Plan&)> arrange;
    char key;
    // Gives the watched fields as text, so one comparison serves numbers, flags and several fields
    // together.
    std::function<std::string(const Plan&)> stored;  // the fields the cell could reach
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.what; }

class RefusedKeyOnAScreen : public AppTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedKeyOnAScreen, ChangesNeitherTheCellNorThePlan) {
    const RefusedCase& c = GetParam();
    start("sample.dta");
    // The plan is changed before the screens open, so that the cell shows the arranged value.
    c.arrange(app->plan());
    ASSERT_TRUE(openDataInput());
    ClickOn(c.opener(*app));
    platform::StringGrid* grid = c.grid(*app);
    // Keyboard focus goes to the active window, so the test waits for the newly opened screen to
    // take over before it sets the focus.
    ASSERT_TRUE(WaitFor([grid] { return grid->window() == QApplication::activeWindow(); }));
    // Taken after the screen has opened, so a difference found later can only come from the key.
    const std::string before = c.stored(app->plan());
    const QString cell = grid->Cell(c.col, c.row);
    ASSERT_TRUE(FocusTo(grid));
    // The cell is selected but no editor is opened, which is the state these cases are about.
    grid->SelectCell(c.col, c.row);
    // Drops earlier messages so that only those caused by the key are counted.
    boxes.shown.clear();
    QTest::keyClick(grid, c.key);
    // Queued work gets its turn first; otherwise a late editor, report or message would be missed.
    ProcessEvents();
    EXPECT_EQ(grid->Editor(), nullptr);
    EXPECT_EQ(grid->Cell(c.col, c.row), cell);
    EXPECT_EQ(c.stored(app->plan()), before);
    EXPECT_TRUE(boxes.shown.empty());
}

std::string Joined(std::initializer_list<std::string> parts) {
    std::string out;
    // Every part ends with a bar, so 0, 500 and 4 give "0|500|4|" and neighbouring numbers cannot
    // run together: 1 and 23 differ from 12 and 3.
    for (const std::string& p : parts) out += p + "|";
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedKeyOnAScreen,
    ::testing::Values(
        RefusedCase{"LetterOnABondValue", [](Application& a) { return dataInput(a).btnDebt; },
                    [](Application& a) { return debt(a).StringGridTable; }, 1, 0,
                    [](Plan& p) { p.Bonds[1].CurrentValue = 1500; }, 'x',
                    [](const Plan& p) { return std::to_string(p.Bonds[1].CurrentValue); }},
        RefusedCase{"SignOnABondValue", [](Application& a) { return dataInput(a).btnDebt; },
                    [](Application& a) { return debt(a).StringGridTable; }, 1, 0,
                    [](Plan& p) { p.Bonds[1].CurrentValue = 2000; }, '-',
                    [](const Plan& p) { return std::to_string(p.Bonds[1].CurrentValue); }},
        RefusedCase{"BlankOnABondValue", [](Application& a) { return dataInput(a).btnDebt; },
                    [](Application& a) { return debt(a).StringGridTable; }, 1, 0,
                    [](Plan& p) { p.Bonds[1].CurrentValue = 2500; }, ' ',
                    [](const Plan& p) { return std::to_string(p.Bonds[1].CurrentValue); }},
        RefusedCase{"LetterOnAnIRAInterestKeepsDividendsAndGrowth",
                    [](Application& a) { return dataInput(a).btnIRAs; },
                    [](Application& a) { return iras(a).StringGridIRAs; }, 2, 0,
                    [](Plan& p) {
                        // An accepted entry in the interest cell, even a 0, clears dividends and
                        // growth. If the letter were reported as an entry, "0|500|4|" would turn
                        // into "0|0|0|" although the interest itself looked unchanged.
                        p.RegularIRAs[1].Interest = 0;
                        p.RegularIRAs[1].Dividends = 500;
                        p.RegularIRAs[1].GrowthRate = 4;
                    },
                    'x',
                    [](const Plan& p) {
                        // The three fields are read together, because the harm of a wrongly
                        // reported key would show in the neighbours and not in the interest.
                        const TIRAHolding& r = p.RegularIRAs[1];
                        return Joined({std::to_string(r.Interest), std::to_string(r.Dividends),
                                       std::to_string(r.GrowthRate)});
                    }},
        RefusedCase{"DigitOnAStockFlag", [](Application& a) { return dataInput(a).btnStocks; },
                    [](Application& a) { return equity(a).StringGridTable; }, 6, 0,
                    [](Plan& p) { p.Stocks[1].AutoReinvest = "Y"; }, '7',
                    [](const Plan& p) { return p.Stocks[1].AutoReinvest; }}));

}  // namespace

}  // namespace korvela::test
