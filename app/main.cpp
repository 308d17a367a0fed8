// Korvela: which savings to cash out first, and which to keep longest, in retirement.
#include <QApplication>

#include "app/Application.h"
#include "app/HelpLocation.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    // The program ends only through its exit flow, never because a window was closed.
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName(QStringLiteral("korvela"));
    korvela::platform::QtMessageBoxes boxes;
    korvela::Application app(boxes, korvela::UserDataFileName,
                             korvela::HelpFolderFor(QCoreApplication::applicationDirPath()));
    app.Start();
    return QApplication::exec();
}
