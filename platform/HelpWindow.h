// The program's help window: an HTML browser over the help document, opened at a topic.
#pragma once

#include <QString>
#include <QTextBrowser>

namespace korvela::platform {

class HelpWindow : public QTextBrowser {
    Q_OBJECT
  public:
    HelpWindow();
    // Shows the page `file` of the help folder and brings the window to the front.
    void Open(const QString& file);
};

}  // namespace korvela::platform
