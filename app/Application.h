// The running program: the plan, the shared commands and the eight screens, created once in
// their fixed order. Tests build it with scripted message boxes and a plan file of their own.
//
// One plan is open at a time, with its file, its lock and its recovery copy; File > Open puts
// another in its place, read as at start-up, and File > Save As carries it to another file.
#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/DamagedPlanCopy.h"
#include "app/EditWatch.h"
#include "app/PlanLock.h"
#include "app/PlanMessages.h"
#include "app/PlanSettings.h"
#include "app/RecoveryCopy.h"
#include "app/StartingPlan.h"
#include "calculation/Calculation.h"
#include "calculation/PlanComparison.h"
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
class CompareWindow;

class Application final : public QObject, public Shell {
    Q_OBJECT
  public:
    // `boxes`, `dialogs`: the message boxes and the print and file dialogs the program shows.
    // `dataFile`: the plan data file read at start-up, written by every save until another plan
    // is opened or the plan is saved as another file.
    // `helpFolder`: the folder of the help pages.
    // `settings`: the plans used last, kept from run to run.
    // `lock`: the plan file's lock, when the program took one.
    Application(platform::MessageBoxes& boxes, platform::Dialogs& dialogs,
                std::filesystem::path dataFile, QString helpFolder, PlanSettings& settings,
                std::unique_ptr<PlanLock> lock = nullptr);
    ~Application() override;

    // The program's start on a plan file: takes the plan's lock, then creates the screens and
    // shows the title screen. When another running Korvela holds the plan, says so in a
    // warning box and returns null, having read and written nothing. A plan an earlier version
    // left loose in the home folder (`start.moveFrom`) is first offered once to move.
    static std::unique_ptr<Application> launch(platform::MessageBoxes& boxes,
                                               platform::Dialogs& dialogs, StartingPlan start,
                                               QString helpFolder, PlanSettings& settings);
    static std::unique_ptr<Application> launch(platform::MessageBoxes& boxes,
                                               platform::Dialogs& dialogs,
                                               std::filesystem::path dataFile, QString helpFolder,
                                               PlanSettings& settings);

    // The whole run of the program once the toolkit has started: the launch above, then the
    // event loop until the exit flow ends it, with the end of the desktop session handled by
    // commitSessionData. Returns the program's exit status: kExitFailure when another running
    // Korvela holds the plan.
    static int run(platform::MessageBoxes& boxes, platform::Dialogs& dialogs, StartingPlan start,
                   QString helpFolder, PlanSettings& settings);

    // Shows the title screen; the event loop runs from there.
    void start();

    Plan& plan() override { return m_plan; }
    platform::PlanHistory& history() override { return m_history; }
    platform::MessageBoxes& messageBoxes() override { return m_boxes; }
    void ExitProgram() override;
    bool SaveUserData() override;
    bool SaveUserDataAs(platform::Form& screen) override;
    void OpenUserData(platform::Form& screen) override;
    bool OpenUserDataFile(const QString& file) override;
    QStringList RecentPlans() override { return m_settings.recentPlans(); }
    bool PlanHasFile() override;
    void ComparePlans(platform::Form& screen, const QString& other) override;
    void CompareWithSaved(platform::Form& screen) override;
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

    // The plan file open now, a whole path.
    const std::filesystem::path& planFile() const { return m_dataFile; }
    // The window of the last comparison, once one was shown; else null.
    CompareWindow* compareWindow() const { return m_compare.get(); }

  signals:
    // Another plan is in place of the one before (File > Open, a plan of the recent list), just
    // read onto a fresh plan, before its recovery copy is offered and before it is shown:
    // whatever belonged to the plan that was open, its history of changes among them, ends
    // here. Not sent for the plan of the start, nor when the plan is saved as another file,
    // which goes on with the same plan.
    void planOpened();

  private:
    void endProgram();
    // How reading a plan went, once the plan in memory holds what was read: the recovery copy
    // left behind is offered, then the file's warning and the copy of a damaged file, then
    // whether the plan can be saved where it is, each said in a box.
    struct Reading;
    void settlePlanRead(const Reading& reading, messages::Reached reached);
    // A recovery copy that an earlier run left behind is offered for restoring. True when the
    // user took it up.
    bool offerRecovery();
    // For a plan file read only up to the line before `stoppedAt`: keeps the file as it was
    // beside it, or notes that the copy is still to be made, and says so.
    void keepDamagedPlan(int stoppedAt, messages::Reached reached);
    // Before another plan takes the place of this one: its changes not saved are saved (Yes),
    // let go with their recovery copy (No), or the change of plan is called off (Cancel).
    bool letGoOfPlan();
    // The plan is the file `file` now: its lock, its recovery copy, the captions, the list of
    // plans used last.
    void planIsFile(const std::filesystem::path& file, std::unique_ptr<PlanLock> lock);
    // Every screen's caption: as designed for UserData.dta of the working folder, with the
    // plan's file name after it for any other.
    void nameThePlan();
    void showComparison(const PlanComparison& comparison);

    platform::MessageBoxes& m_boxes;
    platform::Dialogs& m_dialogs;
    PlanSettings& m_settings;
    std::filesystem::path m_dataFile;
    // UserData.dta of the folder the program was started in: the plan whose screens keep their
    // captions as designed.
    std::filesystem::path m_workingPlan;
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
    std::unique_ptr<CompareWindow> m_compare;
    // Last, so that it stops watching before any screen is torn down.
    std::unique_ptr<EditWatch> m_watch;
};

}  // namespace korvela
