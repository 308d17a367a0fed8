// The plan of a start from the desktop's menu (--last-plan): the plan used last; the first time
// UserData.dta in a Korvela folder under the documents folder, made there; a plan an earlier
// version left loose in the home folder opened, and offered once to move.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "app/PlanSettings.h"
#include "app/RecoveryCopy.h"
#include "app/StartingPlan.h"
#include "plan/UserDataFile.h"
#include "tests/gui/AppFixture.h"
#include "tests/support/PlanFiles.h"
#include "tests/support/TempFolder.h"

namespace korvela::test {

using platform::MsgAnswer;
using platform::MsgKind;

namespace {

// Gives each test a home folder with a documents folder in it, both beside dataFile(), so that
// nothing touches the real home. A test lays out plan files and settings first, then either asks
// lastPlanStart for its choice or launches the whole program on it.
class DesktopStart : public AppTest {
  protected:
    // Home comes first, since create_directory makes only the last folder of a path. The Korvela
    // folder is not made here: the first start has to make it.
    void SetUp() override {
        std::filesystem::create_directory(home());
        std::filesystem::create_directory(documents());
    }
    PlanFolders folders() const { return {home(), documents()}; }
    std::filesystem::path home() const { return dataFile().parent_path() / "home"; }
    std::filesystem::path documents() const { return home() / "Documents"; }
    std::filesystem::path loose() const { return home() / "UserData.dta"; }
    std::filesystem::path kept() const { return documents() / "Korvela" / "UserData.dta"; }
    bool Exists(const std::filesystem::path& file) const { return std::filesystem::exists(file); }
    // Works out the starting plan afresh from the settings and the files at each call. The result
    // can be null, so callers assert on it. Reset app before a second call: the new program is
    // launched before the assignment destroys the old one.
    void Launch() {
        app = Application::launch(boxes, dialogs, lastPlanStart(settings, folders()), helpFolder,
                                  settings);
    }
};

// Where --last-plan starts, by what the folders and the settings hold.
struct StartCase {
    const char* name;
    bool loosePlan;      // ~/UserData.dta exists
    bool keptPlan;       // documents/Korvela/UserData.dta exists
    bool offeredBefore;  // the move was offered at an earlier start
    const char* last;    // the plan used last, under the home folder; null: none
    // Counts only when last is set; false leaves the settings naming a file that was never made.
    bool lastExists;
    const char* file;  // the plan opened, under the home folder
    bool offersMove;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class DesktopStartOf : public DesktopStart, public ::testing::WithParamInterface<StartCase> {};

// Checks the choice alone: no program is launched, so no question is asked and no plan is opened.
TEST_P(DesktopStartOf, IsThePlanUsedLastOrTheDocumentsPlan) {
    const StartCase& c = GetParam();
    if (c.loosePlan) std::filesystem::copy_file(fixtureFile("base.dta"), loose());
    if (c.keptPlan) {
        // copy_file does not make missing folders, so the Korvela folder has to exist before the
        // plan is copied into it.
        std::filesystem::create_directories(kept().parent_path());
        std::filesystem::copy_file(fixtureFile("base.dta"), kept());
    }
    if (c.offeredBefore) settings.homePlanMoveWasOffered();
    if (c.last) {
        if (c.lastExists) std::filesystem::copy_file(fixtureFile("base.dta"), home() / c.last);
        settings.used(home() / c.last);
    }

    const StartingPlan start = lastPlanStart(settings, folders());

    EXPECT_EQ(start.file, home() / c.file);
    // A move is offered through moveFrom, while file already names the place the plan would move
    // to.
    EXPECT_EQ(start.moveFrom.has_value(), c.offersMove);
    if (c.offersMove) {
        EXPECT_EQ(*start.moveFrom, loose());
    }
}

// The cases show what outranks what. With only a loose plan, the start is
// Documents/Korvela/UserData.dta with a move offered; once the offer was made, the same files give
// the loose plan and no offer. A kept plan beats a loose one without a question. PlanUsedLast has
// a loose plan and no earlier offer, yet base.dta is opened and nothing is offered, while a last
// plan that is gone is passed over.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopStartOf,
    ::testing::Values(StartCase{"FirstStart", false, false, false, nullptr, false,
                                "Documents/Korvela/UserData.dta", false},
                      StartCase{"LoosePlanOfAnEarlierVersion", true, false, false, nullptr, false,
                                "Documents/Korvela/UserData.dta", true},
                      StartCase{"LoosePlanKeptWhereItWas", true, false, true, nullptr, false,
                                "UserData.dta", false},
                      StartCase{"KeptPlanThereAlready", true, true, false, nullptr, false,
                                "Documents/Korvela/UserData.dta", false},
                      StartCase{"PlanUsedLast", true, false, false, "base.dta", true, "base.dta",
                                false},
                      StartCase{"PlanUsedLastIsGone", false, false, false, "gone.dta", false,
                                "Documents/Korvela/UserData.dta", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesktopStart, TheFirstStartMakesTheKorvelaFolderAndLeavesNothingInTheHomeFolder) {
    Launch();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->planFile(), kept());
    EXPECT_TRUE(std::filesystem::is_directory(kept().parent_path()));
    // Compares the whole list of texts, so a move question or any other extra box would fail here.
    EXPECT_EQ(boxes.texts(), std::vector<QString>{QString::fromLatin1(kLoadWarningText)})
        << "a new plan, as at every first start";
    titlepage(*app).mnuSave->trigger();
    EXPECT_TRUE(Exists(kept()));
    EXPECT_FALSE(Exists(loose()));
    // The caption names this UserData.dta, unlike that of the plan at dataFile(), which stays as
    // designed.
    EXPECT_EQ(app->frmTitlepage().windowTitle(),
              QString::fromUtf8("Title Page \u2014 UserData.dta"));

    // The next start from the menu opens it again.
    app.reset();
    EXPECT_EQ(lastPlanStart(settings, folders()).file, kept());
}

// The first Yes answers the move, the second the offer to restore the recovery copy.
TEST_F(DesktopStart, YesMovesTheLoosePlanWithItsRecoveryCopyAndOpensItThere) {
    std::filesystem::copy_file(fixtureFile("base.dta"), loose());
    // Only the recovery copy gets the budget of 61000; the loose plan itself keeps 60000, so the
    // two can be told apart after the move.
    Plan typed = readPlanFile(loose());
    typed.Budget = 61000;
    writeBytes(RecoveryCopy::fileFor(loose()), userDataFileBytes(typed));
    boxes.answers = {MsgAnswer::Yes, MsgAnswer::Yes};

    Launch();

    ASSERT_NE(app, nullptr);
    ASSERT_GE(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgKind::Confirmation);
    EXPECT_TRUE(
        boxes.shown[0].text.startsWith(QStringLiteral("Your plan is %1, in your home folder")
                                           .arg(QString::fromStdString(loose().string()))))
        << qPrintable(boxes.shown[0].text);
    EXPECT_TRUE(
        boxes.shown[0].text.contains(QString::fromStdString(kept().parent_path().string())));
    EXPECT_EQ(app->planFile(), kept());
    EXPECT_FALSE(Exists(loose()));
    EXPECT_FALSE(Exists(RecoveryCopy::fileFor(loose())));
    // The moved file still holds 60000 while the open plan has 61000: restoring changes the plan
    // in memory, not its file.
    EXPECT_EQ(readPlanFile(kept()).Budget, 60000);
    EXPECT_EQ(app->plan().Budget, 61000) << "the typing not saved came with it and was restored";
    // The offer is recorded after a Yes too.
    EXPECT_TRUE(settings.homePlanMoveOffered());
}

TEST_F(DesktopStart, NoLeavesTheLoosePlanAndIsNeverAskedAgain) {
    std::filesystem::copy_file(fixtureFile("base.dta"), loose());
    boxes.answers = {MsgAnswer::No};
    Launch();
    ASSERT_NE(app, nullptr);
    // The move question is the only box: a plan that exists opens without the warning of a new
    // one.
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(app->planFile(), loose());
    EXPECT_EQ(app->plan().Budget, 60000);
    EXPECT_FALSE(Exists(kept()));

    // The first program has to end before the second starts, and the boxes are cleared so that
    // whatever is shown next comes from the second start. The settings object stays the same and
    // carries the answer over.
    app.reset();
    boxes.shown.clear();
    Launch();
    ASSERT_NE(app, nullptr);
    EXPECT_TRUE(boxes.shown.empty()) << "asked once";
    EXPECT_EQ(app->planFile(), loose());
}

// A plain file named Korvela stands where the folder should go, so the move fails although the
// answer is Yes.
TEST_F(DesktopStart, APlanThatCannotBeMovedIsOpenedWhereItIs) {
    std::filesystem::copy_file(fixtureFile("base.dta"), loose());
    // Something that is no folder where the Korvela folder belongs.
    writeBytes(documents() / "Korvela", "");
    boxes.answers = {MsgAnswer::Yes};
    Launch();
    ASSERT_NE(app, nullptr);
    // The first box is the question and the second tells of the failure; the assertion guards the
    // index used next.
    ASSERT_GE(boxes.shown.size(), 2u);
    EXPECT_TRUE(boxes.shown[1].text.startsWith(QStringLiteral("Your plan could not be moved to")))
        << qPrintable(boxes.shown[1].text);
    // A failed move must leave the loose plan in place with its budget of 60000, and the program
    // goes on with it there instead of starting a new plan.
    EXPECT_EQ(app->planFile(), loose());
    EXPECT_EQ(readPlanFile(loose()).Budget, 60000);
}

}  // namespace

}  // namespace korvela::test
