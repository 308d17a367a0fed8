// Korvela: which savings to cash out first, and which to keep longest, in retirement.
#include <QApplication>
#include <QFile>
#include <cstdio>
#include <optional>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/HelpLocation.h"
#include "app/PlanSettings.h"
#include "app/SessionBus.h"
#include "app/StartingPlan.h"
#include "app/ToolkitStart.h"

int main(int argc, char** argv) {
    // The command line is read before the toolkit starts: --help and --version work without
    // a display, and without one the program says what it needs instead of aborting.
    QStringList args;
    for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    const korvela::CommandLineVerdict verdict =
        korvela::readCommandLine(args, korvela::DisplayEnvironment::fromProcess());
    if (!verdict.run) {
        std::fputs(verdict.out.toLocal8Bit().constData(), stdout);
        std::fputs(verdict.err.toLocal8Bit().constData(), stderr);
        return verdict.status;
    }

    // Before the toolkit asks for the desktop's session bus: without one, none is started.
    korvela::keepSessionBusFromStarting();
    // A desktop that is named but does not answer is told in one line, not with an abort.
    std::optional<korvela::ToolkitStartWatch> starting(std::in_place);
    QApplication qt(argc, argv);
    starting.reset();
    // The program ends only through its exit flow, never because a window was closed.
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.korvela.Korvela"));
    korvela::platform::QtMessageBoxes boxes;
    korvela::platform::QtDialogs dialogs;
    korvela::PlanSettings settings(korvela::PlanSettings::userFile());
    // From a terminal: the plan named, or UserData.dta of the working folder; from the desktop's
    // menu, the plan used last, which is never left loose in the home folder.
    const korvela::StartingPlan start =
        verdict.lastPlan ? korvela::lastPlanStart(settings, korvela::PlanFolders::ofUser())
        : verdict.planFile.isEmpty()
            ? korvela::StartingPlan{korvela::kUserDataFileName}
            : korvela::StartingPlan{QFile::encodeName(verdict.planFile).toStdString()};
    return korvela::Application::run(boxes, dialogs, start,
                                     korvela::helpFolderFor(QCoreApplication::applicationDirPath()),
                                     settings);
}
