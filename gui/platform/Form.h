// A screen: a top-level window with a caption and a fixed client size, created once and then
// only shown and hidden. Runs FormActivate whenever it becomes the program's active screen.
#pragma once

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include "platform/Place.h"

class QMenuBar;

namespace korvela::platform {

class Button;

class Form : public QWidget {
    Q_OBJECT
  public:
    Form(const QString& caption, QSize clientSize, int pointSize = 8, bool bold = false);
    // A screen laid out at its row of its layout table: the row names the form, gives its size
    // as designed (frame, caption and, with a menu, the menu bar included) and its font.
    Form(const QString& caption, const Place& window, bool withMenu);
    ~Form() override;

    // Shows the form (centred on the screen the first time), raises and activates it.
    // FormActivate has run exactly once when Show returns, also when the form was visible.
    // The control that had the focus when the form was hidden has it again, and shows its
    // focus frame.
    void Show();
    void Hide();
    // A screen is never shown or hidden behind the back of Show and Hide, which keep its
    // activation, its focus and its window as the program needs them.
    void show() = delete;
    void hide() = delete;
    // Hides this form, then shows `target`.
    void GoTo(Form& target);

    // The caption as designed, and the name of the plan file it names after it: with a name,
    // the window's caption is "Title Page — base.dta"; with none, the caption alone.
    QString Caption() const { return m_caption; }
    void SetPlanName(const QString& name);

    // The menu bar above the client area, created on first use.
    QMenuBar* MainMenu();

    // Where controls are placed: design coordinates are relative to this widget, which
    // lies below the menu bar.
    QWidget* Client() const { return m_client; }

    // The form whose FormActivate ran last (null before any activation).
    static Form* Current();

    // Closing the window (its title bar's close, Alt+F4) presses this button instead, as the
    // user would: the focus moves to it, so a grid that had the focus runs its leave checks
    // first. Without one, closing hides the window.
    void SetCloseButton(Button* button);

  protected:
    // Runs each time the form is shown and each time the user switches to it from another
    // screen of the program; returning from one of the program's own message boxes is not
    // an activation.
    virtual void FormActivate() {}

    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void Activate();

    QString m_caption;
    QWidget* m_client;
    QMenuBar* m_menu = nullptr;
    bool m_placed = false;
    QPointer<QWidget> m_focusAtHide;
    QPointer<Button> m_closeButton;
};

// The client size of a form designed as formWidth x formHeight window pixels (frame, caption
// and, with a menu, the menu bar included), as the screens' layouts give their sizes.
QSize designClientSize(int formWidth, int formHeight, bool withMenu);

// The widget that design coordinates refer to: a form's client area, or the widget itself.
QWidget* clientOf(QWidget* parent);

// The font of the screens: the desktop's sans family at a point size.
QFont screenFont(int pointSize, bool bold);

}  // namespace korvela::platform
