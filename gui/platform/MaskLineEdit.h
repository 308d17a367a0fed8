// The line edit of a grid cell. A paste, by Ctrl+V, the context menu, the middle button or a
// drop, is handed to the grid, which reads it by the cell's kind (Pasted). A typed key that
// the mask refuses changes nothing, also when it would replace selected text, and is told
// with the limit the mask sets (KeyRefused). While it is open, Ctrl+Z and Ctrl+Shift+Z
// (Ctrl+Y) undo and redo its own typing, before the screen's Undo and Redo take those keys.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QString>

class QKeyEvent;

namespace korvela::platform {

class MaskLineEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit MaskLineEdit(QWidget* parent) : QLineEdit(parent) {}
    void Paste(QClipboard::Mode mode = QClipboard::Clipboard);
    // Inserts text at the cursor as typing would: the characters the mask refuses dropped,
    // then cut to the room that is left, so that "1a2b3" gives "123" and a name keeps its
    // first characters.
    void InsertFitted(const QString& text);

  signals:
    void Pasted(const QString& text);
    void KeyRefused(const QString& limit);

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // What the mask refuses of the text after a typed key, or nothing.
    QString Refusal(const QString& typed) const;
};

// The characters a key press types, or an empty text for a key that types none (a control
// character, or a shortcut held with Ctrl or Alt).
QString typedText(const QKeyEvent& event);

}  // namespace korvela::platform
