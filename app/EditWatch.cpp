/*
 * Filters the whole application's events so that input restarts a single-shot timer whose expiry
 * runs the check, while a form being hidden runs it at once.
 */
#include "app/EditWatch.h"

#include <QCoreApplication>
#include <QEvent>

#include "platform/Form.h"

namespace korvela {

EditWatch::EditWatch(std::function<void()> check) : m_check(std::move(check)) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDelay);
    connect(&m_timer, &QTimer::timeout, this, [this] { m_check(); });
    QCoreApplication::instance()->installEventFilter(this);
}

EditWatch::~EditWatch() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool EditWatch::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonRelease:
        case QEvent::InputMethod:
        case QEvent::Drop:
            // Restarting moves the deadline: keys at 0 s and 2 s give one check, at 5 s.
            m_timer.start();
            break;
        case QEvent::Hide:
            if (qobject_cast<platform::Form*>(watched)) {
                m_timer.stop();
                m_check();
            }
            break;
        default:
            break;
    }
    // False lets the event go on to its receiver.
    return false;
}

}  // namespace korvela
