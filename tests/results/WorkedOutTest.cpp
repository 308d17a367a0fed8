/*
 * Drives the results screen with Qt events and checks the window that explains how one figure was
 * worked out: its heading, the lines of its text and its printout. A test opens a plan with Open,
 * asks for the window by a right click, the shortcut or a direct call of mnuWorkedOutClick, and
 * then searches its text for the expected lines. Tests that go through the menu or the keys have
 * no pointer to the window, so OpenedWindow finds it among the application's top-level widgets.
 * That search accepts exactly one visible window, which is why each test that opens one closes it
 * at its end.
 */
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <functional>
#include <string>

#include "calculation/Calculation.h"
#include "results/Calc.h"
#include "results/WorkedOut.h"
#include "tests/gui/AppFixture.h"
#include "tests/gui/PdfFile.h"
#include "tests/support/PlanFiles.h"
#include "trace/Trace.h"

namespace korvela::test {

namespace {

// The text of a window as a reader sees it, its non-breaking spaces as spaces.
QString textOf(const TfrmWorkedOut& window) {
    // toPlainText returns its string by value, so the replacement changes that copy and leaves the
    // window alone. The expected lines are written with ordinary spaces and would not match a
    // character 0xa0.
    return window.memoWorkedOut->toPlainText().replace(QChar(0xa0), QLatin1Char(' '));
}

// The windows "How This Was Worked Out" that are open.
std::vector<TfrmWorkedOut*> workedOutWindows() {
    std::vector<TfrmWorkedOut*> windows;
    // A closed window can stay in this list until it is deleted, hence the test for visibility.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<TfrmWorkedOut*>(w); window && window->isVisible())
            windows.push_back(window);
    return windows;
}

class WorkedOutTest : public AppTest {
  protected:
    TfrmCalc& Open(const char* fixture = "tutorial.dta") {
        start(fixture);
        // EXPECT and not ASSERT: an ASSERT returns without a value, which a function returning a
        // reference cannot do. After a failure here the test therefore goes on.
        EXPECT_TRUE(openDataInput());
        EXPECT_TRUE(openResults());
        return calc(*app);
    }

    // Right-clicks `control` at `at` and, while its context menu is open, lets `inMenu` look at
    // it; the menu is then closed with the item `choose` chosen (none: Escape).
    void RightClick(QWidget* control, QPoint at, const std::function<void(QMenu&)>& inMenu,
                    bool choose) {
        // `look` is run twice, by the timer and directly. This flag lets only the first run that
        // finds a menu act on it.
        bool seen = false;
        // The menu is open when the event has been handled (a box's runs in its own loop, and
        // the check runs in that loop; a grid's pops up and stays).
        const auto look = [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || seen) return;
            seen = true;
            // A failed ASSERT inside `inMenu` leaves only that callback. The steps below still
            // run, so the menu does not stay open.
            inMenu(*menu);
            QAction* item = nullptr;
            for (QAction* a : menu->actions())
                if (a->objectName() == QStringLiteral("mnuWorkedOut")) item = a;
            // If the item is missing, the menu is closed even with `choose` set. No window opens
            // then, and the caller's check for null fails.
            if (choose && item) {
                menu->setActiveAction(item);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                menu->close();
            }
        };
        // Queued before the event is sent, because a menu with its own loop holds sendEvent back
        // until it closes. Nothing after that call could close it.
        QTimer::singleShot(0, look);
        // QTest delivers only the press and the release to the widget. The context menu event is
        // therefore built by hand, with the position in the control's and in screen coordinates.
        QTest::mouseClick(control, Qt::RightButton, {}, at);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, control->mapToGlobal(at));
        QApplication::sendEvent(control, &event);
        // Serves the menu that is still open once sendEvent has returned. If the timer came first,
        // this call returns at once.
        look();
        EXPECT_TRUE(seen) << "no context menu opened";
    }

    // The one window open, once it is; null when none opened.
    TfrmWorkedOut* OpenedWindow() {
        // The result of the wait is not used: the list is read afresh below, and an empty one
        // gives null.
        WaitFor([] { return !workedOutWindows().empty(); }, 2000);
        const auto windows = workedOutWindows();
        // Two open windows give null as well, so one left over is not mistaken for the new one.
        return windows.size() == 1 ? windows.front() : nullptr;
    }
};

// Looks the item up by object name, so its label can be checked separately. Gives null if the menu
// has no such item, so callers assert on the result before they use it.
QAction* workedOutItem(QMenu& menu) {
    for (QAction* a : menu.actions())
        if (a->objectName() == QStringLiteral("mnuWorkedOut")) return a;
    return nullptr;
}

struct BoxCase {
    // Finds the box by its object name and also names the test case, so it must be unique in the
    // list and valid as part of a test name.
    const char* control;
    const char* figure;              // the window's heading
    std::vector<const char*> lines;  // lines of its text, in this order
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its control;
// without it the struct would be printed as raw bytes.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.control; }

class WorkedOutOfABox : public WorkedOutTest, public ::testing::WithParamInterface<BoxCase> {};

// The tutorial's plan, whose figures the help's worked example follows.
TEST_P(WorkedOutOfABox, ShowsTheLinesFromTheEnteredValuesToTheBoxesText) {
    const BoxCase& c = GetParam();
    TfrmCalc& s = Open();
    auto* box = controlNamed<QLineEdit>(s, c.control);
    ASSERT_NE(box, nullptr);
    RightClick(
        box, box->rect().center(),
        [](QMenu& menu) {
            QAction* item = workedOutItem(menu);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->text(), "How This Was &Worked Out");
            EXPECT_EQ(item->shortcut(), QKeySequence(kWorkedOutShortcut));
            // The check above follows the constant wherever it goes; this one fails if the
            // constant itself becomes plain F1.
            EXPECT_NE(item->shortcut(), QKeySequence(Qt::Key_F1));
            // Qt can leave shortcuts out of context menus, depending on the platform's style, so
            // having a shortcut does not prove that it is displayed.
            EXPECT_TRUE(item->isShortcutVisibleInContextMenu());
            EXPECT_TRUE(item->isEnabled());
            // The box's own items stay: its text can still be copied.
            bool copy = false;
            for (QAction* a : menu.actions())
                if (a->text().contains(QStringLiteral("Copy"))) copy = true;
            EXPECT_TRUE(copy);
        },
        true);
    TfrmWorkedOut* window = OpenedWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "How This Was Worked Out");
    EXPECT_EQ(window->lblFigure->text(), QString::fromLatin1(c.figure));
    // Ties the expected heading to the live box: "Taxes on Withdrawals: 3452" must end with the
    // box's own text, 3452.
    EXPECT_TRUE(window->lblFigure->text().endsWith(box->text())) << "the digits of the box";
    const QString text = textOf(*window);
    // Each search starts where the last match began, which enforces the order. It does not start
    // behind the match, so one place may serve two entries, such as "Taxes on income" and then
    // "Taxes on income: 2240".
    qsizetype at = 0;
    for (const char* line : c.lines) {
        const qsizetype found = text.indexOf(QString::fromLatin1(line), at);
        // Must stop the test: indexOf gives -1 for a missing line, and -1 as the next start would
        // mean the last character.
        ASSERT_GE(found, 0) << line << "\nin\n" << text.toStdString();
        at = found;
    }
    window->close();
}

// The figures hang together across the cases. Taxable income 8000 at 15 % is 1200; with the first
// estimate of 16080 it is 24080, taxed 3612. The difference, 2412, plus 1040 gives the 3452 shown.
// The withdrawal needed is 16080 + 2412 = 18492, and 8000 + 18492 = 26492 stays below 43850, hence
// the rate of 15.
INSTANTIATE_TEST_SUITE_P(
    Tutorial, WorkedOutOfABox,
    ::testing::Values(
        BoxCase{"editTaxOnWithdrawals",
                "Taxes on Withdrawals: 3452",
                {"Taxes on Withdrawals shows 3452, worked out with the rules of tax year 2000",
                 "Values entered", "Annual budget ($/Yr): 60000", "Social Security, self ($/Month)",
                 "Federal tax without a withdrawal", "Taxable Social Security: 1000",
                 "Standard deduction: 8200",
                 "married, tax year 2000: 7350, and 850 more for each spouse 65 or over (one)",
                 "Taxable income: 8000", "Tax in bracket 1 (a part of a formula): 1200",
                 "Taxes on income", "Taxes on income: 2240",
                 "First estimate of the withdrawal and the federal tax with it",
                 "Withdrawal needed, first estimate: 16080", "Federal tax: 3612",
                 "Tax on withdrawals: 2412", "Taxes on Withdrawals (shown): 3452",
                 "tax on withdrawals 2412 + the state and local tax once more, rounded: "
                 "Round(1040) = 1040"}},
        BoxCase{"editIntAndDiv",
                "Interest + Dividends: 2800",
                {"Current value, bond 'Treasury': 40000",
                 "Bond interest, with bond 'Treasury': 2000", "Interest + Dividends (shown): 2800",
                 "from 18 Bond interest, with bond 'Treasury': 2000 (the rows after it add "
                 "nothing)"}},
        BoxCase{"editTaxRate",
                "Federal Incremental Tax Rate: 15",
                {"Withdrawal needed: 18492", "Taxable income, for stock 'Utility': 26492",
                 "Federal incremental rate, for stock 'Utility': 15",
                 "married, tax year 2000: taxable income 26492 is in bracket 1, up to 43850, at "
                 "15 %",
                 "Federal Incremental Tax Rate (shown): 15"}},
        BoxCase{"editTotalInvestments",
                "Investment Total: 190000",
                {"Current value, regular IRA 'Index fund': 80000", "Investment total: 190000",
                 "Investment Total (shown): 190000"}}),
    [](const auto& info) { return std::string(info.param.control); });

TEST_F(WorkedOutTest, ARankedBondShowsTheRuleOfItsRetentionValue) {
    TfrmCalc& s = Open();
    platform::StringGrid* zero = s.StringGrid0;
    // CellRect takes the column first: this is column 2 of row 1, the row of place 1. The value
    // expected is 5 - 0 - 3 = 2.
    RightClick(
        zero, zero->CellRect(2, 1).center(),
        [](QMenu& menu) {
            ASSERT_NE(workedOutItem(menu), nullptr);
            EXPECT_TRUE(workedOutItem(menu)->isEnabled());
            // First, above the grid's own Copy.
            EXPECT_EQ(menu.actions().front(), workedOutItem(menu));
            bool copy = false;
            for (QAction* a : menu.actions())
                if (a->text().contains(QStringLiteral("Copy"))) copy = true;
            EXPECT_TRUE(copy);
        },
        true);
    TfrmWorkedOut* window = OpenedWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->lblFigure->text(), "Retention Value of B:Treasury, Zero: 2");
    const QString text = textOf(*window);
    EXPECT_TRUE(text.contains("Retention Value, bond 'Treasury': 2")) << text.toStdString();
    EXPECT_TRUE(text.contains("interest rate 5 - probability of loss 0 - inflation 3"));
    EXPECT_TRUE(text.contains("Inflation (%/Year): 3"));
    EXPECT_TRUE(text.contains("Zero, place 1: B:Treasury (shown): 2"));
    window->close();
}

// The right click makes its line the grid's current one: the window is for the holding clicked.
TEST_F(WorkedOutTest, ARightClickOnALowerLineShowsThatLinesHolding) {
    TfrmCalc& s = Open();
    platform::StringGrid* high = s.StringGrid3;
    RightClick(
        high, high->CellRect(1, 2).center(), [](QMenu&) {}, true);
    TfrmWorkedOut* window = OpenedWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(high->Row(), 2);
    EXPECT_EQ(window->lblFigure->text(), "Retention Value of R:Roth fund, High: 8.85000000000582");
    EXPECT_TRUE(textOf(*window).contains("Tax benefit, Roth IRA 'Roth fund': 255"));
    window->close();
}

TEST_F(WorkedOutTest, ARankedIRAShowsThePartsOfItsFormulaThatAddUpToItsDigits) {
    TfrmCalc& s = Open();
    platform::StringGrid* high = s.StringGrid3;
    ASSERT_TRUE(FocusTo(high));
    // The shortcut carries no position, unlike a right click, so the cell has to be made current
    // before the key is sent.
    ClickCell(*high, 0, 1);
    QTest::keyClick(high, kWorkedOutShortcut.key(), kWorkedOutShortcut.keyboardModifiers());
    TfrmWorkedOut* window = OpenedWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->lblFigure->text(), "Retention Value of I:Index fund, High: 3.48600000000079");
    const QString text = textOf(*window);
    // Worked through: 12960 × 3 × 0.01 is about 388.8, the base part is 3 × 80000 × 0.01 = 2400,
    // and 2788.8 × 100 / 80000 = 3.486. The × is written as its Latin-1 byte, so the literals must
    // be read with fromLatin1.
    for (const char* line :
         {"Deferred tax, regular IRA 'Index fund': 12960", "Base rate, regular IRA 'Index fund': 3",
          "Deferral benefit, regular IRA 'Index fund': 388.799999999814",
          "(deferral benefit 388.799999999814 + base rate 3 \xd7 value 80000 \xd7 0.01) \xd7 100 "
          "/ value 80000",
          "Retention Value, regular IRA 'Index fund': 3.48600000000079"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(line))) << line;
    window->close();
}

TEST_F(WorkedOutTest, TheShortcutOfABoxOpensItsWindow) {
    TfrmCalc& s = Open();
    ASSERT_TRUE(FocusTo(s.editWithDrawalNeeded));
    QTest::keyClick(s.editWithDrawalNeeded, kWorkedOutShortcut.key(),
                    kWorkedOutShortcut.keyboardModifiers());
    TfrmWorkedOut* window = OpenedWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->lblFigure->text(), "Withdrawal Needed: 18492");
    window->close();
}

TEST_F(WorkedOutTest, ARowWithoutAnEntryHasNothingToShow) {
    TfrmCalc& s = Open();
    platform::StringGrid* low = s.StringGrid1;  // the tutorial has nothing of risk category 1
    RightClick(
        low, low->CellRect(0, 1).center(),
        [](QMenu& menu) {
            ASSERT_NE(workedOutItem(menu), nullptr);
            // The item stays in the menu but is disabled, and the shortcut below must likewise
            // open nothing.
            EXPECT_FALSE(workedOutItem(menu)->isEnabled());
        },
        false);
    ASSERT_TRUE(FocusTo(low));
    QTest::keyClick(low, kWorkedOutShortcut.key(), kWorkedOutShortcut.keyboardModifiers());
    // Gives a window that was only queued the chance to appear; otherwise the check for none could
    // pass too early.
    ProcessEvents();
    EXPECT_TRUE(workedOutWindows().empty());
}

// The window shows the trace the report tool prints for the same plan file, line for line, also
// when the screen has worked the plan out before.
TEST_F(WorkedOutTest, ShowsTheLinesAndNumbersOfTheReportToolsTrace) {
    TfrmCalc& s = Open("sample.dta");
    ClickOn(s.btnReturn);
    ASSERT_TRUE(Activate(app->frmDataInput()));
    ASSERT_TRUE(openResults());
    QDialog* opened = s.mnuWorkedOutClick(s.editTaxOnIncome);
    // qobject_cast passes null through, so the one assertion below covers both no dialog and a
    // dialog of another type.
    auto* window = qobject_cast<TfrmWorkedOut*>(opened);
    ASSERT_NE(window, nullptr);
    const QString text = textOf(*window);
    // Worked out from the plan file apart from the screen, so anything the first calculation left
    // behind in the screen would show up as a difference.
    const Trace trace = traceOf(fixturePlan("sample.dta"));
    const TraceExplanation e = trace.explain(trace.boxLine("editTaxOnIncome"));
    for (const TraceLine& line : e.lines)
        EXPECT_TRUE(
            text.contains(QStringLiteral("%1  %2")
                              .arg(line.number)
                              .arg(QString::fromLatin1(line.name.data(),
                                                       static_cast<qsizetype>(line.name.size())))))
            << line.number << " " << line.name;
    window->close();
}

TEST_F(WorkedOutTest, PrintsThroughThePrintDialogOnNumberedPages) {
    TfrmCalc& s = Open();
    auto* window = qobject_cast<TfrmWorkedOut*>(s.mnuWorkedOutClick(s.editTaxOnWithdrawals));
    ASSERT_NE(window, nullptr);
    const QString pdf = dir.filePath(QStringLiteral("worked-out.pdf"));
    // The answer the print dialog will give, so it is set before the click: a path prints to that
    // file, an empty string stands for Cancel.
    dialogs.printTo = pdf;
    ClickOn(window->btnPrint);
    // An ASSERT, because back() on an empty list is undefined.
    ASSERT_EQ(dialogs.printAsked.size(), 1u);
    EXPECT_EQ(dialogs.printAsked.back().parent, window);
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains("Taxes on Withdrawals shows 3452")) << text.toStdString();
    EXPECT_TRUE(text.contains("Tax on withdrawals: 2412"));
    EXPECT_TRUE(text.contains("Page 1 of "));
    EXPECT_TRUE(boxes.errors.empty());
    // Cancel prints nothing.
    dialogs.printTo.clear();
    // The first print's file has to go, or the check for existence would find it after the
    // cancelled print.
    QFile::remove(pdf);
    ClickOn(window->btnPrint);
    EXPECT_FALSE(QFile::exists(pdf));
    window->close();
}

TEST_F(WorkedOutTest, APrintToAFileThatCannotBeMadeShowsTheErrorBox) {
    TfrmCalc& s = Open();
    auto* window = qobject_cast<TfrmWorkedOut*>(s.mnuWorkedOutClick(s.editTaxOnIncome));
    ASSERT_NE(window, nullptr);
    // The folder in this path does not exist, so the file cannot be created and the failure must
    // reach the user as exactly one error box.
    dialogs.printTo = dir.filePath(QStringLiteral("no such folder/worked-out.pdf"));
    ClickOn(window->btnPrint);
    ASSERT_EQ(boxes.errors.size(), 1u);
    EXPECT_TRUE(boxes.errors.back().contains("could not be printed to the file"));
    window->close();
}

}  // namespace

}  // namespace korvela::test
