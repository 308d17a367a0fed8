/*
 * Shows a new text from its beginning, with the cursor at position 0.
 */
#include "platform/EditBox.h"

namespace korvela::platform {

void EditBox::SetText(const QString& text) {
    setText(text);
    setCursorPosition(0);
}

}  // namespace korvela::platform
