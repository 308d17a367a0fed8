// A test of one screen: a fresh plan in a test shell with scripted message boxes, and the
// screen under test put in its place among the shell's screens.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <memory>
#include <string_view>
#include <vector>

#include "tests/gui/GuiTest.h"
#include "tests/gui/TestShell.h"

namespace korvela::test {

template <class Screen, TestShell::Screen Slot>
class ScreenTest : public ::testing::Test {
  protected:
    Plan& plan() { return shell.plan(); }

    // Creates the screen (once) and shows it as the data input screen does: that screen
    // hides itself first.
    Screen& Open() {
        if (!m_screen) {
            m_screen = std::make_unique<Screen>(shell);
            shell.screens[Slot] = m_screen.get();
        }
        shell.frmDataInput().Hide();
        EXPECT_TRUE(ShowScreen(*m_screen));
        // Right after another window was hidden, the window can report itself active before
        // the program has made it the active window.
        EXPECT_TRUE(WaitFor([this] { return QApplication::activeWindow() == m_screen.get(); }));
        return *m_screen;
    }

    // Moves the focus from wherever it is to `target` and lets the leave-grid checks run.
    void MoveFocusTo(QWidget* target) {
        ASSERT_TRUE(FocusTo(target));
        ProcessEvents();
        ProcessEvents();
    }

    std::vector<QString> Boxes() const { return shell.boxes.texts(); }

    TestShell shell;

  private:
    std::unique_ptr<Screen> m_screen;
};

inline QString Text(std::string_view s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace korvela::test
