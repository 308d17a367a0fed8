// What every screen gets from the running program: the plan, the message boxes, the shared
// commands and the screens to move between. The application implements it; the screens, the
// Results screen among them, know the program through it alone.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/MessageBoxes.h"

namespace korvela {

struct Plan;
namespace platform {
class PlanHistory;
}

// The help's context numbers.
constexpr int kHelpContents = 0;
constexpr int kHelpTutorial = 1;

class Shell {
  public:
    virtual ~Shell() = default;
    virtual Plan& plan() = 0;
    // The plan's history of changes, which every screen that edits the plan adds its steps to.
    virtual platform::PlanHistory& history() = 0;
    virtual platform::MessageBoxes& messageBoxes() = 0;
    // The exit flow: the save question, then the exit question.
    virtual void ExitProgram() = 0;
    // Writes the plan data file; on failure shows the error box and returns false.
    virtual bool SaveUserData() = 0;
    // File > Save As...: the save dialog over `screen`; the plan is then saved as the file
    // chosen and goes on there. False when it was not saved.
    virtual bool SaveUserDataAs(platform::Form& screen) = 0;
    // File > Open...: the open dialog over `screen`; the plan chosen is then opened in place of
    // the one open.
    virtual void OpenUserData(platform::Form& screen) = 0;
    // Opens the plan file `file` in place of the one open, as File > Open does once a file is
    // chosen. False when the plan open stays.
    virtual bool OpenUserDataFile(const QString& file) = 0;
    // The plans used last, whole paths, newest first; the plan open is the first.
    virtual QStringList RecentPlans() = 0;
    // Whether the plan open has a file on disk, as it was last read or saved.
    virtual bool PlanHasFile() = 0;
    // File > Compare With: this plan beside the plan file `other`; with no file, the one the
    // open dialog over `screen` chooses.
    virtual void ComparePlans(platform::Form& screen, const QString& other) = 0;
    // File > Compare With > This Plan as Last Saved: the plan's file beside the plan with the
    // changes not yet saved.
    virtual void CompareWithSaved(platform::Form& screen) = 0;
    // File > Print: prints `screen`, the screen whose menu was used, after the print dialog.
    virtual void ShowPrintHint(platform::Form& screen) = 0;
    // The print and file dialogs.
    virtual platform::Dialogs& dialogs() = 0;
    // Opens the help at a context number: kHelpContents or kHelpTutorial.
    virtual void OpenHelp(int context) = 0;
    // The plan's tax year has changed: every screen that shows it while open follows.
    virtual void TaxYearChanged() = 0;
    // The screen instances, in the order of creation.
    virtual platform::Form& frmTitlepage() = 0;
    virtual platform::Form& frmEquity() = 0;
    virtual platform::Form& frmCalc() = 0;
    virtual platform::Form& frmDataInput() = 0;
    virtual platform::Form& frmIRAs() = 0;
    virtual platform::Form& frmEarnings() = 0;
    virtual platform::Form& frmDebt() = 0;
    virtual platform::Form& frmEntitlements() = 0;
};

}  // namespace korvela
