/*
 * Drives a StringGrid as a user would, with Qt key, mouse, wheel, clipboard, input method and
 * accessibility calls, and checks what the grid stores, shows and reports. Two fixtures carry the
 * tests: an editable grid of three differently masked columns beside a button, and a long
 * scrolling grid on which editing is never turned on. The grid's callbacks append to lists in the
 * fixture, so a test acts, lets pending events run and then compares a whole list, which checks
 * count and order at once. Rows are counted with the title row, so the first data row is 1.
 * Table-driven tests take a case struct holding the start, the input and the expected end.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPicture>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/MessageBoxes.h"
#include "platform/StringGrid.h"
#include "tests/gui/GuiTest.h"

namespace korvela::test {

using platform::Button;
using platform::Form;
using platform::makeButton;
using platform::MsgAnswer;
using platform::MsgKind;
using platform::QtMessageBoxes;
using platform::StringGrid;

namespace {

// One call of OnSetEditText. The last field is read back from the grid inside the handler, before
// it returns, so a test can tell whether the cell already held the new text when the report came.
struct Report {
    int col;
    int row;
    QString value;
    QString cellAtReport;
};

// A form with a three-column grid (name, amount, flag) below a fixed title row, and a button.
class GridFixture : public ::testing::Test {
  protected:
    // Builds a new form and grid for each test, so no cell text, current cell or callback carries
    // over. Column and row indexes include the title row: with six rows and one fixed, data cells
    // lie in rows 1 to 5. A failed assertion in here makes GoogleTest skip the test body, so the
    // bodies can rely on a shown form.
    void SetUp() override {
        form = std::make_unique<Form>("Grid", QSize(400, 300));
        grid =
            new StringGrid(form.get(), QRect(8, 8, 300, 150),
                           {.colCount = 3, .rowCount = 6, .fixedRows = 1, .defaultRowHeight = 20});
        grid->SetEditing(true);
        grid->SetCell(0, 0, "Name");
        // The mask depends on the column alone. As the tests below pin down, column 0 takes up to
        // ten characters, blanks included, column 1 up to six digits, hence the limit 999999 in
        // its messages, and column 2 a single letter that is stored as a capital. Changing a mask
        // here changes the expected texts and limits all through the tests on this fixture.
        grid->OnGetEditMask = [](int col, int) -> QString {
            return col == 0 ? "cccccccccc" : col == 1 ? "000000" : ">L";
        };
        // The cell is read here and not in the test body, because a later key would overwrite it
        // and hide a report that came before the cell was updated.
        grid->OnSetEditText = [this](int col, int row, const QString& value) {
            reports.push_back({col, row, value, grid->Cell(col, row)});
        };
        grid->OnExit = [this] { log.push_back("exit"); };
        // Units go by column from the left, and the flag column is given none. Dollars on column 1
        // goes with the refusal of cents in the paste cases. Column 0 has a unit too, yet the
        // paste cases expect a name there to be fitted to its mask as text.
        grid->SetColumnUnits({platform::CellUnit::Number, platform::CellUnit::Dollars});
        grid->OnPasteRefused = [this](const QString& text) { refusals.push_back(text); };
        button = makeButton(form.get(), "Done", {"button", 8, 200, 80, 25});
        button->OnClick = [this] { log.push_back("click"); };
        ASSERT_TRUE(ShowScreen(*form));
    }

    // Drops the positions and keeps the order of the reports, so a test can compare the whole run
    // of values with one literal list.
    std::vector<QString> reportedValues() const {
        std::vector<QString> out;
        for (const Report& r : reports) out.push_back(r.value);
        return out;
    }

    std::unique_ptr<Form> form;
    // Plain pointers, since both widgets are made with the form as their parent. They are good
    // only as long as the form lives.
    StringGrid* grid = nullptr;
    Button* button = nullptr;
    std::vector<Report> reports;
    // The leave and the click share one list, which is what lets a test check their order: "exit"
    // must come before "click" when a button press takes the focus from the grid.
    std::vector<std::string> log;
    std::vector<QString> refusals;  // the messages of refused pastes
};

// The text has 14 characters. The first ten, counting the two blanks among them, are "My bond fu";
// the other four find no room and are dropped key by key, without closing the editor.
TEST_F(GridFixture, NameCellTakesBlanksAndAtMostTenCharacters) {
    TypeIntoCell(*grid, 0, 1, "My bond fund 2");
    ASSERT_TRUE(CommitWithReturn(*grid));
    EXPECT_EQ(grid->Cell(0, 1), "My bond fu");
    EXPECT_EQ(reports.back().value, "My bond fu");
}

// The letter and the blank are dropped and typing goes on behind them, so the digits 1 2 3 4 5 6
// fill the cell and the 7 is the one that finds no room.
TEST_F(GridFixture, DigitCellTakesDigitsOnlyUpToSix) {
    TypeIntoCell(*grid, 1, 2, "12a3 4567");
    ASSERT_TRUE(CommitWithReturn(*grid));
    EXPECT_EQ(grid->Cell(1, 2), "123456");
}

// The 7 is no letter and is dropped, the y fills the only place and becomes Y, and the n finds the
// cell full. A full cell keeps its first letter; a later one does not replace it.
TEST_F(GridFixture, FlagCellTakesOneLetterShownAsCapital) {
    TypeIntoCell(*grid, 2, 1, "7yn");
    ASSERT_TRUE(CommitWithReturn(*grid));
    EXPECT_EQ(grid->Cell(2, 1), "Y");
}

// A paste into an open editor joins the text at the cursor. The comma of "12,345" is read as part
// of a number, so 9 and 12345 make 912345, which fills all six places. The second paste would need
// a seventh digit and is refused with a message, leaving the six as they were.
TEST_F(GridFixture, PastedDigitsGoOnWhatWasTypedAndMustFitWhole) {
    TypeIntoCell(*grid, 1, 1, "9");
    QApplication::clipboard()->setText("12,345");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QApplication::clipboard()->setText("6");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(CommitWithReturn(*grid));
    EXPECT_EQ(grid->Cell(1, 1), "912345") << "the digits a seventh would need are not cut";
    EXPECT_EQ(reports.back().value, "912345");
    EXPECT_EQ(refusals,
              (std::vector<QString>{"Nothing was pasted: 6 and the digits already in the cell are "
                                    "more than it takes: at most 999999."}));
}

// Text, unlike a number, is cut where the room ends. "A" and the first nine characters of the
// paste make "A b c d e ", ten in all, and the blank at the end stays: neither the paste nor the
// commit trims it.
TEST_F(GridFixture, PastedNameKeepsBlanksAndStopsAtTenCharacters) {
    TypeIntoCell(*grid, 0, 1, "A");
    QApplication::clipboard()->setText(" b c d e f g h");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(CommitWithReturn(*grid));
    EXPECT_EQ(grid->Cell(0, 1), "A b c d e ");
}

// Traced through the keys: 4 reports "4", 5 reports "45", Backspace reports "4" again, and closing
// the editor reports the final "4" once more. A screen's handler must therefore cope with the same
// value twice in a row.
TEST_F(GridFixture, SetEditTextReportsEveryChangeAndOnceMoreOnClose) {
    TypeIntoCell(*grid, 1, 3, "45");
    EXPECT_EQ(reportedValues(), (std::vector<QString>{"4", "45"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    ASSERT_TRUE(CommitWithReturn(*grid));
    EXPECT_EQ(reportedValues(), (std::vector<QString>{"4", "45", "4", "4"}));
    for (const Report& r : reports) {
        EXPECT_EQ(r.col, 1);
        EXPECT_EQ(r.row, 3);  // rows counted with the fixed row
        EXPECT_EQ(r.cellAtReport, r.value) << "the cell holds the text when it is reported";
    }
}

// "NA" does not fit the digit mask, so it shows that merely opening the editor neither filters the
// cell's text nor writes it back. Without a change there is also no report on closing, in contrast
// to an edit, which is reported once more then.
TEST_F(GridFixture, OpeningAndClosingAnEditorWithoutTypingReportsNothing) {
    grid->SetCell(1, 1, "NA");
    FocusTo(grid);
    grid->SelectCell(1, 1);
    QTest::keyClick(grid, Qt::Key_F2);
    ASSERT_NE(grid->Editor(), nullptr);
    ASSERT_TRUE(CommitWithReturn(*grid));
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(grid->Cell(1, 1), "NA");
}

// Escape closes the editor but does not bring back the earlier text: every key has already gone
// into the cell. The editor may go away only once events have run, hence the wait before the cell
// is read.
TEST_F(GridFixture, EscapeKeepsWhatWasTyped) {
    TypeIntoCell(*grid, 1, 1, "77");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(WaitFor([this] { return grid->Editor() == nullptr; }));
    EXPECT_EQ(grid->Cell(1, 1), "77");
    EXPECT_EQ(reports.back().value, "77");
}

// Reports stand for what the user does. A screen can fill its cells from its data with SetCell
// without having its own handler called in return.
TEST_F(GridFixture, SetCellNeverReports) {
    grid->SetCell(0, 2, "Filled");
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(grid->Cell(0, 2), "Filled");
}

TEST_F(GridFixture, SelectCellRunsBeforeTheCurrentCellMoves) {
    FocusTo(grid);
    grid->SelectCell(1, 2);
    struct Move {
        int fromCol, fromRow, toCol, toRow;
    };
    std::vector<Move> moves;
    // Set after the first SelectCell, so that the starting move to (1, 2) is not in the list. The
    // handler reads the grid's own position beside the one it is asked about: Down gives (1, 2) to
    // (1, 3), and the click then starts from (1, 3) and goes to (0, 5).
    grid->OnSelectCell = [&](int col, int row, bool&) {
        moves.push_back({grid->Col(), grid->Row(), col, row});
    };
    QTest::keyClick(grid, Qt::Key_Down);
    ClickCell(*grid, 0, 5);
    // Stops the test here if a move was told twice or not at all, as the lines below index the
    // list.
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(
        (std::vector<int>{moves[0].fromCol, moves[0].fromRow, moves[0].toCol, moves[0].toRow}),
        (std::vector<int>{1, 2, 1, 3}));
    EXPECT_EQ(
        (std::vector<int>{moves[1].fromCol, moves[1].fromRow, moves[1].toCol, moves[1].toRow}),
        (std::vector<int>{1, 3, 0, 5}));
    EXPECT_EQ(grid->Row(), 5);
}

TEST_F(GridFixture, SelectCellCanRefuseTheMove) {
    FocusTo(grid);
    grid->SelectCell(0, 1);
    // Installed only after the grid stands on (0, 1), since from here on every move is refused.
    // Selection and current cell are checked separately because a grid could keep one and still
    // move the other.
    grid->OnSelectCell = [](int, int, bool& canSelect) { canSelect = false; };
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Selection(), QRect(0, 1, 1, 1)) << "the highlight stays on the current cell";
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(1, 2).center());
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 0);
    EXPECT_EQ(grid->Selection(), QRect(0, 1, 1, 1)) << "a refused click leaves it too";
}

// Row 0 is the title row, so Up from row 1 has nowhere to go and the current cell stays. The title
// text is read at the end to show that the key changed nothing there either.
TEST_F(GridFixture, FixedCellsAreNeverCurrentNorEditable) {
    FocusTo(grid);
    grid->SelectCell(0, 1);
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_TRUE(grid->IsFixed(0, 0));
    EXPECT_EQ(grid->Cell(0, 0), "Name");
}

// Moving from cell to cell closes one editor and may open another, so the focus shifts within the
// grid. That must not count as leaving, or a screen would run its leave checks on every Tab. The
// events are run before the log is read, so that a leave still waiting in the queue would show up.
TEST_F(GridFixture, TabBetweenCellsIsNoLeave) {
    grid->SetTabMovesCells(true);
    TypeIntoCell(*grid, 0, 1, "Ab");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(WaitFor([this] { return grid->Col() == 1; }));
    QTest::keyClick(grid, Qt::Key_Tab);
    ASSERT_TRUE(WaitFor([this] { return grid->Col() == 2; }));
    ProcessEvents();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(grid->Cell(0, 1), "Ab");
}

// The wait is for the first "exit"; the further round of events gives a second one the chance to
// appear, so that comparing with a list of one means exactly one leave. The cell's text must be in
// place by then, because a leave handler reads the cells.
TEST_F(GridFixture, FocusMovingToAnotherControlOfTheFormIsOneLeave) {
    TypeIntoCell(*grid, 1, 1, "5");
    ASSERT_TRUE(FocusTo(button));
    ASSERT_TRUE(WaitFor([this] { return !log.empty(); }));
    ProcessEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"exit"}));
    EXPECT_EQ(grid->Cell(1, 1), "5") << "the editor was committed before the leave";
}

// A click handler may use what the leave handler corrected, so the order is fixed: leave first,
// click second. The list is compared again after the events have run, to catch a leave that was
// queued by the focus change as well.
TEST_F(GridFixture, ClickingAButtonRunsTheLeaveBeforeTheClick) {
    TypeIntoCell(*grid, 1, 1, "5");
    ClickOn(button);
    EXPECT_EQ(log, (std::vector<std::string>{"exit", "click"}));
    ProcessEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"exit", "click"})) << "the leave runs only once";
}

TEST_F(GridFixture, ABoxShownOnLeavingDuringAPressDoesNotSwallowTheClick) {
    // A user's press lasts long enough for the event loop to run in between, and a real box
    // takes the focus from the pressed button.
    QtMessageBoxes boxes;
    // Takes the place of the fixture's handler and logs the same word, then opens a modal box in
    // the middle of the leave. The box has to be answered before the handler can return.
    grid->OnExit = [&] {
        log.push_back("exit");
        boxes.Show(MsgKind::Warning, "Corrected");
    };
    // Show does not return until the box is answered, so the answer has to come from the event
    // loop that runs inside it. The timer repeats at every turn of the loop because the box
    // appears at a moment the test does not know; while no message box is up, a tick does nothing.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->buttons().first()->click();
    });
    answer.start(0);
    TypeIntoCell(*grid, 1, 1, "5");
    const QPoint centre = button->rect().center();
    // Press and release are sent apart, with events run between them, where a single simulated
    // click would leave no gap. The leave must not run in that gap: its box would take the focus
    // from the held button, and the release would no longer make a click.
    QTest::mousePress(button, Qt::LeftButton, {}, centre);
    ProcessEvents();
    ProcessEvents();
    EXPECT_TRUE(log.empty()) << "the leave waits for the release";
    QTest::mouseRelease(button, Qt::LeftButton, {}, centre);
    EXPECT_EQ(log, (std::vector<std::string>{"exit", "click"}));
}

// The point is in the button's own coordinates, so (-20, -20) lies above and to the left of it. A
// release there cancels the click, but the focus has left the grid all the same, so the leave that
// was held back by the press still has to run.
TEST_F(GridFixture, ReleasingOutsideTheButtonRunsTheLeaveWithoutAClick) {
    TypeIntoCell(*grid, 1, 1, "5");
    QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
    ProcessEvents();
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_EQ(log, (std::vector<std::string>{"exit"}));
}

TEST_F(GridFixture, ClickingAButtonWithoutALeaveOnlyClicks) {
    ASSERT_TRUE(FocusTo(button));
    ProcessEvents();
    // Moving the focus to the button first may log a leave of the grid. It is dropped here, so
    // that the list holds what the click alone causes.
    log.clear();
    ClickOn(button);
    EXPECT_EQ(log, (std::vector<std::string>{"click"}));
}

// A box belongs to the work on the screen, so the focus going to it runs no leave. What was typed
// must still be in the cell before the box appears, since the code that shows it may go on to read
// the cells.
TEST_F(GridFixture, AMessageBoxIsNoLeaveAndCommitsTheOpenEditFirst) {
    TypeIntoCell(*grid, 1, 2, "31");
    const std::size_t before = reports.size();
    QString seenInCell;
    // Queued before Show because Show blocks; it runs inside the box's event loop. The cell is
    // read while the box is still up, which proves that the commit came before the box and not
    // after its answer. The assertion inside ends only this function, not the test.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seenInCell = grid->Cell(1, 2);
        box->buttons().first()->click();
    });
    QtMessageBoxes boxes;
    EXPECT_EQ(boxes.Show(MsgKind::Warning, "Careful"), MsgAnswer::Ok);
    ProcessEvents();
    EXPECT_EQ(seenInCell, "31");
    EXPECT_GT(reports.size(), before) << "closing the editor reported its text";
    EXPECT_TRUE(log.empty());
}

// Presses a key on the widget that has the focus, as the keyboard does.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}
// Types characters one by one into whatever has the focus after each key.
void TypeKeys(const QString& text) {
    // The focus is looked up anew for each character: the first one typed on a closed cell opens
    // an editor, which takes the focus, and the next must go there and not to the grid.
    for (const QChar c : text) TypeChar(QApplication::focusWidget(), c);
}

// One Tab press from cell (1, 1) and where it should lead. The two modes are a grid that is a
// single stop in the form's tab order and a grid in which Tab walks the cells.
struct TabCase {
    const char* what;
    bool tabMovesCells;
    bool editorOpen;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool leaves;  // else the next cell to the right becomes current
};
// GoogleTest finds this overload by the argument's type and shows the case by its text. Without it
// a failing case would be printed as raw bytes. The other case structs have one for the same
// reason.
void PrintTo(const TabCase& c, std::ostream* os) { *os << c.what; }

class TabKey : public GridFixture, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabKey, LeavesTheGridOrMovesToTheNextCell) {
    const TabCase& c = GetParam();
    grid->SetTabMovesCells(c.tabMovesCells);
    // A second button gives the grid a neighbour on both sides in the tab order: before, grid,
    // button. Leaving backwards then has a known target, just as leaving forwards has.
    auto* before = makeButton(form.get(), "Before", {"before", 100, 200, 80, 25});
    before->show();  // made after the form was shown
    QWidget::setTabOrder(before, grid);
    QWidget::setTabOrder(grid, button);
    if (c.editorOpen) {
        TypeIntoCell(*grid, 1, 1, "12");
    } else {
        ASSERT_TRUE(FocusTo(grid));
        grid->SelectCell(1, 1);
    }
    Press(c.key, c.modifiers);
    ProcessEvents();
    // Qt delivers Shift+Tab as Key_Backtab, so the key alone tells the direction. From column 1 a
    // move within the grid goes to column 0 backwards and to column 2 forwards.
    const bool backwards = c.key == Qt::Key_Backtab;
    if (c.leaves) {
        EXPECT_EQ(QApplication::focusWidget(), backwards ? before : button);
        EXPECT_EQ(grid->Editor(), nullptr);
        EXPECT_EQ(log, (std::vector<std::string>{"exit"}));
        // Checks where typing really goes, beyond what the focus widget says: a grid that had
        // moved its current cell to the right before giving up the focus could otherwise still
        // take the 9 in column 2.
        TypeKeys("9");
        EXPECT_EQ(grid->Cell(2, 1), "") << "what is typed next lands outside the grid";
    } else {
        EXPECT_TRUE(grid->hasFocus() || grid->isAncestorOf(QApplication::focusWidget()));
        EXPECT_EQ(grid->Col(), backwards ? 0 : 2);
        EXPECT_TRUE(log.empty());
        // Typing goes on in the next cell as it went on in the cell left.
        ASSERT_EQ(grid->Editor() != nullptr, c.editorOpen);
        // An editor that was open moves along: it has the focus and lies within the new cell's
        // rectangle. The assertion before it also covers the opposite, that Tab on a closed cell
        // opens none.
        if (c.editorOpen) {
            EXPECT_EQ(QApplication::focusWidget(), grid->Editor());
            EXPECT_TRUE(grid->CellRect(grid->Col(), 1).contains(grid->Editor()->geometry()));
        }
    }
    if (c.editorOpen) {
        EXPECT_EQ(grid->Cell(1, 1), "12") << "the typed text stays in its cell";
    }
}

// Covers both modes with the editor open and closed. Ctrl+Tab is the way out of a grid whose cells
// take Tab for themselves, so without it the keyboard could not leave such a grid by tabbing.
// There is no name generator here, so GoogleTest numbers the cases and shows their text as the
// parameter.
INSTANTIATE_TEST_SUITE_P(
    Cases, TabKey,
    ::testing::Values(
        TabCase{"TabLeavesAGridOfOneStop", false, false, Qt::Key_Tab, {}, true},
        TabCase{"TabLeavesAGridOfOneStopFromItsEditor", false, true, Qt::Key_Tab, {}, true},
        TabCase{"ShiftTabLeavesAGridOfOneStopBackwards", false, false, Qt::Key_Backtab,
                Qt::ShiftModifier, true},
        TabCase{"ShiftTabLeavesFromTheEditorBackwards", false, true, Qt::Key_Backtab,
                Qt::ShiftModifier, true},
        TabCase{"TabMovesToTheNextCellOfADataGrid", true, false, Qt::Key_Tab, {}, false},
        TabCase{"TabMovesFromTheEditorToTheNextCell", true, true, Qt::Key_Tab, {}, false},
        TabCase{"ShiftTabMovesToThePreviousCell", true, false, Qt::Key_Backtab, Qt::ShiftModifier,
                false},
        TabCase{"CtrlTabLeavesADataGrid", true, false, Qt::Key_Tab, Qt::ControlModifier, true},
        TabCase{"CtrlTabLeavesADataGridFromItsEditor", true, true, Qt::Key_Tab, Qt::ControlModifier,
                true},
        TabCase{"CtrlShiftTabLeavesADataGridBackwards", true, true, Qt::Key_Backtab,
                Qt::ControlModifier | Qt::ShiftModifier, true}));

// One thing the user does to a grid whose editor is closed: a key, or a click on a cell.
struct Input {
    Qt::Key key = Qt::Key_unknown;  // Qt::Key_unknown: a click on cell (col, row)
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    int col = -1;
    int row = -1;
};
Input Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return {key, modifiers};
}
// Builds a click by leaving the key at Key_unknown, the mark the test branches on. Key above does
// the reverse and leaves the cell at -1, -1, which is never read for a key.
Input Click(int col, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return {Qt::Key_unknown, modifiers, col, row};
}

// The rectangle counts cells, not pixels: left column, top row, number of columns, number of rows.
// QRect(0, 1, 2, 2) is thus columns 0 and 1 in rows 1 and 2, and a null rectangle means that
// nothing is selected.
struct MoveCase {
    const char* what;
    bool rangeSelect;
    bool tabMovesCells;
    int col, row;  // the current cell at the start
    std::vector<Input> inputs;
    int toCol, toRow;  // the current cell afterwards
    QRect selection;   // the cells shown selected afterwards
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.what; }

class Moves : public GridFixture, public ::testing::WithParamInterface<MoveCase> {};

// The grid fits all five rows below its title row, so no move scrolls.
TEST_P(Moves, TakeTheCurrentCellAndTheSelectionWhereTheUserWants) {
    const MoveCase& c = GetParam();
    grid->SetRangeSelect(c.rangeSelect);
    grid->SetTabMovesCells(c.tabMovesCells);
    ASSERT_TRUE(FocusTo(grid));
    // Sets the starting cell and with it the cell a Shift selection grows from. It is called after
    // the two mode switches, so the mode is in force before the first move.
    grid->SelectCell(c.col, c.row);
    for (const Input& in : c.inputs) {
        if (in.key == Qt::Key_unknown)
            QTest::mouseClick(grid, Qt::LeftButton, in.modifiers,
                              grid->CellRect(in.col, in.row).center());
        else
            QTest::keyClick(grid, in.key, in.modifiers);
    }
    // The current cell and the selection are checked apart because they differ for ranges: the
    // current cell is the moving end, while the selection spans from the fixed start to it.
    EXPECT_EQ(grid->Col(), c.toCol);
    EXPECT_EQ(grid->Row(), c.toRow);
    EXPECT_EQ(grid->Selection(), c.selection);
    EXPECT_EQ(grid->Editor(), nullptr);
    EXPECT_TRUE(grid->hasFocus());
    EXPECT_TRUE(log.empty()) << "no move between cells leaves the grid";
}

constexpr auto kShift = Qt::ShiftModifier;
constexpr auto kCtrl = Qt::ControlModifier;

// Two ranges traced. Shift with Down, Up, Up from (1, 2) goes through rows 3, 2 and 1 while row 2
// stays the start, so rows 1 and 2 end up selected. Shift+Down from (2, 1) and then a Shift+click
// on (1, 4) still measures from (2, 1): columns 1 to 2, rows 1 to 4. Ctrl+A is the exception to
// the moving end: it selects columns 0 to 2 in rows 1 to 5 and leaves the current cell where it
// was.
INSTANTIATE_TEST_SUITE_P(
    Cases, Moves,
    ::testing::Values(MoveCase{"ArrowKeysMoveInAGridOfOneStop",
                               false,
                               false,
                               1,
                               1,
                               {Key(Qt::Key_Right), Key(Qt::Key_Down)},
                               2,
                               2,
                               QRect(2, 2, 1, 1)},
                      MoveCase{"UpAtTheFirstRowStaysBelowTheTitles",
                               false,
                               false,
                               1,
                               1,
                               {Key(Qt::Key_Up)},
                               1,
                               1,
                               QRect(1, 1, 1, 1)},
                      MoveCase{"EndGoesToTheLastColumnOfTheRow",
                               false,
                               false,
                               0,
                               2,
                               {Key(Qt::Key_End)},
                               2,
                               2,
                               QRect(2, 2, 1, 1)},
                      MoveCase{"CtrlEndGoesToTheLastCell",
                               false,
                               false,
                               0,
                               1,
                               {Key(Qt::Key_End, kCtrl)},
                               2,
                               5,
                               QRect(2, 5, 1, 1)},
                      MoveCase{"CtrlHomeGoesToTheFirstCell",
                               false,
                               false,
                               2,
                               4,
                               {Key(Qt::Key_Home, kCtrl)},
                               0,
                               1,
                               QRect(0, 1, 1, 1)},
                      MoveCase{"PageDownGoesToTheLastRowWhenItIsInView",
                               false,
                               false,
                               1,
                               2,
                               {Key(Qt::Key_PageDown)},
                               1,
                               5,
                               QRect(1, 5, 1, 1)},
                      MoveCase{"PageUpGoesToTheFirstRowWhenItIsInView",
                               false,
                               false,
                               1,
                               4,
                               {Key(Qt::Key_PageUp)},
                               1,
                               1,
                               QRect(1, 1, 1, 1)},
                      MoveCase{"TabAtTheEndOfARowGoesOnToTheNextRow",
                               false,
                               true,
                               2,
                               1,
                               {Key(Qt::Key_Tab)},
                               0,
                               2,
                               QRect(0, 2, 1, 1)},
                      MoveCase{"TabAtTheLastCellWrapsToTheFirstCell",
                               false,
                               true,
                               2,
                               5,
                               {Key(Qt::Key_Tab)},
                               0,
                               1,
                               QRect(0, 1, 1, 1)},
                      MoveCase{"ShiftTabAtTheFirstCellWrapsToTheLastCell",
                               false,
                               true,
                               0,
                               1,
                               {Key(Qt::Key_Backtab, kShift)},
                               2,
                               5,
                               QRect(2, 5, 1, 1)},
                      MoveCase{"ShiftDownTwiceCoversThreeRows",
                               true,
                               false,
                               1,
                               1,
                               {Key(Qt::Key_Down, kShift), Key(Qt::Key_Down, kShift)},
                               1,
                               3,
                               QRect(1, 1, 1, 3)},
                      MoveCase{"ShiftRightAndShiftDownCoverARectangle",
                               true,
                               false,
                               0,
                               1,
                               {Key(Qt::Key_Right, kShift), Key(Qt::Key_Down, kShift)},
                               1,
                               2,
                               QRect(0, 1, 2, 2)},
                      MoveCase{"ShiftUpPastTheRangesStartTurnsItUpwards",
                               true,
                               false,
                               1,
                               2,
                               {Key(Qt::Key_Down, kShift), Key(Qt::Key_Up, kShift),
                                Key(Qt::Key_Up, kShift)},
                               1,
                               1,
                               QRect(1, 1, 1, 2)},
                      MoveCase{"AnArrowWithoutShiftStartsAfresh",
                               true,
                               false,
                               1,
                               1,
                               {Key(Qt::Key_Down, kShift), Key(Qt::Key_Down)},
                               1,
                               3,
                               QRect(1, 3, 1, 1)},
                      MoveCase{"ShiftEndSelectsToTheEndOfTheRow",
                               true,
                               false,
                               0,
                               2,
                               {Key(Qt::Key_End, kShift)},
                               2,
                               2,
                               QRect(0, 2, 3, 1)},
                      MoveCase{"CtrlASelectsEveryCellBelowTheTitles",
                               true,
                               false,
                               1,
                               2,
                               {Key(Qt::Key_A, kCtrl)},
                               1,
                               2,
                               QRect(0, 1, 3, 5)},
                      MoveCase{"ShiftClickSelectsFromTheCurrentCell",
                               true,
                               false,
                               0,
                               1,
                               {Click(1, 3, kShift)},
                               1,
                               3,
                               QRect(0, 1, 2, 3)},
                      MoveCase{"ShiftClickAfterShiftArrowKeepsTheRangesStart",
                               true,
                               false,
                               2,
                               1,
                               {Key(Qt::Key_Down, kShift), Click(1, 4, kShift)},
                               1,
                               4,
                               QRect(1, 1, 2, 4)},
                      MoveCase{"AClickWithoutShiftStartsAfresh",
                               true,
                               false,
                               0,
                               1,
                               {Click(1, 3, kShift), Click(2, 2)},
                               2,
                               2,
                               QRect(2, 2, 1, 1)},
                      MoveCase{"CtrlClickOnTheSelectedCellOfAGridOfCellsDeselectsIt",
                               false,
                               false,
                               1,
                               2,
                               {Click(1, 2, kCtrl)},
                               1,
                               2,
                               QRect()}),
    [](const auto& info) { return std::string(info.param.what); });

// A key the column's mask does not admit, tried on a cell that already holds text. The stored text
// differs from case to case and must come out unchanged.
struct RefusedKeyCase {
    const char* what;
    int col;
    const char* stored;
    const char* key;
    const char* limit;  // what the tip at the cell says
};
void PrintTo(const RefusedKeyCase& c, std::ostream* os) { *os << c.what; }

// The tip shown at a grid cell: its text, and whether it sits right below the cell, where the
// user looks while typing.
struct CellTip {
    QString text;
    bool belowTheCell = false;
};
// Returns an empty text when no tip is visible. QToolTip gives the text but not the place, so the
// tip's window is looked up among the top-level widgets by the object name Qt gives it.
CellTip TipAt(const StringGrid& grid, int col, int row) {
    CellTip tip;
    if (!QToolTip::isVisible()) return tip;
    tip.text = QToolTip::text();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() != "qtooltip_label" || !w->isVisible()) continue;
        // The cell's rectangle is in the grid's coordinates and the tip's window in those of the
        // screen, so the cell is mapped before the two are compared.
        const QRect cell(grid.mapToGlobal(grid.CellRect(col, row).topLeft()),
                         grid.CellRect(col, row).size());
        const QRect at = w->geometry();
        // Allows some slack for the frame and the placing of the tip. For a cell with its top at
        // 50, its left at 100 and a height of 20, bottom() is 69, so the tip's top may lie from 51
        // to 77 and its left edge from 96 to 104.
        tip.belowTheCell = at.top() > cell.top() && at.top() <= cell.bottom() + 8 &&
                           std::abs(at.left() - cell.left()) <= 4;
    }
    return tip;
}

// The grid, no tip shown, and the limits the grid tells, each with the platform's beep.
class RefusalFixture : public GridFixture {
  protected:
    // The base runs first because the signal is connected to its grid. The tip belongs to the
    // whole application and may not vanish at once when hidden, so one left by an earlier test is
    // waited out; otherwise TipAt could find it and take it for this test's.
    void SetUp() override {
        GridFixture::SetUp();
        QToolTip::hideText();
        WaitFor([] { return !QToolTip::isVisible(); });
        QObject::connect(grid, &StringGrid::KeyRefused,
                         [this](int, int, const QString& limit) { told.push_back(limit); });
    }
    std::vector<QString> told;
};

class RefusedKey : public RefusalFixture, public ::testing::WithParamInterface<RefusedKeyCase> {};

// The key goes to the grid with no editor open, so a refusal must neither open one that empties
// the cell nor move the current cell. Comparing the whole list of limits also shows that the
// refusal is told once and not again by a second path.
TEST_P(RefusedKey, OnAClosedCellChangesNothingAndSaysTheLimit) {
    const RefusedKeyCase& c = GetParam();
    grid->SetCell(c.col, 2, c.stored);
    ASSERT_TRUE(FocusTo(grid));
    grid->SelectCell(c.col, 2);
    // The key is kept as UTF-8 text, in which the euro sign takes three bytes. Converted to a
    // QString it is one character, so at(0) yields all of it.
    TypeChar(grid, QString::fromUtf8(c.key).at(0));
    ProcessEvents();
    EXPECT_EQ(grid->Cell(c.col, 2), QString::fromUtf8(c.stored));
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(grid->Col(), c.col) << "the current cell stays";
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(told, (std::vector<QString>{c.limit}));
    const CellTip tip = TipAt(*grid, c.col, 2);
    EXPECT_EQ(tip.text, c.limit);
    EXPECT_TRUE(tip.belowTheCell);
}

// With all its text selected, an editor normally replaces the selection by the next key. If the
// selection were removed before the key is checked, a refused key would empty the cell; the stored
// text after the commit and the empty list of reports rule that out.
TEST_P(RefusedKey, OnAnOpenEditorWithItsTextSelectedChangesNothingAndSaysTheLimit) {
    const RefusedKeyCase& c = GetParam();
    grid->SetCell(c.col, 2, c.stored);
    ASSERT_TRUE(FocusTo(grid));
    grid->SelectCell(c.col, 2);
    Press(Qt::Key_F2);
    ASSERT_NE(grid->Editor(), nullptr);
    grid->Editor()->selectAll();
    TypeChar(grid->Editor(), QString::fromUtf8(c.key).at(0));
    EXPECT_EQ(told, (std::vector<QString>{c.limit}));
    const CellTip tip = TipAt(*grid, c.col, 2);
    EXPECT_EQ(tip.text, c.limit);
    EXPECT_TRUE(tip.belowTheCell);
    ASSERT_TRUE(CommitWithReturn(*grid));
    EXPECT_EQ(grid->Cell(c.col, 2), QString::fromUtf8(c.stored));
    EXPECT_TRUE(reports.empty());
}

// The wording follows the column: a wrong character on a number names both the kind and the
// largest value, on a flag the one letter it takes, on a name the alphabets. The minus sign is
// refused like a letter, so a number cell cannot be made negative by typing.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedKey,
    ::testing::Values(
        RefusedKeyCase{"LetterOnANumber", 1, "1500", "x", "Digits only, at most 999999"},
        RefusedKeyCase{"SignOnANumber", 1, "2000", "-", "Digits only, at most 999999"},
        RefusedKeyCase{"BlankOnANumber", 1, "2500", " ", "Digits only, at most 999999"},
        RefusedKeyCase{"DigitOnAFlag", 2, "Y", "7", "One letter"},
        RefusedKeyCase{"BlankOnAFlag", 2, "N", " ", "One letter"},
        RefusedKeyCase{"EuroSignOnAName", 0, "Bond", "\u20ac",
                       "Characters of Western European alphabets only"}));

// A key past the room of the cell is refused with a beep and a tip that says the limit: a
// tenfold mistake is seen as it is typed.
struct OverflowCase {
    const char* what;
    int col;
    const char* typed;
    const char* kept;
    const char* limit;
};
void PrintTo(const OverflowCase& c, std::ostream* os) { *os << c.what; }

class KeyPastTheRoom : public RefusalFixture, public ::testing::WithParamInterface<OverflowCase> {};

// Each text is exactly one character too long, so one refusal is expected and the editor stays
// open with what fitted. The tip is read before the commit, while the editor is still there.
TEST_P(KeyPastTheRoom, IsRefusedWithTheLimitAtTheCell) {
    const OverflowCase& c = GetParam();
    TypeIntoCell(*grid, c.col, 3, QString::fromUtf8(c.typed));
    EXPECT_EQ(told, (std::vector<QString>{c.limit}));
    const CellTip tip = TipAt(*grid, c.col, 3);
    EXPECT_EQ(tip.text, c.limit);
    EXPECT_TRUE(tip.belowTheCell);
    ASSERT_TRUE(CommitWithReturn(*grid));
    EXPECT_EQ(grid->Cell(c.col, 3), QString::fromUtf8(c.kept));
}

// "1250000" has seven digits and "Treasury Bi" eleven characters, one past the room in either
// case. The message is shorter than for a wrong character, "At most 999999" without "Digits only",
// since here the kind of key was right.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyPastTheRoom,
    ::testing::Values(OverflowCase{"SeventhDigit", 1, "1250000", "125000", "At most 999999"},
                      OverflowCase{"EleventhCharacterOfAName", 0, "Treasury Bi", "Treasury B",
                                   "At most 10 characters"},
                      OverflowCase{"SecondLetterOfAFlag", 2, "yn", "Y", "One letter"}));

// How the user makes a cell of a grid current that had no current cell yet, and what a
// composed character does there.
struct ComposedCase {
    const char* what;
    bool byClick;  // else Tab reaches the grid, and an arrow key moves to the cell
    int col;
    const char* before;    // the cell's text
    const char* after;     // once the editor is closed again
    bool refused = false;  // told as a refused key is
};
void PrintTo(const ComposedCase& c, std::ostream* os) { *os << c.what; }

class ComposedCharacter : public GridFixture, public ::testing::WithParamInterface<ComposedCase> {};

// A dead key or an input method composes the character before the cell's editor exists: the
// platform composes only for a focus widget that says it takes composed input, and the
// character must land in the cell.
TEST_P(ComposedCharacter, ReachesTheCellHoweverTheCellBecameCurrent) {
    const ComposedCase& c = GetParam();
    // A grid of the form that nothing has reached yet (the fixture's took the first focus).
    auto* fresh = new StringGrid(form.get(), QRect(100, 200, 280, 70),
                                 {.colCount = 3, .rowCount = 3, .fixedRows = 1});
    // The new grid is set up like the fixture's, with the same masks. Its rows are 0 to 2 with row
    // 0 as the title, so the target in row 2 is one step below the first data row. It needs its
    // own show() because the form is already visible when it is added.
    fresh->SetEditing(true);
    fresh->OnGetEditMask = grid->OnGetEditMask;
    fresh->SetCell(c.col, 2, c.before);
    fresh->show();
    // In this test the name stands for the number of refused keys signalled by the new grid, not
    // for the fixture's list of paste messages.
    int refusals = 0;
    QObject::connect(fresh, &StringGrid::KeyRefused, [&](int, int, const QString&) { ++refusals; });
    ASSERT_TRUE(FocusTo(button));
    if (c.byClick) {
        // A desktop gives the grid the focus on the press, before the grid sees the press.
        fresh->setFocus(Qt::MouseFocusReason);
        ClickCell(*fresh, c.col, 2);
    } else {
        ASSERT_TRUE(FocusTo(fresh));
        // Walks from the first data cell, (0, 1): Right as many times as the column number, then
        // Down once to row 2. The assertions below stop the test if either way ended on another
        // cell.
        for (int col = 0; col < c.col; ++col) QTest::keyClick(fresh, Qt::Key_Right);
        QTest::keyClick(fresh, Qt::Key_Down);
    }
    ASSERT_TRUE(fresh->hasFocus());
    ASSERT_EQ(fresh->Col(), c.col);
    ASSERT_EQ(fresh->Row(), 2);
    // Qt asks the focus widget this question before it lets an input method compose. A grid that
    // said no would never be sent the character on a desktop, although the event sent directly
    // below would still get through, so both are checked.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QApplication::sendEvent(QApplication::focusWidget(), &query);
    EXPECT_TRUE(query.value(Qt::ImEnabled).toBool());
    QInputMethodEvent composed;
    composed.setCommitString(QString::fromUtf8("\u00c9"));
    QApplication::sendEvent(fresh, &composed);
    // Counted before anything more is typed: on the flag cell the "t" that follows is one letter
    // too many and is refused too, which would spoil the count.
    EXPECT_EQ(refusals, c.refused ? 1 : 0) << "the composed character told as refused";
    // A refused character opens no editor, so there is nothing to commit. Where one is open, the
    // extra "t" shows that typing goes on behind the composed character: a name becomes "Ét",
    // while the flag, already full, stays "É".
    if (fresh->Editor()) {
        TypeKeys("t");
        ASSERT_TRUE(CommitWithReturn(*fresh));
    }
    EXPECT_EQ(fresh->Cell(c.col, 2), QString::fromUtf8(c.after));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComposedCharacter,
    ::testing::Values(ComposedCase{"ReachedByTheKeyboard", false, 0, "Bond", "\u00c9t"},
                      ComposedCase{"ReachedByAFirstClick", true, 0, "Bond", "\u00c9t"},
                      ComposedCase{"OnAFlagCellAsACapital", true, 2, "N", "\u00c9"},
                      ComposedCase{"RefusedByADigitCellChangesNothing", true, 1, "1500", "1500",
                                   true}),
    [](const auto& info) { return std::string(info.param.what); });

// The single plan's grids drop the spouse's column while the grid keeps its focus: a current
// cell in the column or row dropped must not take what is typed next.
struct ShrinkCase {
    // The new column and row counts, from which the highest valid index follows: with 2 columns
    // the current cell may be in column 0 or 1, and with 4 rows in row 3 at most.
    const char* what;
    int col, row;    // the current cell before
    int cols, rows;  // the grid's size after
};
void PrintTo(const ShrinkCase& c, std::ostream* os) { *os << c.what; }

class Shrink : public GridFixture, public ::testing::WithParamInterface<ShrinkCase> {};

TEST_P(Shrink, LeavesNoCurrentCellOutsideTheGrid) {
    const ShrinkCase& c = GetParam();
    ASSERT_TRUE(FocusTo(grid));
    grid->SelectCell(c.col, c.row);
    grid->SetColCount(c.cols);
    grid->SetRowCount(c.rows);
    // Asks only that the current cell is inside the smaller grid, not which cell it is, so the
    // grid is free to choose its neighbour.
    EXPECT_LT(grid->Col(), grid->ColCount());
    EXPECT_LT(grid->Row(), grid->RowCount());
    TypeKeys("Y");
    ProcessEvents();
    // There may be no report at all, as when the "Y" meets a digit cell and is refused; then the
    // loop has nothing to check and the assertions on the current cell carry the test. Where the
    // key is taken, its report must name a cell that still exists.
    for (const Report& r : reports) {
        EXPECT_LT(r.col, grid->ColCount()) << "typing reached a cell outside the grid";
        EXPECT_LT(r.row, grid->RowCount()) << "typing reached a cell outside the grid";
    }
}

// The last argument turns each case's text into the test's name. GoogleTest takes only letters,
// digits and underscores there and wants each name once in the suite, so a case's text cannot hold
// blanks or repeat another's. The other suites with such a generator are bound by the same rule.
INSTANTIATE_TEST_SUITE_P(Cases, Shrink,
                         ::testing::Values(ShrinkCase{"ColumnDropped", 2, 3, 2, 6},
                                           ShrinkCase{"RowDropped", 0, 5, 3, 4}),
                         [](const auto& info) { return std::string(info.param.what); });

// The first key on a closed cell starts a new text, giving "7" and not "15007". To go on with the
// old text the user opens the editor with F2 instead.
TEST_F(GridFixture, AnAdmittedKeyOnAClosedCellReplacesItsText) {
    grid->SetCell(1, 2, "1500");
    TypeIntoCell(*grid, 1, 2, "7");
    ASSERT_TRUE(CommitWithReturn(*grid));
    EXPECT_EQ(grid->Cell(1, 2), "7");
}

// The first three go into an open editor; the two that end in OnTheCell act on the grid while its
// editor is closed. The test branches on this difference, so a new way has to be put on the right
// side there.
enum class PasteWay { CtrlV, ContextMenu, MiddleButton, CtrlVOnTheCell, ContextMenuOnTheCell };
struct PasteCase {
    const char* what;
    PasteWay way;
    int col;
    const char* clipboard;
    const char* kept;     // the cell's text afterwards; it held "1500" before
    const char* refusal;  // the message of a refused paste, or empty
};
void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.what; }

// Triggers the entry "&Paste" of the context menu that is open.
void ChoosePasteFromTheMenu() {
    // Looks the entry up by how its text begins, which still matches if a shortcut is written
    // after it. A failed assertion returns from this helper only, and the calling test goes on to
    // its own checks. Triggering an action from code does not close its menu, so the menu is
    // closed afterwards; left open, it would take the input meant for the grid.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* a : menu->actions())
        if (a->text().startsWith("&Paste")) paste = a;
    ASSERT_NE(paste, nullptr);
    ASSERT_TRUE(paste->isEnabled());
    paste->trigger();
    menu->close();
}

class Paste : public GridFixture, public ::testing::WithParamInterface<PasteCase> {};

// A number cell reads the pasted text as a person writes a number, and refuses what it cannot
// take whole; a name or flag cell fits the text to its mask, as typing would.
TEST_P(Paste, ReadsTheTextByTheCellsKindWhicheverWayItComes) {
    const PasteCase& c = GetParam();
    QClipboard* clipboard = QApplication::clipboard();
    // The middle button pastes the selection clipboard, which is separate from the one Ctrl+V uses
    // and does not exist on each platform. Where it is lacking the case is skipped, not failed.
    const QClipboard::Mode mode =
        c.way == PasteWay::MiddleButton ? QClipboard::Selection : QClipboard::Clipboard;
    if (mode == QClipboard::Selection && !clipboard->supportsSelection())
        GTEST_SKIP() << "no selection clipboard here";
    // The same digits go into whatever column is tested, even the flag's: SetCell stores them as
    // given, and any change of the cell is then easy to see.
    grid->SetCell(c.col, 1, "1500");
    ASSERT_TRUE(FocusTo(grid));
    grid->SelectCell(c.col, 1);
    clipboard->setText(c.clipboard, mode);
    const bool onTheCell =
        c.way == PasteWay::CtrlVOnTheCell || c.way == PasteWay::ContextMenuOnTheCell;
    // Stays null for the ways that act on the closed cell; their branches below send to the grid
    // and never touch it. For the others all the text is selected, so the paste is expected to
    // take the place of "1500" and not to join it.
    QLineEdit* editor = nullptr;
    if (!onTheCell) {
        Press(Qt::Key_F2);
        editor = grid->Editor();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
    }
    switch (c.way) {
        case PasteWay::CtrlV:
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
            break;
        case PasteWay::ContextMenu: {
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, editor->rect().center(),
                                        editor->mapToGlobal(editor->rect().center()));
            // sendEvent returns only when the event has been handled, so the menu has to be open,
            // without waiting for a choice, by the time it comes back. A menu that ran its own
            // loop here would keep the next line from being reached.
            QApplication::sendEvent(editor, &menuEvent);
            ChoosePasteFromTheMenu();
            break;
        }
        case PasteWay::MiddleButton:
            QTest::mouseClick(editor, Qt::MiddleButton, {}, editor->rect().center());
            break;
        case PasteWay::CtrlVOnTheCell:
            QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
            break;
        case PasteWay::ContextMenuOnTheCell: {
            const QPoint at = grid->CellRect(c.col, 1).center();
            // The click and the request for the menu are sent one after the other, as a desktop
            // does with a right click; a simulated click alone brings no menu event. The click
            // must leave the cell current, or the paste would go elsewhere.
            QTest::mouseClick(grid, Qt::RightButton, {}, at);
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, grid->mapToGlobal(at));
            QApplication::sendEvent(grid, &menuEvent);
            ChoosePasteFromTheMenu();
            break;
        }
    }
    // Pasting on a closed cell may finish without an editor, so Return is sent only if one is
    // open. A refused paste into an editor is committed here as well, which shows that closing it
    // afterwards still reports nothing.
    if (grid->Editor()) {
        ASSERT_TRUE(CommitWithReturn(*grid));
    }
    EXPECT_EQ(grid->Cell(c.col, 1), QString::fromUtf8(c.kept));
    if (*c.refusal) {
        EXPECT_EQ(refusals, (std::vector<QString>{QString::fromUtf8(c.refusal)}));
        EXPECT_TRUE(reports.empty()) << "nothing reached the screen";
    } else {
        EXPECT_TRUE(refusals.empty());
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(reports.back().value, QString::fromUtf8(c.kept));
    }
}

// Shared by the cases that paste cents, so that the ways of pasting are all held to the very same
// message.
constexpr const char* kCents =
    "Nothing was pasted: \"$92,500.50\" has cents, and amounts are entered in whole dollars.";

// "$92,500.00" is taken as 92500 because its cents are zero, while 50 cents refuse the paste.
// "1a2b3c4d5e6f7" is refused whole, though typing the same keys would pick out the digits. From
// "Café €uro fund" the euro sign is dropped first and the rest cut at ten characters: "Café uro
// f". From "yes" the flag takes the first letter as a capital.
INSTANTIATE_TEST_SUITE_P(
    Cases, Paste,
    ::testing::Values(
        PasteCase{"AmountByCtrlV", PasteWay::CtrlV, 1, "$92,500.00", "92500", ""},
        PasteCase{"AmountByContextMenu", PasteWay::ContextMenu, 1, "92,500", "92500", ""},
        PasteCase{"AmountByMiddleButton", PasteWay::MiddleButton, 1, "92500.00", "92500", ""},
        PasteCase{"AmountByCtrlVOnTheCell", PasteWay::CtrlVOnTheCell, 1, "$92,500.00\n", "92500",
                  ""},
        PasteCase{"AmountByTheCellsContextMenu", PasteWay::ContextMenuOnTheCell, 1, "$92,500.00",
                  "92500", ""},
        PasteCase{"CentsByCtrlV", PasteWay::CtrlV, 1, "$92,500.50", "1500", kCents},
        PasteCase{"CentsByContextMenu", PasteWay::ContextMenu, 1, "$92,500.50", "1500", kCents},
        PasteCase{"CentsByMiddleButton", PasteWay::MiddleButton, 1, "$92,500.50", "1500", kCents},
        PasteCase{"CentsByCtrlVOnTheCell", PasteWay::CtrlVOnTheCell, 1, "$92,500.50", "1500",
                  kCents},
        PasteCase{"CentsByTheCellsContextMenu", PasteWay::ContextMenuOnTheCell, 1, "$92,500.50",
                  "1500", kCents},
        PasteCase{"TooManyDigitsOnTheCell", PasteWay::CtrlVOnTheCell, 1, "1250000", "1500",
                  "Nothing was pasted: \"1250000\" is more than this cell takes: at most 999999."},
        PasteCase{"LettersAmongDigits", PasteWay::CtrlV, 1, "1a2b3c4d5e6f7", "1500",
                  "Nothing was pasted: \"1a2b3c4d5e6f7\" is not a number."},
        PasteCase{"NameByContextMenu", PasteWay::ContextMenu, 0, "Caf\u00e9 \u20acuro fund",
                  "Caf\u00e9 uro f", ""},
        PasteCase{"NameByCtrlV", PasteWay::CtrlV, 0, "Caf\u00e9 \u20acuro fund", "Caf\u00e9 uro f",
                  ""},
        PasteCase{"NameByCtrlVOnTheCell", PasteWay::CtrlVOnTheCell, 0, "Caf\u00e9 \u20acuro fund",
                  "Caf\u00e9 uro f", ""},
        PasteCase{"FlagByCtrlVOnTheCell", PasteWay::CtrlVOnTheCell, 2, "yes", "Y", ""}));

// A block copied from a spreadsheet fills the cells from the current one, each read by its
// column's kind; a block with any cell that cannot be taken, or too large for the grid, is
// refused whole.
struct BlockCase {
    const char* what;
    const char* clipboard;
    std::vector<std::vector<const char*>> rows;  // the cells (0..2, 1..3) afterwards
    const char* refusal;
    QRect pasted;  // the cells the paste said it wrote (none when refused)
};
void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.what; }

class PasteBlock : public GridFixture, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(PasteBlock, FillsTheCellsFromTheCurrentOneOrNone) {
    const BlockCase& c = GetParam();
    // The titles are set because a refusal names the column by its title, as in "Value ($)".
    grid->SetColumnTitles({"Name", "Value ($)", "Flag"});
    // Known text in all nine cells makes both kinds of slip visible: a cell written that should
    // not be, and one left that should have been written.
    for (int row = 1; row <= 3; ++row) {
        grid->SetCell(0, row, "Old");
        grid->SetCell(1, row, "1");
        grid->SetCell(2, row, "N");
    }
    std::vector<std::string> told;  // the paste's beginning and end, as the grid tells them
    QObject::connect(grid, &StringGrid::PasteBegins, [&told] { told.push_back("begins"); });
    // Folds the rectangle into the word, so that a single comparison of the list checks three
    // things: that the two signals came once each, in this order, and with the right cells.
    QObject::connect(grid, &StringGrid::PasteEnds, [&told, &c](const QRect& cells) {
        told.push_back(cells == c.pasted ? "ends" : "ends elsewhere");
    });
    ASSERT_TRUE(FocusTo(grid));
    grid->SelectCell(0, 1);
    QApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    ProcessEvents();
    // A null rectangle marks a refused block. Such a block must not even announce its beginning,
    // so the grid has to check all the cells before it tells or writes anything.
    const std::vector<std::string> expected =
        c.pasted.isNull() ? std::vector<std::string>{} : std::vector<std::string>{"begins", "ends"};
    EXPECT_EQ(told, expected);
    for (int row = 1; row <= 3; ++row)
        for (int col = 0; col <= 2; ++col)
            EXPECT_EQ(grid->Cell(col, row), QString::fromUtf8(c.rows[row - 1][col]))
                << "cell " << col << ", " << row;
    if (*c.refusal) {
        EXPECT_EQ(refusals, (std::vector<QString>{QString::fromUtf8(c.refusal)}));
        EXPECT_TRUE(reports.empty());
    } else {
        EXPECT_TRUE(refusals.empty());
        EXPECT_EQ(grid->Editor(), nullptr);
    }
}

// The line end after the second row adds no empty third row, so row 3 keeps "Old". A name too long
// for its cell is cut, "Treasury Bill 26" to "Treasury B", and does not refuse the block, whereas
// cents in one cell do, even with a good row before it. The room is counted from the current cell
// (0, 1): three columns and rows 1 to 5, so four columns or six lines are too many.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasteBlock,
    ::testing::Values(
        BlockCase{"TwoRowsOfASpreadsheet",
                  "Bond A\t$1,500.00\ty\r\nTreasury Bill 26\t2,000\tn\r\n",
                  {{"Bond A", "1500", "Y"}, {"Treasury B", "2000", "N"}, {"Old", "1", "N"}},
                  "",
                  QRect(0, 1, 3, 2)},
        BlockCase{"AnEmptyCellEmptiesItsCell",
                  "\t\tY",
                  {{"", "", "Y"}, {"Old", "1", "N"}, {"Old", "1", "N"}},
                  "",
                  QRect(0, 1, 3, 1)},
        BlockCase{"OneCellWithCentsRefusesTheWholeBlock",
                  "Bond A\t1500\nBond B\t2,000.50",
                  {{"Old", "1", "N"}, {"Old", "1", "N"}, {"Old", "1", "N"}},
                  "Nothing was pasted: in row 2, Value ($), \"2,000.50\" has cents, and amounts "
                  "are entered in whole dollars.",
                  QRect()},
        BlockCase{"TooWideForTheGrid",
                  "A\t1\tY\tmore",
                  {{"Old", "1", "N"}, {"Old", "1", "N"}, {"Old", "1", "N"}},
                  "Nothing was pasted: the block has 4 columns, and from this cell the grid has "
                  "room for 3.",
                  QRect()},
        BlockCase{"TooLongForTheGrid",
                  "A\nB\nC\nD\nE\nF",
                  {{"Old", "1", "N"}, {"Old", "1", "N"}, {"Old", "1", "N"}},
                  "Nothing was pasted: the block has 6 rows, and from this cell the grid has room "
                  "for 5.",
                  QRect()}));

// The screen's items head the grid's context menu, above Copy and Paste.
TEST_F(GridFixture, TheContextMenuHasTheScreensItemsFirst) {
    QAction undo(QStringLiteral("&Undo Budget"));
    QAction redo(QStringLiteral("&Redo"));
    grid->SetMenuActions({&undo, &redo});
    ASSERT_TRUE(FocusTo(grid));
    grid->SelectCell(1, 2);
    // Sent as a request from the keyboard and without a position, so the grid has to open the menu
    // on its own account and not where a mouse points.
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    QApplication::sendEvent(grid, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // Each separator becomes "-" and a shortcut written after a tab is cut off, so a text such as
    // "&Copy" followed by a tab and its keys compares as "&Copy". What is checked is the order,
    // not the keys.
    QStringList items;
    for (const QAction* action : menu->actions())
        items << (action->isSeparator() ? QStringLiteral("-")
                                        : action->text().section(QLatin1Char('\t'), 0, 0));
    menu->close();
    EXPECT_EQ(items, (QStringList{"&Undo Budget", "&Redo", "-", "&Copy", "&Paste"}));
}

// Each editor's opening is told, and its closing once, however it closes.
TEST_F(GridFixture, TellsWhenAnEditorOpensAndCloses) {
    std::vector<std::string> told;
    QObject::connect(grid, &StringGrid::EditorOpened, [&told](int col, int row) {
        told.push_back("opened " + std::to_string(col) + "," + std::to_string(row));
    });
    QObject::connect(grid, &StringGrid::EditorClosed, [&told](int col, int row) {
        told.push_back("closed " + std::to_string(col) + "," + std::to_string(row));
    });
    // Three ways to close: Return, Escape, and the focus going to the button. They share the code
    // that tells of the closing only if the list has one "closed" for each "opened", with no
    // second one when the focus moves on after the editor has gone.
    TypeIntoCell(*grid, 1, 2, "12");
    ASSERT_TRUE(CommitWithReturn(*grid));
    TypeIntoCell(*grid, 0, 3, "A");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    TypeIntoCell(*grid, 2, 1, "y");
    ClickOn(button);
    ProcessEvents();
    EXPECT_EQ(told, (std::vector<std::string>{"opened 1,2", "closed 1,2", "opened 0,3",
                                              "closed 0,3", "opened 2,1", "closed 2,1"}));
}

// Traced: "Café " is taken, the euro sign is refused, ü (U+00FC) is taken, Ł (U+0141) refused, ÿ
// (U+00FF) taken and Ÿ (U+0178) refused. Seven characters remain, below the ten the cell has room
// for, so it is the alphabet and not the room that keeps the others out.
TEST_F(GridFixture, ANameCellTakesLatinOneLettersAndRefusesOthers) {
    TypeIntoCell(*grid, 0, 1, "Caf\u00e9 \u20ac\u00fc\u0141\u00ff\u0178");
    ASSERT_TRUE(CommitWithReturn(*grid));
    EXPECT_EQ(grid->Cell(0, 1), "Caf\u00e9 \u00fc\u00ff") << "\u00ff is the last of Latin-1";
}

TEST(StringGridWheel, DoesNotScrollAGridWithoutAScrollBar) {
    Form form("Wheel", QSize(300, 200));
    auto* grid =
        new StringGrid(&form, QRect(8, 8, 200, 45),
                       {.colCount = 2, .rowCount = 4, .fixedRows = 3, .defaultRowHeight = 14});
    grid->SetCell(0, 1, "Middle");
    ASSERT_TRUE(ShowScreen(form));
    // Four rows of 14 pixels do not fit into a height of 45, so there would be something to scroll
    // to; it is the lack of a scroll bar that must hold the wheel back. An angle of -120 is one
    // notch downwards in Qt.
    const int before = grid->TopRow();
    const QPoint at = grid->CellRect(0, 1).center();
    QWheelEvent wheel(at, grid->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid, &wheel);
    EXPECT_EQ(grid->TopRow(), before);
    EXPECT_EQ(grid->TopRow(), 1) << "the first title line below the header stays on top";
}

TEST(StringGridTips, ACellWiderThanItsColumnShowsItsWholeTextAsTooltip) {
    Form form("Tips", QSize(300, 200));
    auto* grid = new StringGrid(&form, QRect(8, 8, 200, 150),
                                {.colCount = 2, .rowCount = 3, .fixedRows = 1});
    // The same long text goes into a column too narrow for it and into one wide enough, so the
    // width alone decides whether a tip appears.
    grid->SetColWidth(0, 27);
    grid->SetColWidth(1, 120);
    grid->SetCell(0, 1, "-2.80400000000009");
    grid->SetCell(1, 1, "-2.80400000000009");
    grid->SetCell(0, 2, "0");
    ASSERT_TRUE(ShowScreen(form));
    // Any tip still up is hidden and waited out first, or the text of the cell asked before could
    // be returned for this one. An empty result means that no tip came.
    auto tipAt = [grid](int col, int row) {
        QToolTip::hideText();
        WaitFor([] { return !QToolTip::isVisible(); });
        const QPoint at = grid->CellRect(col, row).center();
        QHelpEvent help(QEvent::ToolTip, at, grid->mapToGlobal(at));
        QApplication::sendEvent(grid, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tipAt(0, 1), "-2.80400000000009");
    EXPECT_EQ(tipAt(1, 1), "") << "a text that fits needs no tip";
    EXPECT_EQ(tipAt(0, 2), "");
    // The rectangle is one pixel wider than the width that was set. The long text must not have
    // widened the column: a tip shows it instead.
    EXPECT_EQ(grid->CellRect(0, 1).width(), 27 + 1) << "the column keeps its width";
}

// A data grid of forty rows under a fixed title row, four rows in view, with a scroll bar.
class ScrolledGrid : public ::testing::Test {
  protected:
    // The height holds five rows of 21 pixels, the title and four data rows, and two pixels more.
    // A row is 20 pixels high and its line takes the 21st, so changing the default height means
    // changing this sum. Each data row gets its own text, "Row 1" to "Row 40", and editing is left
    // off, which the search by typing depends on.
    void SetUp() override {
        form = std::make_unique<Form>("Scroll", QSize(300, 200));
        grid =
            new StringGrid(form.get(), QRect(8, 8, 200, 4 * 21 + 21 + 2),
                           {.colCount = 2, .rowCount = 41, .fixedRows = 1, .defaultRowHeight = 20});
        grid->SetVerticalScrollBar(true);
        grid->SetCell(0, 0, "Name");
        for (int row = 1; row < grid->RowCount(); ++row)
            grid->SetCell(0, row, QString("Row %1").arg(row));
        ASSERT_TRUE(ShowScreen(*form));
    }
    // Sends the notches as one event at the middle of the top row in view, a point that lies
    // inside the grid however far it has been scrolled. The sign is turned so that a positive
    // count scrolls down.
    void Wheel(int notches) {
        const QPoint at = grid->CellRect(0, grid->TopRow()).center();
        QWheelEvent wheel(at, grid->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid, &wheel);
    }

    std::unique_ptr<Form> form;
    StringGrid* grid = nullptr;
};

TEST_F(ScrolledGrid, TheWheelScrollsThreeRowsAndTheTitleRowStays) {
    // Taken before the wheel turns and compared afterwards, to show that the title row does not
    // move with the data rows.
    const QRect title = grid->CellRect(0, 0);
    Wheel(1);
    EXPECT_EQ(grid->TopRow(), 4);
    EXPECT_EQ(grid->CellRect(0, 4).top(), title.bottom() + 1) << "row 4 right below the titles";
    EXPECT_EQ(grid->CellRect(0, 0), title);
}

TEST_F(ScrolledGrid, AtTheEndTheLastRowIsWholeAtTheBottom) {
    // Twenty notches of three rows ask for 60, while 36 are enough to bring row 40 to the bottom
    // with four rows in view. The grid must stop there, with neither an empty strip below the last
    // row nor part of it cut off.
    for (int notch = 0; notch < 20; ++notch) Wheel(1);
    EXPECT_EQ(grid->CellRect(0, 40).bottom(), grid->contentsRect().bottom());
    ASSERT_TRUE(FocusTo(grid));
    grid->SelectCell(0, 40);
    QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->TopRow(), 1) << "the current cell is scrolled into view";
}

TEST_F(ScrolledGrid, ASelectionDraggedToTheBottomEdgeGoesOnIntoTheRowsBelow) {
    grid->SetRangeSelect(true);
    // Starts the range at row 1 and keeps the button down. The drag below stays inside the last
    // row in view, four pixels above the lower edge, so it is nearness to the edge and not leaving
    // the grid that starts the scrolling.
    QTest::mousePress(grid, Qt::LeftButton, {}, grid->CellRect(0, 1).center());
    const QPoint edge(grid->CellRect(0, 4).center().x(), grid->contentsRect().bottom() - 4);
    // Puts the real cursor where the sent events say it is. While the grid scrolls on by itself no
    // further mouse event arrives, so the place it sees must be the same whether it reads the
    // event or asks for the cursor.
    QCursor::setPos(grid->mapToGlobal(edge));
    for (int move = 0; move < 2; ++move) {
        QMouseEvent drag(QEvent::MouseMove, edge, grid->mapToGlobal(edge), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid, &drag);
    }
    ASSERT_TRUE(WaitFor([this] { return grid->TopRow() > 4; }, 2000));
    QTest::mouseRelease(grid, Qt::LeftButton, {}, edge);
    // The position after the release is compared with itself 200 ms later. The exact row is not
    // checked, since it depends on how fast the machine scrolled; that the selection starts at row
    // 1, goes beyond row 5 and ends at the current row holds at any speed.
    const int top = grid->TopRow();
    QTest::qWait(200);
    EXPECT_EQ(grid->TopRow(), top) << "the release stops the scrolling";
    EXPECT_EQ(grid->Selection().top(), 1);
    EXPECT_GT(grid->Selection().bottom(), 5);
    EXPECT_EQ(grid->Row(), grid->Selection().bottom());
}

// Letters typed into a grid without editing, each right after the one before unless a pause
// comes first.
struct SearchCase {
    const char* what;
    std::vector<std::pair<bool, char>> typed;  // (a pause before it, the letter)
    int row;                                   // the current row afterwards
};
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.what; }

class TypedSearch : public ScrolledGrid, public ::testing::WithParamInterface<SearchCase> {};

// The rows hold "Row 1" to "Row 40", but for "Bonds" in row 12 and "bills" in row 30.
TEST_P(TypedSearch, MovesToTheNextCellStartingWithWhatWasTyped) {
    grid->SetCell(0, 12, "Bonds");
    grid->SetCell(0, 30, "bills");
    ASSERT_TRUE(FocusTo(grid));
    grid->SelectCell(0, 1);
    for (const auto& [pause, letter] : GetParam().typed) {
        // Waits a little longer than the interval Qt itself uses to tell one typed word from the
        // next, so that the letter after it starts a new search and does not lengthen the old one.
        if (pause) QTest::qWait(QApplication::keyboardInputInterval() + 50);
        TypeChar(grid, QLatin1Char(letter));
    }
    EXPECT_EQ(grid->Row(), GetParam().row);
    EXPECT_EQ(grid->Col(), 0);
    EXPECT_EQ(grid->Editor(), nullptr) << "a grid without editing opens no editor";
    // Four rows are in view, so for row 12 the top row must be one from 9 to 12.
    EXPECT_EQ(grid->TopRow() <= GetParam().row && GetParam().row < grid->TopRow() + 4, true)
        << "the row found is scrolled into view";
}

// From row 1 a "b" finds "Bonds" in row 12. A quick second "b" would make "bb", which starts no
// cell, so it counts as a step on to "bills" in row 30, and a third wraps round to row 12. A quick
// "i" instead makes "bi", which fits row 30 alone. With no match at all the current cell stays in
// row 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedSearch,
    ::testing::Values(
        SearchCase{"ALetterFindsTheFirstCellBelowStartingWithIt", {{false, 'B'}}, 12},
        SearchCase{"ALowerCaseLetterFindsACapital", {{false, 'b'}}, 12},
        SearchCase{"AnUpperCaseLetterFindsASmallLetter", {{false, 'B'}, {true, 'B'}}, 30},
        SearchCase{"TheSameLetterAfterAPauseFindsTheNextOne", {{false, 'B'}, {true, 'b'}}, 30},
        SearchCase{
            "TheSameLetterTypedQuicklyStepsOnToTheNextOne", {{false, 'b'}, {false, 'b'}}, 30},
        SearchCase{"LettersTypedQuicklyFindTheCellStartingWithAllOfThem",
                   {{false, 'b'}, {false, 'i'}},
                   30},
        SearchCase{"ALetterThatStartsNoCellLeavesTheCurrentCell", {{false, 'x'}}, 1},
        SearchCase{"TheSearchGoesOnFromTheTopAfterTheLastRow",
                   {{false, 'b'}, {false, 'b'}, {false, 'b'}},
                   12}),
    [](const auto& info) { return std::string(info.param.what); });

// Works on the grid itself with no editor open: the whole text of the current cell goes to the
// clipboard, whatever the column's kind.
TEST_F(ScrolledGrid, CtrlCCopiesTheCurrentCell) {
    ASSERT_TRUE(FocusTo(grid));
    grid->SelectCell(0, 7);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Row 7");
}

// The printout records the screen into a picture, which keeps no clip of the widgets: the
// grid's cells and titles must still reach it as the screen shows them (a picture places the
// edges of some letters a pixel apart).
TEST_F(ScrolledGrid, ARecordingOfTheGridShowsWhatTheScreenShows) {
    QPicture picture;
    QPainter recorder(&picture);
    grid->render(&recorder);
    recorder.end();
    QImage played(grid->size(), QImage::Format_RGB32);
    // A colour that stands out, so that places the picture leaves unpainted differ from the
    // screen's image and count as apart.
    played.fill(Qt::magenta);
    QPainter player(&played);
    player.drawPicture(0, 0, picture);
    player.end();
    const QImage shown = grid->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The cells and their titles; the scroll bar draws itself.
    const QRect cells(grid->contentsRect().topLeft(),
                      QPoint(grid->CellRect(1, 1).right(), grid->contentsRect().bottom()));
    // Allows for the letters' edges by a share of the area and not by exact equality: under one
    // pixel in a hundred, so an area of 100 by 100 may differ in 99 pixels at most.
    int apart = 0;
    for (int y = cells.top(); y <= cells.bottom(); ++y)
        for (int x = cells.left(); x <= cells.right(); ++x)
            if (played.pixel(x, y) != shown.pixel(x, y)) ++apart;
    EXPECT_LT(apart, cells.width() * cells.height() / 100);
    const QRect text = grid->CellRect(0, 1).adjusted(1, 1, -1, -1);
    // Asked separately because the text of a single cell is small and could be lost within the
    // allowance above. The rectangle is drawn in by one pixel on each side to keep the grid's
    // lines out of the count.
    int inked = 0;
    for (int y = text.top(); y <= text.bottom(); ++y)
        for (int x = text.left(); x <= text.right(); ++x)
            if (qGray(played.pixel(x, y)) < 128) ++inked;
    EXPECT_GT(inked, 10) << "the first row's text is recorded";
}

TEST_F(ScrolledGrid, AScreenReaderFindsATableOfCellsBelowItsTitles) {
    QAccessible::setActive(true);
    grid->SetColumnTitles({"Name", "Value"});
    grid->SetCell(1, 3, "1500");
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 40) << "the title row is the header";
    EXPECT_EQ(cells->columnCount(), 2);
    // The table interface takes the row first and counts from below the titles, while the grid's
    // own calls take the column first and count the title row. So cellAt(2, 1) is the cell set as
    // SetCell(1, 3).
    QAccessibleInterface* cell = cells->cellAt(2, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Name), "1500");
    EXPECT_EQ(cell->text(QAccessible::Description), "Value");
    EXPECT_EQ(table->child(0)->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(table->child(0)->text(QAccessible::Name), "Name");
    // The children are numbered row by row with the header as row 0. Row 3, column 1 of a table
    // with two columns is therefore child 3 * 2 + 1 = 7, and children 0 and 1 are the column
    // headers.
    EXPECT_EQ(table->indexOfChild(cell), 3 * 2 + 1);
    QAccessible::setActive(false);
}

// What a screen reader is told of the cells as the user moves: which are selected and which
// has the focus.
TEST_F(ScrolledGrid, AScreenReaderIsToldWhichCellIsCurrentAndSelected) {
    QAccessible::setActive(true);
    QAccessibleTableInterface* cells =
        QAccessible::queryAccessibleInterface(grid)->tableInterface();
    ASSERT_TRUE(FocusTo(grid));
    grid->SelectCell(1, 2);
    // Moves from grid row 2 to row 3, which the table interface counts as rows 1 and 2. The cell
    // just left is checked as well, since a grid that marked the new cell but forgot to clear the
    // old one would have two selected.
    QTest::keyClick(grid, Qt::Key_Down);
    QAccessibleInterface* current = cells->cellAt(2, 1);
    QAccessibleInterface* other = cells->cellAt(1, 1);
    EXPECT_TRUE(current->state().selected);
    EXPECT_TRUE(current->state().focused);
    EXPECT_FALSE(other->state().selected);
    EXPECT_FALSE(other->state().focused);
    EXPECT_EQ(cells->selectedCells(), QList<QAccessibleInterface*>{current});
    // Selection and focus part here: without the focus the grid still keeps its selected cell, but
    // no cell may claim the focus, or a screen reader would look for it in the wrong place.
    grid->clearFocus();
    EXPECT_FALSE(current->state().focused) << "no cell has the focus while the grid has not";
    EXPECT_TRUE(current->state().selected);
    QAccessible::setActive(false);
}

// The single plan's grids drop the spouse's column and take it back: a cell the screen reader
// asked for before must not answer for another cell afterwards.
TEST_F(ScrolledGrid, AScreenReaderReadsTheRightCellAfterTheGridLosesAColumn) {
    QAccessible::setActive(true);
    grid->SetCell(1, 7, "1500");
    QAccessibleTableInterface* cells =
        QAccessible::queryAccessibleInterface(grid)->tableInterface();
    ASSERT_NE(cells, nullptr);
    // Asked for on purpose before the column goes, so that an interface for this cell already
    // exists. With two columns it is child 3 * 2 + 1 = 7.
    ASSERT_EQ(cells->cellAt(2, 1)->text(QAccessible::Name), "");
    grid->SetColCount(1);
    // With one column, grid row 7 is child 7 * 1 + 0 = 7, the same number the empty cell had
    // before. An interface remembered by that number alone would answer with the old cell's text
    // here.
    EXPECT_EQ(cells->cellAt(6, 0)->text(QAccessible::Name), "Row 7");
    grid->SetColCount(2);
    grid->SetCell(1, 7, "2000");
    // Back at two columns the numbers shift again: row 7, column 1 is now child 15, and number 7
    // belongs to row 3, column 1 once more. Both are asked, so that neither the change to one
    // column nor the change back can leave an old answer behind.
    EXPECT_EQ(cells->cellAt(6, 1)->text(QAccessible::Name), "2000");
    EXPECT_EQ(cells->cellAt(2, 1)->text(QAccessible::Name), "");
    QAccessible::setActive(false);
}

}  // namespace

}  // namespace korvela::test
