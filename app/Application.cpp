#include "app/Application.h"

#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QSessionManager>
#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <system_error>

#include "app/CommandLine.h"
#include "app/HelpLocation.h"
#include "app/ProgramIcon.h"
#include "app/Titlepage.h"
#include "platform/AtomicFile.h"
#include "platform/ScreenPrint.h"
#include "results/Calc.h"
#include "results/CompareWindow.h"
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

// The plan files the open and save dialogs offer.
std::vector<platform::FileType> planTypes() {
    return {{QStringLiteral("Korvela plans"), QStringLiteral("dta")}};
}

std::filesystem::path wholeFile(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::path whole = std::filesystem::absolute(file, ec);
    return (ec ? file : whole).lexically_normal();
}

std::filesystem::path pathOf(const QString& file) {
    return wholeFile(QFile::encodeName(file).toStdString());
}

// Whether two names lead to one file: the same file where it exists, else the same name.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    if (std::filesystem::exists(a, ec) && std::filesystem::exists(b, ec))
        return std::filesystem::equivalent(a, b, ec);
    return wholeFile(a) == wholeFile(b);
}

QString fileNameOf(const std::filesystem::path& file) {
    return QFile::decodeName(file.filename().c_str());
}

// Why a file named for opening cannot be read at all; none where it can.
std::optional<QString> whyNotReadable(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status)) return QStringLiteral("there is no such file");
    if (std::filesystem::is_directory(status)) return QStringLiteral("it is a folder");
    if (!std::filesystem::is_regular_file(status)) return QStringLiteral("it is no plan file");
    if (::access(file.c_str(), R_OK) != 0)
        return QString::fromLocal8Bit(std::strerror(errno)).toLower();
    return std::nullopt;
}

}  // namespace

// How reading the plan file went, told once the recovery copy is settled: its question comes
// first, and the file's warning only while it is still true.
struct Application::Reading final : public LoadWarningSink {
    void loadWarning(const std::string& text) override { warning = text; }
    void stoppedAtLine(int line) override { stoppedAt = line; }

    std::optional<std::string> warning;
    int stoppedAt = 0;
};

Application::Application(platform::MessageBoxes& boxes, platform::Dialogs& dialogs,
                         std::filesystem::path dataFile, QString helpFolder, PlanSettings& settings,
                         std::unique_ptr<PlanLock> lock)
    : m_boxes(boxes),
      m_dialogs(dialogs),
      m_settings(settings),
      m_dataFile(wholeFile(dataFile)),
      m_workingPlan(wholeFile(kUserDataFileName)),
      m_lock(std::move(lock)),
      m_recovery(m_dataFile),
      m_helpFolder(std::move(helpFolder)),
      m_calculation(m_plan) {
    // The plan holds its initial values and the tax rules their constants; now the program
    // gets its title, and the screens are created in their fixed order. The title screen
    // reads the plan data file while it is created, before any other screen exists.
    QCoreApplication::setApplicationName(QStringLiteral("Korvela"));
    QApplication::setWindowIcon(programIcon());
    Reading reading;
    m_titlepage = std::make_unique<TfrmTitlepage>(*this, m_dataFile, reading);
    settlePlanRead(reading, messages::Reached::AtStart);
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
    m_settings.used(m_dataFile);
    nameThePlan();
    // The history is of one plan: it ends when another takes its place.
    QObject::connect(this, &Application::planOpened, &m_history, &platform::PlanHistory::clear);
}

Application::~Application() = default;

std::unique_ptr<Application> Application::launch(platform::MessageBoxes& boxes,
                                                 platform::Dialogs& dialogs,
                                                 std::filesystem::path dataFile, QString helpFolder,
                                                 PlanSettings& settings) {
    return launch(boxes, dialogs, StartingPlan{std::move(dataFile)}, std::move(helpFolder),
                  settings);
}

std::unique_ptr<Application> Application::launch(platform::MessageBoxes& boxes,
                                                 platform::Dialogs& dialogs, StartingPlan start,
                                                 QString helpFolder, PlanSettings& settings) {
    std::error_code ec;
    if (start.makeFolder) std::filesystem::create_directories(start.file.parent_path(), ec);
    std::filesystem::path file = start.file;
    std::unique_ptr<PlanLock> lock;
    if (start.moveFrom) {
        // The loose plan is the one that may be open elsewhere; it moves only while held here.
        file = *start.moveFrom;
        lock = std::make_unique<PlanLock>(file);
        if (lock->state() != PlanLock::State::HeldElsewhere) {
            settings.homePlanMoveWasOffered();
            const bool move = boxes.Show(platform::MsgKind::Confirmation,
                                         messages::moveLoosePlanQuestion(file, start.file)) ==
                              platform::MsgAnswer::Yes;
            auto keptLock = move ? std::make_unique<PlanLock>(start.file) : nullptr;
            if (keptLock && keptLock->state() != PlanLock::State::HeldElsewhere) {
                try {
                    movePlanFile(file, start.file);
                    file = start.file;
                    lock = std::move(keptLock);
                } catch (const SaveError& e) {
                    boxes.Show(platform::MsgKind::Warning,
                               messages::moveFailed(file, start.file, e));
                }
            }
        }
    } else {
        lock = std::make_unique<PlanLock>(file);
    }
    if (lock->state() == PlanLock::State::HeldElsewhere) {
        boxes.Show(platform::MsgKind::Warning,
                   messages::openElsewhere(file, messages::Reached::AtStart));
        return nullptr;
    }
    auto app = std::make_unique<Application>(boxes, dialogs, std::move(file), std::move(helpFolder),
                                             settings, std::move(lock));
    app->start();
    return app;
}

int Application::run(platform::MessageBoxes& boxes, platform::Dialogs& dialogs, StartingPlan start,
                     QString helpFolder, PlanSettings& settings) {
    const std::unique_ptr<Application> app =
        launch(boxes, dialogs, std::move(start), std::move(helpFolder), settings);
    if (!app) return kExitFailure;
    // The end of the desktop session: the program may ask its save question only when the
    // session manager grants it; either way what was typed is kept in the recovery copy.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, [&app](QSessionManager& manager) {
        bool interacting = false;
        app->commitSessionData([&] { return interacting = manager.allowsInteraction(); });
        if (interacting) manager.release();
    });
    return QApplication::exec();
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

bool Application::SaveUserDataAs(platform::Form& screen) {
    platform::commitOpenEdits();
    const platform::SaveChoice choice = m_dialogs.SaveFile(
        &screen, QStringLiteral("Save Plan As"), QFile::decodeName(m_dataFile.c_str()), planTypes(),
        platform::Replacing::CallerAsks);
    if (choice.file.isEmpty()) return false;
    const std::filesystem::path target = pathOf(choice.file);
    if (sameFile(target, m_dataFile)) return SaveUserData();
    // Never over a plan that another Korvela has open: its next save would undo this one.
    auto lock = std::make_unique<PlanLock>(target);
    if (lock->state() == PlanLock::State::HeldElsewhere) {
        m_boxes.Show(platform::MsgKind::Warning,
                     messages::openElsewhere(target, messages::Reached::Opened));
        return false;
    }
    std::error_code ec;
    const std::filesystem::file_status there = std::filesystem::status(target, ec);
    if (std::filesystem::exists(there) && !std::filesystem::is_directory(there) &&
        m_boxes.Show(platform::MsgKind::Confirmation, messages::replaceQuestion(target)) !=
            platform::MsgAnswer::Yes)
        return false;
    std::string bytes = userDataFileBytes(m_plan);
    try {
        platform::writeFileAtomically(target, bytes);
    } catch (const SaveError& e) {
        keepRecoveryCopy();
        m_boxes.ShowError(messages::saveFailed(target, e));
        return false;
    }
    // What the old plan's copy kept is saved now, in the new file; the old file stays as it was
    // last saved, a plan of its own.
    m_recovery.remove();
    planIsFile(target, std::move(lock));
    m_recovery.planFileHolds(std::move(bytes));
    // A copy that a run of the file replaced left behind belongs to what it held before.
    m_recovery.remove();
    return true;
}

void Application::OpenUserData(platform::Form& screen) {
    const QString file =
        m_dialogs.OpenFile(&screen, QStringLiteral("Open Plan"),
                           QFile::decodeName(m_dataFile.parent_path().c_str()), planTypes());
    if (!file.isEmpty()) OpenUserDataFile(file);
}

bool Application::OpenUserDataFile(const QString& file) {
    platform::commitOpenEdits();
    const std::filesystem::path target = pathOf(file);
    const bool same = sameFile(target, m_dataFile);
    std::unique_ptr<PlanLock> lock;
    if (!same) {
        if (const std::optional<QString> why = whyNotReadable(target)) {
            m_boxes.Show(platform::MsgKind::Warning, messages::cannotOpen(target, *why));
            if (!std::filesystem::exists(target)) m_settings.forget(target);
            return false;
        }
        // The new plan's lock is taken before the old one's is let go.
        lock = std::make_unique<PlanLock>(target);
        if (lock->state() == PlanLock::State::HeldElsewhere) {
            m_boxes.Show(platform::MsgKind::Warning,
                         messages::openElsewhere(target, messages::Reached::Opened));
            return false;
        }
    }
    if (!letGoOfPlan()) return false;

    // Read as at the start: onto a fresh plan with its initial values.
    Reading reading;
    Plan fresh;
    LoadUserData(fresh, reading, target);
    m_plan = fresh;
    m_damaged.reset();
    if (same)
        m_recovery = RecoveryCopy(m_dataFile);
    else
        planIsFile(target, std::move(lock));
    emit planOpened();
    settlePlanRead(reading, messages::Reached::Opened);
    TaxYearChanged();
    // The screen the plan was opened from shows it at once; the others fill themselves from it
    // when they are shown.
    if (platform::Form* shown = platform::Form::Current(); shown && shown->isVisible())
        shown->Show();
    return true;
}

bool Application::letGoOfPlan() {
    if (!m_recovery.unsaved(m_plan)) return true;
    switch (m_boxes.Show(platform::MsgKind::ConfirmationWithCancel, kSaveQuestion)) {
        case platform::MsgAnswer::Yes:
            return SaveUserData();
        case platform::MsgAnswer::No:
            m_recovery.remove();
            return true;
        default:
            return false;
    }
}

void Application::planIsFile(const std::filesystem::path& file, std::unique_ptr<PlanLock> lock) {
    m_dataFile = file;
    // The old lock goes as the new one takes its place, after it was taken.
    m_lock = std::move(lock);
    m_recovery = RecoveryCopy(m_dataFile);
    m_damaged.reset();
    m_settings.used(m_dataFile);
    nameThePlan();
}

void Application::nameThePlan() {
    const QString name = sameFile(m_dataFile, m_workingPlan) ? QString() : fileNameOf(m_dataFile);
    for (platform::Form* form : std::initializer_list<platform::Form*>{
             m_titlepage.get(), m_equity.get(), m_calc.get(), m_dataInput.get(), m_iras.get(),
             m_earnings.get(), m_debt.get(), m_entitlements.get()})
        if (form) form->SetPlanName(name);
}

void Application::settlePlanRead(const Reading& reading, messages::Reached reached) {
    m_recovery.planFileHolds(userDataFileBytes(m_plan));
    // Typing taken up from the recovery copy is the plan now: the file's warning that it was
    // not found no longer holds.
    const bool restored = offerRecovery();
    if (reading.warning && !restored)
        m_boxes.Show(platform::MsgKind::Warning, QString::fromLatin1(*reading.warning));
    if (reading.stoppedAt > 0) keepDamagedPlan(reading.stoppedAt, reached);
    // Said once: every later save would fail, and the lock and the recovery copy fail silently.
    if (const std::optional<SaveError> why = platform::whyFileCannotBeSaved(m_dataFile))
        m_boxes.Show(platform::MsgKind::Warning, messages::cannotSaveHere(m_dataFile, *why));
}

void Application::keepRecoveryCopy() {
    if (!m_terminated) m_recovery.update(m_plan);
}

bool Application::offerRecovery() {
    Plan restored = m_plan;
    if (!m_recovery.readLeftBehind(restored)) return false;
    if (m_boxes.Show(platform::MsgKind::Confirmation, messages::restoreQuestion(m_dataFile)) ==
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

void Application::keepDamagedPlan(int stoppedAt, messages::Reached reached) {
    m_damaged.emplace(m_dataFile);
    try {
        m_damaged->keep();
    } catch (const SaveError&) {
        // Tried again before the first save, which waits for it.
    }
    m_boxes.Show(platform::MsgKind::Warning,
                 messages::damagedPlan(m_dataFile, stoppedAt, *m_damaged, reached));
}

bool Application::PlanHasFile() {
    std::error_code ec;
    return std::filesystem::is_regular_file(m_dataFile, ec);
}

void Application::ComparePlans(platform::Form& screen, const QString& other) {
    platform::commitOpenEdits();
    QString chosen = other;
    if (chosen.isEmpty())
        chosen =
            m_dialogs.OpenFile(&screen, QStringLiteral("Compare With"),
                               QFile::decodeName(m_dataFile.parent_path().c_str()), planTypes());
    if (chosen.isEmpty()) return;
    const std::filesystem::path otherFile = pathOf(chosen);
    if (const std::optional<QString> why = whyNotReadable(otherFile)) {
        m_boxes.Show(platform::MsgKind::Warning, messages::cannotCompare(otherFile, *why));
        return;
    }
    IgnoreLoadWarning sink;
    Plan otherPlan;
    if (LoadUserData(otherPlan, sink, otherFile) == LoadResult::Warned)
        m_boxes.Show(platform::MsgKind::Warning, messages::comparedInPart(otherFile));
    // Two plans of one name are told apart by their folders.
    const bool sameName = otherFile.filename() == m_dataFile.filename();
    const auto nameOf = [sameName](const std::filesystem::path& f) {
        return (sameName ? QFile::decodeName(f.c_str()) : fileNameOf(f)).toStdString();
    };
    std::string thisName = nameOf(m_dataFile);
    if (m_recovery.unsaved(m_plan)) thisName += " (changes not saved)";
    showComparison(comparePlans(m_plan, otherPlan, thisName, nameOf(otherFile)));
}

void Application::CompareWithSaved(platform::Form& /*screen*/) {
    platform::commitOpenEdits();
    if (!PlanHasFile()) return;
    IgnoreLoadWarning sink;
    Plan saved;
    if (LoadUserData(saved, sink, m_dataFile) == LoadResult::Warned)
        m_boxes.Show(platform::MsgKind::Warning, messages::comparedInPart(m_dataFile));
    // The change tried is the difference: from the plan as saved to the plan as it is now.
    const std::string name = fileNameOf(m_dataFile).toStdString();
    showComparison(comparePlans(saved, m_plan, name + " as last saved", name + " now"));
}

void Application::showComparison(const PlanComparison& comparison) {
    if (!m_compare) m_compare = std::make_unique<CompareWindow>(m_dialogs, m_boxes);
    m_compare->Show(comparison);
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
    if (m_compare) m_compare->hide();
    QCoreApplication::exit(0);
}

}  // namespace korvela
