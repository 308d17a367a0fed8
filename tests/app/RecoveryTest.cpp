/*
 * Follows the recovery copy, a file beside the plan that holds typing not yet saved, from its
 * writing to its removal. Typing and leaving a screen write it; saving, or giving up the changes,
 * removes it; the next start offers it back if it is whole and differs from the plan file. The
 * tests drive the real screens and then look at the files and at the plan in memory. The budget
 * tells the plans apart: 48000 in sample.dta, 41000 as typed. Answers to message boxes must be
 * queued in boxes.answers before the step that asks.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/EditWatch.h"
#include "app/PlanLock.h"
#include "app/RecoveryCopy.h"
#include "plan/UserDataFile.h"
#include "screens/DataInput.h"
#include "tests/gui/AppFixture.h"
#include "tests/support/FailingDisk.h"
#include "tests/support/PlanFiles.h"
#include "tests/support/TempFolder.h"

namespace korvela::test {

using platform::MsgAnswer;
using platform::MsgKind;

namespace {

// Base of the parameterized fixtures below, which add only their case type. The copy's path comes
// from RecoveryCopy itself, so the tests follow the name the program uses.
class RecoveryTest : public AppTest {
  protected:
    std::filesystem::path copyFile() const { return RecoveryCopy::fileFor(dataFile()); }
    bool copyExists() const { return std::filesystem::exists(copyFile()); }
    // The budget that the recovery copy holds, read as the program reads a plan file.
    std::int32_t copyBudget() const { return readPlanFile(copyFile()).Budget; }
    // Changes the budget on the data input screen and leaves the screen for the title.
    void TypeBudgetAndLeave(const QString& budget) {
        // A failed ASSERT here leaves only this helper, not the test that called it; the caller
        // goes on and fails at its own checks.
        ASSERT_TRUE(openDataInput());
        TypeIntoCell(*dataInput(*app).StringGridBudget, 0, 0, budget);
        ASSERT_TRUE(CommitWithReturn(*dataInput(*app).StringGridBudget));
        ClickOn(dataInput(*app).btnReturnToTiltleScreen);
        ASSERT_TRUE(Activate(app->frmTitlepage()));
    }
    // A copy left behind by an earlier run that was killed with a budget of 41000 typed.
    void LeaveCopyBehind() {
        // The copy has the format of a plan file and differs from sample.dta in the budget alone.
        // No plan file is written, so a test that needs one beside the copy must put it there
        // itself.
        Plan typed = fixturePlan("sample.dta");
        typed.Budget = 41000;
        writeBytes(copyFile(), userDataFileBytes(typed));
    }
};

TEST_F(RecoveryTest, TypingWritesTheCopyAFewSecondsLaterAndNeverThePlanFile) {
    start("sample.dta");
    const std::string before = fileText();
    ASSERT_TRUE(openDataInput());
    TypeIntoCell(*dataInput(*app).StringGridBudget, 0, 0, "41000");
    // Checked right after the typing, before the delay has run out.
    EXPECT_FALSE(copyExists()) << "not at every key";
    // The limit is a multiple of the program's own delay, so it still fits when that delay is
    // changed.
    ASSERT_TRUE(WaitFor([this] { return copyExists(); }, 3 * EditWatch::kDelay.count()));
    EXPECT_EQ(copyBudget(), 41000);
    EXPECT_EQ(fileText(), before);
    // Writing the copy must take in the text of the open cell without closing the editor under the
    // user's hands.
    EXPECT_TRUE(dataInput(*app).StringGridBudget->Editor()) << "the cell stays open for typing";
    // Typing on, with no click since: the copy follows the keys alone.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    // Backspace makes 4100 of 41000, and the 5 makes it 41005. A copy of the halfway 4100 does no
    // harm, as the wait goes on until 41005 is there.
    TypeChar(QApplication::focusWidget(), '5');
    ASSERT_TRUE(WaitFor([this] { return copyBudget() == 41005; }, 3 * EditWatch::kDelay.count()));
    EXPECT_EQ(fileText(), before);
}

TEST_F(RecoveryTest, LeavingAScreenWritesTheCopyAtOnceAndSavingRemovesIt) {
    start("sample.dta");
    TypeBudgetAndLeave("41000");
    ASSERT_TRUE(copyExists());
    EXPECT_EQ(copyBudget(), 41000);

    // Saving puts the typed budget into the plan file, so the copy has nothing more to offer. The
    // search below includes the line breaks on both sides, so that only a whole line of 41000
    // counts.
    titlepage(*app).mnuSave->trigger();
    EXPECT_FALSE(copyExists());
    EXPECT_NE(fileText().find("\r\n41000\r\n"), std::string::npos);
    // The saved plan is what the file holds now: nothing brings the copy back.
    ASSERT_TRUE(openDataInput());
    ClickOn(dataInput(*app).btnReturnToTiltleScreen);
    ASSERT_TRUE(Activate(app->frmTitlepage()));
    // Asks for a copy directly, on top of the one chance given by leaving the screen. Neither may
    // write one, because the plan now equals the saved file and no longer the one first loaded.
    app->keepRecoveryCopy();
    EXPECT_FALSE(copyExists());
}

TEST_F(RecoveryTest, NoCopyWhileThePlanIsWhatTheFileHolds) {
    start("sample.dta");
    TypeBudgetAndLeave("48000");  // what the file holds already
    EXPECT_FALSE(copyExists());
    TypeBudgetAndLeave("41000");
    EXPECT_TRUE(copyExists());
    TypeBudgetAndLeave("48000");  // typed back: nothing left to recover
    EXPECT_FALSE(copyExists());
}

// The files the running program keeps beside the plan are the ones the manual page and the
// help name, so that a user who reads of them finds them there.
TEST_F(RecoveryTest, TheFilesBesideThePlanAreTheOnesTheManualAndTheHelpName) {
    start("sample.dta");
    // The test takes the lock itself so that the lock file stands in the folder while the names
    // are listed. It must stay in scope until then, since releasing the lock removes the file.
    const PlanLock lock(dataFile());
    ASSERT_EQ(lock.state(), PlanLock::State::Held);
    TypeBudgetAndLeave("41000");
    ASSERT_TRUE(copyExists());
    const auto textOf = [](const QString& file) {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        return QString::fromUtf8(f.readAll());
    };
    const QString manual = textOf(QStringLiteral(KORVELA_TEST_MAN_PAGE));
    QString help;
    // This local folder holds the help pages to search and hides the fixture's member of the same
    // name.
    const QDir helpFolder(QStringLiteral(KORVELA_TEST_HELP_DIR));
    for (const QString& page : helpFolder.entryList({QStringLiteral("*.html")}))
        help += textOf(helpFolder.filePath(page));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dataFile().parent_path()))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"UserData.dta", "UserData.dta.lock",
                                               "UserData.dta.recovery"}));
    for (const std::string& name : names) {
        const QString file = QString::fromStdString(name);
        // The pattern takes in the end of the line, so the entry for UserData.dta.lock cannot
        // stand in for that of UserData.dta.
        EXPECT_TRUE(manual.contains(QStringLiteral(".I %1\n").arg(file)))
            << name << " is not among the manual page's files";
        EXPECT_TRUE(help.contains(file)) << name << " is named nowhere in the help";
    }
}

// The first answer goes to the save question, the second to the exit question.
struct LeaveCase {
    const char* name;
    std::deque<MsgAnswer> answers;
    bool copyKept;
};

class LeavingWithoutSaving : public RecoveryTest,
                             public ::testing::WithParamInterface<LeaveCase> {};

// All four cases meet both questions in the same order. Declining to save does not drop the copy
// yet: after NoThenNo the program goes on with unsaved typing, and the copy is still needed. In
// YesThenNo the program goes on too, but the save has already removed the copy.
TEST_P(LeavingWithoutSaving, RemovesTheCopyOnlyWhenTheProgramEnds) {
    start("sample.dta");
    TypeBudgetAndLeave("41000");
    boxes.answers = GetParam().answers;
    ClickOn(titlepage(*app).btnExit);
    EXPECT_EQ(copyExists(), GetParam().copyKept);
    EXPECT_EQ(boxes.texts(), (std::vector<QString>{kSaveQuestion, kExitQuestion}));
}

// MsgAnswer::None stands for a box closed without an answer; at the save question it has the same
// result as No.
INSTANTIATE_TEST_SUITE_P(
    Answers, LeavingWithoutSaving,
    ::testing::Values(LeaveCase{"NoThenYes", {MsgAnswer::No, MsgAnswer::Yes}, false},
                      LeaveCase{"NoThenNo", {MsgAnswer::No, MsgAnswer::No}, true},
                      LeaveCase{"ClosedThenYes", {MsgAnswer::None, MsgAnswer::Yes}, false},
                      LeaveCase{"YesThenNo", {MsgAnswer::Yes, MsgAnswer::No}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecoveryTest, FailedSaveKeepsTheCopy) {
    start("sample.dta");
    TypeBudgetAndLeave("41000");
    // Set in the plan directly, so the copy on disk still says 41000 and an old copy can be told
    // from a new one.
    app->plan().Budget = 42000;
    {
        // The failure covers the whole folder, plan and copy alike, and lasts until the end of
        // this block.
        const FailingDisk disk(dataFile().parent_path(), InjectedWriteFailure{0, ENOSPC});
        titlepage(*app).mnuSave->trigger();
    }
    ASSERT_EQ(boxes.errors.size(), 1u);
    ASSERT_TRUE(copyExists());
    EXPECT_EQ(copyBudget(), 41000) << "the disk is full: the earlier copy stays as it was";
    // Outside the block writing works again, and the copy catches up with the plan in memory
    // without a save.
    app->keepRecoveryCopy();
    EXPECT_EQ(copyBudget(), 42000) << "and is brought up to date once the disk has room";
}

TEST_F(RecoveryTest, NextStartOffersTheCopyAndYesRestoresItLeavingThePlanFile) {
    std::filesystem::copy_file(fixtureFile("sample.dta"), dataFile());
    LeaveCopyBehind();
    const std::string before = fileText();
    // One answer is enough: the question about the copy is the only box this start shows.
    boxes.answers = {MsgAnswer::Yes};
    start();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgKind::Confirmation);
    EXPECT_TRUE(boxes.shown[0].text.contains("restore the plan that was not saved"));
    EXPECT_EQ(app->plan().Budget, 41000);
    EXPECT_EQ(fileText(), before) << "the plan file changes only when the user saves";
    // Restoring only loads the copy into memory. It has to stay until a save, or a second crash
    // would lose the same typing again.
    EXPECT_TRUE(copyExists()) << "still unsaved";

    titlepage(*app).mnuSave->trigger();
    EXPECT_FALSE(copyExists());
}

// Restored, then typed back to what the plan file holds: nothing is left to recover, and the
// copy goes, so that the next start does not offer it again.
TEST_F(RecoveryTest, ARestoredCopyGoesOnceThePlanIsTypedBackToTheFile) {
    std::filesystem::copy_file(fixtureFile("sample.dta"), dataFile());
    LeaveCopyBehind();
    boxes.answers = {MsgAnswer::Yes};
    start();
    ASSERT_EQ(app->plan().Budget, 41000);
    // The comparison must be with the plan file's 48000, not with the restored 41000 that the run
    // began with; otherwise typing 48000 would count as a change and keep the copy.
    TypeBudgetAndLeave("48000");
    EXPECT_FALSE(copyExists());
}

// A copy that a crash cut short, or that a disk spoilt, is no plan to restore: what it holds
// after the spoilt line would be the initial values, not what the user typed.
struct SpoiltCopyCase {
    const char* name;
    // Gets the bytes of a whole, valid copy and gives back the spoilt ones.
    std::function<std::string(std::string)> spoil;  // the copy's bytes, spoilt
};

class SpoiltCopy : public RecoveryTest, public ::testing::WithParamInterface<SpoiltCopyCase> {};

TEST_P(SpoiltCopy, IsNotOfferedAndThePlanFileIsShown) {
    std::filesystem::copy_file(fixtureFile("sample.dta"), dataFile());
    Plan typed = fixturePlan("sample.dta");
    typed.Budget = 41000;
    // A second mark beside the budget, so that a copy taken up only in part would show as well.
    typed.Bonds[1].CurrentValue = 77777;
    writeBytes(copyFile(), GetParam().spoil(userDataFileBytes(typed)));
    const std::string before = fileText();
    // Yes is queued although no question is expected: if one came, the plan would be restored and
    // the budget check would fail too.
    boxes.answers = {MsgAnswer::Yes};
    start();
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().front().toStdString();
    EXPECT_EQ(app->plan().Budget, 48000);
    EXPECT_NE(app->plan().Bonds[1].CurrentValue, 77777);
    EXPECT_EQ(fileText(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpoiltCopy,
                         ::testing::Values(SpoiltCopyCase{"CutShort",
                                                          [](std::string bytes) {
                                                              // Half the bytes still begin like a proper plan
                                                              // file; what gives the copy away is that it ends too
                                                              // early.
                                                              bytes.resize(bytes.size() / 2);
                                                              return bytes;
                                                          }},
                                           SpoiltCopyCase{"ALetterInANumber",
                                                          [](std::string bytes) {
                                                              // The nine characters are the five digits and the
                                                              // two line breaks of two characters each. The
                                                              // replacement, with a letter O for the first zero,
                                                              // is as long, so no other line moves.
                                                              bytes.replace(
                                                                  bytes.find("\r\n41000\r\n"), 9,
                                                                  "\r\n41O00\r\n");
                                                              return bytes;
                                                          }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecoveryTest, NextStartOffersTheCopyAndNoDeletesIt) {
    std::filesystem::copy_file(fixtureFile("sample.dta"), dataFile());
    LeaveCopyBehind();
    boxes.answers = {MsgAnswer::No};
    start();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(app->plan().Budget, 48000);
    // No is final: the copy is deleted at once and the typing cannot be offered again.
    EXPECT_FALSE(copyExists());
}

// A plan never saved, and killed: the question about the copy comes first; the warning that
// the plan file was not found only when the typing was not taken up, which leaves it true.
struct NewPlanCase {
    const char* name;
    MsgAnswer answer;
    bool warned;
    // 41000 comes from the copy; 50000 is the budget of a new plan that nothing was loaded into.
    std::int32_t budget;
};

void PrintTo(const NewPlanCase& c, std::ostream* os) { *os << c.name; }

class CopyOfANewPlan : public RecoveryTest, public ::testing::WithParamInterface<NewPlanCase> {};

TEST_P(CopyOfANewPlan, IsOfferedFirstAndTheMissingFilesWarningFollowsOnlyWhileTrue) {
    const NewPlanCase& c = GetParam();
    // No plan file is put beside the copy, which is the state after a first run that was killed
    // before any save.
    LeaveCopyBehind();
    boxes.answers = {c.answer};
    start();
    ASSERT_GE(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgKind::Confirmation);
    EXPECT_TRUE(boxes.shown[0].text.contains("restore the plan that was not saved"));
    std::vector<QString> after;
    // Gathers the boxes after the question, so that the comparison also catches an extra box or a
    // missing warning.
    for (std::size_t i = 1; i < boxes.shown.size(); ++i) after.push_back(boxes.shown[i].text);
    EXPECT_EQ(after, c.warned ? std::vector<QString>{QString::fromLatin1(kLoadWarningText)}
                              : std::vector<QString>{});
    EXPECT_EQ(app->plan().Budget, c.budget);
    // Whatever the answer, starting must not create the plan file; that is left to a save.
    EXPECT_FALSE(fileExists());
}

INSTANTIATE_TEST_SUITE_P(Answers, CopyOfANewPlan,
                         ::testing::Values(NewPlanCase{"Restored", MsgAnswer::Yes, false, 41000},
                                           NewPlanCase{"Deleted", MsgAnswer::No, true, 50000},
                                           NewPlanCase{"Closed", MsgAnswer::None, true, 50000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecoveryTest, CopyThatHoldsNothingUnsavedIsRemovedWithoutAQuestion) {
    start("sample.dta");
    // The first run must be gone before the copy is placed and the program started again in the
    // same folder.
    app.reset();
    // Byte for byte the plan file, so there is no difference to ask about.
    std::filesystem::copy_file(dataFile(), copyFile());
    start();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(copyExists());
}

// mayAsk is what the session manager replies when asked for leave to show a question; asked, saved
// and copyKept are the results to expect.
struct SessionCase {
    const char* name;
    bool mayAsk;
    std::deque<MsgAnswer> answers;
    bool asked;
    bool saved;
    bool copyKept;
};

class SessionEnd : public RecoveryTest, public ::testing::WithParamInterface<SessionCase> {};

TEST_P(SessionEnd, AsksTheSaveQuestionWhereAllowedAndOtherwiseKeepsTheCopy) {
    const SessionCase& c = GetParam();
    start("sample.dta");
    ASSERT_TRUE(openDataInput());
    // Typed a moment ago: the few seconds have not passed, no copy yet.
    TypeIntoCell(*dataInput(*app).StringGridBudget, 0, 0, "41000");
    ASSERT_FALSE(copyExists());
    boxes.answers = c.answers;
    // The cell is still open, so its text has to reach the plan first. Without leave to ask, the
    // copy is written at once and keeps 41000 for the next start. With leave, the answer settles
    // the matter: Yes saves to the plan file, No gives the typing up, and no copy remains in
    // either case.
    app->commitSessionData([&] { return c.mayAsk; });
    EXPECT_EQ(boxes.texts(),
              c.asked ? std::vector<QString>{kSaveQuestion} : std::vector<QString>{});
    EXPECT_EQ(fileText().find("\r\n41000\r\n") != std::string::npos, c.saved);
    EXPECT_EQ(copyExists(), c.copyKept);
    if (c.copyKept) {
        EXPECT_EQ(copyBudget(), 41000);
    }
    EXPECT_FALSE(programEnded(*app)) << "the session manager ends the program, not this";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SessionEnd,
    ::testing::Values(SessionCase{"NoQuestionAllowed", false, {}, false, false, true},
                      SessionCase{"Yes", true, {MsgAnswer::Yes}, true, true, false},
                      SessionCase{"No", true, {MsgAnswer::No}, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecoveryTest, SessionEndWithNothingUnsavedAsksNothing) {
    start("sample.dta");
    bool asked = false;
    // The assignment both records that leave was asked for and grants it, so a needless question
    // would show up in the boxes as well.
    app->commitSessionData([&] { return asked = true; });
    EXPECT_FALSE(asked) << "no need to hold up the session";
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(copyExists());
}

}  // namespace

}  // namespace korvela::test
