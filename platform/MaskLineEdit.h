// The line edit of a grid cell. Pasted text is first fitted to the cell's mask and only then
// cut to the room that is left, so pasting "1a2b3" into a digit cell gives "123".
#pragma once

#include <QLineEdit>

namespace korvela::platform {

class MaskLineEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit MaskLineEdit(QWidget* parent) : QLineEdit(parent) {}
    void Paste();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

}  // namespace korvela::platform
