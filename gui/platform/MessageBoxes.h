// The program's modal message boxes, behind one interface so that tests can answer them.
#pragma once

#include <QString>

namespace korvela::platform {

// ConfirmationWithCancel: a question whose third answer leaves everything as it was.
enum class MsgKind { Warning, Information, Confirmation, ConfirmationWithCancel };
enum class MsgAnswer { Ok, Yes, No, Cancel, None };  // None: closed without an answer

class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    // Modal. Warning: caption "Warning", warning icon, "OK". Information: caption
    // "Information", "OK". Confirmation: caption "Confirm", question icon, "&Yes" and "&No".
    // ConfirmationWithCancel: the same with "Cancel" as well, which Escape and closing the box
    // answer.
    virtual MsgAnswer Show(MsgKind kind, const QString& text) = 0;
    // The application's default error box: caption "Korvela", the system's text.
    virtual void ShowError(const QString& text) = 0;
};

// The real boxes. Any open cell editor is committed before a box appears, so that what was
// typed has reached the plan whether or not the box takes the focus.
class QtMessageBoxes final : public MessageBoxes {
  public:
    MsgAnswer Show(MsgKind kind, const QString& text) override;
    void ShowError(const QString& text) override;
};

// Commits the open cell editors of every grid of the program.
void commitOpenEdits();

}  // namespace korvela::platform
