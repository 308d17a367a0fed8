// The arithmetic of the 6-byte real: every store rounds the extended (x87, long double) value
// to the format, a 40-bit significand with a tie going away from zero; Round makes a whole
// number of a real. Every computation includes this; holding a real needs only RealValue.h.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>

#include "plan/FastRealRounding.h"
#include "plan/RealValue.h"

namespace korvela {

inline Real::Real(long double x) : m_value(roundToReal48AsDouble(x)) {}

// A real against a 32-bit whole number: both are exact as doubles, so they compare the same
// in double arithmetic, without a trip through the x87. Only for 32-bit whole numbers
// exactly: any other operand takes the built-in comparison of the extended values.
template <class I>
requires std::same_as<I, std::int32_t>
bool operator<(Real a, I b) { return a.stored() < b; }
template <class I>
requires std::same_as<I, std::int32_t>
bool operator<=(Real a, I b) { return a.stored() <= b; }
template <class I>
requires std::same_as<I, std::int32_t>
bool operator>(Real a, I b) { return a.stored() > b; }
template <class I>
requires std::same_as<I, std::int32_t>
bool operator>=(Real a, I b) { return a.stored() >= b; }
template <class I>
requires std::same_as<I, std::int32_t>
bool operator<(I a, Real b) { return a < b.stored(); }
template <class I>
requires std::same_as<I, std::int32_t>
bool operator<=(I a, Real b) { return a <= b.stored(); }
template <class I>
requires std::same_as<I, std::int32_t>
bool operator>(I a, Real b) { return a > b.stored(); }
template <class I>
requires std::same_as<I, std::int32_t>
bool operator>=(I a, Real b) { return a >= b.stored(); }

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
