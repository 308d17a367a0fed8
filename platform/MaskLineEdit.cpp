/*
 * Sends the paste shortcut and the context menu's paste entry through one Paste, so that neither
 * gets round the cell's mask.
 */
#include "platform/MaskLineEdit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

#include "platform/EditMask.h"

namespace korvela::platform {

void MaskLineEdit::Paste() {
    if (isReadOnly()) return;
    QString pasted = QGuiApplication::clipboard()->text();
    if (const auto* v = qobject_cast<const EditMaskValidator*>(validator())) {
        // Selected text will be replaced, so it counts as free: with a limit of 5 and "1234"
        // holding 2 selected characters, room is 5 - (4 - 2) = 3.
        const int room = v->Limit() - static_cast<int>(text().size() - selectedText().size());
        pasted = v->Mask().Apply(pasted, std::max(0, room));
    }
    insert(pasted);
}

void MaskLineEdit::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Paste) {
        Paste();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void MaskLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste")) {
            // The entry's own paste must go first, or one click would paste twice.
            action->disconnect();
            connect(action, &QAction::triggered, this, &MaskLineEdit::Paste);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

}  // namespace korvela::platform
