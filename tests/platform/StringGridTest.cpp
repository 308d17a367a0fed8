#include <gtest/gtest.h>

#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/MessageBoxes.h"
#include "platform/StringGrid.h"
#include "tests/gui/GuiTest.h"

using namespace korvela::platform;
using namespace korvela::test;

namespace {

struct Report {
    int col;
    int row;
    QString value;
    QString cellAtReport;
};

// A form with a three-column grid (name, amount, flag) below a fixed title row, and a button.
class GridFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        form = std::make_unique<Form>("Grid", QSize(400, 300));
        grid = new StringGrid(form.get(), 8, 8, 300, 150, 3, 6);
        grid->SetFixedRows(1);
        grid->SetEditing(true);
        grid->SetDefaultRowHeight(20);
        grid->SetCell(0, 0, "Name");
        grid->OnGetEditMask = [](int col, int) -> QString {
            return col == 0 ? "cccccccccc" : col == 1 ? "000000" : ">L";
        };
        grid->OnSetEditText = [this](int col, int row, const QString& value) {
            reports.push_back({col, row, value, grid->Cell(col, row)});
        };
        grid->OnExit = [this] { log.push_back("exit"); };
        button = MakeButton(form.get(), "Done", 8, 200, 80, 25);
        button->OnClick = [this] { log.push_back("click"); };
        ASSERT_TRUE(ShowScreen(*form));
    }

    std::vector<QString> reportedValues() const {
        std::vector<QString> out;
        for (const Report& r : reports) out.push_back(r.value);
        return out;
    }

    std::unique_ptr<Form> form;
    StringGrid* grid = nullptr;
    Button* button = nullptr;
    std::vector<Report> reports;
    std::vector<std::string> log;
};

TEST_F(GridFixture, NameCellTakesBlanksAndAtMostTenCharacters) {
    TypeIntoCell(*grid, 0, 1, "My bond fund 2");
    ASSERT_TRUE(CommitWithReturn(*grid));
    EXPECT_EQ(grid->Cell(0, 1), "My bond fu");
    EXPECT_EQ(reports.back().value, "My bond fu");
}

TEST_F(GridFixture, DigitCellTakesDigitsOnlyUpToSix) {
    TypeIntoCell(*grid, 1, 2, "12a3 4567");
    ASSERT_TRUE(CommitWithReturn(*grid));
    EXPECT_EQ(grid->Cell(1, 2), "123456");
}

TEST_F(GridFixture, FlagCellTakesOneLetterShownAsCapital) {
    TypeIntoCell(*grid, 2, 1, "7yn");
    ASSERT_TRUE(CommitWithReturn(*grid));
    EXPECT_EQ(grid->Cell(2, 1), "Y");
}

TEST_F(GridFixture, PastedTextIsFittedToTheMaskBeforeItIsCut) {
    TypeIntoCell(*grid, 1, 1, "9");
    QApplication::clipboard()->setText("1a2b3c4d5e6f7");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(CommitWithReturn(*grid));
    EXPECT_EQ(grid->Cell(1, 1), "912345");
    EXPECT_EQ(reports.back().value, "912345");
}

TEST_F(GridFixture, PastedNameKeepsBlanksAndStopsAtTenCharacters) {
    TypeIntoCell(*grid, 0, 1, "A");
    QApplication::clipboard()->setText(" b c d e f g h");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(CommitWithReturn(*grid));
    EXPECT_EQ(grid->Cell(0, 1), "A b c d e ");
}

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

TEST_F(GridFixture, EscapeKeepsWhatWasTyped) {
    TypeIntoCell(*grid, 1, 1, "77");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(WaitFor([this] { return grid->Editor() == nullptr; }));
    EXPECT_EQ(grid->Cell(1, 1), "77");
    EXPECT_EQ(reports.back().value, "77");
}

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
    grid->OnSelectCell = [&](int col, int row, bool&) {
        moves.push_back({grid->Col(), grid->Row(), col, row});
    };
    QTest::keyClick(grid, Qt::Key_Down);
    ClickCell(*grid, 0, 5);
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
    grid->OnSelectCell = [](int, int, bool& canSelect) { canSelect = false; };
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 1);
}

TEST_F(GridFixture, FixedCellsAreNeverCurrentNorEditable) {
    FocusTo(grid);
    grid->SelectCell(0, 1);
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_TRUE(grid->IsFixed(0, 0));
    EXPECT_EQ(grid->Cell(0, 0), "Name");
}

TEST_F(GridFixture, TabBetweenCellsIsNoLeave) {
    TypeIntoCell(*grid, 0, 1, "Ab");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(WaitFor([this] { return grid->Col() == 1; }));
    QTest::keyClick(grid, Qt::Key_Tab);
    ASSERT_TRUE(WaitFor([this] { return grid->Col() == 2; }));
    ProcessEvents();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(grid->Cell(0, 1), "Ab");
}

TEST_F(GridFixture, FocusMovingToAnotherControlOfTheFormIsOneLeave) {
    TypeIntoCell(*grid, 1, 1, "5");
    ASSERT_TRUE(FocusTo(button));
    ASSERT_TRUE(WaitFor([this] { return !log.empty(); }));
    ProcessEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"exit"}));
    EXPECT_EQ(grid->Cell(1, 1), "5") << "the editor was committed before the leave";
}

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
    grid->OnExit = [&] {
        log.push_back("exit");
        boxes.Show(MsgKind::Warning, "Corrected");
    };
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->buttons().first()->click();
    });
    answer.start(0);
    TypeIntoCell(*grid, 1, 1, "5");
    const QPoint centre = button->rect().center();
    QTest::mousePress(button, Qt::LeftButton, {}, centre);
    ProcessEvents();
    ProcessEvents();
    EXPECT_TRUE(log.empty()) << "the leave waits for the release";
    QTest::mouseRelease(button, Qt::LeftButton, {}, centre);
    EXPECT_EQ(log, (std::vector<std::string>{"exit", "click"}));
}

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
    log.clear();
    ClickOn(button);
    EXPECT_EQ(log, (std::vector<std::string>{"click"}));
}

TEST_F(GridFixture, AMessageBoxIsNoLeaveAndCommitsTheOpenEditFirst) {
    TypeIntoCell(*grid, 1, 2, "31");
    const std::size_t before = reports.size();
    QString seenInCell;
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

TEST(QtMessageBoxes, ShowCaptionsButtonsAndIconsByKind) {
    struct Case {
        MsgKind kind;
        QString caption;
        QStringList buttons;
        QMessageBox::Icon icon;
        MsgAnswer answer;
    };
    const Case cases[] = {
        {MsgKind::Warning, "Warning", {"OK"}, QMessageBox::Warning, MsgAnswer::Ok},
        {MsgKind::Information, "Information", {"OK"}, QMessageBox::Information, MsgAnswer::Ok},
        {MsgKind::Confirmation, "Confirm", {"&Yes", "&No"}, QMessageBox::Question, MsgAnswer::No},
    };
    for (const Case& c : cases) {
        QString caption;
        QStringList buttons;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            caption = box->windowTitle();
            icon = box->icon();
            for (QAbstractButton* b : box->buttons()) buttons << b->text();
            box->buttons().last()->click();
        });
        QtMessageBoxes boxes;
        EXPECT_EQ(boxes.Show(c.kind, "text"), c.answer);
        EXPECT_EQ(caption, c.caption);
        buttons.sort();
        QStringList expected = c.buttons;
        expected.sort();
        EXPECT_EQ(buttons, expected);
        EXPECT_EQ(icon, c.icon);
    }
}

TEST(QtMessageBoxes, ErrorBoxCarriesTheProgramsNameAndTheSystemsText) {
    QString caption, text;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        box->buttons().first()->click();
    });
    QtMessageBoxes boxes;
    boxes.ShowError("Disk full");
    EXPECT_EQ(caption, "Korvela");
    EXPECT_EQ(text, "Disk full");
}

}  // namespace
