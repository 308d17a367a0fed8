#include "platform/Button.h"

#include <QMouseEvent>
#include <QPointer>

#include "platform/PendingLeaves.h"

namespace korvela::platform {

Button::Button(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        PendingLeaves::Of(this).Flush();
        if (OnClick) OnClick();
    });
}

void Button::mouseReleaseEvent(QMouseEvent* e) {
    PendingLeaves& leaves = PendingLeaves::Of(this);
    if (!leaves.HasWaiting()) {
        QPushButton::mouseReleaseEvent(e);
        return;
    }
    // A box shown by a leave-grid handler takes the focus, and a button that loses the focus
    // forgets its press: decide on the click first, run the handlers, then click.
    const bool clicking =
        e->button() == Qt::LeftButton && isDown() && hitButton(e->position().toPoint());
    if (!clicking) {
        QPushButton::mouseReleaseEvent(e);
        leaves.Flush();
        return;
    }
    e->accept();
    setDown(false);
    QPointer<Button> guard(this);
    leaves.Flush();
    if (guard && isEnabled() && isVisible()) click();
}

}  // namespace korvela::platform
