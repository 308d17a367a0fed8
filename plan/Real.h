// The 6-byte real that holds every computed amount, rate and Retention Value of the system.
// Arithmetic runs in x87 extended precision (long double); each store rounds to the 6-byte
// format: a 40-bit significand, a tie going away from zero; values too small for it become 0.
#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <limits>

namespace korvela {

// Rounds an extended value to the nearest value of the 6-byte format by splitting it in x87
// arithmetic: every value, exact ties, the ends of the range, infinities and NaN included.
long double roundToReal48Split(long double x);

// The nearest value of the 6-byte format as a double, which holds every value of the format
// exactly (a 40-bit significand, binary exponents from -128 to 126). Inline, since every store
// of a real of the system comes through here. Splitting by 2^24 + 1 gives the nearest 40-bit
// value, except that on an exact tie it may be either neighbour; the bits of the two parts,
// read as integers, tell the common case from a tie or the edge of the range, which the full
// split settles.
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
    if (__builtin_expect(tie || edge, 0)) return static_cast<double>(roundToReal48Split(x));
    return high;
}

// Rounds an extended value to the nearest value of the 6-byte format: a 40-bit significand,
// a tie going away from zero, 0 for values too small for it, infinity for values too large.
inline long double roundToReal48(long double x) { return roundToReal48AsDouble(x); }

class Real {
  public:
    Real() = default;
    // Implicit both ways on purpose: formulas read like the system's own, computed in
    // extended precision, and every assignment to a Real rounds.
    Real(long double x)
        : m_value(roundToReal48AsDouble(x)) {}        // NOLINT(google-explicit-constructor)
    operator long double() const { return m_value; }  // NOLINT(google-explicit-constructor)

    long double value() const { return m_value; }
    // A real against a 32-bit whole number: both are exact as doubles, so they compare the
    // same in double arithmetic, without a trip through the x87. Only for 32-bit whole numbers
    // exactly: any other operand takes the built-in comparison of the extended values.
    template <class I>
    requires std::same_as<I, std::int32_t>
    friend bool operator<(Real a, I b) { return a.m_value < b; }
    template <class I>
    requires std::same_as<I, std::int32_t>
    friend bool operator<=(Real a, I b) { return a.m_value <= b; }
    template <class I>
    requires std::same_as<I, std::int32_t>
    friend bool operator>(Real a, I b) { return a.m_value > b; }
    template <class I>
    requires std::same_as<I, std::int32_t>
    friend bool operator>=(Real a, I b) { return a.m_value >= b; }
    template <class I>
    requires std::same_as<I, std::int32_t>
    friend bool operator<(I a, Real b) { return a < b.m_value; }
    template <class I>
    requires std::same_as<I, std::int32_t>
    friend bool operator<=(I a, Real b) { return a <= b.m_value; }
    template <class I>
    requires std::same_as<I, std::int32_t>
    friend bool operator>(I a, Real b) { return a > b.m_value; }
    template <class I>
    requires std::same_as<I, std::int32_t>
    friend bool operator>=(I a, Real b) { return a >= b.m_value; }

    double stored() const { return m_value; }  // the same value, as it is kept

    // The six bytes as the format lays them out: exponent + 129 first (0 for the value 0),
    // then the fraction least significant first with the sign in the top bit of the last byte.
    std::array<std::uint8_t, 6> bytes() const;
    static Real fromBytes(const std::array<std::uint8_t, 6>& b);

  private:
    // The stored value, exact as a double: reading and writing eight bytes is cheaper on the
    // x87 than ten.
    double m_value = 0.0;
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
