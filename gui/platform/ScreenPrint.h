// Printing a screen as the user sees it: the system print dialog, then the screen drawn on
// one page, scaled to fit it, on paper turned to suit the screen's shape.
#pragma once

#include "platform/Dialogs.h"
#include "platform/MessageBoxes.h"

class QWidget;

namespace korvela::platform {

// Asks with the print dialog and prints `screen` when the user chose Print. Cancel prints
// nothing. A printer or file that cannot be opened shows the error box. The screen itself is
// only drawn, never moved or resized.
void printScreen(QWidget& screen, Dialogs& dialogs, MessageBoxes& boxes);

}  // namespace korvela::platform
