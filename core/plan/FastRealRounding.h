// The rounding of every store into a real, inline, since every store of the system comes
// through here. It must give exactly what the definition, roundToReal48 in Real.cpp, gives;
// NumberAgreementTest holds the two side by side. Ties and the edges of the range take the
// definition.
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>

namespace korvela {

// The nearest value of the 6-byte format: a 40-bit significand, a tie going away from zero, 0
// for values too small for it, infinity for values too large; NaN gives 0 (Real.cpp).
long double roundToReal48(long double x);

// The same value as a double, which holds every value of the format exactly (a 40-bit
// significand, binary exponents from -128 to 126). Splitting by 2^24 + 1 gives the nearest
// 40-bit value, except that on an exact tie it may be either neighbour; the bits of the two
// parts, read as integers, tell the common case from a tie or the edge of the range.
inline double roundToReal48AsDouble(long double x) {
    static_assert(std::numeric_limits<long double>::digits == 64, "x87 extended expected");
    constexpr long double kSplitter = 16777217.0L;
    const long double g = x * kSplitter;
    const long double hi = g - (g - x);
    // Both parts are exact as doubles in the common case: hi has 40 significant bits, the
    // rest x - hi at most 24.
    const double high = static_cast<double>(hi);
    const double rest = static_cast<double>(x - hi);
    std::uint64_t highBits = 0;
    std::uint64_t restBits = 0;
    std::memcpy(&highBits, &high, sizeof highBits);
    std::memcpy(&restBits, &rest, sizeof restBits);
    constexpr int kFractionBits = 52;
    constexpr unsigned kExponentMask = 0x7ff;
    constexpr unsigned kBias = 1023;
    const unsigned highExponent = static_cast<unsigned>(highBits >> kFractionBits) & kExponentMask;
    const unsigned restExponent = static_cast<unsigned>(restBits >> kFractionBits) & kExponentMask;
    // A tie: the rest is a power of two, half the last bit of a 40-bit value beside hi.
    const bool tie = (restBits << 12) == 0 && restExponent + 40 == highExponent;
    // Zero, too small or too large for the format, infinite or NaN.
    const bool edge = highExponent - (kBias - 128) > 126U + 128U;
    if (__builtin_expect(tie, 0)) {
        // x lies halfway between hi and hi + 2 rest: away from zero is the second when rest
        // points away from zero, hi otherwise. Both sums are exact as doubles. Below the
        // format's top binade only, where a carry cannot leave the format.
        if (!edge && highExponent < kBias + 126)
            return (rest < 0) == (x < 0) ? high + 2 * rest : high;
        return static_cast<double>(roundToReal48(x));
    }
    if (__builtin_expect(edge, 0)) {
        // Zero is the one edge a calculation stores often (a rate of 0 percent, an income
        // floored at 0): it needs no call. Either zero stores as +0, as the definition has it.
        if (x == 0.0L) return 0.0;
        return static_cast<double>(roundToReal48(x));
    }
    return high;
}

}  // namespace korvela
