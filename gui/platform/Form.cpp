#include "platform/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/Button.h"
#include "platform/StringGrid.h"

namespace korvela::platform {

namespace {
// The program's active screen. A Qt pointer, so a destroyed form never lingers here.
QPointer<Form>& current() {
    static QPointer<Form> form;
    return form;
}
}  // namespace

namespace {
// Liberation Sans runs a few percent wider than the face the screens were laid out with;
// drawn at this width the labels end where the layouts expect them.
constexpr int kDesignStretch = 94;
}  // namespace

QFont screenFont(int pointSize, bool bold) {
    // The screens were laid out for a narrow sans font; Liberation Sans (Arial's widths) keeps
    // their texts inside their places, the desktop's own sans family is the fallback.
    // Looked up in the list of installed families: asking for one family by name would also
    // run the desktop's alias rules for it, start-up work whose answer for an installed family
    // is that family.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString& narrow : {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")})
            if (installed.contains(narrow, Qt::CaseInsensitive)) return narrow;
        const QString desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        return desktop.isEmpty() ? QStringLiteral("Sans Serif") : desktop;
    }();
    QFont font(family);
    font.setPointSize(pointSize);
    font.setStretch(kDesignStretch);
    font.setBold(bold);
    return font;
}

namespace {
// The window frame of the desktop the screens were laid out on: a 4-pixel border on every
// side, a 19-pixel caption and a 19-pixel menu bar.
constexpr int kDesignBorder = 4;
constexpr int kDesignCaption = 19;
constexpr int kDesignMenu = 19;
}  // namespace

QSize designClientSize(int formWidth, int formHeight, bool withMenu) {
    return {formWidth - 2 * kDesignBorder,
            formHeight - 2 * kDesignBorder - kDesignCaption - (withMenu ? kDesignMenu : 0)};
}

QWidget* clientOf(QWidget* parent) {
    if (auto* form = qobject_cast<Form*>(parent)) return form->Client();
    return parent;
}

Form::Form(const QString& caption, QSize clientSize, int pointSize, bool bold)
    : QWidget(nullptr, Qt::Window), m_caption(caption), m_client(new QWidget(this)) {
    setWindowTitle(caption);
    setFont(screenFont(pointSize, bold));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_client->setFixedSize(clientSize);
    layout->addWidget(m_client);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

Form::Form(const QString& caption, const Place& window, bool withMenu)
    : Form(caption, designClientSize(window.width, window.height, withMenu), window.font.points,
           window.font.weight == Weight::Bold) {
    setObjectName(QLatin1String(window.name));
}

Form::~Form() {
    // The screen's own part is gone already: its grids must not report to it any more while
    // the window is torn down and their editors close.
    for (StringGrid* grid : findChildren<StringGrid*>()) grid->Detach();
}

QMenuBar* Form::MainMenu() {
    if (!m_menu) {
        m_menu = new QMenuBar(this);
        m_menu->setObjectName(QStringLiteral("MainMenu1"));
        m_menu->setAccessibleName(QStringLiteral("Menu"));
        m_menu->setNativeMenuBar(false);
        static_cast<QVBoxLayout*>(layout())->setMenuBar(m_menu);
    }
    return m_menu;
}

Form* Form::Current() { return current().data(); }

void Form::SetPlanName(const QString& name) {
    setWindowTitle(name.isEmpty() ? m_caption : m_caption + QStringLiteral(" \u2014 ") + name);
}

void Form::Show() {
    if (!isVisible()) {
        if (!m_placed) {
            adjustSize();
            if (const QScreen* screen = QGuiApplication::primaryScreen()) {
                QRect frame = frameGeometry();
                frame.moveCenter(screen->availableGeometry().center());
                move(frame.topLeft());
            }
            m_placed = true;
        }
        QWidget::show();
        // A desktop may still activate a window that was hidden the moment a message box
        // gave it back the focus (a leave-grid warning before "Done" runs); the focus then
        // moves on from the hidden control to the next one of the tab order. Where the user
        // left it counts.
        QWidget* last = m_focusAtHide.data();
        if (last && last->isEnabled() && last->isVisibleTo(this))
            last->setFocus(Qt::OtherFocusReason);
    }
    // The control that has the focus shows its focus frame from the start, not only once the
    // keyboard has moved the focus: the user sees where Return or Space acts. Showing the
    // window clears the mark, so it is set afterwards.
    setAttribute(Qt::WA_KeyboardFocusChange);
    raise();
    activateWindow();
    Activate();
}

void Form::Hide() {
    m_focusAtHide = focusWidget();
    QWidget::hide();
    // A hidden screen gives its window back to the window system, and with it the picture of
    // the screen (some 4 bytes a pixel) that would otherwise be kept until the end of the
    // run; showing it again makes a new window and paints it anew.
    destroy();
}

void Form::GoTo(Form& target) {
    Hide();
    target.Show();
}

void Form::Activate() {
    current() = this;
    FormActivate();
}

void Form::SetCloseButton(Button* button) { m_closeButton = button; }

void Form::closeEvent(QCloseEvent* e) {
    Button* button = m_closeButton.data();
    if (!button || !button->isVisible() || !button->isEnabled()) {
        QWidget::closeEvent(e);
        return;
    }
    e->ignore();
    QWidget* had = focusWidget();
    button->setFocus(Qt::OtherFocusReason);
    // A window that is not the active one reports no change of focus, so its grid is left
    // here.
    if (!isActiveWindow() && had) {
        for (StringGrid* grid : findChildren<StringGrid*>())
            if (grid->Contains(had)) {
                grid->CommitEdit();
                grid->Leave();
            }
    }
    button->click();
}

bool Form::event(QEvent* e) {
    // The window system reports an activation also after Show has run FormActivate, and
    // after a message box of the program closes: neither changes the active screen.
    if (e->type() == QEvent::WindowActivate && current() != this) Activate();
    return QWidget::event(e);
}

}  // namespace korvela::platform
