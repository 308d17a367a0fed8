// A number pasted into a cell of whole numbers, read as a person writes one: "$92,500.00",
// "92,500" and "92500.00" all stand for 92500, in the US forms and with the separators of the
// user's locale. What cannot stand for a whole number that the cell takes is refused, never cut
// or run together into other digits: cents other than 00, a rate with a fraction, a sign, more
// digits than the cell has room for.
#pragma once

#include <QLocale>
#include <QString>

#include "platform/CellUnit.h"

namespace korvela::platform {

struct PastedNumber {
    QString digits;   // the number's decimal digits, no leading zeros; empty when refused
    QString refusal;  // why the text was refused, a clause of a sentence; empty when read
    bool Read() const { return refusal.isEmpty(); }
};

// Reads `text` (surrounding blanks ignored) for a cell of at most `maxDigits` digits.
PastedNumber readPastedNumber(const QString& text, CellUnit unit, int maxDigits,
                              const QLocale& locale = QLocale());

}  // namespace korvela::platform
