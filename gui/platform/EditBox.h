// A one-line edit box of a screen. The program's text is shown from its first character, also
// when it is wider than the box: a number read by its tail is a wrong number. A text wider
// than the box shows whole as the box's tooltip, as a grid's clipped cell does.
#pragma once

#include <QLineEdit>
#include <QString>

namespace korvela::platform {

class EditBox : public QLineEdit {
    Q_OBJECT
  public:
    explicit EditBox(QWidget* parent) : QLineEdit(parent) {}

    // Puts the program's text into the box, the cursor before its first character (a line
    // edit leaves it after the last one).
    void SetText(const QString& text);

    // Whether the text is wider than the room the box shows it in.
    bool Clipped() const;

  protected:
    // Tab into the box selects its whole text, as a line edit does, but with the cursor at
    // the start, so that the box still shows the first character.
    void focusInEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;
};

}  // namespace korvela::platform
