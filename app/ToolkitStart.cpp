#include "app/ToolkitStart.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "app/CommandLine.h"

namespace korvela {

namespace {

// A message handler is a plain function, so what it keeps lives here, for the one start of
// the toolkit that a program has.
struct HeldMessages {
    QtMessageHandler previous = nullptr;
    QStringList formatted;  // as the toolkit writes them
    QString firstWord;      // the first message's own text
};

HeldMessages& held() {
    static HeldMessages messages;
    return messages;
}

void holdOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    HeldMessages& h = held();
    if (type != QtFatalMsg) {
        if (h.firstWord.isEmpty()) h.firstWord = text.section(QLatin1Char('\n'), 0, 0);
        h.formatted << qFormatLogMessage(type, context, text);
        return;
    }
    const QString says =
        h.firstWord.isEmpty() ? text.section(QLatin1Char('\n'), 0, 0) : h.firstWord;
    std::fputs(desktopNotAnsweringText(says).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(kExitFailure);
}

}  // namespace

QString desktopNotAnsweringText(const QString& toolkitSays) {
    QString line = QStringLiteral("korvela: cannot open its window, the desktop did not answer");
    if (!toolkitSays.trimmed().isEmpty())
        line += QStringLiteral(" (%1)").arg(toolkitSays.trimmed());
    return line + QStringLiteral("; ") + QLatin1String(kResultsWithoutWindow) + QLatin1Char('\n');
}

ToolkitStartWatch::ToolkitStartWatch() { held().previous = qInstallMessageHandler(holdOrEnd); }

ToolkitStartWatch::~ToolkitStartWatch() {
    HeldMessages& h = held();
    qInstallMessageHandler(h.previous);
    for (const QString& message : h.formatted)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    h = {};
}

}  // namespace korvela
