// A push button whose click first runs the leave-grid handlers still waiting in its window,
// then OnClick.
#pragma once

#include <QPushButton>
#include <functional>

namespace korvela::platform {

class Button : public QPushButton {
    Q_OBJECT
  public:
    Button(const QString& caption, QWidget* parent);
    std::function<void()> OnClick;
    void SetHint(const QString& text) { setToolTip(text); }
};

}  // namespace korvela::platform
