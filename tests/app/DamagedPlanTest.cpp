// A plan file that can be read only in part: the warning, then where reading stopped and where
// the file as it was is kept; the copy is made before any save writes over the plan, and an
// older copy is never replaced.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/DamagedPlanCopy.h"
#include "plan/UserDataFile.h"
#include "tests/gui/AppFixture.h"
#include "tests/support/FailingDisk.h"
#include "tests/support/PlanFiles.h"
#include "tests/support/TempFolder.h"

namespace korvela::test {

using platform::MsgAnswer;
using platform::MsgKind;

namespace {

// The bytes of a plan file of tests/fixtures with one line (numbered from 1) replaced.
std::string fixtureWithLine(const char* fixture, int line, const std::string& text) {
    const std::string bytes = readBytes(std::filesystem::path(KORVELA_FIXTURES) / fixture);
    std::string out;
    std::size_t at = 0;
    for (int n = 1; at < bytes.size(); ++n) {
        const std::size_t end = bytes.find("\r\n", at);
        out += n == line ? text : bytes.substr(at, end - at);
        out += "\r\n";
        at = end + 2;
    }
    return out;
}

// sample.dta with its first bond's value typed with a letter O: "2O000" on line 578. Its
// second bond, City munis, stands after that line.
const int kBadLine = 578;

class DamagedPlanTest : public AppTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        damaged = fixtureWithLine("sample.dta", kBadLine, "2O000");
        writeBytes(dataFile(), damaged);
    }
    std::filesystem::path copy(int number = 0) const {
        return DamagedPlanCopy::nameFor(dataFile(), number);
    }
    bool Exists(const std::filesystem::path& file) const { return std::filesystem::exists(file); }
    // The second box of the start, after the file's warning.
    QString DamagedBox() const { return boxes.shown.size() >= 2 ? boxes.shown[1].text : QString(); }

    std::string damaged;
};

TEST_F(DamagedPlanTest, StartWarnsThenSaysWhereReadingStoppedAndKeepsTheFileBeside) {
    start();
    ASSERT_GE(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].kind, MsgKind::Warning);
    EXPECT_EQ(boxes.shown[0].text, QString::fromLatin1(kLoadWarningText)) << "kept as it was";
    EXPECT_EQ(boxes.shown[1].kind, MsgKind::Warning);
    const QString text = DamagedBox();
    EXPECT_TRUE(text.contains(QStringLiteral("could be read only up to line 577: line 578")))
        << qPrintable(text);
    EXPECT_TRUE(text.contains(QString::fromStdString(dataFile().string()))) << qPrintable(text);
    EXPECT_TRUE(text.contains(
        QStringLiteral("The file as it was is kept beside the plan as UserData.dta.damaged")))
        << qPrintable(text);
    EXPECT_EQ(boxes.shown.size(), 2u) << "nothing else to say";
    ASSERT_TRUE(Exists(copy()));
    EXPECT_EQ(readBytes(copy()), damaged);
    EXPECT_EQ(app->plan().Bonds[1].CurrentValue, 0) << "the bad line and all after it";
    EXPECT_EQ(app->plan().Bonds[2].Name, "");
}

TEST_F(DamagedPlanTest, SavingWritesThePlanOverTheFileAndTheCopyKeepsWhatItHeld) {
    start();
    boxes.shown.clear();
    boxes.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
    ClickOn(titlepage(*app).btnExit);
    EXPECT_TRUE(boxes.errors.empty());
    EXPECT_TRUE(programEnded(*app));
    EXPECT_NE(fileText(), damaged) << "saved over";
    EXPECT_EQ(readBytes(copy()), damaged);
    // The holdings after the bad line are in the copy, for the user to take back.
    EXPECT_NE(readBytes(copy()).find("\r\nCity munis\r\n"), std::string::npos);
    EXPECT_EQ(fileText().find("City munis"), std::string::npos);
}

TEST_F(DamagedPlanTest, AStartAgainBeforeAnySaveKeepsTheOneCopy) {
    start();
    app.reset();
    boxes.shown.clear();
    start();
    EXPECT_TRUE(DamagedBox().contains(QStringLiteral("as UserData.dta.damaged,")))
        << qPrintable(DamagedBox());
    EXPECT_FALSE(Exists(copy(1))) << "the same bytes are kept once";
}

TEST_F(DamagedPlanTest, AnOlderCopyIsNeverReplacedTheNewOneTakesANumber) {
    writeBytes(copy(), "an older damaged plan\r\n");
    writeBytes(copy(1), "another\r\n");
    start();
    EXPECT_EQ(readBytes(copy()), "an older damaged plan\r\n");
    EXPECT_EQ(readBytes(copy(1)), "another\r\n");
    ASSERT_TRUE(Exists(copy(2)));
    EXPECT_EQ(readBytes(copy(2)), damaged);
    EXPECT_TRUE(DamagedBox().contains(QStringLiteral("as UserData.dta.damaged.2,")))
        << qPrintable(DamagedBox());
}

// Where the copy cannot be made, no save writes over the plan until it can.
TEST_F(DamagedPlanTest, NoSaveWritesOverThePlanBeforeTheCopyIsMade) {
    {
        const FailingDisk disk(dir.path().toStdString(), InjectedCreateFailure{ENOSPC});
        start();
        EXPECT_FALSE(Exists(copy()));
        EXPECT_TRUE(DamagedBox().contains(QStringLiteral(
            "keeps the file as it was beside the plan as UserData.dta.damaged before it saves")))
            << qPrintable(DamagedBox());
        titlepage(*app).mnuSave->trigger();
        ASSERT_EQ(boxes.errors.size(), 1u);
        const QString error = boxes.errors[0];
        EXPECT_TRUE(error.startsWith(QStringLiteral("The plan was not saved: ") +
                                     QString::fromStdString(dataFile().string())))
            << qPrintable(error);
        EXPECT_TRUE(
            error.contains(QStringLiteral("UserData.dta.damaged, which could not be "
                                          "written (No space left on device)")))
            << qPrintable(error);
        EXPECT_TRUE(error.contains(QStringLiteral("Make room on the disk"))) << qPrintable(error);
        EXPECT_EQ(fileText(), damaged);
    }
    titlepage(*app).mnuSave->trigger();
    EXPECT_EQ(boxes.errors.size(), 1u) << "the disk has room again";
    EXPECT_EQ(readBytes(copy()), damaged);
    EXPECT_NE(fileText(), damaged);
}

TEST(DamagedPlanCopy, NamesTheCopiesAfterThePlanFile) {
    EXPECT_EQ(DamagedPlanCopy::nameFor("/plans/UserData.dta", 0), "/plans/UserData.dta.damaged");
    EXPECT_EQ(DamagedPlanCopy::nameFor("/plans/UserData.dta", 1), "/plans/UserData.dta.damaged.1");
    EXPECT_EQ(DamagedPlanCopy::nameFor("UserData.dta", 12), "UserData.dta.damaged.12");
}

}  // namespace

}  // namespace korvela::test
