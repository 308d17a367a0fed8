// A test of the whole program: the real application object with scripted message boxes, its
// plan data file in a fresh temporary folder, the title screen shown.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/Application.h"
#include "app/Titlepage.h"
#include "tests/gui/GuiTest.h"
#include "tests/gui/ScriptedDialogs.h"
#include "tests/gui/ScriptedMessageBoxes.h"

namespace korvela::test {

class AppTest : public ::testing::Test {
  protected:
    // Starts the program; `fixture` names a plan file of tests/fixtures copied in first.
    void Start(const char* fixture = nullptr) {
        ASSERT_TRUE(dir.isValid());
        if (fixture)
            std::filesystem::copy_file(std::filesystem::path(KORVELA_FIXTURES) / fixture,
                                       dataFile());
        app = std::make_unique<Application>(boxes, dataFile(), helpFolder);
        app->SetDialogs(dialogs);
        app->Start();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&app->frmTitlepage()));
    }

    void TearDown() override {
        app.reset();
        ProcessEvents();
    }

    std::filesystem::path dataFile() const {
        return std::filesystem::path(dir.path().toStdString()) / "UserData.dta";
    }
    std::string fileText() const {
        std::ifstream in(dataFile(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool fileExists() const { return std::filesystem::exists(dataFile()); }

    // Waits until a screen, opened by the test the program's own way, is the active window.
    bool Activate(platform::Form& form) {
        return WaitFor([&form] { return QApplication::activeWindow() == &form; });
    }

    QTemporaryDir dir;
    QString helpFolder = QStringLiteral(KORVELA_TEST_HELP_DIR);
    ScriptedMessageBoxes boxes;
    ScriptedDialogs dialogs;
    std::unique_ptr<Application> app;
};

}  // namespace korvela::test
