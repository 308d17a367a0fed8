#include "app/Application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <initializer_list>

#include "app/HelpLocation.h"
#include "app/PlanMessages.h"
#include "app/ProgramIcon.h"
#include "app/Titlepage.h"
#include "platform/AtomicFile.h"
#include "platform/ScreenPrint.h"
#include "results/Calc.h"
#include "screens/DataInput.h"
#include "screens/Debt.h"
#include "screens/Earn.h"
#include "screens/Entitlements.h"
#include "screens/Equity.h"
#include "screens/IRAs.h"

namespace korvela {

namespace {
const char* const kSaveQuestion = "Do you want to save your data?";
const char* const kExitQuestion = "Exit now?";
const char* const kRestoreQuestion =
    "Korvela did not end properly the last time this plan was open, and what was typed "
    "since it was last saved was kept.\n\nDo you want to restore the plan that was not "
    "saved?\n\nYes restores it (UserData.dta itself changes only when you save); No deletes "
    "it.";
const char* const kPlanOpenElsewhere =
    "This plan (%1) is already open in another Korvela window.\n\nUse that window, or "
    "close it and start Korvela again.";

// How reading the plan file at the start went, told once the recovery copy is settled: its
// question comes first, and the file's warning only while it is still true.
class StartReading final : public LoadWarningSink {
  public:
    void loadWarning(const std::string& text) override { warning = text; }
    void stoppedAtLine(int line) override { stoppedAt = line; }

    std::optional<std::string> warning;
    int stoppedAt = 0;
};
}  // namespace

Application::Application(platform::MessageBoxes& boxes, platform::Dialogs& dialogs,
                         std::filesystem::path dataFile, QString helpFolder,
                         std::unique_ptr<PlanLock> lock)
    : m_boxes(boxes),
      m_dialogs(dialogs),
      m_dataFile(std::move(dataFile)),
      m_lock(std::move(lock)),
      m_recovery(m_dataFile),
      m_helpFolder(std::move(helpFolder)),
      m_calculation(m_plan) {
    // The plan holds its initial values and the tax rules their constants; now the program
    // gets its title, and the screens are created in their fixed order. The title screen
    // reads the plan data file while it is created, before any other screen exists.
    QCoreApplication::setApplicationName(QStringLiteral("Korvela"));
    QApplication::setWindowIcon(programIcon());
    StartReading reading;
    m_titlepage = std::make_unique<TfrmTitlepage>(*this, m_dataFile, reading);
    m_recovery.planFileHolds(userDataFileBytes(m_plan));
    // Typing taken up from the recovery copy is the plan now: the file's warning that it was
    // not found no longer holds.
    const bool restored = offerRecovery();
    if (reading.warning && !restored)
        m_boxes.Show(platform::MsgKind::Warning, QString::fromLatin1(*reading.warning));
    if (reading.stoppedAt > 0) keepDamagedPlan(reading.stoppedAt);
    // Said once: every later save would fail, and the lock and the recovery copy fail silently.
    if (const std::optional<SaveError> why = platform::whyFileCannotBeSaved(m_dataFile))
        m_boxes.Show(platform::MsgKind::Warning, messages::cannotSaveHere(m_dataFile, *why));
    m_equity = std::make_unique<TfrmEquity>(*this);
    m_calc = std::make_unique<TfrmCalc>(*this, m_calculation);
    m_dataInput = std::make_unique<TfrmDataInput>(*this);
    m_iras = std::make_unique<TfrmIRAs>(*this);
    m_earnings = std::make_unique<TfrmEarnings>(*this);
    m_debt = std::make_unique<TfrmDebt>(*this);
    m_entitlements = std::make_unique<TfrmEntitlements>(*this);
    m_watch = std::make_unique<EditWatch>([this] { keepRecoveryCopy(); });
    // The copy follows every undo and redo at once; one that brings the plan back to what the
    // plan file holds removes it, as a save does.
    QObject::connect(&m_history, &platform::PlanHistory::replayed, &m_history,
                     [this] { keepRecoveryCopy(); });
}

Application::~Application() = default;

std::unique_ptr<Application> Application::launch(platform::MessageBoxes& boxes,
                                                 platform::Dialogs& dialogs,
                                                 std::filesystem::path dataFile,
                                                 QString helpFolder) {
    auto lock = std::make_unique<PlanLock>(dataFile);
    if (lock->state() == PlanLock::State::HeldElsewhere) {
        boxes.Show(platform::MsgKind::Warning,
                   QString::fromLatin1(kPlanOpenElsewhere)
                       .arg(QFileInfo(QFile::decodeName(dataFile.c_str())).absoluteFilePath()));
        return nullptr;
    }
    auto app = std::make_unique<Application>(boxes, dialogs, std::move(dataFile),
                                             std::move(helpFolder), std::move(lock));
    app->start();
    return app;
}

void Application::start() { m_titlepage->Show(); }

platform::Form& Application::frmTitlepage() { return *m_titlepage; }
platform::Form& Application::frmEquity() { return *m_equity; }
platform::Form& Application::frmCalc() { return *m_calc; }
platform::Form& Application::frmDataInput() { return *m_dataInput; }
platform::Form& Application::frmIRAs() { return *m_iras; }
platform::Form& Application::frmEarnings() { return *m_earnings; }
platform::Form& Application::frmDebt() { return *m_debt; }
platform::Form& Application::frmEntitlements() { return *m_entitlements; }

void Application::ExitProgram() {
    using platform::MsgAnswer;
    using platform::MsgKind;
    const bool save = m_boxes.Show(MsgKind::Confirmation, kSaveQuestion) == MsgAnswer::Yes;
    // A failed save ends the command: the user has seen the error and stays.
    if (save && !SaveUserData()) return;
    if (m_boxes.Show(MsgKind::Confirmation, kExitQuestion) != MsgAnswer::Yes) return;
    endProgram();
    // Leaving without saving discards what was not saved: the user chose so.
    if (!save) m_recovery.remove();
}

bool Application::SaveUserData() {
    platform::commitOpenEdits();
    // A plan file read only in part is kept before anything is written over it.
    if (m_damaged && !m_damaged->kept()) {
        try {
            m_damaged->keep();
        } catch (const SaveError& e) {
            keepRecoveryCopy();
            m_boxes.ShowError(messages::damagedCopyFailed(m_dataFile, *m_damaged, e));
            return false;
        }
    }
    std::string bytes = userDataFileBytes(m_plan);
    std::optional<SaveError> failure;
    try {
        platform::writeFileAtomically(m_dataFile, bytes);
    } catch (const SaveError& e) {
        failure = e;
    } catch (const std::exception& e) {
        failure.emplace(e.what());
    }
    if (failure) {
        // What was typed is not in the plan file, so it must at least be in the copy.
        keepRecoveryCopy();
        m_boxes.ShowError(messages::saveFailed(m_dataFile, *failure));
        return false;
    }
    m_recovery.planFileHolds(std::move(bytes));
    m_recovery.remove();
    return true;
}

void Application::keepRecoveryCopy() {
    if (!m_terminated) m_recovery.update(m_plan);
}

bool Application::offerRecovery() {
    Plan restored = m_plan;
    if (!m_recovery.readLeftBehind(restored)) return false;
    if (m_boxes.Show(platform::MsgKind::Confirmation, kRestoreQuestion) ==
        platform::MsgAnswer::Yes) {
        // Only the plan in memory: the plan file changes when the user saves.
        m_plan = restored;
        m_recovery.restored(m_plan);
        TaxYearChanged();
        return true;
    }
    m_recovery.remove();
    return false;
}

void Application::keepDamagedPlan(int stoppedAt) {
    m_damaged.emplace(m_dataFile);
    try {
        m_damaged->keep();
    } catch (const SaveError&) {
        // Tried again before the first save, which waits for it.
    }
    m_boxes.Show(platform::MsgKind::Warning,
                 messages::damagedPlan(m_dataFile, stoppedAt, *m_damaged));
}

void Application::commitSessionData(const std::function<bool()>& mayAsk) {
    platform::commitOpenEdits();
    if (!m_recovery.unsaved(m_plan)) return;
    // Written before anything is asked: the session may end before the answer comes.
    m_recovery.update(m_plan);
    if (!mayAsk()) return;
    if (m_boxes.Show(platform::MsgKind::Confirmation, kSaveQuestion) == platform::MsgAnswer::Yes)
        SaveUserData();
    else
        m_recovery.remove();
}

// The shared command behind every File > Print: the program prints the screen it was chosen
// on through the system's print dialog, rather than telling the user to copy the screen by
// hand into another program.
void Application::ShowPrintHint(platform::Form& screen) {
    platform::printScreen(screen, m_dialogs, m_boxes);
}

void Application::OpenHelp(int context) {
    const QString page = m_helpFolder + QLatin1Char('/') + helpPageOf(context);
    if (!QFileInfo(page).isReadable()) {
        m_boxes.Show(platform::MsgKind::Warning,
                     QStringLiteral("The help file %1 could not be found.").arg(page));
        return;
    }
    if (!m_help) m_help = std::make_unique<platform::HelpWindow>(m_helpFolder);
    m_help->Open(page);
}

void Application::TaxYearChanged() { m_titlepage->ShowTaxYear(); }

void Application::endProgram() {
    m_terminated = true;
    for (platform::Form* form : std::initializer_list<platform::Form*>{
             m_titlepage.get(), m_equity.get(), m_calc.get(), m_dataInput.get(), m_iras.get(),
             m_earnings.get(), m_debt.get(), m_entitlements.get()})
        form->Hide();
    if (m_help) m_help->hide();
    QCoreApplication::exit(0);
}

}  // namespace korvela
