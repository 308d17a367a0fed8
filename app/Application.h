// The running program: the plan, the shared commands and the eight screens, created once in
// their fixed order. Tests build it with scripted message boxes and a plan file of their own.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/DamagedPlanCopy.h"
#include "app/EditWatch.h"
#include "app/PlanLock.h"
#include "app/RecoveryCopy.h"
#include "calculation/Calculation.h"
#include "plan/Plan.h"
#include "plan/UserDataFile.h"
#include "platform/Dialogs.h"
#include "platform/HelpWindow.h"
#include "platform/MessageBoxes.h"
#include "platform/PlanHistory.h"
#include "platform/Shell.h"

namespace korvela {

class TfrmTitlepage;
class TfrmDataInput;
class TfrmCalc;
class TfrmEquity;
class TfrmIRAs;
class TfrmEarnings;
class TfrmDebt;
class TfrmEntitlements;

class Application final : public Shell {
  public:
    // `boxes`, `dialogs`: the message boxes and the print and file dialogs the program shows.
    // `dataFile`: the plan data file, read at start-up and written by every save.
    // `helpFolder`: the folder of the help pages.
    // `lock`: the plan file's lock, when the program took one.
    Application(platform::MessageBoxes& boxes, platform::Dialogs& dialogs,
                std::filesystem::path dataFile, QString helpFolder,
                std::unique_ptr<PlanLock> lock = nullptr);
    ~Application() override;

    // The program's start on a plan file: takes the plan's lock, then creates the screens and
    // shows the title screen. When another running Korvela holds the plan, says so in a
    // warning box and returns null, having read and written nothing.
    static std::unique_ptr<Application> launch(platform::MessageBoxes& boxes,
                                               platform::Dialogs& dialogs,
                                               std::filesystem::path dataFile, QString helpFolder);

    // Shows the title screen; the event loop runs from there.
    void start();

    Plan& plan() override { return m_plan; }
    platform::PlanHistory& history() override { return m_history; }
    platform::MessageBoxes& messageBoxes() override { return m_boxes; }
    void ExitProgram() override;
    bool SaveUserData() override;
    void ShowPrintHint(platform::Form& screen) override;
    platform::Dialogs& dialogs() override { return m_dialogs; }
    void OpenHelp(int context) override;
    void TaxYearChanged() override;
    platform::Form& frmTitlepage() override;
    platform::Form& frmEquity() override;
    platform::Form& frmCalc() override;
    platform::Form& frmDataInput() override;
    platform::Form& frmIRAs() override;
    platform::Form& frmEarnings() override;
    platform::Form& frmDebt() override;
    platform::Form& frmEntitlements() override;

    // The desktop session is ending. With something unsaved, the recovery copy is written
    // first; then, if `mayAsk()` (the session manager lets the program ask), the exit flow's
    // save question is asked: Yes saves, No discards the copy. Otherwise the copy is kept for
    // the next start.
    void commitSessionData(const std::function<bool()>& mayAsk);
    // Brings the recovery copy up to date with the plan; runs a few seconds after the user's
    // last key or click and whenever a screen is left.
    void keepRecoveryCopy();

  private:
    void endProgram();
    // At start-up: a recovery copy that an earlier run left behind is offered for restoring.
    // True when the user took it up.
    bool offerRecovery();
    // At start-up, for a plan file read only up to the line before `stoppedAt`: keeps the file
    // as it was beside it, or notes that the copy is still to be made, and says so.
    void keepDamagedPlan(int stoppedAt);

    platform::MessageBoxes& m_boxes;
    platform::Dialogs& m_dialogs;
    std::filesystem::path m_dataFile;
    std::unique_ptr<PlanLock> m_lock;
    RecoveryCopy m_recovery;
    // The plan file's copy, when it could not be read in full.
    std::optional<DamagedPlanCopy> m_damaged;
    QString m_helpFolder;
    Plan m_plan;
    // One history for the plan, across the screens, for the whole run.
    platform::PlanHistory m_history{m_plan};
    Calculation m_calculation;
    bool m_terminated = false;
    std::unique_ptr<TfrmTitlepage> m_titlepage;
    std::unique_ptr<TfrmEquity> m_equity;
    std::unique_ptr<TfrmCalc> m_calc;
    std::unique_ptr<TfrmDataInput> m_dataInput;
    std::unique_ptr<TfrmIRAs> m_iras;
    std::unique_ptr<TfrmEarnings> m_earnings;
    std::unique_ptr<TfrmDebt> m_debt;
    std::unique_ptr<TfrmEntitlements> m_entitlements;
    std::unique_ptr<platform::HelpWindow> m_help;
    // Last, so that it stops watching before any screen is torn down.
    std::unique_ptr<EditWatch> m_watch;
};

}  // namespace korvela
