// The toolkit's start, watched. When the desktop that DISPLAY or WAYLAND_DISPLAY names does
// not answer (a closed remote session, a stale variable), the toolkit would abort with advice
// to reinstall the program; instead korvela says in one line what went wrong and ends with
// kExitFailure.
#pragma once

#include <QString>
#include <QStringList>

namespace korvela {

// The line korvela prints when the toolkit could not open the desktop; `toolkitSays` is the
// toolkit's own first word on it ("could not connect to display :1"), which may be empty.
QString desktopNotAnsweringText(const QString& toolkitSays);

// Held while the toolkit starts. Its messages meanwhile are kept back; a fatal one prints the
// line above and ends the program. Once the start succeeded, the messages kept back are
// written to standard error as the toolkit would have written them.
class ToolkitStartWatch {
  public:
    ToolkitStartWatch();
    ~ToolkitStartWatch();
    ToolkitStartWatch(const ToolkitStartWatch&) = delete;
    ToolkitStartWatch& operator=(const ToolkitStartWatch&) = delete;
};

}  // namespace korvela
