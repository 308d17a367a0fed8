// Helpers for driving the real widgets in tests: showing a screen, typing into grid cells
// with key events, moving the focus, waiting on events.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string_view>

#include "platform/Form.h"
#include "platform/StringGrid.h"

namespace korvela::test {

// The control of a screen whose objectName is `name`, or null.
template <class Control = QWidget>
Control* controlNamed(const QWidget& screen, std::string_view name) {
    return screen.findChild<Control*>(
        QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

// Processes events until cond holds or the time runs out; true when it holds.
inline bool WaitFor(const std::function<bool()>& cond, int timeoutMs = 5000) {
    return QTest::qWaitFor(cond, timeoutMs);
}

// Lets queued work of the event loop run (queued leave handlers, committed edits).
inline void ProcessEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Shows a screen as the program does and waits until its window is active.
inline bool ShowScreen(platform::Form& form) {
    form.Show();
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

// Gives a widget the focus as the user's Tab or click would.
inline bool FocusTo(QWidget* widget) {
    widget->activateWindow();
    widget->setFocus(Qt::TabFocusReason);
    return WaitFor([widget] { return widget->hasFocus(); });
}

// Clicks a widget with the mouse (press and release at its centre).
inline void ClickOn(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// Clicks a grid cell, making it the current cell.
inline void ClickCell(platform::StringGrid& grid, int col, int row) {
    const QRect rect = grid.CellRect(col, row);
    QTest::mouseClick(&grid, Qt::LeftButton, {}, rect.center());
}

// Presses and releases the key of one character; characters beyond ASCII ("\u20ac") come as a
// keyboard layout sends them, as the text of a key event.
inline void TypeChar(QWidget* target, QChar c) {
    if (c.unicode() < 0x80) {
        QTest::keyClicks(target, QString(c));
        return;
    }
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(c.toUpper().unicode()), QString(c),
                        Qt::NoModifier);
}

// Types text into a cell as a user does: the cell is made current, the first key opens its
// editor, the later keys go to the widget that then has the focus. The editor stays open.
inline void TypeIntoCell(platform::StringGrid& grid, int col, int row, const QString& text) {
    if (!grid.hasFocus() && !grid.isAncestorOf(QApplication::focusWidget())) {
        grid.activateWindow();
        grid.setFocus(Qt::MouseFocusReason);
    }
    grid.CommitEdit();
    grid.SelectCell(col, row);
    bool first = true;
    for (const QChar c : text) {
        QWidget* target = first ? static_cast<QWidget*>(&grid) : QApplication::focusWidget();
        if (!target) target = &grid;
        TypeChar(target, c);
        first = false;
    }
}

// Clears a cell with key events: opens its editor with F2, selects all and deletes.
inline void ClearCell(platform::StringGrid& grid, int col, int row) {
    grid.setFocus(Qt::MouseFocusReason);
    grid.CommitEdit();
    grid.SelectCell(col, row);
    QTest::keyClick(&grid, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
}

// Closes a grid's open editor with Return and waits until it is closed.
inline bool CommitWithReturn(platform::StringGrid& grid) {
    if (QWidget* editor = QApplication::focusWidget()) QTest::keyClick(editor, Qt::Key_Return);
    return WaitFor([&grid] { return grid.Editor() == nullptr; });
}

}  // namespace korvela::test
