// The 6-byte real that holds every computed amount, rate and Retention Value of the system.
// Arithmetic runs in x87 extended precision (long double); each store rounds to the 6-byte
// format: a 40-bit significand, a tie going away from zero; values too small for it become 0.
#pragma once

#include <array>
#include <cstdint>

namespace korvela {

// Rounds an extended value to the nearest value of the 6-byte format.
long double roundToReal48(long double x);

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
// narrowed to 32 bits does; NaN and values beyond 64 bits give 0.
std::int32_t Round(long double x);

}  // namespace korvela
