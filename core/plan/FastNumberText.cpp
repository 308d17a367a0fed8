// The general format of a stored real straight from the bits of its double, for the values
// shown in fixed notation, which are all a calculation shows. It must give exactly the text
// of the definition in NumberText.cpp, FloatToStr of the real's value; NumberAgreementTest
// holds the two side by side. Every other value takes the definition.
#include <array>
#include <cstdint>
#include <cstring>

#include "plan/NumberText.h"

namespace korvela {

namespace {

__extension__ typedef unsigned __int128 Uint128;

constexpr int kMaxScale = kSignificantDigits - 1 - kMinFixedExponent;  // 10^19 still fits 64 bits

constexpr std::array<std::uint64_t, 20> kPow10 = [] {
    std::array<std::uint64_t, 20> t{};
    std::uint64_t v = 1;
    for (auto& p : t) {
        p = v;
        v *= 10;
    }
    return t;
}();

constexpr std::uint64_t pow10(int n) { return kPow10[static_cast<std::size_t>(n)]; }

// The 15 significant digits of a value significand / 2^(63 - e2), its significand with the
// leading bit set, and the decimal exponent of the first, rounded with an exact half away
// from zero, worked out exactly in integers. False outside fixed notation.
bool fastDigits(std::uint64_t significand, int e2, std::uint64_t& digits, int& exponent) {
    const int shift = 63 - e2;  // the value is significand / 2^shift
    if (shift <= 0 || shift >= 127) return false;
    // floor(e2 * log10(2)): the decimal exponent or one less.
    int e10 = (e2 * 78913) >> 18;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int scale = kSignificantDigits - 1 - e10;
        if (e10 < kMinFixedExponent || e10 > kMaxFixedExponent || scale > kMaxScale) return false;
        const Uint128 product = static_cast<Uint128>(significand) * pow10(scale);
        std::uint64_t q = static_cast<std::uint64_t>(product >> shift);
        const Uint128 rest = product & ((static_cast<Uint128>(1) << shift) - 1);
        const Uint128 half = static_cast<Uint128>(1) << (shift - 1);
        if (rest >= half) ++q;
        if (q >= pow10(kSignificantDigits)) {
            ++e10;
        } else if (q < pow10(kSignificantDigits - 1)) {
            --e10;
        } else {
            digits = q;
            exponent = e10;
            return true;
        }
    }
    return false;
}

// Two decimal digits for every number below 100.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> t{};
    for (int i = 0; i < 100; ++i) {
        t[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        t[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return t;
}();

void writeTwoDigits(std::uint32_t v, char* out) {
    std::memcpy(out, &kDigitPairs[static_cast<std::size_t>(2 * v)], 2);
}

// The 15 decimal digits of 10^14 <= q < 10^15, leading one first.
void writeFifteenDigits(std::uint64_t q, char* out) {
    constexpr std::uint32_t kLowPart = 100000000;  // the last eight digits
    const auto high = static_cast<std::uint32_t>(q / kLowPart);
    const auto low = static_cast<std::uint32_t>(q % kLowPart);
    out[0] = static_cast<char>('0' + high / 1000000);
    writeTwoDigits(high / 10000 % 100, out + 1);
    writeTwoDigits(high / 100 % 100, out + 3);
    writeTwoDigits(high % 100, out + 5);
    writeTwoDigits(low / 1000000, out + 7);
    writeTwoDigits(low / 10000 % 100, out + 9);
    writeTwoDigits(low / 100 % 100, out + 11);
    writeTwoDigits(low % 100, out + 13);
}

// Fixed notation straight from the digits: at most 21 characters and a sign. The copies
// move whole 16-byte blocks; only the characters counted stay in the text.
void fixedText(bool negative, std::uint64_t digits, int exponent, std::string& out) {
    char digitBuf[32] = {};
    writeFifteenDigits(digits, digitBuf);
    int count = kSignificantDigits;
    while (count > 1 && digitBuf[count - 1] == '0') --count;
    char text[48];
    char* t = text;
    if (negative) *t++ = '-';
    if (exponent < 0) {
        std::memcpy(t, "0.00000", 8);
        t += 1 - exponent;
        std::memcpy(t, digitBuf, 16);
        t += count;
    } else {
        // The digits past the count are zeros: they fill a whole number up to its point.
        std::memcpy(t, digitBuf, 16);
        if (count > exponent + 1) {
            t[exponent + 1] = '.';
            std::memcpy(t + exponent + 2, digitBuf + exponent + 1, 16);
            t += count + 1;
        } else {
            t += exponent + 1;
        }
    }
    out.assign(text, t);
}

}  // namespace

void FloatToStr(Real x, std::string& text) {
    const double stored = x.stored();
    std::uint64_t bits = 0;
    std::memcpy(&bits, &stored, sizeof bits);
    constexpr int kFractionBits = 52;
    const int biased = static_cast<int>(bits >> kFractionBits) & 0x7ff;
    std::uint64_t digits = 0;
    int exponent = 0;
    if (biased != 0 && biased != 0x7ff) {
        const std::uint64_t significand = ((bits & ((std::uint64_t{1} << kFractionBits) - 1)) |
                                           (std::uint64_t{1} << kFractionBits))
                                          << (63 - kFractionBits);
        if (fastDigits(significand, biased - 1023, digits, exponent)) {
            fixedText((bits >> 63) != 0, digits, exponent, text);
            return;
        }
    }
    FloatToStr(x.value(), text);
}

std::string FloatToStr(Real x) {
    std::string text;
    FloatToStr(x, text);
    return text;
}

}  // namespace korvela
