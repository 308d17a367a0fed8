#include "plan/Real.h"

#include <cmath>
#include <limits>

namespace korvela {

namespace {
constexpr int kSignificandBits = 40;
// The format holds 1.f * 2^(byte - 129), that is m * 2^e with m in [0.5, 1) and
// e = byte - 128, for exponent bytes 1..255.
constexpr int kExponentOffset = 128;
constexpr int kLeastExponent = 1 - kExponentOffset;
constexpr int kGreatestExponent = 255 - kExponentOffset;
}  // namespace

// The definition of the store rounding, in the plain terms of the format: the value's
// significand scaled to 40 bits and rounded to a whole number, a half away from zero (what
// std::round does), then checked against the range of exponents the format holds.
long double roundToReal48(long double x) {
    if (x == 0.0L || std::isnan(x)) return 0.0L;
    if (std::isinf(x)) return x;
    int e = 0;
    const long double m = std::frexp(x, &e);  // |m| in [0.5, 1)
    long double scaled = std::round(std::ldexp(m, kSignificandBits));
    if (std::fabs(scaled) >= std::ldexp(1.0L, kSignificandBits)) {  // rounded up to 1
        scaled /= 2;
        ++e;
    }
    if (e < kLeastExponent) return 0.0L;
    if (e > kGreatestExponent)
        return std::copysign(std::numeric_limits<long double>::infinity(), x);
    return std::ldexp(scaled, e - kSignificandBits);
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
