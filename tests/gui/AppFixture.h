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
#include "app/PlanSettings.h"
#include "app/Titlepage.h"
#include "platform/HelpWindow.h"
#include "results/Calc.h"
#include "screens/DataInput.h"
#include "screens/Debt.h"
#include "screens/Earn.h"
#include "screens/Entitlements.h"
#include "screens/Equity.h"
#include "screens/IRAs.h"
#include "tests/gui/GuiTest.h"
#include "tests/gui/ScriptedDialogs.h"
#include "tests/gui/ScriptedMessageBoxes.h"
#include "tests/support/CurrentFolder.h"
#include "tests/support/PlanFiles.h"

namespace korvela::test {

// The exit flow's two questions.
inline const QString kSaveQuestion = QStringLiteral("Do you want to save your data?");
inline const QString kExitQuestion = QStringLiteral("Exit now?");

// The screens of the running program by their own types, for reaching their controls.
inline TfrmTitlepage& titlepage(Application& app) {
    return dynamic_cast<TfrmTitlepage&>(app.frmTitlepage());
}
inline TfrmDataInput& dataInput(Application& app) {
    return dynamic_cast<TfrmDataInput&>(app.frmDataInput());
}
inline TfrmCalc& calc(Application& app) { return dynamic_cast<TfrmCalc&>(app.frmCalc()); }
inline TfrmEquity& equity(Application& app) { return dynamic_cast<TfrmEquity&>(app.frmEquity()); }
inline TfrmIRAs& iras(Application& app) { return dynamic_cast<TfrmIRAs&>(app.frmIRAs()); }
inline TfrmEarnings& earnings(Application& app) {
    return dynamic_cast<TfrmEarnings&>(app.frmEarnings());
}
inline TfrmDebt& debt(Application& app) { return dynamic_cast<TfrmDebt&>(app.frmDebt()); }
inline TfrmEntitlements& entitlements(Application& app) {
    return dynamic_cast<TfrmEntitlements&>(app.frmEntitlements());
}

// The help window, once the program has opened one; else null.
inline platform::HelpWindow* helpWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* help = qobject_cast<platform::HelpWindow*>(w)) return help;
    return nullptr;
}

// Whether the program has ended: the exit flow's end hides every window of the program.
inline bool programEnded(Application& app) {
    for (platform::Form* screen :
         {&app.frmTitlepage(), &app.frmEquity(), &app.frmCalc(), &app.frmDataInput(),
          &app.frmIRAs(), &app.frmEarnings(), &app.frmDebt(), &app.frmEntitlements()})
        if (screen->isVisible()) return false;
    const platform::HelpWindow* help = helpWindow();
    return !help || !help->isVisible();
}

class AppTest : public ::testing::Test {
  protected:
    // Starts the program; `fixture` names a plan file of tests/fixtures copied in first.
    void start(const char* fixture = nullptr) {
        ASSERT_TRUE(dir.isValid());
        if (fixture) std::filesystem::copy_file(test::fixtureFile(fixture), dataFile());
        app = std::make_unique<Application>(boxes, dialogs, dataFile(), helpFolder, settings);
        app->start();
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
    // The buttons a user clicks: Enter Data on the title screen, Show Results on the data
    // input screen. Each waits until its screen is the active window.
    bool openDataInput() {
        ClickOn(titlepage(*app).btnEnterData);
        return Activate(app->frmDataInput());
    }
    bool openResults() {
        ClickOn(dataInput(*app).btnResults);
        return Activate(app->frmCalc());
    }

    QTemporaryDir dir;
    // The plan's folder is the working folder, as when Korvela is started in it from a terminal:
    // its UserData.dta is the plan whose screens keep their captions as designed.
    CurrentFolder inPlanFolder{dir.path().toStdString()};
    // The settings of the test's own, never the user's: the plans used last.
    QTemporaryDir settingsDir;
    PlanSettings settings{settingsDir.filePath(QStringLiteral("Korvela.ini"))};
    QString helpFolder = QStringLiteral(KORVELA_TEST_HELP_DIR);
    ScriptedMessageBoxes boxes;
    ScriptedDialogs dialogs;
    std::unique_ptr<Application> app;
};

}  // namespace korvela::test
