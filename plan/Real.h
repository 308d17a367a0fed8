// The 6-byte real that holds every computed amount, rate and Retention Value of the system.
// Arithmetic runs in x87 extended precision (long double); each store rounds to the 6-byte
// format: a 40-bit significand, a tie going away from zero; values too small for it become 0.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace korvela {

// Rounds an extended value to the nearest value of the 6-byte format by splitting it in x87
// arithmetic: every value, exact ties, the ends of the range, infinities and NaN included.
long double roundToReal48Split(long double x);

// Rounds an extended value to the nearest value of the 6-byte format. Inline, since every
// store of a real of the system comes through here: the bits of x tell the common case (a
// valid number well inside the format's range, not an exact tie) from the others, and the
// split alone rounds it.
inline long double roundToReal48(long double x) {
    static_assert(std::numeric_limits<long double>::digits == 64, "x87 extended expected");
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &x, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&x) + 8,
                sizeof signAndExponent);
    // 2^-128 <= |x| < 2^126: the nearest 40-bit value lies in the format's range too.
    constexpr unsigned kLowestExponent = 16383 - 128;
    constexpr unsigned kHighestExponent = 16383 + 125;
    // The 24 bits that the 40-bit significand drops, exactly half of its last bit.
    constexpr std::uint64_t kDroppedBits = (std::uint64_t{1} << 24) - 1;
    constexpr std::uint64_t kTie = std::uint64_t{1} << 23;
    const unsigned biased = signAndExponent & 0x7fffU;
    if (biased == 0) return 0.0L;  // zero, or far too small for the format
    if (biased - kLowestExponent <= kHighestExponent - kLowestExponent &&
        (significand >> 63) != 0 && (significand & kDroppedBits) != kTie) {
        // Splitting by 2^24 + 1 gives the nearest 40-bit value; only a tie could go either way.
        constexpr long double kSplitter = 16777217.0L;
        const long double g = x * kSplitter;
        return g - (g - x);
    }
    return roundToReal48Split(x);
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
