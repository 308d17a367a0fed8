/*
 * Turns the argument list and three environment variables into a verdict: run the program, or end
 * at once with a status and a text. readCommandLine registers the toolkit's options beside the
 * program's own two, parses, and then tests in a fixed order: bad options, stray arguments, help,
 * version, and last the display. It prints nothing itself; the caller finds the texts in the
 * verdict's out and err.
 */
#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace korvela {

namespace {

const char* const kProgram = "korvela";

const char* const kHelpText =
    "Usage: korvela [OPTION]...\n"
    "Korvela shows which savings to cash out first, and which to keep longest, when money is\n"
    "needed for the year's budget in retirement. It opens the plan UserData.dta of the folder\n"
    "it is started in.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n"
    "\n"
    "Qt's own options, such as -platform NAME, -style NAME or -reverse, are accepted too.\n"
    "korvela-report prints the results of a plan without a graphical desktop.\n";

// Stops in mid-sentence on purpose: readCommandLine appends kResultsWithoutWindow and a line end.
const char* const kNoDisplayText =
    "korvela: needs a graphical desktop, and none was found (DISPLAY and WAYLAND_DISPLAY are "
    "not set); ";

// The options that the toolkit takes from the command line itself, with whether each takes a
// value. They are known here so that they pass and so that their values are not taken for
// arguments of the program.
struct QtOption {
    const char* name;
    bool takesValue;
};
// The names carry no dash, as the parser expects. With true, the next argument is consumed as the
// value; with false it is not, so "-reverse x" leaves x as a stray argument and ends in a usage
// error.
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
    // With no platform named, the toolkit chooses one itself, and that is taken to be a desktop
    // one.
    if (platforms.isEmpty()) return true;
    // The entries are alternatives, so one that needs no display server is enough to go on:
    // "xcb;offscreen" gives false, "wayland-egl;xcb" gives true.
    for (const QString& entry : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Whatever follows a colon is the platform's own parameters, so "vnc:size=800x600" is
        // compared as "vnc".
        const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
        if (name != QLatin1String("xcb") && !name.startsWith(QLatin1String("wayland")))
            return false;
    }
    return true;
}

CommandLineVerdict end(int status, QString out, QString err) {
    return {false, status, std::move(out), std::move(err)};
}

}  // namespace

// An unset variable reads as an empty string, so unset and empty count the same in the checks.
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
    parser.addOption(help);
    parser.addOption(version);
    const QString platformName = QStringLiteral("platform");
    for (const QtOption& o : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(o.name));
        // The value name is what makes the parser expect a value; without it "-style fusion" would
        // leave "fusion" as a stray argument.
        if (o.takesValue) option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const QString tryHelp = QStringLiteral("Try 'korvela --help' for more information.\n");
    // parse only reports a failure, where process would print the message and end the program by
    // itself.
    if (!parser.parse(args))
        return end(kExitUsage, {},
                   QStringLiteral("%1: %2\n").arg(kProgram, parser.errorText()) + tryHelp);
    // Tested before help and version, so "korvela --help x" is a usage error.
    if (!parser.positionalArguments().isEmpty())
        return end(kExitUsage, {},
                   QStringLiteral("%1: unexpected argument '%2'; korvela opens the plan of the "
                                  "folder it is started in.\n")
                           .arg(kProgram, parser.positionalArguments().first()) +
                       tryHelp);
    if (parser.isSet(help)) return end(kExitOk, QString::fromLatin1(kHelpText), {});
    if (parser.isSet(version))
        return end(kExitOk, QStringLiteral("%1 %2\n").arg(kProgram, KORVELA_VERSION), {});

    // The command line outranks QT_QPA_PLATFORM, and the last of several -platform options wins.
    const QString platform =
        parser.isSet(platformName) ? parser.values(platformName).constLast() : env.platform;
    const bool displayGiven = !env.display.isEmpty() || !env.waylandDisplay.isEmpty() ||
                              parser.isSet(QStringLiteral("display"));
    // Comes after help and version so that both work without a display. With nothing set and no
    // options the platform is empty, a server is needed, and the status is 1; "-platform
    // offscreen" passes.
    if (!displayGiven && needsDisplayServer(platform))
        return end(kExitFailure, {},
                   QString::fromLatin1(kNoDisplayText) + QLatin1String(kResultsWithoutWindow) +
                       QLatin1Char('\n'));
    return {};
}

}  // namespace korvela
