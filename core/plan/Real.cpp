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

}  // namespace korvela
