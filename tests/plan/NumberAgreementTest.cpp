// The fast store rounding and digit generation agree with the plain definitions over many
// values of every magnitude a calculation produces, ties included: the store rounding of a
// Real (FastRealRounding.h) with roundToReal48 (Real.cpp), the general format of a stored
// real (FastNumberText.cpp) with the general format of its value (NumberText.cpp), and that
// in turn with the exact digits that the C library prints.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "plan/NumberText.h"
#include "plan/Real.h"

namespace korvela::test {

namespace {

// General format from the C library's digits alone: enough of them to be exact for the
// values tested here, of which the sixteenth decides the rounding, an exact half away from
// zero.
std::string referenceText(long double x) {
    if (x == 0.0L) return "0";
    char buf[256];
    std::snprintf(buf, sizeof buf, "%.160Le", std::fabs(x));
    const std::string s(buf);
    const auto ePos = s.find('e');
    int exponent = std::atoi(s.c_str() + ePos + 1);
    std::string digits = s.substr(0, 1) + s.substr(2, 14);
    if (s[16] >= '5') {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits = "1" + digits.substr(0, 14);
            ++exponent;
        } else {
            ++digits[i - 1];
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out;
    if (exponent >= -5 && exponent < 15) {
        if (exponent < 0)
            out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        else if (static_cast<int>(digits.size()) <= exponent + 1)
            out = digits + std::string(static_cast<std::size_t>(exponent + 1) - digits.size(), '0');
        else
            out = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                  digits.substr(static_cast<std::size_t>(exponent + 1));
    } else {
        out = digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += "E" + std::to_string(exponent);
    }
    return x < 0 ? "-" + out : out;
}

// Exact halves between two texts of 15 digits: a whole part of 16 - k digits and an odd
// number of 2^-k, which ends in a 5 as the sixteenth significant digit.
long double decimalTie(std::mt19937_64& rng, int k) {
    const auto wholeDigits = static_cast<std::uint64_t>(16 - k);
    std::uint64_t low = 1;
    for (std::uint64_t i = 1; i < wholeDigits; ++i) low *= 10;
    const std::uint64_t whole = low + rng() % (9 * low);
    const std::uint64_t odd = (rng() % (std::uint64_t{1} << (k - 1))) * 2 + 1;
    const long double v =
        static_cast<long double>(whole) + std::ldexp(static_cast<long double>(odd), -k);
    return (rng() & 1) != 0 ? -v : v;
}

// Values from 1e-9 to 1e18 with random significands, both signs.
long double randomValue(std::mt19937_64& rng) {
    const long double significand =
        static_cast<long double>(rng()) / 18446744073709551616.0L + 0.5L;  // [0.5, 1.5)
    const int exponent = static_cast<int>(rng() % 92) - 30;
    const long double v = std::ldexp(significand, exponent);
    return (rng() & 1) != 0 ? -v : v;
}

// What a store into a Real keeps, through the fast path.
long double stored(long double x) { return Real(x).value(); }

TEST(NumberAgreement, StoreRoundingMatchesTheArithmeticDefinition) {
    std::mt19937_64 rng(20001);
    for (int i = 0; i < 200000; ++i) {
        const long double x = randomValue(rng);
        ASSERT_EQ(stored(x), roundToReal48(x)) << FloatToStr(x);
    }
    // Exact ties: 41 significant bits, the last one set.
    for (int i = 0; i < 100000; ++i) {
        const auto odd = static_cast<long double>((rng() >> 23) | (std::uint64_t{1} << 40) | 1);
        const long double x = std::ldexp(odd, static_cast<int>(rng() % 120) - 100);
        ASSERT_EQ(stored(x), roundToReal48(x)) << FloatToStr(x);
        ASSERT_EQ(stored(-x), roundToReal48(-x)) << FloatToStr(x);
    }
    // Ties on the fortieth bit, carries into the next power of two, the ends of the range.
    for (const long double x :
         {std::ldexp(1.0L, 40) + 1.0L, -(std::ldexp(1.0L, 40) + 1.0L), std::ldexp(1.0L, 41) - 0.5L,
          std::ldexp(1.0L, 64) - 1.0L, std::ldexp(1.0L, -128), std::ldexp(0.75L, -127),
          std::ldexp(0.75L, -128), std::ldexp(0.9999L, 127), std::ldexp(0.5L, 128),
          std::ldexp(1.0L, 127) - std::ldexp(1.0L, 70), HUGE_VALL, -HUGE_VALL, -0.0L, std::nanl(""),
          // Ties in the top binade, whose carry leaves the format, and in the lowest.
          std::ldexp(static_cast<long double>((std::uint64_t{1} << 41) - 1), 86),
          -std::ldexp(static_cast<long double>((std::uint64_t{1} << 41) - 1), 86),
          std::ldexp(static_cast<long double>((std::uint64_t{1} << 41) - 3), 85),
          std::ldexp(static_cast<long double>((std::uint64_t{1} << 40) + 1), -169)}) {
        EXPECT_EQ(stored(x), roundToReal48(x)) << referenceText(x);
    }
}

TEST(NumberAgreement, StoredRealsShowTheTextOfTheirValue) {
    std::mt19937_64 rng(20002);
    for (int i = 0; i < 200000; ++i) {
        const Real stored = randomValue(rng);
        ASSERT_EQ(FloatToStr(stored), FloatToStr(stored.value()));
    }
    // Ties at the sixteenth digit that a stored real can hold: 40 bits at most.
    for (int k = 5; k <= 15; ++k) {
        for (int i = 0; i < 2000; ++i) {
            const long double tie = decimalTie(rng, k);
            const Real stored = tie;
            if (stored.value() != tie) continue;
            ASSERT_EQ(FloatToStr(stored), FloatToStr(tie)) << referenceText(tie);
        }
    }
    for (const long double x : {0.0L, 1.0L, 2296694382.390625L, 0.00001L, 999999999999999.0L, 1e15L,
                                1e-6L, 1e30L, 2147483647.0L, 39.6L, HUGE_VALL, std::nanl("")}) {
        EXPECT_EQ(FloatToStr(Real(x)), FloatToStr(Real(x).value()));
        EXPECT_EQ(FloatToStr(Real(-x)), FloatToStr(Real(-x).value()));
    }
}

TEST(NumberAgreement, GeneralFormatMatchesTheExactDigitsOfTheCLibrary) {
    std::mt19937_64 rng(20003);
    for (int i = 0; i < 200000; ++i) {
        const long double x = randomValue(rng);
        ASSERT_EQ(FloatToStr(x), referenceText(x));
    }
    for (int k = 1; k <= 15; ++k) {
        for (int i = 0; i < 2000; ++i) {
            const long double tie = decimalTie(rng, k);
            ASSERT_EQ(FloatToStr(tie), referenceText(tie));
        }
    }
    // Whole numbers, exact decimal ties at the fifteenth digit, carries into one more digit
    // and the edges of fixed notation.
    for (const long double x :
         {1.0L, 5000.0L, 123456789012345.5L, 123456789012346.5L, 999999999999999.5L,
          99999999999999.95L, 0.00001L, 0.0000099999999999999995L, 0.000009999999999999L,
          999999999999999.0L, 1e15L, 2147483647.0L, -2147483648.0L, 39.6L, 0.5L, 0.125L,
          std::ldexp(1.0L, -16000), std::ldexp(0.999L, 16383), std::ldexp(1.0L, -16445)}) {
        EXPECT_EQ(FloatToStr(x), referenceText(x));
        EXPECT_EQ(FloatToStr(-x), referenceText(-x));
    }
}

}  // namespace

}  // namespace korvela::test
