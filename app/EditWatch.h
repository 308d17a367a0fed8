// Tells when the user may have changed the plan: a few seconds after the last key or click
// anywhere in the program, and at once when a screen is left. Cheap enough to run all the
// time: it only restarts a timer on input and looks at nothing else.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

namespace korvela {

class EditWatch final : public QObject {
    Q_OBJECT
  public:
    // How long after the last key or click `check` runs.
    static constexpr std::chrono::milliseconds kDelay{3000};

    explicit EditWatch(std::function<void()> check);
    ~EditWatch() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> m_check;
    QTimer m_timer;
};

}  // namespace korvela
