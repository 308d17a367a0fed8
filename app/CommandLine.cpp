/*
 * Turns the program's arguments and the display settings of the environment into one verdict: run,
 * with the plan choice to use, or end, with an exit status and the text for output or error.
 * Nothing is printed, opened or exited here; the caller acts on the verdict. The checks run in a
 * fixed order and the first that applies decides: usage errors, then help and version, then the
 * missing display. The environment comes in as a plain value, so the reading depends on its two
 * parameters alone.
 */
#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace korvela {

namespace {

const char* const kProgram = "korvela";

// Written by hand and shown as it stands, so a new option has to be added here as well as to the
// parser. It is converted with fromLatin1, so characters outside Latin-1 would come out garbled.
const char* const kHelpText =
    "Usage: korvela [OPTION]... [FILE]\n"
    "Korvela shows which savings to cash out first, and which to keep longest, when money is\n"
    "needed for the year's budget in retirement. It opens the plan FILE, or without one the\n"
    "plan UserData.dta of the folder it is started in.\n"
    "\n"
    "Options:\n"
    "      --last-plan  open the plan used last, as the desktop's menu does; the first time,\n"
    "                   UserData.dta in the folder Korvela of the documents folder\n"
    "  -h, --help       show this help and exit\n"
    "  -v, --version    show the version and exit\n"
    "\n"
    "Qt's own options, such as -platform NAME, -style NAME or -reverse, are accepted too.\n"
    "korvela-report prints the results of a plan without a graphical desktop.\n";

// Ends in a semicolon and a space because readCommandLine appends kResultsWithoutWindow to finish
// the sentence.
const char* const kNoDisplayText =
    "korvela: needs a graphical desktop, and none was found (DISPLAY and WAYLAND_DISPLAY are "
    "not set); ";

// The options that the toolkit takes from the command line itself, with whether each takes a
// value. They are known here so that they pass and so that their values are not taken for
// arguments of the program.
struct QtOption {
    const char* name;
    // With "-style fusion my.dta", true makes "fusion" the value and leaves one plan file; false
    // would leave two file arguments, which is a usage error.
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"ncols", true},
    {"cmap", true},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", true},
    {"reverse", false},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
    {"testability", false},
};

// Platforms that draw on a desktop's display server; every other one (offscreen, vnc,
// linuxfb...) is left to the toolkit.
bool needsDisplayServer(const QString& platforms) {
    // With no platform named the toolkit picks one itself, and that is taken to need a display.
    if (platforms.isEmpty()) return true;
    // The value may be a list of fallbacks, each with parameters after a colon. "wayland;xcb"
    // needs a display, while "xcb;offscreen" does not, since one entry that can do without is
    // enough.
    for (const QString& entry : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
        if (name != QLatin1String("xcb") && !name.startsWith(QLatin1String("wayland")))
            return false;
    }
    return true;
}

CommandLineVerdict end(int status, QString out, QString err) {
    CommandLineVerdict verdict;
    verdict.run = false;
    verdict.status = status;
    verdict.out = std::move(out);
    verdict.err = std::move(err);
    return verdict;
}

}  // namespace

// A variable that is unset and one that is set but empty both count as not given, since the values
// are only tested with isEmpty.
DisplayEnvironment DisplayEnvironment::fromProcess() {
    return {qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"),
            qEnvironmentVariable("QT_QPA_PLATFORM")};
}

CommandLineVerdict readCommandLine(const QStringList& args, const DisplayEnvironment& env) {
    QCommandLineParser parser;
    // Qt's options are single words after one dash ("-platform"); so are ours ("-help").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("show this help and exit"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("show the version and exit"));
    const QCommandLineOption lastPlan(QStringLiteral("last-plan"),
                                      QStringLiteral("open the plan used last"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(lastPlan);
    const QString platformName = QStringLiteral("platform");
    for (const QtOption& o : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(o.name));
        if (o.takesValue) option.setValueName(QStringLiteral("value"));
        // The toolkit's options are registered only so that parsing accepts them; of their values,
        // only that of "platform" is read below.
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const QString tryHelp = QStringLiteral("Try 'korvela --help' for more information.\n");
    // parse() reports failure through its return value, whereas process() would print and exit by
    // itself. It skips the first element of args as the program name.
    if (!parser.parse(args))
        return end(kExitUsage, {},
                   QStringLiteral("%1: %2\n").arg(kProgram, parser.errorText()) + tryHelp);
    const QStringList files = parser.positionalArguments();
    // The two-argument form of arg() fills both places in one pass, so a file name that itself
    // contains "%1" is shown unchanged.
    if (files.size() > 1)
        return end(kExitUsage, {},
                   QStringLiteral("%1: unexpected argument '%2'; korvela opens one plan.\n")
                           .arg(kProgram, files.at(1)) +
                       tryHelp);
    if (!files.isEmpty() && files.front().isEmpty())
        return end(kExitUsage, {},
                   QStringLiteral("%1: the plan's file name is empty\n").arg(kProgram) + tryHelp);
    if (!files.isEmpty() && parser.isSet(lastPlan))
        return end(kExitUsage, {},
                   QStringLiteral("%1: --last-plan and a plan file '%2' cannot be used "
                                  "together\n")
                           .arg(kProgram, files.front()) +
                       tryHelp);
    // Comes after the usage errors, so "--help a b" is still refused, but before the display
    // check, so help and version also work on a text console.
    if (parser.isSet(help)) return end(kExitOk, QString::fromLatin1(kHelpText), {});
    if (parser.isSet(version))
        return end(kExitOk, QStringLiteral("%1 %2\n").arg(kProgram, KORVELA_VERSION), {});

    // The command line wins over QT_QPA_PLATFORM, and the last of several -platform options
    // counts. constLast() has a value to return because parse() has already refused an option
    // whose value is missing.
    const QString platform =
        parser.isSet(platformName) ? parser.values(platformName).constLast() : env.platform;
    // A -display option is enough whatever its value; whether that display can be reached is not
    // tested here.
    const bool displayGiven = !env.display.isEmpty() || !env.waylandDisplay.isEmpty() ||
                              parser.isSet(QStringLiteral("display"));
    if (!displayGiven && needsDisplayServer(platform))
        return end(kExitFailure, {},
                   QString::fromLatin1(kNoDisplayText) + QLatin1String(kResultsWithoutWindow) +
                       QLatin1Char('\n'));
    CommandLineVerdict verdict;
    if (!files.isEmpty()) verdict.planFile = files.front();
    verdict.lastPlan = parser.isSet(lastPlan);
    return verdict;
}

}  // namespace korvela
