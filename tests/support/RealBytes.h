// The six bytes of the 6-byte real as the format lays them out: exponent + 129 first (0 for
// the value 0), then the fraction least significant first with the sign in the top bit of the
// last byte. The program keeps its reals as values and never needs their bytes; the tests
// check with these that every stored value is one the format holds.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "plan/Real.h"

namespace korvela::test {

inline constexpr int kRealSignificandBits = 40;
// The format holds 1.f * 2^(byte - 129), that is m * 2^e with m in [0.5, 1) and e = byte - 128.
inline constexpr int kRealExponentOffset = 128;

inline std::array<std::uint8_t, 6> realBytes(const Real& r) {
    std::array<std::uint8_t, 6> b{};
    const long double v = r.value();
    if (v == 0.0L || !std::isfinite(v)) return b;
    int e = 0;
    const long double m = std::frexp(std::fabs(v), &e);
    // 40-bit significand with the leading 1 implicit: 39 fraction bits remain.
    const auto significand = static_cast<std::uint64_t>(std::ldexp(m, kRealSignificandBits));
    const std::uint64_t fraction = significand & ((std::uint64_t{1} << 39) - 1);
    b[0] = static_cast<std::uint8_t>(e + kRealExponentOffset);
    for (int i = 0; i < 5; ++i) b[1 + i] = static_cast<std::uint8_t>(fraction >> (8 * i));
    if (v < 0) b[5] |= 0x80;
    return b;
}

inline Real realFromBytes(const std::array<std::uint8_t, 6>& b) {
    if (b[0] == 0) return Real{};
    std::uint64_t fraction = 0;
    for (int i = 0; i < 5; ++i) fraction |= std::uint64_t{b[1 + i]} << (8 * i);
    const bool negative = (fraction >> 39) & 1;
    fraction &= (std::uint64_t{1} << 39) - 1;
    const std::uint64_t significand = fraction | (std::uint64_t{1} << 39);
    const long double v = std::ldexp(static_cast<long double>(significand),
                                     b[0] - kRealExponentOffset - kRealSignificandBits);
    return Real{negative ? -v : v};
}

}  // namespace korvela::test
