/*
 * Gives a cell's editor its own handling of typing, undo and paste. A paste ends in the Pasted
 * signal and inserts nothing by itself; InsertFitted is the way to put text in trimmed by the
 * mask. A typed key is first tried on a copy of the text, and one that the mask refuses ends in
 * KeyRefused. The mask and its limit come from an EditMaskValidator; without one, no key is
 * refused here.
 */
#include "platform/MaskLineEdit.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>

#include "platform/EditMask.h"

namespace korvela::platform {

QString typedText(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
    const QString text = event.text();
    // Backspace, Enter and Escape carry control characters as their text, so they count as typing
    // nothing.
    for (const QChar c : text)
        if (!c.isPrint()) return {};
    return text;
}

void MaskLineEdit::Paste(QClipboard::Mode mode) {
    if (isReadOnly()) return;
    emit Pasted(QGuiApplication::clipboard()->text(mode));
}

void MaskLineEdit::InsertFitted(const QString& text) {
    QString pasted = text;
    if (const auto* v = qobject_cast<const EditMaskValidator*>(validator())) {
        // Selected text is about to be replaced, so it counts as room: with a limit of 10 and 8
        // characters, 3 of them selected, 5 may come in.
        const int room = v->Limit() - static_cast<int>(this->text().size() - selectedText().size());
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

namespace {
enum class History { None, Undo, Redo };
History historyKey(const QKeyEvent& event) {
    const QKeyCombination key = event.keyCombination();
    if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_Z)) return History::Undo;
    if (key == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
        key == QKeyCombination(Qt::ControlModifier, Qt::Key_Y))
        return History::Redo;
    return History::None;
}
}  // namespace

bool MaskLineEdit::event(QEvent* event) {
    // Accepting the override makes Qt deliver the key here as a key press instead of firing a
    // shortcut. A read-only editor leaves the key to the screen.
    if (event->type() == QEvent::ShortcutOverride && !isReadOnly() &&
        historyKey(*static_cast<QKeyEvent*>(event)) != History::None) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void MaskLineEdit::keyPressEvent(QKeyEvent* event) {
    if (const History key = historyKey(*event); key != History::None && !isReadOnly()) {
        if (key == History::Undo)
            undo();
        else
            redo();
        event->accept();
        return;
    }
    // Taken before QLineEdit sees the key, as it would insert the clipboard's text directly.
    if (event == QKeySequence::Paste) {
        Paste();
        event->accept();
        return;
    }
    // Keys that type nothing, such as the arrows, give no refusal and go on to QLineEdit.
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
            // Without this the standard slot would run as well, and the text would be pasted by
            // both.
            disconnect(action, &QAction::triggered, this, nullptr);
            connect(action, &QAction::triggered, this, [this] { Paste(); });
        }
    }
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// The middle button pastes the selection of the desktops that have one.
void MaskLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        // With a selection left in place, inserting at the cursor would replace it.
        deselect();
        Paste(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// Text dropped from elsewhere is pasted where it is dropped; text dragged within the editor
// moves as the line edit moves it.
void MaskLineEdit::dropEvent(QDropEvent* event) {
    if (isReadOnly() || event->source() == this || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    deselect();
    // Pasted carries the text alone, so the cursor must mark the place of the drop before the
    // signal goes out.
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    event->acceptProposedAction();
    emit Pasted(event->mimeData()->text());
}

}  // namespace korvela::platform
