/*
 * A one-line edit box that keeps its first character in view, offers text too wide for it as a
 * tooltip, and reverses the selection made on gaining focus.
 */
#include "platform/EditBox.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QStyleOptionFrame>
#include <QToolTip>

namespace korvela::platform {

void EditBox::SetText(const QString& text) {
    setText(text);
    setCursorPosition(0);
}

bool EditBox::Clipped() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The room a line edit draws its text in: its contents less its own margin on each side.
    constexpr int kLineEditMargin = 2;
    const QRect room = style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                           .marginsRemoved(textMargins());
    return fontMetrics().horizontalAdvance(text()) > room.width() - 2 * kLineEditMargin;
}

bool EditBox::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (!text().isEmpty() && Clipped()) {
            QToolTip::showText(help->globalPos(), text(), this, rect());
            return true;
        }
        // Fitting or empty text takes down a tooltip still showing; returning true keeps the base
        // class from handling the event.
        QToolTip::hideText();
        return true;
    }
    return QLineEdit::event(event);
}

void EditBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    const qsizetype length = text().size();
    // Only a fully selected text is reselected, backwards from its end: for 5 characters,
    // setSelection(5, -5) leaves the cursor at 0.
    if (length > 0 && selectionStart() == 0 && selectedText().size() == length)
        setSelection(static_cast<int>(length), -static_cast<int>(length));
}

}  // namespace korvela::platform
