/*
 * Drives the running application as a user would, with clicks, keys, menu actions and closed
 * windows, and then looks at the screens, the message boxes, the plan in memory and the plan file.
 * The AppTest fixture supplies the application; its boxes object gives the answers a test has
 * lined up and records the questions, warnings and errors shown. Tests therefore set their answers
 * before the action that asks for them. The exit flow and the failing saves run as parameterized
 * tests, one run for each row of a case table. The later tests cover help, icons, the ways between
 * screens and the use of the keyboard.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStyleOption>
#include <QTextBrowser>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "app/HelpLocation.h"
#include "plan/UserDataFile.h"
#include "results/Calc.h"
#include "screens/DataInput.h"
#include "tests/gui/AppFixture.h"
#include "tests/support/FailingDisk.h"
#include "tests/support/PlanFiles.h"

namespace korvela::test {

using platform::MsgAnswer;
using platform::MsgKind;

namespace {

TEST_F(AppTest, StartUpShowsOnlyTheTitleScreenWithTheTaxYear) {
    start("sample.dta");
    EXPECT_TRUE(app->frmTitlepage().isVisible());
    for (platform::Form* other :
         {&app->frmEquity(), &app->frmCalc(), &app->frmDataInput(), &app->frmIRAs(),
          &app->frmEarnings(), &app->frmDebt(), &app->frmEntitlements()})
        EXPECT_FALSE(other->isVisible()) << other->windowTitle().toStdString();
    EXPECT_EQ(titlepage(*app).lblTaxYear->text(), "Uses tax year 2000 Income Tax Rules and Rates");
    EXPECT_EQ(app->frmTitlepage().windowTitle(), "Title Page");
    EXPECT_TRUE(boxes.shown.empty()) << "a readable file gives no warning";
    // The sample's own value. A plan that was not read keeps 50000, as the next test shows, so
    // 48000 proves that the file was loaded.
    EXPECT_EQ(app->plan().Budget, 48000);
}

TEST_F(AppTest, MissingPlanFileWarnsBeforeTheTitleScreenAppears) {
    // Starts as true so that the check below can pass only if the handler ran and found the title
    // screen hidden.
    bool titleVisibleAtWarning = true;
    QStringList screensAtWarning;
    boxes.onShow = [&](const ShownBox&) {
        // The warning can come while the application is still being constructed, when app does not
        // point to anything yet.
        titleVisibleAtWarning = app && app->frmTitlepage().isVisible();
        // topLevelWidgets lists hidden windows too, so this records which screens exist at that
        // moment and not which are visible.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<platform::Form*>(w)) screensAtWarning << w->windowTitle();
    };
    start();
    EXPECT_EQ(screensAtWarning, QStringList{"Title Page"}) << "no other screen exists yet";
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgKind::Warning);
    EXPECT_EQ(boxes.shown[0].text, QString::fromLatin1(kLoadWarningText));
    EXPECT_FALSE(titleVisibleAtWarning);
    EXPECT_TRUE(app->frmTitlepage().isVisible());
    EXPECT_EQ(app->plan().Budget, 50000) << "the plan keeps its initial values";
}

// One path through the exit flow: the answers to the save and exit questions, whether the file's
// text must change, and whether the program must end.
struct ExitCase {
    MsgAnswer save;
    MsgAnswer exit;
    bool written;
    bool ends;
};

// GoogleTest calls this to describe the case when a test fails; without it the struct would be
// printed as raw bytes. An answer of Yes to save and No to exit prints as Yes/No.
void PrintTo(const ExitCase& c, std::ostream* os) {
    auto name = [](MsgAnswer a) {
        return a == MsgAnswer::Yes ? "Yes" : a == MsgAnswer::No ? "No" : "None";
    };
    *os << name(c.save) << "/" << name(c.exit);
}

class ExitFlow : public AppTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitFlow, SavesOnYesThenEndsOnYes) {
    start("sample.dta");
    const std::string before = fileText();
    // Differs from the sample's 48000, so a save must change the file's text and a run without a
    // save must leave it equal to the copy taken before.
    app->plan().Budget = 12345;
    // The answers stand in the order of the questions: save first, exit second.
    boxes.answers = {GetParam().save, GetParam().exit};
    ClickOn(titlepage(*app).btnExit);
    EXPECT_EQ(boxes.texts(), (std::vector<QString>{kSaveQuestion, kExitQuestion}));
    for (const ShownBox& b : boxes.shown) EXPECT_EQ(b.kind, MsgKind::Confirmation);
    // Checks both directions: the file changes when a save is due and stays the same when it is
    // not.
    EXPECT_EQ(fileText() != before, GetParam().written);
    if (GetParam().written) {
        EXPECT_EQ(readPlanFile(dataFile()).Budget, 12345);
    }
    EXPECT_EQ(programEnded(*app), GetParam().ends);
    // The title screen must stay visible exactly when the program goes on.
    EXPECT_EQ(app->frmTitlepage().isVisible(), !GetParam().ends);
}

// The two answers act independently: Yes then No saves and stays, No then Yes leaves without
// saving. The None row is a box without an answer, which must count as No to both questions.
INSTANTIATE_TEST_SUITE_P(Answers, ExitFlow,
                         ::testing::Values(ExitCase{MsgAnswer::No, MsgAnswer::Yes, false, true},
                                           ExitCase{MsgAnswer::Yes, MsgAnswer::Yes, true, true},
                                           ExitCase{MsgAnswer::Yes, MsgAnswer::No, true, false},
                                           ExitCase{MsgAnswer::No, MsgAnswer::No, false, false},
                                           ExitCase{MsgAnswer::None, MsgAnswer::None, false,
                                                    false}));

TEST_F(AppTest, ClosingTheTitleWindowRunsTheExitFlow) {
    start("sample.dta");
    boxes.answers = {MsgAnswer::No, MsgAnswer::No};
    // Closing the window must lead to the same two questions as the Exit button. With No to the
    // second one the close is refused, and the window has to be still there.
    app->frmTitlepage().close();
    EXPECT_EQ(boxes.texts(), (std::vector<QString>{kSaveQuestion, kExitQuestion}));
    EXPECT_FALSE(programEnded(*app));
    EXPECT_TRUE(app->frmTitlepage().isVisible());

    // A second round on the same window shows that a refused close does not block a later one.
    boxes.answers = {MsgAnswer::No, MsgAnswer::Yes};
    app->frmTitlepage().close();
    EXPECT_TRUE(programEnded(*app));
}

TEST_F(AppTest, ClosingAnotherScreensWindowOnlyHidesIt) {
    start("sample.dta");
    ASSERT_TRUE(openDataInput());
    // Unlike the title window, this screen closes without a question and without ending the
    // program.
    app->frmDataInput().close();
    EXPECT_FALSE(app->frmDataInput().isVisible());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(programEnded(*app));
}

TEST_F(AppTest, SaveFromTheThreeScreensWritesTheSameFile) {
    start("sample.dta");
    app->plan().Budget = 777;
    std::vector<std::string> files;
    auto saveWith = [&](QAction* action) {
        // Removing the file first makes each text the work of its own save. Otherwise a menu item
        // that did nothing would leave the earlier file behind and still compare equal.
        std::filesystem::remove(dataFile());
        action->trigger();
        files.push_back(fileText());
    };
    saveWith(titlepage(*app).mnuSave);
    ASSERT_TRUE(openDataInput());
    saveWith(dataInput(*app).hlpSave);
    ASSERT_TRUE(openResults());
    saveWith(calc(*app).hlpSave);
    ASSERT_EQ(files.size(), 3u);
    // Three empty texts would also be equal, so the first one must have content before the
    // comparisons mean anything.
    EXPECT_FALSE(files[0].empty());
    EXPECT_EQ(files[0], files[1]);
    EXPECT_EQ(files[1], files[2]);
    EXPECT_TRUE(boxes.shown.empty()) << "saving asks nothing and confirms nothing";
}

// A disk that fails during the exit flow's save: while the file is written, or at the last
// step, when every byte is written and the new file is to take the earlier one's place. The
// error box names the file, says the plan was not saved and why, and what to do.
struct SaveFailureCase {
    // Serves as the last part of the test's name, where GoogleTest allows only letters, digits and
    // underscores, so it must hold no spaces.
    const char* what;
    // The type held here selects the step that fails: writing the file or renaming it.
    std::variant<InjectedWriteFailure, InjectedRenameFailure> failure;
    // The errno value whose system text the error box must quote.
    int error;
    const char* whatToDo;
};

void PrintTo(const SaveFailureCase& c, std::ostream* os) { *os << c.what; }

class FailedSave : public AppTest, public ::testing::WithParamInterface<SaveFailureCase> {};

TEST_P(FailedSave, ShowsTheSystemsTextKeepsTheEarlierFileAndAsksNoExit) {
    start("sample.dta");
    const std::string before = fileText();
    // Empty until the program has started and the earlier text is read, so the failure can hit
    // only the save. The object then lives to the end of the test.
    std::optional<FailingDisk> disk;
    if (const auto* write = std::get_if<InjectedWriteFailure>(&GetParam().failure))
        disk.emplace(dataFile().parent_path(), *write);
    else
        disk.emplace(dataFile().parent_path(), std::get<InjectedRenameFailure>(GetParam().failure));
    app->plan().Budget = 1;
    // The second Yes should remain unused. If the flow went on to the exit question after the
    // failed save, that Yes would end the program and the checks below would fail.
    boxes.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
    ClickOn(titlepage(*app).btnExit);
    EXPECT_EQ(boxes.texts(), (std::vector<QString>{kSaveQuestion}));
    ASSERT_EQ(boxes.errors.size(), 1u);
    const QString& error = boxes.errors[0];
    // Only the start is compared, since the advice follows it and is checked on its own. The text
    // from strerror is in the locale's encoding, hence fromLocal8Bit.
    EXPECT_TRUE(error.startsWith(QStringLiteral("The plan was not saved: %1 could not be written "
                                                "(%2).")
                                     .arg(QString::fromStdString(dataFile().string()),
                                          QString::fromLocal8Bit(std::strerror(GetParam().error)))))
        << qPrintable(error);
    EXPECT_TRUE(error.contains(QString::fromLatin1(GetParam().whatToDo))) << qPrintable(error);
    EXPECT_FALSE(programEnded(*app));
    // Holds for both cases: neither a partly written file nor a complete one that could not be
    // moved into place may replace the earlier plan.
    EXPECT_EQ(fileText(), before);
    EXPECT_EQ(app->plan().Budget, 1) << "the plan in memory is unchanged";
}

// Both cases run the same test body. The function at the end turns the case's text into the test's
// name, so a failure shows which disk fault it belongs to.
INSTANTIATE_TEST_SUITE_P(
    Disks, FailedSave,
    ::testing::Values(SaveFailureCase{"DiskFullWhileWriting", InjectedWriteFailure{100, ENOSPC},
                                      ENOSPC, "Make room on the disk"},
                      SaveFailureCase{"CommitAfterEveryWrite", InjectedRenameFailure{EIO}, EIO,
                                      "Check that the disk is connected and working"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(AppTest, SaveIntoAMissingFolderShowsTheErrorBox) {
    ASSERT_TRUE(dir.isValid());
    // Built here directly to give it a path inside a folder that was not created; the plan file's
    // own folder exists.
    app = std::make_unique<Application>(
        boxes, dialogs, dataFile().parent_path() / "gone" / "UserData.dta", helpFolder, settings);
    // Drops what was shown during construction, so that only later boxes remain in the list.
    boxes.shown.clear();
    app->start();
    titlepage(*app).mnuSave->trigger();
    ASSERT_EQ(boxes.errors.size(), 1u);
    EXPECT_TRUE(boxes.errors[0].startsWith(
        QStringLiteral("The plan was not saved: %1 could not be written (%2).")
            .arg(QString::fromStdString(
                     (dataFile().parent_path() / "gone" / "UserData.dta").string()),
                 QString::fromLocal8Bit(std::strerror(ENOENT)))))
        << qPrintable(boxes.errors[0]);
}

// A plan file that is a link to nothing: the save says so in the error box and creates no
// file at the link's end; the exit flow stops there.
TEST_F(AppTest, SaveThroughALinkToNothingShowsTheErrorBoxAndWritesNothing) {
    ASSERT_TRUE(dir.isValid());
    const auto elsewhere = dataFile().parent_path() / "elsewhere";
    // The folder exists but stays empty, so a file created through the link would be found by the
    // last check.
    std::filesystem::create_directory(elsewhere);
    // The link must be in place before the start, and start is called without a sample so that the
    // link stays the plan file.
    std::filesystem::create_symlink(elsewhere / "gone.dta", dataFile());
    start();
    boxes.shown.clear();
    // As with the failing disk, the Yes to the exit question is there to end the program if the
    // flow wrongly went that far.
    boxes.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
    ClickOn(titlepage(*app).btnExit);
    ASSERT_EQ(boxes.errors.size(), 1u);
    EXPECT_TRUE(boxes.errors[0].startsWith(QStringLiteral("The plan was not saved: ")))
        << qPrintable(boxes.errors[0]);
    // The message must name both ends, the link and its missing target, so the user can see which
    // path is broken.
    EXPECT_TRUE(boxes.errors[0].contains(
        QString::fromStdString(dataFile().string() + " is a link to " +
                               (elsewhere / "gone.dta").string() + ", which does not exist")))
        << qPrintable(boxes.errors[0]);
    EXPECT_FALSE(programEnded(*app));
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
}

TEST_F(AppTest, HelpOpensTheContentsAndTheTutorialInTheHelpWindow) {
    start("sample.dta");
    titlepage(*app).mnuHelpContent->trigger();
    ASSERT_NE(helpWindow(), nullptr);
    EXPECT_TRUE(helpWindow()->isVisible());
    // Only the end of the path is compared, because the help folder depends on where the tests
    // run.
    EXPECT_TRUE(helpWindow()->source().path().endsWith("/Korvela.html"));
    titlepage(*app).mnuTutorial->trigger();
    EXPECT_TRUE(helpWindow()->source().path().endsWith("/tutorial.html"));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(AppTest, MissingHelpSaysSo) {
    // Set before the start, because the application receives the help folder when it is
    // constructed.
    helpFolder = dir.path() + "/no-help-here";
    start("sample.dta");
    titlepage(*app).mnuHelpContent->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgKind::Warning);
    EXPECT_TRUE(boxes.shown[0].text.contains("could not be found"));
    // The folder is missed before a window is made, so the user gets the warning and no empty help
    // window.
    EXPECT_EQ(helpWindow(), nullptr);
}

TEST(HelpLocation, BuildTreeUsesTheBuiltPagesAndAnInstalledProgramItsDataFolder) {
    const QString built = helpFolderFor(QStringLiteral(KORVELA_TEST_PROGRAM_DIR));
    EXPECT_TRUE(QFileInfo(built + "/Korvela.html").isReadable()) << built.toStdString();
    EXPECT_TRUE(QFileInfo(built + "/tutorial.html").isReadable());
    // For an installed program the folder follows from the program's own: /opt/korvela/bin leads
    // to share/korvela/help beside bin.
    EXPECT_EQ(helpFolderFor("/opt/korvela/bin"), "/opt/korvela/share/korvela/help");
}

TEST_F(AppTest, WindowsCarryTheProgramsIconInEveryThemeSize) {
    start("sample.dta");
    const QIcon icon = app->frmTitlepage().windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : {16, 22, 24, 32, 48, 64})
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    // The pictures are read when a size is asked for.
    EXPECT_EQ(icon.pixmap(QSize(48, 48)).size(), QSize(48, 48));
    // Looks at the middle of the 16 by 16 picture. Alpha 255 is fully opaque, while a blank
    // transparent picture would give 0 and still have the right size.
    EXPECT_EQ(icon.pixmap(QSize(16, 16)).toImage().pixelColor(8, 8).alpha(), 255)
        << "the picture itself, not an empty one";
}

TEST_F(AppTest, EnterDataShowsTheDataInputScreenInFrontOfTheTitle) {
    start("sample.dta");
    ASSERT_TRUE(openDataInput());
    EXPECT_TRUE(app->frmTitlepage().isVisible()) << "the title screen stays open behind";
    // Opened again while already visible, the screen must still come to the front and be the
    // current form.
    ASSERT_TRUE(openDataInput());
    EXPECT_EQ(platform::Form::Current(), &app->frmDataInput());
}

TEST_F(AppTest, EveryDataInputButtonLeadsToItsScreenAndDoneComesBack) {
    start("sample.dta");
    ASSERT_TRUE(openDataInput());
    TfrmDataInput& input = dataInput(*app);
    // Pairs each button with the one screen it must open; the title screen counts as a target like
    // the others.
    const std::pair<platform::Button*, platform::Form*> routes[] = {
        {input.btnEarn, &app->frmEarnings()},
        {input.btnEntitlements, &app->frmEntitlements()},
        {input.btnIRAs, &app->frmIRAs()},
        {input.btnDebt, &app->frmDebt()},
        {input.btnStocks, &app->frmEquity()},
        {input.btnResults, &app->frmCalc()},
        {input.btnReturnToTiltleScreen, &app->frmTitlepage()}};
    for (const auto& [button, target] : routes) {
        // The first round finds the screen open. Each click then hides it, so later rounds open it
        // again from the title screen.
        if (!input.isVisible()) {
            ClickOn(titlepage(*app).btnEnterData);
            ASSERT_TRUE(Activate(input));
        }
        ClickOn(button);
        EXPECT_FALSE(input.isVisible()) << button->text().toStdString();
        ASSERT_TRUE(Activate(*target)) << button->text().toStdString();
    }
}

// The letters that Alt and a key reach in one menu, or in the menu bar itself: each item's
// underlined letter, as the menu shows it.
std::map<QString, QStringList> MnemonicsOf(const QList<QAction*>& items) {
    std::map<QString, QStringList> byLetter;
    for (const QAction* item : items) {
        // A separator has no caption to choose, so it would only appear as an item without a
        // letter.
        if (item->isSeparator()) continue;
        // Gives Alt+T for "&Tutorial" and an empty sequence for a caption without a marked letter.
        // Items that share a letter therefore gather under one key, and those without any under
        // the empty key.
        const QKeySequence key = QKeySequence::mnemonic(item->text());
        byLetter[key.toString()] << item->text();
    }
    return byLetter;
}

// Alt and a letter picks one item of a menu: two items sharing their underlined letter would
// leave the second out of reach (Alt+H, T opening the contents and never the tutorial).
TEST_F(AppTest, EveryItemOfEveryMenuHasAnUnderlinedLetterOfItsOwn) {
    start("sample.dta");
    for (platform::Form* screen :
         {&app->frmTitlepage(), &app->frmEquity(), &app->frmCalc(), &app->frmDataInput(),
          &app->frmIRAs(), &app->frmEarnings(), &app->frmDebt(), &app->frmEntitlements()}) {
        const auto* bar = screen->findChild<QMenuBar*>();
        if (!bar) continue;
        // The bar is checked like a menu of its own, since its items also compete for letters;
        // each drop-down menu then forms a separate group.
        std::vector<std::pair<QString, QList<QAction*>>> menus{{"menu bar", bar->actions()}};
        for (QAction* item : bar->actions())
            if (QMenu* menu = item->menu<QMenu*>())
                menus.emplace_back(item->text(), menu->actions());
        for (const auto& [name, items] : menus)
            for (const auto& [letter, captions] : MnemonicsOf(items)) {
                EXPECT_FALSE(letter.isEmpty())
                    << screen->windowTitle().toStdString() << ", " << name.toStdString() << ": "
                    << captions.join(", ").toStdString() << " has no underlined letter";
                // More than one caption under a key means that Alt and this letter cannot pick a
                // single item.
                EXPECT_EQ(captions.size(), 1)
                    << screen->windowTitle().toStdString() << ", " << name.toStdString() << ": "
                    << captions.join(", ").toStdString() << " share " << letter.toStdString();
            }
    }
    // The captions stay as the screen shows them; only the underlined letter moved.
    EXPECT_EQ(titlepage(*app).mnuHelpContent->text().remove('&'), "Table of Contents");
    EXPECT_EQ(titlepage(*app).mnuTutorial->text().remove('&'), "Tutorial");
}

// Whether a control draws its focus frame: it has the focus, and its window shows the focus
// as after a move by the keyboard.
bool ShowsFocusFrame(const QWidget* control) {
    QStyleOption option;
    // Fills the option's state from the widget and its window, the same state a style reads when
    // it draws the control.
    option.initFrom(control);
    return option.state.testFlag(QStyle::State_HasFocus) &&
           option.state.testFlag(QStyle::State_KeyboardFocusChange);
}

// The keys that press a focused button: Return, Enter of the keypad, and Space.
struct PressKey {
    // The keypad's Enter is a different key code from Return and arrives with the keypad modifier,
    // so it needs a row of its own.
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};
constexpr PressKey kPressKeys[] = {{Qt::Key_Return, Qt::NoModifier, "Return"},
                                   {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
                                   {Qt::Key_Space, Qt::NoModifier, "Space"}};

TEST_F(AppTest, ReturnAndEnterPressTheFocusedButtonOfEveryScreenAsSpaceDoes) {
    start("sample.dta");
    int buttons = 0;
    for (platform::Form* screen :
         {&app->frmTitlepage(), &app->frmEquity(), &app->frmCalc(), &app->frmDataInput(),
          &app->frmIRAs(), &app->frmEarnings(), &app->frmDebt(), &app->frmEntitlements()}) {
        ASSERT_TRUE(ShowScreen(*screen)) << screen->windowTitle().toStdString();
        for (platform::Button* button : screen->findChildren<platform::Button*>()) {
            // Hidden and disabled buttons cannot take the focus, so they are passed over and not
            // counted.
            if (!button->isVisibleTo(screen) || !button->isEnabled()) continue;
            ++buttons;
            // Counted instead of run, so that the screen stays for the next key.
            const std::function<void()> action = button->OnClick;
            int clicks = 0;
            // Refers to the local counter, so the button's own action must be put back before this
            // round of the loop ends.
            button->OnClick = [&clicks] { ++clicks; };
            for (const PressKey& press : kPressKeys) {
                clicks = 0;
                // Set again before each key, so that one key press cannot decide where the next
                // one goes.
                ASSERT_TRUE(FocusTo(button));
                // Sent to whichever widget has the focus, as a real key press would be, and not
                // straight to the button.
                QTest::keyClick(QApplication::focusWidget(), press.key, press.modifiers);
                EXPECT_EQ(clicks, 1) << screen->windowTitle().toStdString() << ", "
                                     << button->text().toStdString() << ": " << press.name;
            }
            button->OnClick = action;
        }
        // Each screen is hidden after its turn so that it does not cover the next one; the title
        // screen stays open throughout.
        if (screen != &app->frmTitlepage()) screen->Hide();
    }
    // A lower bound, so the test cannot pass by finding few buttons or none.
    EXPECT_GE(buttons, 20) << "every screen's buttons were tried";
}

TEST_F(AppTest, EachScreenOpensWithItsFocusedButtonFramedAndReturnMovesOn) {
    start("sample.dta");
    platform::Button* enterData = titlepage(*app).btnEnterData;
    // Focus arrives only once the window has become active, which takes some turns of the event
    // loop. The test does not set it, so it must come from the screen itself.
    ASSERT_TRUE(WaitFor([&] { return enterData->hasFocus(); }));
    EXPECT_TRUE(ShowsFocusFrame(enterData));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(Activate(app->frmDataInput()));

    platform::Button* showResults = dataInput(*app).btnResults;
    ASSERT_TRUE(WaitFor([&] { return showResults->hasFocus(); }));
    EXPECT_TRUE(ShowsFocusFrame(showResults));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_TRUE(Activate(app->frmCalc()));
}

// A grid takes Return for its cell: the typed value is kept and the screen stays.
TEST_F(AppTest, ReturnInAGridCellEndsTheCellAndPressesNoButton) {
    start("sample.dta");
    ASSERT_TRUE(openDataInput());
    ClickOn(dataInput(*app).btnEarn);
    ASSERT_TRUE(Activate(app->frmEarnings()));
    platform::StringGrid& grid = *earnings(*app).StringGridEarnings;
    TypeIntoCell(grid, 0, 1, "700");
    ASSERT_TRUE(CommitWithReturn(grid));
    // The value must reach the plan and not only the grid: column 0 of row 1 is stored as
    // EarningsSelf.
    EXPECT_EQ(app->plan().EarningsSelf, 700);
    EXPECT_TRUE(app->frmEarnings().isVisible());
    // The focus stays on the grid, so the user can go on to another cell from the keyboard.
    EXPECT_TRUE(grid.hasFocus());
}

}  // namespace

}  // namespace korvela::test
