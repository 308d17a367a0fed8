// The wiring of a screen's handlers to its controls' events, the same for every screen: a
// grid's events call the screen's handlers of that grid, named after it
// (StringGridTableSetEditText), and "Done" both by its click and by the window's close.
#pragma once

#include <QString>

#include "platform/Button.h"
#include "platform/MessageBoxes.h"
#include "platform/StringGrid.h"

namespace korvela::platform {

// A screen's handlers of one grid; a grid without selection or leave checks has none of them.
template <class Screen>
struct GridHandlers {
    QString (Screen::*getEditMask)(int ACol, int ARow) = nullptr;
    void (Screen::*setEditText)(int ACol, int ARow, const QString& Value) = nullptr;
    void (Screen::*selectCell)(int ACol, int ARow, bool& CanSelect) = nullptr;
    void (Screen::*exit)() = nullptr;
};

// A paste the grid refuses is told in a warning box of the program's.
template <class Screen>
void bindGrid(StringGrid& grid, Screen& screen, const GridHandlers<Screen>& handlers,
              MessageBoxes& boxes) {
    grid.OnPasteRefused = [&boxes](const QString& text) { boxes.Show(MsgKind::Warning, text); };
    if (handlers.getEditMask)
        grid.OnGetEditMask = [&screen, h = handlers.getEditMask](int col, int row) {
            return (screen.*h)(col, row);
        };
    if (handlers.setEditText)
        grid.OnSetEditText = [&screen, h = handlers.setEditText](int col, int row,
                                                                 const QString& value) {
            (screen.*h)(col, row, value);
        };
    if (handlers.selectCell)
        grid.OnSelectCell = [&screen, h = handlers.selectCell](int col, int row, bool& can) {
            (screen.*h)(col, row, can);
        };
    if (handlers.exit) grid.OnExit = [&screen, h = handlers.exit] { (screen.*h)(); };
}

// A button's click runs the screen's handler.
template <class Screen>
void bindClick(Button& button, Screen& screen, void (Screen::*click)()) {
    button.OnClick = [&screen, click] { (screen.*click)(); };
}

// "Done" of a screen reached from the data input screen: its click runs the screen's handler,
// and closing the window presses it, so that the leave checks of a grid run first.
template <class Screen>
void bindDone(Button& done, Screen& screen, void (Screen::*click)()) {
    bindClick(done, screen, click);
    screen.SetCloseButton(&done);
}

}  // namespace korvela::platform
