/*
 * A top-level browser that loads a local page at each Open and comes to the front even when
 * already shown; web links go to the desktop's browser.
 */
#include "platform/HelpWindow.h"

#include <QUrl>

namespace korvela::platform {

namespace {
constexpr int kWidth = 640;
constexpr int kHeight = 520;
}  // namespace

HelpWindow::HelpWindow() : QTextBrowser(nullptr) {
    setWindowFlag(Qt::Window);
    setWindowTitle(QStringLiteral("Korvela Help"));
    setOpenExternalLinks(true);
    resize(kWidth, kHeight);
}

void HelpWindow::Open(const QString& file) {
    setSource(QUrl::fromLocalFile(file));
    show();
    raise();
    activateWindow();
}

}  // namespace korvela::platform
