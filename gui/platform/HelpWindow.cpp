#include "platform/HelpWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace korvela::platform {

namespace {
constexpr int kWidth = 640;
constexpr int kHeight = 520;
}  // namespace

HelpWindow::HelpWindow(const QString& folder)
    : QTextBrowser(nullptr), m_folder(QFileInfo(folder).canonicalFilePath()) {
    setWindowFlag(Qt::Window);
    setWindowTitle(QStringLiteral("Korvela Help"));
    // Links are followed inside the window only; the desktop is never asked to open one.
    setOpenExternalLinks(false);
    resize(kWidth, kHeight);
}

void HelpWindow::Open(const QString& file) {
    setSource(QUrl::fromLocalFile(file));
    show();
    raise();
    activateWindow();
}

bool HelpWindow::IsHelpPage(const QUrl& url) const {
    if (m_folder.isEmpty() || !url.isLocalFile()) return false;
    // The canonical path resolves symbolic links as well as "..".
    const QString path = QFileInfo(url.toLocalFile()).canonicalFilePath();
    return !path.isEmpty() && path.startsWith(m_folder + QLatin1Char('/'));
}

bool HelpWindow::LeadsToHelpPage(const QUrl& name) const {
    return IsHelpPage(source().isValid() ? source().resolved(name) : name);
}

void HelpWindow::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
    // A link's target arrives resolved against the page that holds it.
    if (!LeadsToHelpPage(name)) return;
    QTextBrowser::doSetSource(name, type);
}

QVariant HelpWindow::loadResource(int type, const QUrl& name) {
    // Pictures and style sheets of a page are held to the same folder as the pages.
    if (!LeadsToHelpPage(name)) return {};
    return QTextBrowser::loadResource(type, name);
}

}  // namespace korvela::platform
