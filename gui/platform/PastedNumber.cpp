/*
 * Turns pasted text into the plain digits of a whole number that fits a cell, or into a sentence
 * that says why it does not. The signs around the number are taken off and remembered, then the
 * rest is read both in the locale's way of writing and in the US one. Only when the readings that
 * succeed agree are the cell's unit, the minus, the fraction and the length checked, in that
 * order. A result holds either digits or a refusal, and the other string is empty.
 */
#include "platform/PastedNumber.h"

#include <optional>
#include <vector>

namespace korvela::platform {

namespace {

constexpr int kShownLength = 30;  // of a pasted text quoted in a refusal
constexpr char16_t kMinusSign = 0x2212;

// The pasted text as a refusal quotes it.
QString quoted(const QString& text) {
    // Line breaks and runs of blanks become single spaces, so the quote stays on one line. A text
    // of 31 characters keeps 29 and gets the ellipsis, 30 in all.
    QString shown = text.simplified();
    if (shown.size() > kShownLength) shown = shown.left(kShownLength - 1) + QChar(0x2026);
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

// True for an empty text as well, so callers test for that themselves. Digits of other scripts do
// not count.
bool allDigits(const QString& text) {
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

bool isBlank(QChar c) { return c.isSpace(); }

// One way of writing numbers: the decimal separator and the separator of the thousands.
struct Separators {
    QString decimal;
    QString group;
    bool operator==(const Separators&) const = default;
};

// A number as one way of writing reads it: the whole part's digits, no leading zeros, and the
// digits after the decimal separator, no trailing zeros.
struct Reading {
    // In this form equal values compare equal however they were typed: "007.50" and "7.5" both
    // become 7 and 5.
    QString whole;
    QString fraction;
    bool operator==(const Reading&) const = default;
    QString Text() const { return fraction.isEmpty() ? whole : whole + u'.' + fraction; }
};

// The digits of a whole part written with or without thousands separators: "92500", "92,500",
// never "9,2500".
std::optional<QString> wholeDigits(const QString& part, const QString& group) {
    // The separator must not be empty, since an empty string is found in any text;
    // readPastedNumber skips such ways.
    if (!part.contains(group)) {
        if (!allDigits(part)) return std::nullopt;
        return part;
    }
    const QStringList groups = part.split(group);
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QString& g = groups[i];
        // The first group has one to three digits and each later one exactly three: "1,234,567"
        // passes, while ",500" and "12,34,567" do not.
        const bool fits = i == 0 ? g.size() >= 1 && g.size() <= 3 : g.size() == 3;
        if (!fits || !allDigits(g)) return std::nullopt;
    }
    return groups.join(QString());
}

// Gives nothing when the text is not a number in this way of writing. Signs must be off already,
// as only digits and the two separators are accepted.
std::optional<Reading> readAs(QString body, const Separators& with) {
    // A blank separator of the thousands (a narrow or non-breaking space) is typed as any blank.
    if (with.group.size() == 1 && isBlank(with.group.front())) {
        for (QChar& c : body)
            if (isBlank(c)) c = with.group.front();
    }
    const qsizetype point = body.indexOf(with.decimal);
    // A second decimal separator rules this way out: "1.234.567" fails where the point is the
    // decimal separator but reads as 1234567 where it groups thousands.
    if (point >= 0 && body.indexOf(with.decimal, point + with.decimal.size()) >= 0)
        return std::nullopt;
    const QString wholePart = point < 0 ? body : body.left(point);
    const QString fractionPart = point < 0 ? QString() : body.mid(point + with.decimal.size());
    // "12." is refused, while ".5" is accepted and gets the whole part 0 below.
    if (point >= 0 && (fractionPart.isEmpty() || !allDigits(fractionPart))) return std::nullopt;
    // Catches a text of signs alone, such as "$", which is empty by now.
    if (wholePart.isEmpty() && point < 0) return std::nullopt;
    std::optional<QString> whole = wholePart.isEmpty() ? std::optional<QString>(QStringLiteral("0"))
                                                       : wholeDigits(wholePart, with.group);
    if (!whole) return std::nullopt;
    Reading r;
    // Stops before the last digit, so "000" becomes "0" and not an empty text.
    qsizetype lead = 0;
    while (lead + 1 < whole->size() && whole->at(lead) == u'0') ++lead;
    r.whole = whole->mid(lead);
    // Dropping the zeros makes "92500.00" a whole number, which passes the check for fractions.
    r.fraction = fractionPart;
    while (!r.fraction.isEmpty() && r.fraction.back() == u'0') r.fraction.chop(1);
    return r;
}

PastedNumber refused(QString why) { return {QString(), std::move(why)}; }

}  // namespace

PastedNumber readPastedNumber(const QString& text, CellUnit unit, int maxDigits,
                              const QLocale& locale) {
    const QString shown = quoted(text);
    QString body = text.trimmed();
    if (body.isEmpty()) return refused(QStringLiteral("the clipboard holds no number"));

    // The signs around the digits: a minus (or an accountant's parentheses), a dollar sign
    // before or after, a percent sign after.
    bool minus = false;
    bool dollars = false;
    bool percent = false;
    if (body.startsWith(u'(') && body.endsWith(u')')) {
        minus = true;
        body = body.mid(1, body.size() - 2).trimmed();
    }
    // Two rounds accept the signs in either order: "-$5" loses both in the first, "$-5" loses its
    // minus in the second.
    for (int sign = 0; sign < 2; ++sign) {
        if (body.startsWith(u'-') || body.startsWith(QChar(kMinusSign))) {
            minus = true;
            body = body.mid(1).trimmed();
        }
        if (body.startsWith(u'$')) {
            dollars = true;
            body = body.mid(1).trimmed();
        }
    }
    // One trailing sign is taken at most; "5%%" leaves "5%", which does not read as a number.
    if (body.endsWith(u'%')) {
        percent = true;
        body.chop(1);
        body = body.trimmed();
    } else if (body.endsWith(u'$')) {
        dollars = true;
        body.chop(1);
        body = body.trimmed();
    }

    // The locale's way of writing numbers and the US one; the two must agree on the number.
    std::vector<Separators> ways{{locale.decimalPoint(), locale.groupSeparator()}};
    const Separators us{QStringLiteral("."), QStringLiteral(",")};
    // Where the locale writes as the US does, one reading is enough.
    if (ways.front() != us) ways.push_back(us);
    std::vector<Reading> readings;
    for (const Separators& way : ways) {
        // An empty separator would be found everywhere, and two equal ones could not be told
        // apart, so such a locale leaves only the US way.
        if (way.decimal.isEmpty() || way.group.isEmpty() || way.decimal == way.group) continue;
        if (std::optional<Reading> r = readAs(body, way)) {
            // With a decimal comma and a point for thousands, "1.234" is 1234 in one way and 1.234
            // in the other, so it is refused. "1.234,00" reads only in the locale's way and gives
            // 1234.
            if (!readings.empty() && readings.front() != *r) {
                return refused(QStringLiteral("%1 can be read as %2 or as %3; type it without "
                                              "separators")
                                   .arg(shown, readings.front().Text(), r->Text()));
            }
            readings.push_back(*r);
        }
    }
    if (readings.empty()) return refused(QStringLiteral("%1 is not a number").arg(shown));
    const Reading& number = readings.front();

    // The units come before the minus and the fraction, so "-2.5%" pasted into a dollar cell is
    // told that it is a percentage.
    if (percent && unit != CellUnit::Percent) {
        return refused(unit == CellUnit::Dollars
                           ? QStringLiteral("%1 is a percentage, and this cell takes an amount "
                                            "in dollars")
                                 .arg(shown)
                           : QStringLiteral("%1 is a percentage, and this cell takes a plain "
                                            "number")
                                 .arg(shown));
    }
    if (dollars && unit != CellUnit::Dollars) {
        return refused(unit == CellUnit::Percent
                           ? QStringLiteral("%1 is an amount in dollars, and this cell takes a "
                                            "rate in percent")
                                 .arg(shown)
                           : QStringLiteral("%1 is an amount in dollars, and this cell takes a "
                                            "plain number")
                                 .arg(shown));
    }
    if (minus) {
        return refused(
            QStringLiteral("%1 is below zero, and this cell takes no negative numbers").arg(shown));
    }
    if (!number.fraction.isEmpty()) {
        switch (unit) {
            case CellUnit::Dollars:
                return refused(
                    QStringLiteral("%1 has cents, and amounts are entered in whole dollars")
                        .arg(shown));
            case CellUnit::Percent:
                return refused(
                    QStringLiteral("%1 has a fraction, and rates are entered in whole percents")
                        .arg(shown));
            case CellUnit::Number:
                break;
        }
        // Reached for CellUnit::Number, as the other two units have returned above.
        return refused(
            QStringLiteral("%1 has a fraction, and this cell takes a whole number").arg(shown));
    }
    // Counting digits avoids converting to an integer, so a very long paste cannot overflow.
    // Leading zeros are gone by now: with maxDigits 3, "0999" passes, and "1000" is told "at most
    // 999".
    if (number.whole.size() > maxDigits) {
        return refused(QStringLiteral("%1 is more than this cell takes: at most %2")
                           .arg(shown, QString(maxDigits, QLatin1Char('9'))));
    }
    return {number.whole, QString()};
}

}  // namespace korvela::platform
