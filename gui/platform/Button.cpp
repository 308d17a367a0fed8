#include "platform/Button.h"

#include <QKeyEvent>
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

void Button::keyPressEvent(QKeyEvent* e) {
    // A push button outside a dialog takes only Space; the screens' users press Return on the
    // focused button as well. A key held down clicks once.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers others = e->modifiers() & ~Qt::KeypadModifier;
    if (enter && others == Qt::NoModifier) {
        e->accept();
        if (!e->isAutoRepeat()) click();
        return;
    }
    QPushButton::keyPressEvent(e);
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
