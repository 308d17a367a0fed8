/*
 * Builds and runs the modal boxes and turns the button pressed into an answer. Both functions that
 * show a box commit the open cell editors first and then look for an owner window. Show keeps a
 * pointer to each button it adds and leaves the others null, and those pointers decide the answer
 * once exec returns.
 */
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/StringGrid.h"

namespace korvela::platform {

void commitOpenEdits() {
    // findChildren searches the whole tree, so a grid in a dialog that has a parent can be met
    // twice, through the dialog and through its parent window.
    for (QWidget* top : QApplication::topLevelWidgets())
        for (StringGrid* grid : top->findChildren<StringGrid*>()) grid->CommitEdit();
}

namespace {
QWidget* ownerWindow() {
    if (QWidget* w = QApplication::activeWindow()) return w;
    // A null result still gives a box, one without an owner.
    if (QWidget* f = QApplication::focusWidget()) return f->window();
    return nullptr;
}
}  // namespace

MsgAnswer QtMessageBoxes::Show(MsgKind kind, const QString& text) {
    commitOpenEdits();
    QMessageBox box(ownerWindow());
    box.setText(text);
    // By default QMessageBox guesses the format; a text that contains markup must appear as
    // written.
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    switch (kind) {
        case MsgKind::Warning:
            box.setWindowTitle(QStringLiteral("Warning"));
            box.setIcon(QMessageBox::Warning);
            ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            break;
        case MsgKind::Information:
            box.setWindowTitle(QStringLiteral("Information"));
            box.setIcon(QMessageBox::Information);
            ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            break;
        case MsgKind::Confirmation:
        case MsgKind::ConfirmationWithCancel:
            box.setWindowTitle(QStringLiteral("Confirm"));
            box.setIcon(QMessageBox::Question);
            yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
            no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
            if (kind == MsgKind::ConfirmationWithCancel)
                cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
            box.setDefaultButton(yes);
            break;
    }
    // A plain confirmation sets no escape button; Qt then takes the one button with the No role,
    // so Escape answers No.
    if (ok) box.setEscapeButton(ok);
    if (cancel) box.setEscapeButton(cancel);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // The null test matters because the buttons not added are null too: a question left without a
    // click would otherwise match ok.
    if (clicked && clicked == ok) return MsgAnswer::Ok;
    if (clicked && clicked == yes) return MsgAnswer::Yes;
    if (clicked && clicked == no) return MsgAnswer::No;
    if (cancel) return MsgAnswer::Cancel;
    return MsgAnswer::None;
}

void QtMessageBoxes::ShowError(const QString& text) {
    commitOpenEdits();
    QMessageBox box(ownerWindow());
    box.setWindowTitle(QStringLiteral("Korvela"));
    box.setIcon(QMessageBox::Critical);
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

}  // namespace korvela::platform
