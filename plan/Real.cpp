#include "plan/Real.h"

#include <cmath>
#include <limits>

namespace korvela {

namespace {
constexpr int kSignificandBits = 40;
// The format holds 1.f * 2^(byte - 129), that is m * 2^e with m in [0.5, 1) and
// e = byte - 128, for exponent bytes 1..255.
constexpr int kExponentOffset = 128;
}  // namespace

long double roundToReal48Split(long double x) {
    // Splitting by 2^24 + 1 gives the nearest 40-bit value; on an exact tie it may be either
    // neighbour, and the tie goes away from zero.
    constexpr long double kSplitter = 16777217.0L;
    constexpr long double kSmallest = 0x1p-128L;  // the format holds m * 2^e, m in [0.5, 1),
    constexpr long double kTooLarge = 0x1p127L;   // for e from -127 to 127
    const long double g = x * kSplitter;
    long double hi = g - (g - x);
    const long double lo = x - hi;  // exact
    if (lo != 0) {
        // Only on a tie is the value on the other side, at the same distance, a 40-bit value
        // too; take it when it lies away from zero.
        const long double other = hi + 2 * lo;
        const long double g2 = other * kSplitter;
        if (g2 - (g2 - other) == other && (lo > 0) == (x > 0)) hi = other;
    }
    const long double magnitude = hi < 0 ? -hi : hi;
    if (!(magnitude >= kSmallest)) {  // zero, too small for the format, NaN, or infinite x
        if (x == std::numeric_limits<long double>::infinity() ||
            x == -std::numeric_limits<long double>::infinity())
            return x;
        return 0.0L;
    }
    if (magnitude >= kTooLarge)
        return x < 0 ? -std::numeric_limits<long double>::infinity()
                     : std::numeric_limits<long double>::infinity();
    return hi;
}

std::array<std::uint8_t, 6> Real::bytes() const {
    std::array<std::uint8_t, 6> b{};
    const long double v = m_value;
    if (v == 0.0L || !std::isfinite(v)) return b;
    int e = 0;
    const long double m = std::frexp(std::fabs(v), &e);
    // 40-bit significand with the leading 1 implicit: 39 fraction bits remain.
    auto significand = static_cast<std::uint64_t>(std::ldexp(m, kSignificandBits));
    const std::uint64_t fraction = significand & ((std::uint64_t{1} << 39) - 1);
    b[0] = static_cast<std::uint8_t>(e + kExponentOffset);
    for (int i = 0; i < 5; ++i) b[1 + i] = static_cast<std::uint8_t>(fraction >> (8 * i));
    if (v < 0) b[5] |= 0x80;
    return b;
}

Real Real::fromBytes(const std::array<std::uint8_t, 6>& b) {
    if (b[0] == 0) return Real{};
    std::uint64_t fraction = 0;
    for (int i = 0; i < 5; ++i) fraction |= std::uint64_t{b[1 + i]} << (8 * i);
    const bool negative = (fraction >> 39) & 1;
    fraction &= (std::uint64_t{1} << 39) - 1;
    const std::uint64_t significand = fraction | (std::uint64_t{1} << 39);
    long double v = std::ldexp(static_cast<long double>(significand),
                               b[0] - kExponentOffset - kSignificandBits);
    return Real{negative ? -v : v};
}

}  // namespace korvela
