#include "platform/EditBox.h"

#include <QFocusEvent>

namespace korvela::platform {

void EditBox::SetText(const QString& text) {
    setText(text);
    setCursorPosition(0);
}

void EditBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    const qsizetype length = text().size();
    if (length > 0 && selectionStart() == 0 && selectedText().size() == length)
        setSelection(static_cast<int>(length), -static_cast<int>(length));
}

}  // namespace korvela::platform
