#include "platform/MaskLineEdit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>

#include "platform/EditMask.h"

namespace korvela::platform {

QString typedText(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
    const QString text = event.text();
    for (const QChar c : text)
        if (!c.isPrint()) return {};
    return text;
}

void MaskLineEdit::Paste() {
    if (isReadOnly()) return;
    QString pasted = QGuiApplication::clipboard()->text();
    if (const auto* v = qobject_cast<const EditMaskValidator*>(validator())) {
        const int room = v->Limit() - static_cast<int>(text().size() - selectedText().size());
        pasted = v->Mask().Apply(pasted, std::max(0, room));
    }
    insert(pasted);
}

QString MaskLineEdit::Refusal(const QString& typed) const {
    const auto* v = qobject_cast<const EditMaskValidator*>(validator());
    if (!v || typed.isEmpty()) return {};
    QString after = text();
    if (hasSelectedText())
        after.replace(selectionStart(), static_cast<int>(selectedText().size()), typed);
    else
        after.insert(cursorPosition(), typed);
    return v->Mask().Refusal(after, v->Limit());
}

void MaskLineEdit::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Paste) {
        Paste();
        event->accept();
        return;
    }
    if (const QString refusal = Refusal(typedText(*event)); !refusal.isEmpty()) {
        event->accept();
        emit KeyRefused(refusal);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void MaskLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // The standard menu's actions carry no names here; the paste entry is known by its text.
    const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste") ||
            action->text().section(QLatin1Char('\t'), 0, 0) == pasteText) {
            disconnect(action, &QAction::triggered, this, nullptr);
            connect(action, &QAction::triggered, this, &MaskLineEdit::Paste);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

}  // namespace korvela::platform
