#include "plan/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace korvela {

namespace {

// The exact decimal value of a positive finite long double, as a whole number of units of
// 10^scale in base 10^9 limbs, least significant first. The value is significand × 2^q with a
// 64-bit significand; 2^q for a negative q is 5^-q / 10^-q, so that multiplying by powers of
// two or five in whole numbers gives every digit there is.
class ExactDecimal {
  public:
    explicit ExactDecimal(long double magnitude) {
        int q = 0;
        const long double fraction = std::frexp(magnitude, &q);  // [0.5, 1)
        constexpr int kSignificandBits = 64;
        auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, kSignificandBits));
        q -= kSignificandBits;
        while (significand != 0) {
            m_limbs[m_count++] = static_cast<std::uint32_t>(significand % kBase);
            significand /= kBase;
        }
        // The largest powers that keep a limb times the factor, plus a carry, inside 64 bits.
        constexpr int kTwoStep = 29;
        constexpr int kFiveStep = 13;
        if (q >= 0) {
            for (int left = q; left > 0; left -= kTwoStep)
                multiply(std::uint64_t{1} << std::min(left, kTwoStep));
        } else {
            m_scale = q;
            for (int left = -q; left > 0; left -= kFiveStep)
                multiply(powerOfFive(std::min(left, kFiveStep)));
        }
    }

    // The first `n` decimal digits, zeros past the last one, into `out`; returns the power
    // of ten of the first.
    int leadingDigits(char* out, std::size_t n) const {
        char limb[kLimbDigits] = {};
        std::size_t written = 0;
        const auto put = [&](std::size_t i, bool leadingZeros) {
            const auto end = std::to_chars(limb, limb + kLimbDigits, m_limbs[i]).ptr;
            const auto length = static_cast<std::size_t>(end - limb);
            if (leadingZeros)
                for (std::size_t z = length; z < kLimbDigits && written < n; ++z)
                    out[written++] = '0';
            for (std::size_t d = 0; d < length && written < n; ++d) out[written++] = limb[d];
            return length;
        };
        const std::size_t topLength = put(m_count - 1, false);
        for (std::size_t i = m_count - 1; i-- > 0 && written < n;) put(i, true);
        while (written < n) out[written++] = '0';
        return static_cast<int>(topLength + kLimbDigits * (m_count - 1)) - 1 + m_scale;
    }

  private:
    static constexpr std::uint64_t kBase = 1000000000;
    static constexpr std::size_t kLimbDigits = 9;
    // A significand times 5^16508, for the smallest value of the long double range, has
    // fewer than 11,600 digits. Only the limbs counted are ever read.
    static constexpr std::size_t kMostLimbs = 1300;

    static std::uint64_t powerOfFive(int n) {
        std::uint64_t p = 1;
        while (n-- > 0) p *= 5;
        return p;
    }
    void multiply(std::uint64_t factor) {
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < m_count; ++i) {
            const std::uint64_t product = m_limbs[i] * factor + carry;
            m_limbs[i] = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        for (; carry != 0; carry /= kBase)
            m_limbs[m_count++] = static_cast<std::uint32_t>(carry % kBase);
    }

    std::array<std::uint32_t, kMostLimbs> m_limbs;
    std::size_t m_count = 0;
    int m_scale = 0;
};

// The longest text: a sign, "0.0000" and 15 digits, or a sign, 15 digits, a point and an
// exponent of five characters.
constexpr std::size_t kMostChars = 32;

// The text of `count` significant digits whose first has the power of ten `exponent`.
void layOut(bool negative, const char* digits, int count, int exponent, std::string& text) {
    char out[kMostChars];
    char* t = out;
    const auto copy = [&t](const char* from, int n) {
        for (int i = 0; i < n; ++i) *t++ = from[i];
    };
    if (negative) *t++ = '-';
    if (exponent < kMinFixedExponent || exponent > kMaxFixedExponent) {
        *t++ = digits[0];
        if (count > 1) {
            *t++ = '.';
            copy(digits + 1, count - 1);
        }
        *t++ = 'E';
        t = std::to_chars(t, out + kMostChars, exponent).ptr;
    } else if (exponent < 0) {
        *t++ = '0';
        *t++ = '.';
        for (int i = exponent + 1; i < 0; ++i) *t++ = '0';
        copy(digits, count);
    } else if (count <= exponent + 1) {
        copy(digits, count);
        for (int i = count; i <= exponent; ++i) *t++ = '0';
    } else {
        copy(digits, exponent + 1);
        *t++ = '.';
        copy(digits + exponent + 1, count - exponent - 1);
    }
    text.assign(out, t);
}

}  // namespace

void IntToStr(std::int32_t v, std::string& text) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    text.assign(digits, end);
}

std::string IntToStr(std::int32_t v) {
    std::string text;
    IntToStr(v, text);
    return text;
}

void FloatToStr(long double x, std::string& text) {
    // The texts of the values that have no digits.
    using namespace std::string_view_literals;
    if (std::isnan(x) || std::isinf(x) || x == 0.0L) {
        const std::string_view special = std::isnan(x)   ? "NAN"sv
                                         : std::isinf(x) ? (x < 0 ? "-INF"sv : "INF"sv)
                                                         : "0"sv;
        text.assign(special.data(), special.size());
        return;
    }
    // One digit more than is shown: it alone decides the rounding. From 5 up, an exact half
    // included, the fifteenth digit goes up by one, away from zero.
    char digits[kSignificantDigits + 1];
    int exponent = ExactDecimal(std::fabs(x)).leadingDigits(digits, kSignificantDigits + 1);
    if (digits[kSignificantDigits] >= '5') {
        int i = kSignificantDigits;
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits[0] = '1';
            ++exponent;
        } else {
            ++digits[i - 1];
        }
    }
    int count = kSignificantDigits;
    while (count > 1 && digits[count - 1] == '0') --count;
    layOut(x < 0, digits, count, exponent, text);
}

std::string FloatToStr(long double x) {
    std::string text;
    FloatToStr(x, text);
    return text;
}

std::int32_t CellToInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > std::numeric_limits<std::int32_t>::max())
            return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace korvela
