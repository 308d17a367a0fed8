// The leave-grid handlers of one window that are waiting to run. A grid queues its handler
// when the focus leaves it (a handler must not run inside the focus change itself); a button
// runs the waiting handlers before its own click, so the checks of the grid that lost the
// focus always come first. While a button of the window is held down the handlers wait for
// its release.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

namespace korvela::platform {

class PendingLeaves : public QObject {
    Q_OBJECT
  public:
    // The queue of the window that holds `widget`, created on first use.
    static PendingLeaves& Of(QWidget* widget);

    void Queue(QObject* owner, std::function<void()> handler);
    // Runs every waiting handler once, in the order they were queued.
    void Flush();
    bool HasWaiting() const { return !m_entries.empty(); }

  private:
    explicit PendingLeaves(QObject* parent) : QObject(parent) {}
    bool ButtonHeldDown() const;
    struct Entry {
        QPointer<QObject> owner;
        std::function<void()> handler;
    };
    std::vector<Entry> m_entries;
    bool m_scheduled = false;
};

}  // namespace korvela::platform
