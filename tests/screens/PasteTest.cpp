// Pasting into the grids of the screens in the whole program, every way a user pastes: a number
// cell takes a number as a person writes one and refuses, in a warning box that says why,
// what it cannot take whole; nothing is ever cut or run together.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <functional>
#include <ostream>
#include <string>

#include "plan/NumberText.h"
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

// The first two act on the grid with no editor opened beforehand, the last two on the line edit
// that F2 opens. Different widgets receive the paste, yet the result and the words of a refusal
// have to be the same.
enum class Way { CtrlVOnTheCell, MenuOnTheCell, CtrlVInTheEditor, MenuInTheEditor };

// One paste into one cell and its outcome, filled in by position. A case either names a `box`, and
// then the stored value must not change, or leaves it empty, and then the value must become
// `expected`.
struct PasteCase {
    const char* what;
    // The button of the data input screen that opens the screen, or null for that screen.
    std::function<platform::Button*(Application&)> opener;
    std::function<platform::StringGrid*(Application&)> grid;
    // The grid's own counting from 0. For holdings the plan's index is one higher: the dividends
    // pasted at row 9 are read from RegularIRAs[10].
    int col, row;
    Way way;
    // A tab in the text marks it as a block of several cells, which changes what the test can
    // compare afterwards.
    const char* clipboard;
    // Called before and after the paste, so it must not be null. It may join several fields into
    // one text when a block fills more than one cell.
    std::function<std::string(const Plan&)> value;  // what the cell stores
    // Must be spelled as the cell shows it, since it is compared with the cell's text as well:
    // "92500", not "92,500". Refused pastes leave it empty because it is not used for them.
    const char* expected;                           // afterwards
    // The whole text of the box, including the quoted clipboard text exactly as it was copied.
    const char* box;                                // the warning, or empty
};
void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.what; }

std::string N(std::int32_t v) { return IntToStr(v); }

// Chooses "Paste" in the context menu of `widget` opened at `at`.
void PasteFromTheMenu(QWidget* widget, QPoint at) {
    // The event is made and sent directly to the widget, with the position in the widget's own and
    // in screen coordinates.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &menuEvent);
    // The menu is looked up once sendEvent has returned, so it has to open without waiting there
    // for a choice.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "a context menu opens";
    QAction* paste = nullptr;
    // Only the beginning is compared, ampersand included, so an entry whose text goes on after the
    // word, for instance with its shortcut, is found too.
    for (QAction* a : menu->actions())
        if (a->text().startsWith("&Paste")) paste = a;
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    // Triggering the action from code does not close the menu. Left open, it would remain the
    // active popup and stand between the test and the grid.
    menu->close();
}

class PasteOnAScreen : public AppTest, public ::testing::WithParamInterface<PasteCase> {};

// The stored value is noted first, the paste is made in the way the case asks for, and an editor
// still open is committed. Only then are the plan, the boxes and the cell compared, so a value
// that slips in at the commit is noticed too.
TEST_P(PasteOnAScreen, TakesANumberAsWrittenOrSaysWhyNot) {
    const PasteCase& c = GetParam();
    start("sample.dta");
    ASSERT_TRUE(openDataInput());
    if (c.opener) {
        ClickOn(c.opener(*app));
        ASSERT_TRUE(WaitFor([] {
            return QApplication::activeWindow() != nullptr &&
                   QApplication::activeWindow()->windowTitle() != "Data Input Screen";
        }));
    }
    platform::StringGrid* grid = c.grid(*app);
    // Taken before the cell is touched; a refused paste is measured against it.
    const std::string before = c.value(app->plan());
    ASSERT_TRUE(FocusTo(grid));
    grid->SelectCell(c.col, c.row);
    // Clears whatever was shown while the screen opened, so that the boxes counted below come from
    // the paste or from its commit.
    boxes.shown.clear();
    QApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
    const QPoint at = grid->CellRect(c.col, c.row).center();
    switch (c.way) {
        case Way::CtrlVOnTheCell:
            QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
            break;
        case Way::MenuOnTheCell:
            // The right click comes first, as it does for a user, and the menu is then asked for
            // at the same point.
            QTest::mouseClick(grid, Qt::RightButton, {}, at);
            PasteFromTheMenu(grid, at);
            break;
        case Way::CtrlVInTheEditor:
        case Way::MenuInTheEditor: {
            QTest::keyClick(grid, Qt::Key_F2);
            QLineEdit* editor = grid->Editor();
            ASSERT_NE(editor, nullptr);
            // Makes the paste replace the whole text. Otherwise it would go in at the cursor,
            // among the digits already there: the 48000 of the sample budget and a pasted 92500
            // would run together.
            editor->selectAll();
            if (c.way == Way::CtrlVInTheEditor)
                QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
            else
                PasteFromTheMenu(editor, editor->rect().center());
            break;
        }
    }
    ProcessEvents();
    // Whether an editor is open by now depends on the way of pasting, so Return is pressed only if
    // there is one.
    if (grid->Editor()) {
        ASSERT_TRUE(CommitWithReturn(*grid));
    }
    // With "$92,500.50" a box is named, so the budget must still be what it was before. With
    // "$92,500.00" none is named, and it must be 92500.
    EXPECT_EQ(c.value(app->plan()), *c.box ? before : std::string(c.expected));
    if (*c.box) {
        // The whole list is compared, so a second box fails the test as surely as a wrong text. A
        // refusal must be a warning and not another kind of box.
        EXPECT_EQ(boxes.texts(), (std::vector<QString>{QString::fromUtf8(c.box)}));
        EXPECT_EQ(boxes.shown.front().kind, platform::MsgKind::Warning);
    } else {
        EXPECT_TRUE(boxes.shown.empty());
        // For a block `expected` joins several fields with bars and could not equal the text of a
        // single cell, so only the plan is checked.
        const bool block = QString::fromUtf8(c.clipboard).contains(QLatin1Char('\t'));
        if (!block) {
            EXPECT_EQ(grid->Cell(c.col, c.row), QString::fromUtf8(c.expected));
        }
    }
}

// Short names for the table below, passed there as functions so that each control is looked up
// only once the program runs. `ira` is the button that opens the screen; iras(a) is the screen
// itself.
platform::Button* earn(Application& a) { return dataInput(a).btnEarn; }
platform::Button* entitle(Application& a) { return dataInput(a).btnEntitlements; }
platform::Button* ira(Application& a) { return dataInput(a).btnIRAs; }
platform::Button* bonds(Application& a) { return dataInput(a).btnDebt; }
platform::Button* stocks(Application& a) { return dataInput(a).btnStocks; }
platform::StringGrid* budget(Application& a) { return dataInput(a).StringGridBudget; }
platform::StringGrid* inflation(Application& a) { return dataInput(a).StringGridInflation; }
platform::StringGrid* ages(Application& a) { return dataInput(a).StringGridAge; }
platform::StringGrid* bondGrid(Application& a) { return debt(a).StringGridTable; }
platform::StringGrid* stockGrid(Application& a) { return equity(a).StringGridTable; }

// Shared by the paste on the cell and the paste in the editor, which have to refuse in the same
// words.
constexpr const char* kBudgetCents =
    "Nothing was pasted: \"$92,500.50\" has cents, and amounts are entered in whole dollars.";

// Signs, commas and zero cents are accepted where they fit the column: "$1,350.00" is 1350 and
// "4%" is 4, but "$67" is refused as an age. Cents or fractions are refused, never rounded, and
// 1,250,000 is over the budget's 999999. A block is taken whole or not at all: the cents in row 2
// of the last case must also keep "Bond A" out of row 1, which is why its value joins the first
// bond's name with the second bond's amount.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasteOnAScreen,
    ::testing::Values(
        // The budget: every way of pasting reads "$92,500.00" as 92500.
        PasteCase{"BudgetByCtrlVOnTheCell", nullptr, budget, 0, 0, Way::CtrlVOnTheCell,
                  "$92,500.00", [](const Plan& p) { return N(p.Budget); }, "92500", ""},
        PasteCase{"BudgetByTheCellsMenu", nullptr, budget, 0, 0, Way::MenuOnTheCell, "92,500",
                  [](const Plan& p) { return N(p.Budget); }, "92500", ""},
        PasteCase{"BudgetByCtrlVInTheEditor", nullptr, budget, 0, 0, Way::CtrlVInTheEditor,
                  "$92,500.00", [](const Plan& p) { return N(p.Budget); }, "92500", ""},
        PasteCase{"BudgetByTheEditorsMenu", nullptr, budget, 0, 0, Way::MenuInTheEditor, "92500.00",
                  [](const Plan& p) { return N(p.Budget); }, "92500", ""},
        PasteCase{"BudgetWithCentsOnTheCell", nullptr, budget, 0, 0, Way::CtrlVOnTheCell,
                  "$92,500.50", [](const Plan& p) { return N(p.Budget); }, "", kBudgetCents},
        PasteCase{"BudgetWithCentsInTheEditor", nullptr, budget, 0, 0, Way::MenuInTheEditor,
                  "$92,500.50", [](const Plan& p) { return N(p.Budget); }, "", kBudgetCents},
        PasteCase{"BudgetOfSevenDigits", nullptr, budget, 0, 0, Way::CtrlVInTheEditor, "$1,250,000",
                  [](const Plan& p) { return N(p.Budget); }, "",
                  "Nothing was pasted: \"$1,250,000\" is more than this cell takes: at most "
                  "999999."},
        // Rates, ages and the category.
        PasteCase{"InflationWithItsPercentSign", nullptr, inflation, 0, 0, Way::CtrlVOnTheCell,
                  "4%", [](const Plan& p) { return N(p.Inflation); }, "4", ""},
        PasteCase{"InflationWithAFraction", nullptr, inflation, 0, 0, Way::CtrlVInTheEditor, "3.5%",
                  [](const Plan& p) { return N(p.Inflation); }, "",
                  "Nothing was pasted: \"3.5%\" has a fraction, and rates are entered in whole "
                  "percents."},
        PasteCase{"AgeAsAnAmount", nullptr, ages, 0, 0, Way::CtrlVOnTheCell, "$67",
                  [](const Plan& p) { return N(p.AgeSelf); }, "",
                  "Nothing was pasted: \"$67\" is an amount in dollars, and this cell takes a "
                  "plain number."},
        PasteCase{"Age", nullptr, ages, 0, 0, Way::CtrlVOnTheCell, "70",
                  [](const Plan& p) { return N(p.AgeSelf); }, "70", ""},
        PasteCase{"BondValue", bonds, bondGrid, 1, 0, Way::CtrlVOnTheCell, "$12,500.00",
                  [](const Plan& p) { return N(p.Bonds[1].CurrentValue); }, "12500", ""},
        PasteCase{"BondInterestWithAFraction", bonds, bondGrid, 2, 0, Way::MenuOnTheCell, "5.25%",
                  [](const Plan& p) { return N(p.Bonds[1].InterestRate); }, "",
                  "Nothing was pasted: \"5.25%\" has a fraction, and rates are entered in whole "
                  "percents."},
        PasteCase{"StockCategoryWithAFraction", stocks, stockGrid, 9, 0, Way::CtrlVOnTheCell, "2.5",
                  [](const Plan& p) { return N(p.Stocks[1].RiskCategory); }, "",
                  "Nothing was pasted: \"2.5\" has a fraction, and this cell takes a whole "
                  "number."},
        PasteCase{"IRADividends", ira, [](Application& a) { return iras(a).StringGridIRAs; }, 3, 9,
                  Way::CtrlVInTheEditor, "$1,200.00",
                  [](const Plan& p) { return N(p.RegularIRAs[10].Dividends); }, "1200", ""},
        PasteCase{"SocialSecurity", entitle,
                  [](Application& a) { return entitlements(a).StringGridEntitlements; }, 1, 1,
                  Way::CtrlVOnTheCell, "$1,350.00",
                  [](const Plan& p) { return N(p.SocialSecuritySelf); }, "1350", ""},
        PasteCase{"PensionWithCents", entitle,
                  [](Application& a) { return entitlements(a).StringGridEntitlements; }, 1, 2,
                  Way::CtrlVInTheEditor, "950.75", [](const Plan& p) { return N(p.PensionSelf); },
                  "",
                  "Nothing was pasted: \"950.75\" has cents, and amounts are entered in whole "
                  "dollars."},
        PasteCase{"Earnings", earn, [](Application& a) { return earnings(a).StringGridEarnings; },
                  0, 1, Way::MenuOnTheCell, "1,000",
                  [](const Plan& p) { return N(p.EarningsSelf); }, "1000", ""},
        // A row copied from a spreadsheet fills a holdings row, each cell by its column.
        PasteCase{"StockRowAsABlock", stocks, stockGrid, 0, 0, Way::CtrlVOnTheCell,
                  "Index Fund\t$10,000.00\t$12,500\t300\t0\t7%\ty\tn\t5\t2\r\n",
                  [](const Plan& p) {
                      // The first stock is grid row 0. Its ten fields are joined in the order of
                      // the grid's columns, so a value that slipped into a neighbouring column
                      // would show. On the way in "$10,000.00" becomes 10000, "7%" becomes 7, and
                      // the small y and n become Y and N.
                      const TStockHolding& s = p.Stocks[1];
                      return s.Name + "|" + N(s.Basis) + "|" + N(s.CurrentValue) + "|" +
                             N(s.Dividends) + "|" + N(s.CapGainsDistribution) + "|" +
                             N(s.PriceGrowth) + "|" + s.AutoReinvest + "|" + s.TaxFree + "|" +
                             N(s.LossFactor) + "|" + N(s.RiskCategory);
                  },
                  "Index Fund|10000|12500|300|0|7|Y|N|5|2", ""},
        PasteCase{"BondRowsWithCentsAsABlock", bonds, bondGrid, 0, 0, Way::CtrlVOnTheCell,
                  "Bond A\t1500\t4\nBond B\t2,000.50\t5\n",
                  [](const Plan& p) { return p.Bonds[1].Name + "|" + N(p.Bonds[2].CurrentValue); },
                  "",
                  "Nothing was pasted: in row 2, Current Value ($), \"2,000.50\" has cents, and "
                  "amounts are entered in whole dollars."}));

}  // namespace

}  // namespace korvela::test
