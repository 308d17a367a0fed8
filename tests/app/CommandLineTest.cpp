/*
 * Checks what the program decides from its arguments and display settings, and what it prints when
 * a start goes wrong. Most tests call readCommandLine directly with the display settings passed in
 * as a value, so the desktop they run on has no say in the verdict. One table of cases feeds a
 * parameterized test of run, status and texts, and a smaller one covers the choice of plan. One
 * test starts the built program as a process of its own, since it is about what reaches standard
 * error in a real start.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "app/CommandLine.h"

namespace korvela::test {

namespace {

// One row of the table. The name also becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct CommandLineCase {
    const char* name;
    QStringList args;  // after the program's name
    DisplayEnvironment env;
    bool run;
    // 0 when the program runs or has printed its help or version, 1 when there is no display to
    // open a window on, 2 when the arguments are wrong.
    int status;
    const char* out;  // what standard output starts with; empty: nothing
    const char* err;  // what standard error holds; empty: nothing
};

// The fields go by position: the X display, the Wayland display, then the platform asked for,
// which may be a list such as "wayland;xcb".
const DisplayEnvironment kX11{":0", {}, {}};
const DisplayEnvironment kNone{};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CommandLineCase; failures then show the case's name instead of its raw bytes.
void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << c.name; }

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, RunsOrEndsWithItsStatusAndText) {
    const CommandLineCase& c = GetParam();
    // The first argument is the program itself and is no plan file. It is a full path here, yet
    // the expected usage text says just "korvela".
    const CommandLineVerdict v = readCommandLine(QStringList{"/usr/bin/korvela"} + c.args, c.env);
    EXPECT_EQ(v.run, c.run);
    EXPECT_EQ(v.status, c.status);
    // An empty expectation needs its own branch: every string starts with the empty string, so
    // startsWith alone would accept unwanted output. The same holds for contains below.
    if (*c.out)
        EXPECT_TRUE(v.out.startsWith(QString::fromUtf8(c.out))) << v.out.toStdString();
    else
        EXPECT_TRUE(v.out.isEmpty()) << v.out.toStdString();
    if (*c.err)
        EXPECT_TRUE(v.err.contains(QString::fromUtf8(c.err))) << v.err.toStdString();
    else
        EXPECT_TRUE(v.err.isEmpty()) << v.err.toStdString();
}

// The qtOptions rows show that toolkit options and their values are no plan files: in "-platform
// xcb -session x", taking "xcb" and "x" for plans would end with status 2, as twoPlans does. An
// unknown option wins over --help. The platform rows fix an order: -platform beats the
// environment, and the last -platform beats earlier ones, so offscreen then xcb fails without a
// display while xcb then offscreen runs. A -display option counts as a display.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLine,
    ::testing::Values(
        CommandLineCase{"plain", {}, kX11, true, 0, "", ""},
        CommandLineCase{"wayland", {}, {{}, "wayland-0", {}}, true, 0, "", ""},
        CommandLineCase{"help", {"--help"}, kNone, false, 0, "Usage: korvela [OPTION]...", ""},
        CommandLineCase{"h", {"-h"}, kNone, false, 0, "Usage: korvela", ""},
        CommandLineCase{
            "version", {"--version"}, kNone, false, 0, "korvela " KORVELA_VERSION "\n", ""},
        CommandLineCase{"v", {"-v"}, kNone, false, 0, "korvela " KORVELA_VERSION, ""},
        CommandLineCase{"unknownOption", {"--bogus"}, kX11, false, 2, "", "Unknown option 'bogus'"},
        CommandLineCase{"unknownWithHelp", {"--help", "-x"}, kX11, false, 2, "", "Unknown option"},
        CommandLineCase{
            "twoPlans", {"a.dta", "b.dta"}, kX11, false, 2, "", "unexpected argument 'b.dta'"},
        CommandLineCase{"planAndLastPlan",
                        {"--last-plan", "a.dta"},
                        kX11,
                        false,
                        2,
                        "",
                        "--last-plan and a plan file 'a.dta' cannot be used together"},
        CommandLineCase{"qtOptions",
                        {"-style", "Fusion", "-reverse", "--qwindowtitle", "T"},
                        kX11,
                        true,
                        0,
                        "",
                        ""},
        CommandLineCase{"qtOptionWithEquals", {"-style=Fusion"}, kX11, true, 0, "", ""},
        CommandLineCase{"qtOptionValueIsNoArgument",
                        {"-platform", "xcb", "-session", "x"},
                        kX11,
                        true,
                        0,
                        "",
                        ""},
        CommandLineCase{"noDisplay", {}, kNone, false, 1, "", "korvela-report prints the results"},
        CommandLineCase{"noDisplayXcbAsked", {}, {{}, {}, "xcb"}, false, 1, "", "graphical"},
        CommandLineCase{
            "noDisplayFallbackList", {}, {{}, {}, "wayland;xcb"}, false, 1, "", "graphical"},
        CommandLineCase{
            "noDisplayWaylandEgl", {}, {{}, {}, "wayland-egl"}, false, 1, "", "graphical"},
        CommandLineCase{"noDisplayWaylandPluginOfItsOwn",
                        {"-platform", "wayland-xcomposite-glx"},
                        kNone,
                        false,
                        1,
                        "",
                        "graphical"},
        CommandLineCase{
            "noDisplayXcbWithOptions", {}, {{}, {}, "xcb:nograb=1"}, false, 1, "", "graphical"},
        CommandLineCase{"noDisplayTheLastPlatformOptionCounts",
                        {"-platform", "offscreen", "-platform", "xcb"},
                        kNone,
                        false,
                        1,
                        "",
                        "graphical"},
        CommandLineCase{"offscreenAsTheLastPlatformOption",
                        {"-platform", "xcb", "-platform", "offscreen"},
                        kNone,
                        true,
                        0,
                        "",
                        ""},
        CommandLineCase{"offscreenByEnvironment", {}, {{}, {}, "offscreen"}, true, 0, "", ""},
        CommandLineCase{"offscreenByOption", {"-platform", "offscreen"}, kNone, true, 0, "", ""},
        CommandLineCase{"optionOverridesEnvironment",
                        {"-platform", "xcb"},
                        {{}, {}, "offscreen"},
                        false,
                        1,
                        "",
                        "graphical"},
        CommandLineCase{"displayByOption", {"-display", ":1"}, kNone, true, 0, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The plan to open: the file named, even one whose name starts with a dash after "--", or the
// one used last; with neither, UserData.dta of the working folder.
TEST(CommandLinePlan, IsTheFileNamedOrTheOneUsedLast) {
    struct Case {
        QStringList args;
        QString planFile;
        bool lastPlan;
    };
    // In the third row "offscreen" belongs to -platform, which leaves the name with spaces as the
    // plan. With --last-plan the file name stays empty and only the flag is set.
    const Case cases[] = {
        {{}, {}, false},
        {{"base.dta"}, "base.dta", false},
        {{"-platform", "offscreen", "sell bonds first.dta"}, "sell bonds first.dta", false},
        {{"--", "-odd.dta"}, "-odd.dta", false},
        {{"--last-plan"}, {}, true},
        {{"-style", "Fusion", "--last-plan"}, {}, true},
    };
    for (const Case& c : cases) {
        // A display is given so that the verdict can be to run; with kNone the first row would end
        // with status 1.
        const CommandLineVerdict v = readCommandLine(QStringList{"korvela"} + c.args, kX11);
        EXPECT_TRUE(v.run) << c.args.join(' ').toStdString() << ": " << v.err.toStdString();
        EXPECT_EQ(v.planFile, c.planFile) << c.args.join(' ').toStdString();
        EXPECT_EQ(v.lastPlan, c.lastPlan) << c.args.join(' ').toStdString();
    }
}

// The toolkit's own warnings are held while it starts, so that a desktop that does not answer
// is told in one line; once it has started they reach standard error as the toolkit words them.
TEST(ToolkitStart, WarningsHeldDuringTheStartArePrintedAfterIt) {
    // An empty folder of its own keeps the started program away from any plan in the folder the
    // tests run in.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess korvela;
    korvela.setWorkingDirectory(folder.path());
    korvela.start(QStringLiteral(KORVELA_PROGRAM),
                  {"-platform", "offscreen", "-style", "no-such-style"});
    ASSERT_TRUE(korvela.waitForStarted());
    // waitForReadyRead watches the current read channel, which is standard output unless changed.
    korvela.setReadChannel(QProcess::StandardError);
    QByteArray err;
    const bool said = QTest::qWaitFor(
        [&] {
            // Waits up to 50 ms a turn and adds to what came before, since the message may arrive
            // in pieces.
            korvela.waitForReadyRead(50);
            err += korvela.readAllStandardError();
            return err.contains("no-such-style");
        },
        10000);
    EXPECT_TRUE(said) << "nothing on standard error of the style within 10 s";
    // The program is still running with its window open, so it is ended here and waited for before
    // the QProcess goes out of scope.
    korvela.kill();
    korvela.waitForFinished();
    EXPECT_TRUE(err.contains("invalid style override 'no-such-style'")) << err.toStdString();
    EXPECT_FALSE(err.contains("cannot open its window")) << err.toStdString();
}

TEST(CommandLineNoDisplay, SaysSoInOneLine) {
    // An empty DisplayEnvironment, the same as kNone.
    const CommandLineVerdict v = readCommandLine({"korvela"}, {});
    // One line break, and that one at the very end, means exactly one complete line.
    EXPECT_EQ(v.err.count(QLatin1Char('\n')), 1);
    EXPECT_TRUE(v.err.endsWith(QLatin1Char('\n')));
    EXPECT_TRUE(v.out.isEmpty());
}

}  // namespace

}  // namespace korvela::test
