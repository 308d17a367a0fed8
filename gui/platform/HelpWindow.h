// The program's help window: an HTML browser over the help document, opened at a topic. It
// shows the pages of its own help folder and nothing else: a link that leads out of the
// folder, to another scheme or to another program is not followed.
#pragma once

#include <QString>
#include <QTextBrowser>

namespace korvela::platform {

class HelpWindow : public QTextBrowser {
    Q_OBJECT
  public:
    // `folder`: the help folder whose pages the window may show.
    explicit HelpWindow(const QString& folder);
    // Shows the page `file` of the help folder and brings the window to the front.
    void Open(const QString& file);

    // True when `url` names a file inside the help folder.
    bool IsHelpPage(const QUrl& url) const;

    QVariant loadResource(int type, const QUrl& name) override;

  protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

  private:
    // Whether `name`, taken relative to the page shown now, names a file of the help folder.
    bool LeadsToHelpPage(const QUrl& name) const;

    QString m_folder;  // canonical, so that ".." and links cannot lead out of it
};

}  // namespace korvela::platform
