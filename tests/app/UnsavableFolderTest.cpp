// A plan where nothing can be written: a folder the user may not write to, or a folder where
// the plan file belongs. The start says so once, in words; every save says which file was not
// saved, why, and what to do.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/PlanLock.h"
#include "app/RecoveryCopy.h"
#include "plan/UserDataFile.h"
#include "screens/DataInput.h"
#include "tests/gui/AppFixture.h"
#include "tests/support/FailingDisk.h"

namespace korvela::test {

using platform::MsgAnswer;
using platform::MsgKind;

namespace {

// The expected texts and CannotSaveBoxes share this prefix. If the program words it differently,
// the count becomes 0, which the first test notices, while the check for 0 in the last test would
// still pass.
const QString kCannotSave = QStringLiteral("This plan cannot be saved here: ");

// The tests start the program on dataFile() and read what the scripted boxes collected:
// boxes.shown for messages, boxes.errors for failed saves. File() and Folder() give the plan file
// and its folder as the texts under test name them.
class UnsavableFolderTest : public AppTest {
  protected:
    QString File() const { return QString::fromStdString(dataFile().string()); }
    QString Folder() const { return QString::fromStdString(dataFile().parent_path().string()); }
    // Adds 1 for each box that starts with the prefix. boxes.shown grows through a test until it
    // is cleared, so a count that stays 1 after more steps proves that the warning was not
    // repeated.
    int CannotSaveBoxes() const {
        int n = 0;
        for (const ShownBox& box : boxes.shown) n += box.text.startsWith(kCannotSave);
        return n;
    }
};

TEST_F(UnsavableFolderTest, AFolderThatTakesNoFileIsNamedOnceAtTheStartAndEverySaveSaysWhatToDo) {
    // The plan is in place before file creation starts to fail, so the start can read it and only
    // the writing is refused.
    std::filesystem::copy_file(std::filesystem::path(KORVELA_FIXTURES) / "sample.dta", dataFile());
    const std::string before = fileText();
    // EACCES is the error whose system text is "Permission denied", quoted in both messages below.
    // The failure lasts as long as this object, so it covers the start, the exit and the later
    // save elsewhere.
    const FailingDisk folder(dataFile().parent_path(), InjectedCreateFailure{EACCES});
    app = Application::launch(boxes, dialogs, dataFile(), helpFolder, settings);
    ASSERT_NE(app, nullptr);

    ASSERT_EQ(boxes.shown.size(), 1u) << "the plan was read: only that it cannot be saved";
    EXPECT_EQ(boxes.shown[0].kind, MsgKind::Warning);
    const QString start = boxes.shown[0].text;
    EXPECT_TRUE(start.startsWith(
        kCannotSave +
        QStringLiteral("Korvela may not write to %1 (Permission denied).").arg(File())))
        << qPrintable(start);
    EXPECT_TRUE(start.contains(QStringLiteral("neither File > Save nor the recovery copy")))
        << qPrintable(start);
    EXPECT_TRUE(start.contains(QStringLiteral(
        "To go on with this plan in another folder, save it there with File > Save As...")))
        << qPrintable(start);
    EXPECT_TRUE(start.contains(QStringLiteral("let you write in %1.").arg(Folder())))
        << qPrintable(start);
    EXPECT_FALSE(std::filesystem::exists(PlanLock::fileFor(dataFile())));

    // Typing and leaving a screen would write the recovery copy: it cannot, and says nothing.
    ASSERT_TRUE(openDataInput());
    // This value is not in the old file's saved state; line by line it travels from the cell to
    // the plan and is read back as Budget 41000 from the new file.
    TypeIntoCell(*dataInput(*app).StringGridBudget, 0, 0, "41000");
    ASSERT_TRUE(CommitWithReturn(*dataInput(*app).StringGridBudget));
    ClickOn(dataInput(*app).btnReturnToTiltleScreen);
    ASSERT_TRUE(Activate(app->frmTitlepage()));
    EXPECT_FALSE(std::filesystem::exists(RecoveryCopy::fileFor(dataFile())));
    EXPECT_EQ(CannotSaveBoxes(), 1) << "said once";

    // The second Yes is there for an exit question after the failed save: if one were asked, it
    // would be answered and the program would end, which the programEnded check would show.
    boxes.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
    ClickOn(titlepage(*app).btnExit);
    ASSERT_EQ(boxes.errors.size(), 1u);
    const QString error = boxes.errors[0];
    EXPECT_TRUE(error.contains(QStringLiteral("with File > Save As..."))) << qPrintable(error);
    EXPECT_TRUE(error.startsWith(
        QStringLiteral("The plan was not saved: %1 could not be written (Permission denied).")
            .arg(File())))
        << qPrintable(error);
    EXPECT_TRUE(
        error.contains(QStringLiteral("let you write in %1, then save again").arg(Folder())))
        << qPrintable(error);
    EXPECT_FALSE(programEnded(*app)) << "a failed save asks no exit question";
    // The failed save must leave the old plan byte for byte, neither emptied nor half written.
    EXPECT_EQ(fileText(), before);
    EXPECT_EQ(CannotSaveBoxes(), 1);

    // What the boxes say works: saved as a file of a folder that may be written, the plan goes
    // on there with what was typed.
    QTemporaryDir elsewhere;
    const std::filesystem::path saved = elsewhere.filePath("UserData.dta").toStdString();
    dialogs.saveAnswer = {QString::fromStdString(saved.string()), 0};
    // Without this the error of the failed exit would still be in the list, and the check after
    // the new save would fail.
    boxes.errors.clear();
    EXPECT_TRUE(app->SaveUserDataAs(app->frmTitlepage()));
    EXPECT_TRUE(boxes.errors.empty());
    // Budget is read from the new file and not from memory, so the typed value really reached the
    // disk.
    EXPECT_EQ(readPlanFile(saved).Budget, 41000);
    EXPECT_EQ(app->planFile(), saved);
    EXPECT_EQ(fileText(), before);
    app.reset();  // its lock lies in the folder, gone with the test's scope
}

TEST_F(UnsavableFolderTest, APlanFileThatIsAFolderIsTheSameCase) {
    ASSERT_TRUE(dir.isValid());
    // A folder now has the plan file's own name, so there is no plan to read and no place to write
    // one.
    std::filesystem::create_directory(dataFile());
    start();
    // Both problems are told, in this order: first that no plan was loaded, then that none can be
    // saved.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, QString::fromLatin1(kLoadWarningText));
    // Only the text before the first line break is compared, so advice on later lines may change
    // freely.
    EXPECT_EQ(boxes.shown[1].text.section(QLatin1Char('\n'), 0, 0),
              kCannotSave + QStringLiteral("%1 is a folder, not a plan file.").arg(File()));

    titlepage(*app).mnuSave->trigger();
    ASSERT_EQ(boxes.errors.size(), 1u);
    EXPECT_TRUE(boxes.errors[0].startsWith(
        QStringLiteral("The plan was not saved: %1 could not be written (Is a directory).")
            .arg(File())))
        << qPrintable(boxes.errors[0]);
    EXPECT_TRUE(boxes.errors[0].contains(
        QStringLiteral("save the plan in a folder you may write to with File > Save As...")))
        << qPrintable(boxes.errors[0]);
    EXPECT_TRUE(boxes.errors[0].contains(
        QStringLiteral("move or rename the folder UserData.dta in %1").arg(Folder())))
        << qPrintable(boxes.errors[0]);
    // The failed save must not remove or replace the folder that is in its way.
    EXPECT_TRUE(std::filesystem::is_directory(dataFile()));
}

TEST_F(UnsavableFolderTest, AFolderThatCanBeWrittenIsNotMentionedAndKeepsNothingBehind) {
    start("sample.dta");
    EXPECT_EQ(CannotSaveBoxes(), 0);
    EXPECT_TRUE(boxes.shown.empty());
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dataFile().parent_path()))
        names.push_back(entry.path().filename().string());
    // The comparison is exact, so one extra entry of any name fails it. With a single expected
    // name, the unspecified order of directory_iterator does not matter.
    EXPECT_EQ(names, std::vector<std::string>{"UserData.dta"}) << "the folder was only tried";
}

}  // namespace

}  // namespace korvela::test
