// The line edit of a grid cell. Pasted text is first fitted to the cell's mask and only then
// cut to the room that is left, so pasting "1a2b3" into a digit cell gives "123", by Ctrl+V
// and by the context menu alike. A typed key that the mask refuses changes nothing, also when
// it would replace selected text, and is told with the limit the mask sets (KeyRefused).
#pragma once

#include <QLineEdit>
#include <QString>

class QKeyEvent;

namespace korvela::platform {

class MaskLineEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit MaskLineEdit(QWidget* parent) : QLineEdit(parent) {}
    void Paste();

  signals:
    void KeyRefused(const QString& limit);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    // What the mask refuses of the text after a typed key, or nothing.
    QString Refusal(const QString& typed) const;
};

// The characters a key press types, or an empty text for a key that types none (a control
// character, or a shortcut held with Ctrl or Alt).
QString typedText(const QKeyEvent& event);

}  // namespace korvela::platform
