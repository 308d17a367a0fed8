// The screens' edit-mask language and a validator that enforces it while typing and pasting:
// "c" any character or none, "0" a digit or none, "L" a letter or none, ">" capitals from
// there on. Every position may stay empty; typed text never holds placeholder blanks. Cell
// texts are kept in the plan file as one byte a character, so no position takes a character
// outside Latin-1.
#pragma once

#include <QString>
#include <QValidator>
#include <vector>

namespace korvela::platform {

class EditMask {
  public:
    explicit EditMask(const QString& mask);

    bool IsEmpty() const { return m_positions.empty(); }
    int Length() const { return static_cast<int>(m_positions.size()); }

    // The text as the mask lets it stand: characters that fit no position are dropped,
    // letters of capital positions become capitals, and at most `limit` characters are kept
    // (Length() when limit is negative). An empty mask admits any text.
    QString Apply(const QString& text, int limit = -1) const;
    // Whether the mask keeps every character of the text (capitals may replace letters).
    bool Takes(const QString& text, int limit = -1) const {
        return Apply(text, limit).size() == text.size();
    }

    // Whether every position takes a digit: a cell of a whole number of at most Length()
    // digits.
    bool IsNumber() const;
    // What a text the mask does not take whole breaks, in words for the user: "At most 999999"
    // for a seventh digit, "Digits only, at most 99" for a letter in a two-digit cell, "At most
    // 10 characters" for an eleventh character of a name, "One letter" for a flag. Empty when
    // the mask takes the text.
    QString Refusal(const QString& text, int limit = -1) const;

  private:
    enum class Kind { Any, Digit, Letter };
    struct Position {
        Kind kind;
        bool upper;
    };
    static bool Fits(const Position& p, QChar c);
    std::vector<Position> m_positions;
};

// Keeps a line edit's text within a mask. The limit may exceed the mask's length so that a
// longer text that was already stored (a name read from the plan file) is shown whole.
class EditMaskValidator : public QValidator {
    Q_OBJECT
  public:
    EditMaskValidator(const QString& mask, int limit, QObject* parent);
    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    const EditMask& Mask() const { return m_mask; }
    int Limit() const { return m_limit; }

  private:
    EditMask m_mask;
    int m_limit;
};

}  // namespace korvela::platform
