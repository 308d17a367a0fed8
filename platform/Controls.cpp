#include "platform/Controls.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "platform/Form.h"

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
}  // namespace

QLabel* MakeLabel(QWidget* parent, const QString& caption, int left, int top, int pointSize,
                  bool bold) {
    auto* label = new FittedLabel(caption, ClientOf(parent));
    label->setFont(ScreenFont(pointSize, bold));
    label->move(left, top);
    return label;
}

QLabel* MakeFixedLabel(QWidget* parent, const QString& caption, int left, int top, int width,
                       int height, int pointSize, bool bold) {
    auto* label = new QLabel(caption, ClientOf(parent));
    label->setFont(ScreenFont(pointSize, bold));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(left, top, width, height);
    return label;
}

Button* MakeButton(QWidget* parent, const QString& caption, int left, int top, int width,
                   int height, int pointSize, bool bold) {
    auto* button = new Button(caption, ClientOf(parent));
    button->setFont(ScreenFont(pointSize, bold));
    button->setGeometry(left, top, width, height);
    return button;
}

QLineEdit* MakeEdit(QWidget* parent, int left, int top, int width, int height, bool readOnly) {
    auto* edit = new QLineEdit(ClientOf(parent));
    edit->setGeometry(left, top, width, height);
    edit->setReadOnly(readOnly);
    return edit;
}

void SetBoxText(QLineEdit* box, const QString& text) {
    box->setText(text);
    box->setCursorPosition(0);
}

void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette colors = widget->palette();
    colors.setColor(QPalette::WindowText, color);
    colors.setColor(QPalette::Text, color);
    widget->setPalette(colors);
}

void SetBackground(QWidget* widget, const QColor& color) {
    // The face of the control and of its frame too, whose lines the style shades from it.
    QPalette colors = widget->palette();
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
        colors.setColor(role, color);
    widget->setPalette(colors);
}

}  // namespace korvela::platform
