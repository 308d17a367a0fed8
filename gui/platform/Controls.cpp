#include "platform/Controls.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <algorithm>
#include <limits>

#include "platform/Form.h"
#include "platform/StringGrid.h"

namespace korvela::platform {

namespace {
// Takes the size of its text when its screen is first shown: measuring a text loads the font
// and shapes the text, which for the labels of the screens not yet shown would be start-up
// work that nobody sees. A size given to it before stays.
class FittedLabel final : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    bool event(QEvent* e) override {
        const bool handled = QLabel::event(e);
        if (e->type() == QEvent::Show && !testAttribute(Qt::WA_Resized)) adjustSize();
        return handled;
    }
};

// Takes its caption when its screen is first shown, for the same reason: the caption is
// measured in the box's bold face. The style draws the frame line below the caption rather
// than through it, so the controls inside move down together then, until the topmost sits
// clear of the line.
class CaptionedGroupBox final : public QGroupBox {
  public:
    CaptionedGroupBox(const QString& caption, QWidget* parent)
        : QGroupBox(parent), m_caption(caption) {}

  protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Show && !m_captioned) takeCaption();
        return QGroupBox::event(e);
    }

  private:
    void takeCaption() {
        m_captioned = true;
        setTitle(m_caption);
        const QList<QWidget*> inside = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        int top = std::numeric_limits<int>::max();
        for (const QWidget* control : inside) top = std::min(top, control->y());
        const QPoint below(0, std::max(0, contentsRect().top() - top));
        for (QWidget* control : inside) control->move(control->pos() + below);
    }

    QString m_caption;
    bool m_captioned = false;
};
}  // namespace

void placeControl(QWidget* control, const Place& place) {
    control->setObjectName(QLatin1String(place.name));
    if (place.font.points > 0)
        control->setFont(screenFont(place.font.points, place.font.weight == Weight::Bold));
    if (place.width > 0 || place.height > 0)
        control->setGeometry(place.rect());
    else
        control->move(place.topLeft());
}

QLabel* makeLabel(QWidget* parent, const QString& caption, const Place& place) {
    const bool fitted = place.width == 0 && place.height == 0;
    QLabel* label =
        fitted ? new FittedLabel(caption, clientOf(parent)) : new QLabel(caption, clientOf(parent));
    if (!fitted) label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeControl(label, place);
    return label;
}

QGroupBox* makeGroupBox(QWidget* parent, const QString& caption, const Place& place) {
    QGroupBox* box = new CaptionedGroupBox(caption, clientOf(parent));
    placeControl(box, place);
    return box;
}

Button* makeButton(QWidget* parent, const QString& caption, const Place& place) {
    auto* button = new Button(caption, clientOf(parent));
    placeControl(button, place);
    return button;
}

EditBox* makeBox(QWidget* parent, const Place& place, bool readOnly) {
    auto* box = new EditBox(clientOf(parent));
    placeControl(box, place);
    box->setReadOnly(readOnly);
    return box;
}

ChoiceBox* makeChoiceBox(QWidget* parent, const Place& place) {
    auto* box = new ChoiceBox(clientOf(parent));
    placeControl(box, place);
    return box;
}

StringGrid* makeGrid(QWidget* parent, const Place& place, const GridShape& shape) {
    auto* grid = new StringGrid(parent, place.rect(), shape);
    placeControl(grid, place);
    return grid;
}

QMenu* addMenu(QWidget* menuBar, const char* name, const QString& caption) {
    auto* menu = new QMenu(caption, menuBar);
    menu->setObjectName(QLatin1String(name));
    menuBar->addAction(menu->menuAction());
    return menu;
}

QAction* addMenuItem(QWidget* menu, const char* name, const QString& caption, QObject* context,
                     std::function<void()> handler) {
    QAction* item = menu->addAction(caption, context, std::move(handler));
    item->setObjectName(QLatin1String(name));
    return item;
}
void setTextColor(QWidget* widget, const QColor& color) {
    QPalette colors = widget->palette();
    colors.setColor(QPalette::WindowText, color);
    colors.setColor(QPalette::Text, color);
    widget->setPalette(colors);
}

void setBackground(QWidget* widget, const QColor& color) {
    // The face of the control and of its frame too, whose lines the style shades from it.
    QPalette colors = widget->palette();
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
        colors.setColor(role, color);
    widget->setPalette(colors);
}

}  // namespace korvela::platform
