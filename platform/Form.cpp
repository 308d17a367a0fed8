/*
 * Builds a top-level window around a client widget of fixed size and keeps track of which form is
 * the program's active screen. Show and the window system's activation event both go through
 * Activate, which records the form before it runs FormActivate, so that Current already names it
 * there.
 */
#include "platform/Form.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

namespace korvela::platform {

namespace {
// The program's active screen. A Qt pointer, so a destroyed form never lingers here.
QPointer<Form>& current() {
    static QPointer<Form> form;
    return form;
}
}  // namespace

QFont ScreenFont(int pointSize, bool bold) {
    QFont font(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    if (font.family().isEmpty()) font.setFamily(QStringLiteral("Sans Serif"));
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

QWidget* ClientOf(QWidget* parent) {
    // Children placed on a form go into its client area, so their coordinates start below the menu
    // bar. Another widget, or null, comes back unchanged.
    if (auto* form = qobject_cast<Form*>(parent)) return form->Client();
    return parent;
}

Form::Form(const QString& caption, int clientWidth, int clientHeight, int pointSize, bool bold)
    : QWidget(nullptr, Qt::Window),
      m_client(new QWidget(this)),
      m_clientWidth(clientWidth),
      m_clientHeight(clientHeight) {
    setWindowTitle(caption);
    setFont(ScreenFont(pointSize, bold));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_client->setFixedSize(clientWidth, clientHeight);
    layout->addWidget(m_client);
    // The window follows the size of its contents, so the user can't resize it, and a menu bar
    // adds height instead of covering the client.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QMenuBar* Form::MainMenu() {
    if (!m_menu) {
        m_menu = new QMenuBar(this);
        m_menu->setNativeMenuBar(false);
        static_cast<QVBoxLayout*>(layout())->setMenuBar(m_menu);
    }
    return m_menu;
}

Form* Form::Current() { return current().data(); }

void Form::Show() {
    if (!isVisible()) {
        // Centred at the first showing only; later ones keep the place the user gave it. An
        // 800x600 frame on a free area of 1920x1080 at the origin goes to (560, 240).
        if (!m_placed) {
            adjustSize();
            if (const QScreen* screen = QGuiApplication::primaryScreen()) {
                QRect frame = frameGeometry();
                frame.moveCenter(screen->availableGeometry().center());
                move(frame.topLeft());
            }
            m_placed = true;
        }
        show();
    }
    raise();
    activateWindow();
    Activate();
}

void Form::Hide() { hide(); }

void Form::Activate() {
    current() = this;
    FormActivate();
}

bool Form::event(QEvent* e) {
    // The window system reports an activation also after Show has run FormActivate, and
    // after a message box of the program closes: neither changes the active screen.
    if (e->type() == QEvent::WindowActivate && current() != this) Activate();
    return QWidget::event(e);
}

}  // namespace korvela::platform
