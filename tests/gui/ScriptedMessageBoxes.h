// Message boxes for tests: records every box and answers from a queue the test sets.
// Warnings and information are answered OK unless the test queued something else; a
// question with no queued answer is recorded and answered None.
#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "platform/MessageBoxes.h"

namespace korvela::test {

struct ShownBox {
    platform::MsgKind kind;
    QString text;
};

class ScriptedMessageBoxes final : public platform::MessageBoxes {
  public:
    platform::MsgAnswer Show(platform::MsgKind kind, const QString& text) override {
        platform::commitOpenEdits();
        shown.push_back({kind, text});
        if (onShow) onShow(shown.back());
        if (!answers.empty()) {
            const platform::MsgAnswer a = answers.front();
            answers.pop_front();
            return a;
        }
        if (kind == platform::MsgKind::Confirmation ||
            kind == platform::MsgKind::ConfirmationWithCancel) {
            ++unanswered;
            return platform::MsgAnswer::None;
        }
        return platform::MsgAnswer::Ok;
    }
    void ShowError(const QString& text) override {
        platform::commitOpenEdits();
        errors.push_back(text);
    }

    // The texts of the boxes shown, in order.
    std::vector<QString> texts() const {
        std::vector<QString> out;
        for (const ShownBox& b : shown) out.push_back(b.text);
        return out;
    }

    std::deque<platform::MsgAnswer> answers;
    std::vector<ShownBox> shown;
    std::vector<QString> errors;
    int unanswered = 0;
    // Runs while a box is "open", to look at the screens at that moment.
    std::function<void(const ShownBox&)> onShow;
};

}  // namespace korvela::test
