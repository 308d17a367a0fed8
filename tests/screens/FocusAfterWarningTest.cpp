// Where the focus is after a leave-grid warning of a holdings screen, in the whole program.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <ostream>

#include "platform/Button.h"
#include "platform/StringGrid.h"
#include "screens/DataInput.h"
#include "screens/Debt.h"
#include "screens/Equity.h"
#include "screens/IRAs.h"
#include "tests/gui/AppFixture.h"

namespace korvela::test {

namespace {

// A click on a button of a holdings screen that a leave-grid warning interrupts: after the
// box the focus is on the button that was clicked, also when the screen is opened again.
struct ClickCase {
    const char* what;
    std::function<platform::Button*(Application&)> opener;  // on the data input screen
    std::function<platform::Form&(Application&)> screen;
    std::function<platform::StringGrid*(Application&)> grid;
    int categoryCol;
    std::function<platform::Button*(Application&)> clicked;
    bool leavesTheScreen;
};
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.what; }

class FocusAfterWarning : public AppTest, public ::testing::WithParamInterface<ClickCase> {
  protected:
    // The box shown is a real modal window, which takes the focus and gives it back as the
    // desktop does.
    void ShowRealBoxes() {
        boxes.onShow = [](const ShownBox& shown) {
            QMessageBox box(QApplication::activeWindow());
            box.setText(shown.text);
            QTimer::singleShot(0, &box, [&box] { box.accept(); });
            box.exec();
        };
    }
};

TEST_P(FocusAfterWarning, IsOnTheButtonThatWasClicked) {
    const ClickCase& c = GetParam();
    start("sample.dta");
    ShowRealBoxes();
    ASSERT_TRUE(openDataInput());
    ClickOn(c.opener(*app));
    platform::Form& screen = c.screen(*app);
    ASSERT_TRUE(Activate(screen));
    platform::StringGrid* grid = c.grid(*app);
    TypeIntoCell(*grid, c.categoryCol, 0, "9");
    platform::Button* button = c.clicked(*app);
    const QPoint centre = button->rect().center();
    QTest::mousePress(button, Qt::LeftButton, {}, centre);
    ProcessEvents();
    QTest::mouseRelease(button, Qt::LeftButton, {}, centre);
    ProcessEvents();
    ASSERT_FALSE(boxes.shown.empty()) << "the category 9 was corrected with a warning";
    EXPECT_EQ(screen.focusWidget(), button);
    if (!c.leavesTheScreen) return;
    // On a desktop the window the box returned to is activated once more, after "Done" has
    // hidden it already; the focus must not move on from the hidden button.
    ASSERT_TRUE(Activate(app->frmDataInput()));
    QApplication::setActiveWindow(&screen);
    QApplication::setActiveWindow(&app->frmDataInput());
    const TBondHolding bond = app->plan().Bonds[1];
    const TStockHolding stock = app->plan().Stocks[1];
    const TIRAHolding ira = app->plan().RegularIRAs[1];
    ClickOn(c.opener(*app));
    ASSERT_TRUE(Activate(screen));
    EXPECT_EQ(QApplication::focusWidget(), button) << "the reopened screen has it there";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ProcessEvents();
    EXPECT_EQ(app->plan().Bonds[1].Name, bond.Name) << "a Space deletes no row";
    EXPECT_EQ(app->plan().Stocks[1].Name, stock.Name);
    EXPECT_EQ(app->plan().RegularIRAs[1].Name, ira.Name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FocusAfterWarning,
    ::testing::Values(
        ClickCase{"BondsDone", [](Application& a) { return dataInput(a).btnDebt; },
                  [](Application& a) -> platform::Form& { return debt(a); },
                  [](Application& a) { return debt(a).StringGridTable; }, 4,
                  [](Application& a) { return debt(a).btnReturnToMiscInput; }, true},
        ClickCase{"BondsDeleteLine", [](Application& a) { return dataInput(a).btnDebt; },
                  [](Application& a) -> platform::Form& { return debt(a); },
                  [](Application& a) { return debt(a).StringGridTable; }, 4,
                  [](Application& a) { return debt(a).btnDeleteLine; }, false},
        ClickCase{"StocksDone", [](Application& a) { return dataInput(a).btnStocks; },
                  [](Application& a) -> platform::Form& { return equity(a); },
                  [](Application& a) { return equity(a).StringGridTable; }, 9,
                  [](Application& a) { return equity(a).btnReturnToMiscInput; }, true},
        ClickCase{"StocksDeleteLine", [](Application& a) { return dataInput(a).btnStocks; },
                  [](Application& a) -> platform::Form& { return equity(a); },
                  [](Application& a) { return equity(a).StringGridTable; }, 9,
                  [](Application& a) { return equity(a).btnDeleteLine; }, false},
        ClickCase{"IRAsDone", [](Application& a) { return dataInput(a).btnIRAs; },
                  [](Application& a) -> platform::Form& { return iras(a); },
                  [](Application& a) { return iras(a).StringGridIRAs; }, 6,
                  [](Application& a) { return iras(a).btnReturnToMiscInput; }, true},
        ClickCase{"IRAsDeleteRoth", [](Application& a) { return dataInput(a).btnIRAs; },
                  [](Application& a) -> platform::Form& { return iras(a); },
                  [](Application& a) { return iras(a).StringGridIRAs; }, 6,
                  [](Application& a) { return iras(a).btnDeleteRowRoth; }, false},
        ClickCase{"RothDeleteIRA", [](Application& a) { return dataInput(a).btnIRAs; },
                  [](Application& a) -> platform::Form& { return iras(a); },
                  [](Application& a) { return iras(a).StringGridRothIRAs; }, 6,
                  [](Application& a) { return iras(a).btnDeleteRowIRA; }, false}));

}  // namespace

}  // namespace korvela::test
