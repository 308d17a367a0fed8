// The program's own message boxes: caption, buttons and icon of each kind, and the error box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "platform/MessageBoxes.h"

namespace korvela::test {

using platform::MsgAnswer;
using platform::MsgKind;
using platform::QtMessageBoxes;

namespace {

// Each round opens one box, reads it from inside its event loop, presses one button and compares
// what was read after Show has returned.
TEST(QtMessageBoxes, ShowCaptionsButtonsAndIconsByKind) {
    struct Case {
        MsgKind kind;
        QString caption;
        // Texts as the buttons hold them, with the "&" that marks the shortcut letter.
        QStringList buttons;
        QMessageBox::Icon icon;
        QString click;
        MsgAnswer answer;
    };
    // The three-way question appears three times, once for each button, so that each answer is
    // checked and not just the set of buttons.
    const Case cases[] = {
        {MsgKind::Warning, "Warning", {"OK"}, QMessageBox::Warning, "OK", MsgAnswer::Ok},
        {MsgKind::Information,
         "Information",
         {"OK"},
         QMessageBox::Information,
         "OK",
         MsgAnswer::Ok},
        {MsgKind::Confirmation,
         "Confirm",
         {"&Yes", "&No"},
         QMessageBox::Question,
         "&No",
         MsgAnswer::No},
        {MsgKind::ConfirmationWithCancel,
         "Confirm",
         {"&Yes", "&No", "Cancel"},
         QMessageBox::Question,
         "Cancel",
         MsgAnswer::Cancel},
        {MsgKind::ConfirmationWithCancel,
         "Confirm",
         {"&Yes", "&No", "Cancel"},
         QMessageBox::Question,
         "&No",
         MsgAnswer::No},
        {MsgKind::ConfirmationWithCancel,
         "Confirm",
         {"&Yes", "&No", "Cancel"},
         QMessageBox::Question,
         "&Yes",
         MsgAnswer::Yes},
    };
    for (const Case& c : cases) {
        QString caption;
        QStringList buttons;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // Queued before Show, which blocks until the box is answered. The locals captured by
        // reference are still alive when the lambda runs, because Show is called from this same
        // round.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            caption = box->windowTitle();
            icon = box->icon();
            // Chosen by text, as the order of a box's buttons can differ between platforms.
            QAbstractButton* clicked = nullptr;
            for (QAbstractButton* b : box->buttons()) {
                buttons << b->text();
                if (b->text() == c.click) clicked = b;
            }
            // With no such button there is nothing to press, and the failure names the text that
            // was looked for.
            ASSERT_NE(clicked, nullptr) << c.click.toStdString();
            clicked->click();
        });
        QtMessageBoxes boxes;
        EXPECT_EQ(boxes.Show(c.kind, "text"), c.answer);
        EXPECT_EQ(caption, c.caption);
        // Both lists are sorted, so the check is about which buttons there are and not their
        // order: "&Yes", "&No", "Cancel" becomes "&No", "&Yes", "Cancel".
        buttons.sort();
        QStringList expected = c.buttons;
        expected.sort();
        EXPECT_EQ(buttons, expected);
        EXPECT_EQ(icon, c.icon);
    }
}

// Escape, as closing the box with its title bar's button, is the question's Cancel.
TEST(QtMessageBoxes, EscapeAnswersTheThreeWayQuestionWithCancel) {
    // The key press has to be waiting before Show starts its loop. It goes to the box itself and
    // not to a button, so the box decides which answer Escape stands for.
    QTimer::singleShot(0, [] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QtMessageBoxes boxes;
    EXPECT_EQ(boxes.Show(MsgKind::ConfirmationWithCancel, "text"), MsgAnswer::Cancel);
}

TEST(QtMessageBoxes, ErrorBoxCarriesTheProgramsNameAndTheSystemsText) {
    // Copied out while the box is open, since the test has no access to it once ShowError returns.
    QString caption, text;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        // The label does not matter here; pressing the first button is enough to close the box and
        // let ShowError return.
        box->buttons().first()->click();
    });
    QtMessageBoxes boxes;
    boxes.ShowError("Disk full");
    // Unlike the boxes opened by kind, whose caption names the kind, this one is titled with the
    // program's name, and the text is passed on unchanged.
    EXPECT_EQ(caption, "Korvela");
    EXPECT_EQ(text, "Disk full");
}

}  // namespace

}  // namespace korvela::test
