#include "platform/PendingLeaves.h"

#include <QTimer>
#include <QWidget>

#include "platform/Button.h"

namespace korvela::platform {

PendingLeaves& PendingLeaves::Of(QWidget* widget) {
    QWidget* window = widget->window();
    auto* queue = window->findChild<PendingLeaves*>(QString(), Qt::FindDirectChildrenOnly);
    if (!queue) queue = new PendingLeaves(window);
    return *queue;
}

void PendingLeaves::Queue(QObject* owner, std::function<void()> handler) {
    m_entries.push_back({owner, std::move(handler)});
    if (!m_scheduled) {
        m_scheduled = true;
        QTimer::singleShot(0, this, [this] {
            if (ButtonHeldDown()) {
                m_scheduled = false;  // the button runs the handlers on its release
                return;
            }
            Flush();
        });
    }
}

bool PendingLeaves::ButtonHeldDown() const {
    const auto* window = qobject_cast<const QWidget*>(parent());
    if (!window) return false;
    for (const Button* b : window->findChildren<Button*>()) {
        if (b->isDown()) return true;
    }
    return false;
}

void PendingLeaves::Flush() {
    m_scheduled = false;
    // A handler may show a message box whose event loop reaches this queue again: take the
    // entries out before running any of them.
    while (!m_entries.empty()) {
        Entry entry = std::move(m_entries.front());
        m_entries.erase(m_entries.begin());
        if (entry.owner && entry.handler) entry.handler();
    }
}

}  // namespace korvela::platform
