/*
 * Picks the help folder by comparing canonical paths, and maps a context number to a page's file
 * name.
 */
#include "app/HelpLocation.h"

#include <QDir>
#include <QFileInfo>

#include "platform/Shell.h"

namespace korvela {

QString helpFolderFor(const QString& programDir) {
    const QString dir = QFileInfo(programDir).canonicalFilePath();
    // A path that does not exist has an empty canonical form, so without this test two missing
    // folders would compare equal.
    if (!dir.isEmpty() &&
        dir == QFileInfo(QStringLiteral(KORVELA_BUILD_PROGRAM_DIR)).canonicalFilePath())
        return QStringLiteral(KORVELA_BUILD_HELP_DIR);
    // The installed layout: <prefix>/bin/korvela and <prefix>/share/korvela/help.
    return QDir::cleanPath(programDir + QStringLiteral("/" KORVELA_INSTALLED_HELP_FROM_PROGRAM));
}

QString helpPageOf(int context) {
    return context == kHelpTutorial ? QStringLiteral("tutorial.html")
                                    : QStringLiteral("Korvela.html");
}

}  // namespace korvela
