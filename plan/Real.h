// The 6-byte real that holds every computed amount, rate and Retention Value of the system.
// Arithmetic runs in x87 extended precision (long double); each store rounds to the 6-byte
// format: a 40-bit significand, a tie going away from zero; values too small for it become 0.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace korvela {

// Rounds an extended value to the nearest value of the 6-byte format. Inline and in x87
// arithmetic alone (no trip through memory), since every store of a real of the system comes
// through here.
inline long double roundToReal48(long double x) {
    static_assert(std::numeric_limits<long double>::digits == 64, "x87 extended expected");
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

class Real {
  public:
    Real() = default;
    // Implicit both ways on purpose: formulas read like the system's own, computed in
    // extended precision, and every assignment to a Real rounds.
    Real(long double x) : m_value(roundToReal48(x)) {}  // NOLINT(google-explicit-constructor)
    operator long double() const { return m_value; }    // NOLINT(google-explicit-constructor)

    long double value() const { return m_value; }

    // The six bytes as the format lays them out: exponent + 129 first (0 for the value 0),
    // then the fraction least significant first with the sign in the top bit of the last byte.
    std::array<std::uint8_t, 6> bytes() const;
    static Real fromBytes(const std::array<std::uint8_t, 6>& b);

  private:
    long double m_value = 0.0L;
};

// Nearest whole number, an exact half going to the even neighbour, as a 32-bit integer.
// Values beyond 32 bits keep their low 32 bits (two's complement), as a 64-bit conversion
// narrowed to 32 bits does; NaN and values beyond 64 bits give 0. Inline: the tax routines
// round at every bracket.
inline std::int32_t Round(long double x) {
    // NaN fails the test too. Below 2^63 every value that is not whole rounds to a whole
    // number below 2^63, in the environment's default mode: nearest, ties to even.
    if (!((x < 0 ? -x : x) < 0x1p63L)) return 0;
    std::int64_t wide = 0;
#if defined(__x86_64__) || defined(__i386__)
    asm("fistpll %0" : "=m"(wide) : "t"(x) : "st");  // what llrint does, without the call
#else
    wide = std::llrint(x);
#endif
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide)));
}

}  // namespace korvela
