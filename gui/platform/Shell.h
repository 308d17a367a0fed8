// What every screen gets from the running program: the plan, the message boxes, the shared
// commands and the screens to move between. The application implements it; the screens, the
// Results screen among them, know the program through it alone.
#pragma once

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
