// The title screen: the program's first window, the tax year it uses, what it is for, and
// the way to the data input screen. Creating it reads the plan data file.
#pragma once

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <filesystem>

#include "plan/UserDataFile.h"
#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/PlanFileMenu.h"
#include "platform/Shell.h"

namespace korvela {

class TfrmTitlepage : public platform::Form {
    Q_OBJECT
  public:
    // `loadFile` is the plan data file read at creation; `loadWarnings` is told how the
    // reading went (the program says it once the recovery copy has been offered).
    TfrmTitlepage(Shell& shell, const std::filesystem::path& loadFile,
                  LoadWarningSink& loadWarnings);

    // The caption names the plan's tax year as it stands, with a line about a year the program
    // does not know.
    void ShowTaxYear();

    QLabel* lblTitle;
    QLabel* lblTaxYear;
    QLabel* lblTaxYearNotice;  // what the user is told of a year the program does not know
    QPlainTextEdit* memoDescription;
    platform::Button* btnEnterData;
    platform::Button* btnExit;
    QAction* mnuOpen;
    QAction* mnuSave;
    QAction* mnuSaveAs;
    QAction* mnuPrint;
    std::array<QAction*, platform::kRecentPlans> mnuRecent;
    QAction* mnuExit;
    QAction* mnuHelpContent;
    QAction* mnuTutorial;

  protected:
    // Closing this window runs the exit flow, so that no unsaved change is lost unasked.
    void closeEvent(QCloseEvent* event) override;

  private:
    void FormCreate(const std::filesystem::path& loadFile, LoadWarningSink& loadWarnings);
    void btnEnterDataClick();
    void btnExitClick();
    void mnuSaveClick();
    void mnuPrintClick();
    void mnuExitClick();
    void mnuHelpContentClick();
    void mnuTutorialClick();

    Shell& m_shell;
};

}  // namespace korvela
