/*
 * Hooks Qt's clicked signal so that OnClick, when one is set, runs after the window's waiting
 * leave handlers.
 */
#include "platform/Button.h"

#include "platform/PendingLeaves.h"

namespace korvela::platform {

Button::Button(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        PendingLeaves::Of(this).Flush();
        if (OnClick) OnClick();
    });
}

}  // namespace korvela::platform
