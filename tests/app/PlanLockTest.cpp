#include <gtest/gtest.h>

#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/PlanLock.h"
#include "tests/gui/AppFixture.h"
#include "tests/support/PlanFiles.h"

namespace korvela::test {

namespace {

// What a folder holds: each file's name, size and time of last change.
std::vector<std::tuple<std::string, std::uintmax_t, std::filesystem::file_time_type>> snapshot(
    const std::filesystem::path& folder) {
    std::vector<std::tuple<std::string, std::uintmax_t, std::filesystem::file_time_type>> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.emplace_back(entry.path().filename().string(), entry.file_size(),
                           entry.last_write_time());
    std::sort(files.begin(), files.end());
    return files;
}

bool anyScreenVisible() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<platform::Form*>(w) && w->isVisible()) return true;
    return false;
}

class PlanLockTest : public AppTest {
  protected:
    // Starts the real program in the test's folder, as a second desktop start would.
    void StartOtherKorvela() {
        other.setWorkingDirectory(dir.path());
        other.setProgram(QStringLiteral(KORVELA_PROGRAM));
        other.setArguments({"-platform", "offscreen"});
        other.start();
        ASSERT_TRUE(other.waitForStarted());
        // The holder writes its name into the lock file just after making it.
        ASSERT_TRUE(WaitFor([this] {
            QLockFile lock(QFile::decodeName(lockFile().c_str()));
            qint64 pid = 0;
            QString host, appName;
            return lock.getLockInfo(&pid, &host, &appName) && pid == other.processId();
        }));
    }
    void TearDown() override {
        if (other.state() != QProcess::NotRunning) {
            other.kill();
            other.waitForFinished();
        }
        AppTest::TearDown();
    }
    std::filesystem::path lockFile() const { return PlanLock::fileFor(dataFile()); }

    QProcess other;
};

TEST_F(PlanLockTest, SecondStartInTheFolderWarnsAndEndsTouchingNothing) {
    std::filesystem::copy_file(fixtureFile("sample.dta"), dataFile());
    StartOtherKorvela();
    const auto before = snapshot(dataFile().parent_path());

    // Were the program to run on instead, its event loop is ended with a status of its own.
    QTimer runsOn;
    runsOn.setSingleShot(true);
    QObject::connect(&runsOn, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    runsOn.start(5000);
    EXPECT_EQ(Application::run(boxes, dialogs, StartingPlan{dataFile()}, helpFolder, settings),
              kExitFailure)
        << "the exit status the manual page gives";
    runsOn.stop();

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, platform::MsgKind::Warning);
    EXPECT_TRUE(boxes.shown[0].text.contains("already open in another Korvela window"))
        << boxes.shown[0].text.toStdString();
    EXPECT_FALSE(anyScreenVisible());
    EXPECT_EQ(snapshot(dataFile().parent_path()), before) << "nothing read into, nothing written";
}

TEST_F(PlanLockTest, LockOfAProgramThatDiedIsTakenOver) {
    std::filesystem::copy_file(fixtureFile("sample.dta"), dataFile());
    StartOtherKorvela();
    other.kill();  // as kill -9 or a lost session would end it: the lock file stays behind
    ASSERT_TRUE(other.waitForFinished());
    ASSERT_TRUE(std::filesystem::exists(lockFile()));

    app = Application::launch(boxes, dialogs, dataFile(), helpFolder, settings);

    ASSERT_NE(app, nullptr);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(app->frmTitlepage().isVisible());
    EXPECT_EQ(app->plan().Budget, 48000);
    // Held now by this program: a further start is refused.
    EXPECT_EQ(PlanLock(dataFile()).state(), PlanLock::State::HeldElsewhere);
}

TEST_F(PlanLockTest, AnOldLockFileThatNamesNoHolderIsTakenOver) {
    // Left by a program that ended between making the lock file and writing into it.
    { std::ofstream(lockFile()).flush(); }
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5);
    std::filesystem::last_write_time(lockFile(), old);

    const PlanLock taken(dataFile());
    EXPECT_EQ(taken.state(), PlanLock::State::Held);
    // Held now by this program: a further start is refused.
    EXPECT_EQ(PlanLock(dataFile()).state(), PlanLock::State::HeldElsewhere);
}

TEST_F(PlanLockTest, AFreshLockFileThatNamesNoHolderYetIsRespected) {
    // Another program is between making its lock file and writing into it.
    { std::ofstream(lockFile()).flush(); }

    EXPECT_EQ(PlanLock(dataFile()).state(), PlanLock::State::HeldElsewhere);
}

TEST_F(PlanLockTest, ProgramEndingReleasesTheLock) {
    {
        PlanLock first(dataFile());
        ASSERT_EQ(first.state(), PlanLock::State::Held);
        EXPECT_EQ(PlanLock(dataFile()).state(), PlanLock::State::HeldElsewhere);
    }
    EXPECT_FALSE(std::filesystem::exists(lockFile()));
    EXPECT_EQ(PlanLock(dataFile()).state(), PlanLock::State::Held);
}

TEST_F(PlanLockTest, WhereNoLockCanBeMadeTheProgramRunsAndSaysThePlanCannotBeSavedThere) {
    const std::filesystem::path nowhere = dataFile().parent_path() / "gone" / "UserData.dta";
    EXPECT_EQ(PlanLock(nowhere).state(), PlanLock::State::Unavailable);

    app = Application::launch(boxes, dialogs, nowhere, helpFolder, settings);

    ASSERT_NE(app, nullptr);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, QString::fromLatin1(kLoadWarningText));
    EXPECT_TRUE(boxes.shown[1].text.startsWith(QStringLiteral("This plan cannot be saved here")))
        << qPrintable(boxes.shown[1].text);
    EXPECT_TRUE(app->frmTitlepage().isVisible());
}

}  // namespace

}  // namespace korvela::test
