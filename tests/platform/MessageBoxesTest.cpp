// The program's own message boxes: caption, buttons and icon of each kind, and the error box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/MessageBoxes.h"

namespace korvela::test {

using platform::MsgAnswer;
using platform::MsgKind;
using platform::QtMessageBoxes;

namespace {

// Show does not return until the box is answered, so each round queues a timer first. It runs in
// the box's event loop, copies what is on view and clicks; the copies are compared after Show has
// returned.
TEST(QtMessageBoxes, ShowCaptionsButtonsAndIconsByKind) {
    struct Case {
        MsgKind kind;
        QString caption;
        QStringList buttons;
        QMessageBox::Icon icon;
        // The answer that belongs to the last button, the one clicked below: No for a
        // confirmation, Ok for the two kinds with a single button.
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
        // No case expects NoIcon, so a timer that never read the box cannot pass for a match.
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
        // Sorted on both sides, because the order of the buttons depends on the desktop's style.
        buttons.sort();
        QStringList expected = c.buttons;
        expected.sort();
        EXPECT_EQ(buttons, expected);
        EXPECT_EQ(icon, c.icon);
    }
}

TEST(QtMessageBoxes, ErrorBoxCarriesTheProgramsNameAndTheSystemsText) {
    // Copied while the box is open, since the click that follows ends it.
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

}  // namespace korvela::test
