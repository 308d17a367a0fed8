// A push button whose click first runs the leave-grid handlers still waiting in its window,
// then OnClick. A press that took the focus from a grid holds those handlers until the
// release, so that a box they show cannot swallow the click. Return and Enter press the
// button that has the focus, as Space does.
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

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

}  // namespace korvela::platform
