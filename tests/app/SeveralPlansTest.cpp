// More than one plan, on the real widgets and the real file system: File > Open with and
// without changes not saved, Save As to a new file and over one that exists, the plans used
// last across a restart, the plan of the command line, a plan open in another Korvela, and the
// recovery copy and the lock that follow the plan open.
#include <gtest/gtest.h>

#include <QLockFile>
#include <QMenu>
#include <QProcess>
#include <filesystem>
#include <string>

#include "app/PlanLock.h"
#include "app/RecoveryCopy.h"
#include "plan/UserDataFile.h"
#include "tests/gui/AppFixture.h"
#include "tests/support/PlanFiles.h"
#include "tests/support/TempFolder.h"

namespace korvela::test {

using platform::MsgAnswer;
using platform::MsgKind;

namespace {

const QString kDash = QString::fromUtf8(" \u2014 ");

class SeveralPlans : public AppTest {
  protected:
    // The two plans of a retiree who weighs selling the bonds first: UserData.dta of the
    // working folder holds sample.dta; base.dta and "sell bonds first.dta" lie in a folder of
    // their own.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        std::filesystem::create_directory(plans());
        std::filesystem::copy_file(fixtureFile("base.dta"), base());
        std::filesystem::copy_file(fixtureFile("sell-bonds-first.dta"), sellBonds());
    }
    void TearDown() override {
        if (other.state() != QProcess::NotRunning) {
            other.kill();
            other.waitForFinished();
        }
        AppTest::TearDown();
    }
    // The program's start as main makes it, with the plan's lock: sample.dta as UserData.dta.
    void start() {
        std::filesystem::copy_file(fixtureFile("sample.dta"), dataFile());
        app = Application::launch(boxes, dialogs, dataFile(), helpFolder, settings);
        ASSERT_NE(app, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&app->frmTitlepage()));
    }
    std::filesystem::path plans() const { return dataFile().parent_path() / "plans"; }
    std::filesystem::path base() const { return plans() / "base.dta"; }
    std::filesystem::path sellBonds() const { return plans() / "sell bonds first.dta"; }
    static QString q(const std::filesystem::path& file) {
        return QString::fromStdString(file.string());
    }
    bool Exists(const std::filesystem::path& file) const { return std::filesystem::exists(file); }

    // Types a budget on the data input screen and leaves the cell; the screen stays open.
    void TypeBudget(const QString& budget) {
        if (!app->frmDataInput().isVisible()) {
            ASSERT_TRUE(openDataInput());
        }
        TypeIntoCell(*dataInput(*app).StringGridBudget, 0, 0, budget);
        ASSERT_TRUE(CommitWithReturn(*dataInput(*app).StringGridBudget));
    }
    // File > Open... on the data input screen, the dialog answered with `file`.
    bool OpenFromMenu(const std::filesystem::path& file) {
        if (!app->frmDataInput().isVisible() && !openDataInput()) return false;
        dialogs.openAnswers = {q(file)};
        dataInput(*app).hlpOpen->trigger();
        return dialogs.openAnswers.empty();
    }
    // Every screen's caption.
    std::vector<QString> Captions() const {
        std::vector<QString> out;
        for (platform::Form* s :
             {&app->frmTitlepage(), &app->frmEquity(), &app->frmCalc(), &app->frmDataInput(),
              &app->frmIRAs(), &app->frmEarnings(), &app->frmDebt(), &app->frmEntitlements()})
            out.push_back(s->windowTitle());
        return out;
    }
    std::vector<QString> CaptionsNaming(const QString& name) const {
        std::vector<QString> out;
        for (const char* c :
             {"Title Page", "Equity Investments", "Calculation", "Data Input Screen", "IRAs",
              "Continued Earnings", "Debt Investments", "Entitlements"})
            out.push_back(name.isEmpty() ? QString::fromLatin1(c)
                                         : QString::fromLatin1(c) + kDash + name);
        return out;
    }
    // Whether this program holds the plan file's lock: a lock made now is refused.
    static bool Locked(const std::filesystem::path& file) {
        return PlanLock(file).state() == PlanLock::State::HeldElsewhere;
    }
    // The plans a File menu lists, after it opened.
    static QStringList Listed(QMenu* file,
                              const std::array<QAction*, platform::kRecentPlans>& items) {
        emit file->aboutToShow();
        QStringList out;
        for (QAction* a : items)
            if (a->isVisible()) out << a->data().toString();
        return out;
    }
    QMenu* DataInputFileMenu() const {
        return dataInput(*app).findChild<QMenu*>(QStringLiteral("hlpFile"));
    }
    // Another Korvela, the real program, with `file` open.
    void StartOtherKorvela(const std::filesystem::path& file) {
        other.setWorkingDirectory(dir.path());
        other.setProgram(QStringLiteral(KORVELA_PROGRAM));
        other.setArguments({"-platform", "offscreen", q(file)});
        other.start();
        ASSERT_TRUE(other.waitForStarted());
        ASSERT_TRUE(WaitFor([this, file] {
            QLockFile lock(QFile::decodeName(PlanLock::fileFor(file).c_str()));
            qint64 pid = 0;
            QString host, appName;
            return lock.getLockInfo(&pid, &host, &appName) && pid == other.processId();
        }));
    }

    QProcess other;
};

TEST_F(SeveralPlans, OpeningAPlanShowsItAtOnceAndNamesItInEveryCaption) {
    start();
    EXPECT_EQ(Captions(), CaptionsNaming({})) << "UserData.dta of the working folder";
    int opened = 0;
    QObject::connect(app.get(), &Application::planOpened, [&opened] { ++opened; });
    ASSERT_TRUE(openDataInput());

    ASSERT_TRUE(OpenFromMenu(base()));

    EXPECT_TRUE(boxes.shown.empty()) << "nothing unsaved, nothing to ask";
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(app->planFile(), base());
    EXPECT_EQ(dataInput(*app).StringGridBudget->Cell(0, 0), "60000") << "shown at once";
    EXPECT_EQ(Captions(), CaptionsNaming("base.dta"));
    EXPECT_TRUE(Locked(base()));
    EXPECT_FALSE(Locked(dataFile())) << "the plan before let go of its lock";
    ASSERT_EQ(dialogs.openAsked.size(), 1u);
    EXPECT_EQ(dialogs.openAsked[0].parent, &app->frmDataInput());
    EXPECT_EQ(dialogs.openAsked[0].types.at(0).suffix, "dta");

    // The Results are this plan's, and a save writes this plan's file.
    ASSERT_TRUE(openResults());
    EXPECT_EQ(calc(*app).editTotalInvestments->text(), "451000");
    const std::string before = readBytes(dataFile());
    calc(*app).hlpSave->trigger();
    EXPECT_EQ(readBytes(base()), userDataFileBytes(app->plan()));
    EXPECT_EQ(readBytes(dataFile()), before);

    // Back to UserData.dta of the working folder: the captions as designed again.
    dialogs.openAnswers = {q(dataFile())};
    calc(*app).hlpOpen->trigger();
    EXPECT_EQ(app->plan().Budget, 48000);
    EXPECT_EQ(Captions(), CaptionsNaming({}));
    EXPECT_EQ(calc(*app).editTotalInvestments->text(), "211500");
    EXPECT_EQ(opened, 2);
}

// The history of changes is the plan's: Save As goes on with it, another plan opened ends it.
TEST_F(SeveralPlans, TheHistoryEndsWhenAnotherPlanIsOpened) {
    start();
    TypeBudget("41000");
    ASSERT_TRUE(app->history().canUndo());
    dialogs.saveAnswer = {q(plans() / "copy.dta"), 0};
    dataInput(*app).hlpSaveAs->trigger();
    EXPECT_TRUE(app->history().canUndo()) << "the same plan, in another file";

    OpenFromMenu(base());

    EXPECT_EQ(app->planFile(), base());
    EXPECT_FALSE(app->history().canUndo());
    EXPECT_FALSE(app->history().canRedo());
    app->history().undo();
    EXPECT_EQ(app->plan().Budget, 60000) << "nothing of the plan before is taken back";
}

// The title screen's caption names the year of the plan opened, as at the start.
TEST_F(SeveralPlans, TheTitleScreenNamesTheTaxYearOfThePlanOpened) {
    Plan later = readPlanFile(base());
    later.setTaxYear(2026);
    writeBytes(base(), userDataFileBytes(later));
    start();
    EXPECT_EQ(titlepage(*app).lblTaxYear->text(), "Uses tax year 2000 Income Tax Rules and Rates");
    dialogs.openAnswers = {q(base())};
    titlepage(*app).mnuOpen->trigger();
    EXPECT_EQ(titlepage(*app).lblTaxYear->text(), "Uses tax year 2026 Income Tax Rules and Rates");
}

// With changes not saved, the save question has a third answer: Yes saves them first, No lets
// them go with their recovery copy, Cancel (or closing the box) keeps everything as it was.
struct UnsavedCase {
    const char* name;
    MsgAnswer answer;
    bool opened;
    bool savedFirst;
    bool copyKept;
};

void PrintTo(const UnsavedCase& c, std::ostream* os) { *os << c.name; }

class OpeningWithChangesNotSaved : public SeveralPlans,
                                   public ::testing::WithParamInterface<UnsavedCase> {};

TEST_P(OpeningWithChangesNotSaved, AsksTheSaveQuestionAndDoesWhatItsAnswerSays) {
    const UnsavedCase& c = GetParam();
    start();
    const std::string before = readBytes(dataFile());
    TypeBudget("41000");
    app->keepRecoveryCopy();
    ASSERT_TRUE(Exists(RecoveryCopy::fileFor(dataFile())));
    boxes.answers = {c.answer};

    OpenFromMenu(base());

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgKind::ConfirmationWithCancel);
    EXPECT_EQ(boxes.shown[0].text, kSaveQuestion);
    EXPECT_EQ(app->planFile(), c.opened ? base() : dataFile());
    EXPECT_EQ(app->plan().Budget, c.opened ? 60000 : 41000);
    EXPECT_EQ(dataInput(*app).StringGridBudget->Cell(0, 0), c.opened ? "60000" : "41000");
    EXPECT_EQ(readPlanFile(dataFile()).Budget, c.savedFirst ? 41000 : 48000);
    if (!c.savedFirst) {
        EXPECT_EQ(readBytes(dataFile()), before) << "never written unasked";
    }
    EXPECT_EQ(Exists(RecoveryCopy::fileFor(dataFile())), c.copyKept);
    EXPECT_EQ(Locked(base()), c.opened);
    EXPECT_TRUE(Locked(dataFile()) != c.opened);
    EXPECT_EQ(Captions(), CaptionsNaming(c.opened ? "base.dta" : ""));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, OpeningWithChangesNotSaved,
    ::testing::Values(UnsavedCase{"Yes", MsgAnswer::Yes, true, true, false},
                      UnsavedCase{"No", MsgAnswer::No, true, false, false},
                      UnsavedCase{"Cancel", MsgAnswer::Cancel, false, false, true},
                      UnsavedCase{"Closed", MsgAnswer::None, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeveralPlans, AFailedSaveBeforeOpeningKeepsThePlanOpen) {
    start();
    TypeBudget("41000");
    std::filesystem::remove(dataFile());
    std::filesystem::create_directory(dataFile());  // the plan's name taken by a folder
    boxes.answers = {MsgAnswer::Yes};

    OpenFromMenu(base());

    EXPECT_EQ(boxes.errors.size(), 1u);
    EXPECT_EQ(app->planFile(), dataFile());
    EXPECT_EQ(app->plan().Budget, 41000);
    EXPECT_FALSE(Locked(base()));
}

TEST_F(SeveralPlans, OpeningThePlanOpenAgainReadsItsFileAfresh) {
    start();
    TypeBudget("41000");
    boxes.answers = {MsgAnswer::No};
    OpenFromMenu(dataFile());
    EXPECT_EQ(app->plan().Budget, 48000) << "the changes let go, the file read again";
    EXPECT_TRUE(Locked(dataFile()));
    EXPECT_EQ(Captions(), CaptionsNaming({}));
}

// Another Korvela has the plan open: it is not opened here, and nothing changes.
TEST_F(SeveralPlans, APlanOpenInAnotherKorvelaIsRefusedAndThePlanOpenStays) {
    StartOtherKorvela(base());
    start();
    TypeBudget("41000");

    OpenFromMenu(base());

    ASSERT_EQ(boxes.shown.size(), 1u) << "refused before the save question";
    EXPECT_EQ(boxes.shown[0].kind, MsgKind::Warning);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(
        QStringLiteral("The plan %1 is already open in another Korvela window").arg(q(base()))))
        << qPrintable(boxes.shown[0].text);
    EXPECT_FALSE(boxes.shown[0].text.contains("start Korvela again"));
    EXPECT_EQ(app->planFile(), dataFile());
    EXPECT_EQ(app->plan().Budget, 41000);
    EXPECT_TRUE(Locked(dataFile()));
    EXPECT_EQ(Captions(), CaptionsNaming({}));
}

TEST_F(SeveralPlans, APlanThatIsGoneIsNotOpenedAndLeavesTheList) {
    start();
    ASSERT_TRUE(OpenFromMenu(base()));
    ASSERT_TRUE(OpenFromMenu(dataFile()));
    ASSERT_EQ(Listed(DataInputFileMenu(), dataInput(*app).hlpRecent),
              (QStringList{q(dataFile()), q(base())}));
    std::filesystem::remove(base());
    boxes.shown.clear();

    dataInput(*app).hlpRecent[1]->trigger();

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("The plan %1 could not be opened: there is no such file.\n\nThe "
                             "plan open here stays as it was.")
                  .arg(q(base())));
    EXPECT_EQ(app->planFile(), dataFile());
    EXPECT_EQ(Listed(DataInputFileMenu(), dataInput(*app).hlpRecent), QStringList{q(dataFile())});
}

// The recovery copy is the plan's own: each plan's typing goes beside its file, and a copy that
// a killed run left beside the plan opened is offered, in words that name that plan.
TEST_F(SeveralPlans, TheRecoveryCopyFollowsThePlanOpen) {
    Plan typed = readPlanFile(sellBonds());
    typed.Budget = 65000;
    writeBytes(RecoveryCopy::fileFor(sellBonds()), userDataFileBytes(typed));
    start();
    TypeBudget("41000");
    app->keepRecoveryCopy();
    boxes.answers = {MsgAnswer::No, MsgAnswer::Yes};

    OpenFromMenu(sellBonds());

    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, kSaveQuestion);
    EXPECT_TRUE(
        boxes.shown[1].text.contains("(sell bonds first.dta itself changes only when you save)"))
        << qPrintable(boxes.shown[1].text);
    EXPECT_FALSE(Exists(RecoveryCopy::fileFor(dataFile()))) << "No let the typing go";
    EXPECT_EQ(app->plan().Budget, 65000) << "restored";
    EXPECT_EQ(readPlanFile(sellBonds()).Budget, 60000);

    TypeBudget("66000");
    app->keepRecoveryCopy();
    EXPECT_EQ(readPlanFile(RecoveryCopy::fileFor(sellBonds())).Budget, 66000);
    EXPECT_FALSE(Exists(RecoveryCopy::fileFor(dataFile())));
}

// Read as at the start: a plan file that can be read only in part opens with the warning and
// the copy of the file as it was; the file itself is untouched until saved.
TEST_F(SeveralPlans, APlanReadOnlyInPartOpensWithTheWarningAndItsFileUntouched) {
    std::string bytes = readBytes(base());
    bytes.replace(bytes.find("\r\n60000\r\n"), 9, "\r\n6OOOO\r\n");
    writeBytes(base(), bytes);
    start();

    OpenFromMenu(base());

    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, QString::fromLatin1(kLoadWarningText));
    EXPECT_TRUE(boxes.shown[1].text.contains("could be read only up to line 3"))
        << qPrintable(boxes.shown[1].text);
    EXPECT_TRUE(boxes.shown[1].text.contains("open another plan without saving this one"))
        << qPrintable(boxes.shown[1].text);
    EXPECT_EQ(app->plan().AgeSpouse, 64);
    EXPECT_EQ(app->plan().Budget, 50000) << "a fresh plan's initial value after the line";
    EXPECT_EQ(app->plan().Married, "Yes");
    EXPECT_EQ(readBytes(base()), bytes);
    EXPECT_EQ(readBytes(DamagedPlanCopy::nameFor(base(), 0)), bytes);
}

TEST_F(SeveralPlans, SaveAsANewFileGoesOnWithThePlanThereAndLeavesTheOldFile) {
    start();
    const std::string before = readBytes(dataFile());
    TypeBudget("41000");
    app->keepRecoveryCopy();
    const std::filesystem::path copy = plans() / "copy.dta";
    dialogs.saveAnswer = {q(copy), 0};

    dataInput(*app).hlpSaveAs->trigger();

    ASSERT_EQ(dialogs.saveAsked.size(), 1u);
    EXPECT_EQ(dialogs.saveAsked[0].caption, "Save Plan As");
    EXPECT_EQ(dialogs.saveAsked[0].replacing, platform::Replacing::CallerAsks);
    EXPECT_EQ(dialogs.saveAsked[0].types.at(0).suffix, "dta");
    EXPECT_TRUE(boxes.shown.empty()) << "a new file: nothing to ask";
    EXPECT_EQ(readPlanFile(copy).Budget, 41000);
    EXPECT_EQ(readBytes(dataFile()), before);
    EXPECT_FALSE(Exists(RecoveryCopy::fileFor(dataFile()))) << "its typing is saved now";
    EXPECT_EQ(app->planFile(), copy);
    EXPECT_EQ(Captions(), CaptionsNaming("copy.dta"));
    EXPECT_TRUE(Locked(copy));
    EXPECT_FALSE(Locked(dataFile()));

    TypeBudget("42000");
    dataInput(*app).hlpSave->trigger();
    EXPECT_EQ(readPlanFile(copy).Budget, 42000);
    EXPECT_EQ(readBytes(dataFile()), before);
}

struct ReplaceCase {
    const char* name;
    MsgAnswer answer;
    bool replaced;
};

class SaveAsOverAFile : public SeveralPlans, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(SaveAsOverAFile, AsksBeforeReplacingIt) {
    start();
    const std::string old = readBytes(base());
    dialogs.saveAnswer = {q(base()), 0};
    boxes.answers = {GetParam().answer};

    titlepage(*app).mnuSaveAs->trigger();

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgKind::Confirmation);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("base.dta already exists in %1.\n\nDo you want to replace it with "
                             "this plan? What it holds now is then lost.")
                  .arg(q(plans())));
    EXPECT_EQ(readBytes(base()), GetParam().replaced ? readBytes(dataFile()) : old);
    EXPECT_EQ(app->planFile(), GetParam().replaced ? base() : dataFile());
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveAsOverAFile,
                         ::testing::Values(ReplaceCase{"Yes", MsgAnswer::Yes, true},
                                           ReplaceCase{"No", MsgAnswer::No, false},
                                           ReplaceCase{"Closed", MsgAnswer::None, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Save As commits as Save does: through a link to a plan file the file is replaced and the link
// stays; a link to nothing, or a plan open in another Korvela, is never written.
TEST_F(SeveralPlans, SaveAsGoesThroughTheLinkChecksOfSave) {
    start();
    const std::filesystem::path link = plans() / "link.dta";
    std::filesystem::create_symlink("base.dta", link);
    dialogs.saveAnswer = {q(link), 0};
    boxes.answers = {MsgAnswer::Yes};
    titlepage(*app).mnuSaveAs->trigger();
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readBytes(base()), readBytes(dataFile()));
    EXPECT_TRUE(boxes.errors.empty());

    const std::filesystem::path dangling = plans() / "dangling.dta";
    std::filesystem::create_symlink("nowhere/plan.dta", dangling);
    dialogs.saveAnswer = {q(dangling), 0};
    boxes.shown.clear();
    titlepage(*app).mnuSaveAs->trigger();
    ASSERT_EQ(boxes.errors.size(), 1u);
    EXPECT_TRUE(boxes.errors[0].contains("which does not exist")) << qPrintable(boxes.errors[0]);
    EXPECT_FALSE(Exists(plans() / "nowhere"));
    EXPECT_TRUE(boxes.shown.empty()) << "nothing there to replace, nothing asked";
}

TEST_F(SeveralPlans, SaveAsOverAPlanOpenInAnotherKorvelaIsRefused) {
    StartOtherKorvela(sellBonds());
    start();
    const std::string old = readBytes(sellBonds());
    dialogs.saveAnswer = {q(sellBonds()), 0};
    titlepage(*app).mnuSaveAs->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains("already open in another Korvela window"));
    EXPECT_EQ(readBytes(sellBonds()), old);
    EXPECT_EQ(app->planFile(), dataFile());
}

// The plans used last are kept in the settings: after a restart File lists them, newest first,
// and one of them opens from there.
TEST_F(SeveralPlans, ThePlansUsedLastSurviveARestart) {
    start();
    ASSERT_TRUE(OpenFromMenu(base()));
    ASSERT_TRUE(OpenFromMenu(sellBonds()));
    app.reset();
    ProcessEvents();

    PlanSettings again(settingsDir.filePath(QStringLiteral("Korvela.ini")));
    app = std::make_unique<Application>(boxes, dialogs, dataFile(), helpFolder, again);
    app->start();
    ASSERT_TRUE(Activate(app->frmTitlepage()));
    QMenu* file = titlepage(*app).findChild<QMenu*>(QStringLiteral("mnuFile"));
    EXPECT_EQ(Listed(file, titlepage(*app).mnuRecent),
              (QStringList{q(dataFile()), q(sellBonds()), q(base())}));
    EXPECT_EQ(titlepage(*app).mnuRecent[2]->text(), platform::recentPlanText(3, q(base())));
    EXPECT_TRUE(titlepage(*app).mnuRecent[2]->text().startsWith("&3 base.dta  ("));

    titlepage(*app).mnuRecent[2]->trigger();
    EXPECT_EQ(app->planFile(), base());
    EXPECT_EQ(app->plan().Budget, 60000);
    EXPECT_EQ(Listed(file, titlepage(*app).mnuRecent),
              (QStringList{q(base()), q(dataFile()), q(sellBonds())}));
}

TEST_F(SeveralPlans, TheListKeepsTheFiveUsedLast) {
    start();
    for (int i = 1; i <= 6; ++i) {
        const std::filesystem::path plan = plans() / ("plan " + std::to_string(i) + ".dta");
        std::filesystem::copy_file(base(), plan);
        ASSERT_TRUE(OpenFromMenu(plan));
    }
    const QStringList listed = Listed(DataInputFileMenu(), dataInput(*app).hlpRecent);
    ASSERT_EQ(listed.size(), 5);
    EXPECT_EQ(listed.front(), q(plans() / "plan 6.dta"));
    EXPECT_EQ(listed.back(), q(plans() / "plan 2.dta"));
}

// The plan named on the command line is the plan, made whole from the working folder.
TEST_F(SeveralPlans, ThePlanOfTheCommandLineIsOpenedWithItsName) {
    app = Application::launch(boxes, dialogs, std::filesystem::path("plans") / "base.dta",
                              helpFolder, settings);
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->planFile(), base());
    EXPECT_EQ(app->plan().Budget, 60000);
    EXPECT_EQ(Captions(), CaptionsNaming("base.dta"));
    EXPECT_TRUE(Locked(base()));
    EXPECT_EQ(settings.recentPlans(), QStringList{q(base())});
}

// The real program, started with a plan file: it holds that plan's lock, not the working
// folder's.
TEST_F(SeveralPlans, TheProgramStartedWithAFileOpensThatPlan) {
    StartOtherKorvela(sellBonds());
    EXPECT_FALSE(Exists(PlanLock::fileFor(dataFile())));
}

}  // namespace

}  // namespace korvela::test
