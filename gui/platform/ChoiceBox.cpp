/*
 * Sizes a drop-down for its widest entry and hands wheel turns on while the box lacks the focus.
 */
#include "platform/ChoiceBox.h"

#include <QStyleOptionComboBox>
#include <QWheelEvent>

namespace korvela::platform {

ChoiceBox::ChoiceBox(QWidget* parent) : QComboBox(parent) {
    // Tab and click give it the focus; the wheel alone does not.
    setFocusPolicy(Qt::StrongFocus);
}

// With no entries the text width stays 0, leaving the room the style adds around it.
int ChoiceBox::FittingWidth() const {
    int text = 0;
    for (int i = 0; i < count(); ++i)
        text = std::max(text, fontMetrics().horizontalAdvance(itemText(i)));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()
        ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(text, fontMetrics().height()), this)
        .width();
}

void ChoiceBox::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        // An ignored event goes on to the parent widget, which can scroll.
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

}  // namespace korvela::platform
