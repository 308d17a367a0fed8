// The string grid's leaving: the focus moving from the grid or its editor to another control of
// the window, which raises OnExit once the focus change is over.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include "platform/PendingLeaves.h"
#include "platform/StringGrid.h"

namespace korvela::platform {

bool StringGrid::Contains(const QWidget* w) const { return w == this || isAncestorOf(w); }

void StringGrid::FocusChanged(QWidget* old, QWidget* now) {
    if (!old || !now || !Contains(old) || Contains(now)) return;
    if (now->window() != window()) return;
    // Opening a menu is no move to another control.
    if (qobject_cast<QMenuBar*>(now) || qobject_cast<QMenu*>(now)) return;
    Leave();
}

void StringGrid::Leave() {
    PendingLeaves::Of(this).Queue(this, [this] {
        if (OnExit) OnExit();
    });
}

}  // namespace korvela::platform
