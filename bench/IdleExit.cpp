// Linked beside a program's own main, unchanged: once the program's event loop first idles with
// a window painted, the process ends at once, without tearing anything down, so that whoever
// started it sees the cost of its start-up alone (wall time, the CPU time of all its threads,
// its peak memory). Built with KORVELA_BENCH_VISIT, it first walks through every screen of
// Korvela by clicking their buttons as a user would, each screen painted and idle before the
// next click, and ends on the Results screen.
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdio>

namespace {

#ifdef KORVELA_BENCH_VISIT
// The buttons clicked in turn: from the title screen to the hub, each screen and back, then the
// Results, which calculates the whole plan.
constexpr std::array<const char*, 12> kVisit{
    "Enter Data", "Continued Earnings", "Done", "Entitlements",     "Done", "IRA's",
    "Done",       "Bonds, CDs, etc.",   "Done", "Stocks, Equities", "Done", "Show Results",
};
#else
constexpr std::array<const char*, 0> kVisit{};
#endif

class IdleExit final : public QObject {
  public:
    IdleExit() {
        qApp->installEventFilter(this);
        m_waiting.setSingleShot(true);
        m_waiting.setInterval(kRepaintWait);
        connect(&m_waiting, &QTimer::timeout, this, [this] { m_painted = true; });
        // The dispatcher of the event loop exists once the loop runs.
        QTimer::singleShot(0, this, [this] {
            connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                    this, &IdleExit::idle);
        });
    }

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(object);
            if (widget && widget->window()->isVisible()) m_painted = true;
        }
        return false;
    }

  private:
    void idle() {
        // Idle with nothing painted yet: the window is still on its way to the screen.
        if (!m_painted) return;
        if (m_step < kVisit.size()) {
            QPushButton* button = visibleButton(kVisit[m_step]);
            if (!button) {
                std::fprintf(stderr, "bench: no visible button \"%s\"\n", kVisit[m_step]);
                _exit(2);
            }
            ++m_step;
            m_painted = false;
            // Clicked from the loop, not from inside the dispatcher's notification.
            QTimer::singleShot(0, button, &QPushButton::click);
            // Under X a screen shown again right after it was hidden may be taken for still
            // mapped and never be exposed again (Qt warns "called on mapped window"): it was
            // painted when it was first shown, so after a while the walk goes on without it.
            m_waiting.start();
            return;
        }
        std::fflush(nullptr);
        _exit(0);
    }

    static QPushButton* visibleButton(const char* caption) {
        const QString text = QString::fromLatin1(caption);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible()) continue;
            for (QPushButton* button : window->findChildren<QPushButton*>())
                if (button->text() == text && button->isVisible()) return button;
        }
        return nullptr;
    }

    static constexpr int kRepaintWait = 500;  // ms
    bool m_painted = false;
    QTimer m_waiting;
    std::size_t m_step = 0;
};

void startWatching() { new IdleExit; }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startWatching)
