#include "platform/EditMask.h"

namespace korvela::platform {

namespace {
constexpr char16_t kLastLatin1 = 0xFF;
}  // namespace

EditMask::EditMask(const QString& mask) {
    bool upper = false;
    for (const QChar c : mask) {
        switch (c.unicode()) {
            case '>':
                upper = true;
                break;
            case '<':
                upper = false;
                break;
            case 'c':
                m_positions.push_back({Kind::Any, upper});
                break;
            case '0':
                m_positions.push_back({Kind::Digit, upper});
                break;
            case 'L':
                m_positions.push_back({Kind::Letter, upper});
                break;
            default:
                // Other mask characters are not used by the screens; such a position takes
                // any character, so nothing the user types is ever lost to it.
                m_positions.push_back({Kind::Any, upper});
                break;
        }
    }
}

bool EditMask::Fits(const Position& p, QChar c) {
    if (c.unicode() > kLastLatin1) return false;
    switch (p.kind) {
        case Kind::Digit:
            return c >= u'0' && c <= u'9';
        case Kind::Letter:
            return c.isLetter();
        case Kind::Any:
            return c.isPrint();
    }
    return false;
}

QString EditMask::Apply(const QString& text, int limit) const {
    if (m_positions.empty()) return text;
    const int room = limit < 0 ? Length() : limit;
    QString out;
    for (const QChar c : text) {
        if (out.size() >= room) break;
        // Positions past the mask's own length (a longer stored text) take what the last
        // position takes.
        const std::size_t at = std::min<std::size_t>(out.size(), m_positions.size() - 1);
        const Position& p = m_positions[at];
        if (!Fits(p, c)) continue;
        const QChar kept = p.upper ? c.toUpper() : c;
        if (kept.unicode() > kLastLatin1) continue;  // a capital outside Latin-1 (of U+00FF)
        out.append(kept);
    }
    return out;
}

bool EditMask::IsNumber() const {
    if (m_positions.empty()) return false;
    for (const Position& p : m_positions)
        if (p.kind != Kind::Digit) return false;
    return true;
}

QString EditMask::Refusal(const QString& text, int limit) const {
    if (m_positions.empty() || Takes(text, limit)) return {};
    const int room = limit < 0 ? Length() : limit;
    // The position that refuses a character, were there room for every character; none when
    // the text only runs past the room.
    const Position* misfit = nullptr;
    std::size_t kept = 0;
    for (const QChar c : text) {
        const Position& p = m_positions[std::min(kept, m_positions.size() - 1)];
        const QChar shown = p.upper ? c.toUpper() : c;
        if (!Fits(p, c) || shown.unicode() > kLastLatin1) {
            misfit = &p;
            break;
        }
        ++kept;
    }
    if (IsNumber()) {
        const QString largest(room, QLatin1Char('9'));
        return misfit ? QStringLiteral("Digits only, at most %1").arg(largest)
                      : QStringLiteral("At most %1").arg(largest);
    }
    const Kind kind = misfit ? misfit->kind : m_positions.back().kind;
    if (room == 1 && kind == Kind::Letter) return QStringLiteral("One letter");
    if (!misfit) {
        return kind == Kind::Letter ? QStringLiteral("At most %1 letters").arg(room)
                                    : QStringLiteral("At most %1 characters").arg(room);
    }
    switch (kind) {
        case Kind::Digit:
            return QStringLiteral("A digit here");
        case Kind::Letter:
            return QStringLiteral("Letters only");
        case Kind::Any:
            break;
    }
    return QStringLiteral("Characters of Western European alphabets only");
}

EditMaskValidator::EditMaskValidator(const QString& mask, int limit, QObject* parent)
    : QValidator(parent), m_mask(mask), m_limit(limit) {}

QValidator::State EditMaskValidator::validate(QString& input, int& pos) const {
    const QString fitted = m_mask.Apply(input, m_limit);
    if (fitted == input) return Acceptable;
    // Keep the cursor after the characters that survived in front of it.
    const QString before = m_mask.Apply(input.left(pos), m_limit);
    input = fitted;
    pos = std::min<int>(before.size(), input.size());
    return Acceptable;
}

void EditMaskValidator::fixup(QString& input) const { input = m_mask.Apply(input, m_limit); }

}  // namespace korvela::platform
