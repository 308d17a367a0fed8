/*
 * Formats a real by letting snprintf round it to 15 digits, then laying those digits out by the
 * exponent. Cell text is read digit by digit instead, up to the first other character. Neither
 * direction reports an error: unusual input gets a fixed text or value.
 */
#include "plan/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace korvela {

std::string IntToStr(std::int32_t v) { return std::to_string(v); }

std::string FloatToStr(long double x) {
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
    // Also catches negative zero, which would otherwise keep its sign.
    if (x == 0.0L) return "0";
    // 15 significant digits, correctly rounded, as d.dddddddddddddde±x.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14Le", x);
    std::string s(buf);
    const bool negative = s[0] == '-';
    if (negative) s.erase(0, 1);
    const auto ePos = s.find('e');
    const int exponent = std::atoi(s.c_str() + ePos + 1);
    std::string digits = s.substr(0, 1) + s.substr(2, ePos - 2);  // 15 digits
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out;
    // The exponent is the one after rounding: 999999999999999.9 becomes 1.00000000000000e+15 and
    // so prints as "1E15".
    if (exponent >= -5 && exponent < 15) {
        if (exponent < 0) {
            // 0.00125 has digits 125 and exponent -3, so two zeros follow the point.
            out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        } else if (static_cast<int>(digits.size()) <= exponent + 1) {
            // 1200 has digits 12 and exponent 3: the two stripped zeros come back.
            out = digits + std::string(static_cast<std::size_t>(exponent + 1) - digits.size(), '0');
        } else {
            out = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                  digits.substr(static_cast<std::size_t>(exponent + 1));
        }
    } else {
        out = digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += "E" + std::to_string(exponent);
    }
    return negative ? "-" + out : out;
}

std::int32_t CellToInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Checked after each digit, so the 64-bit value cannot overflow however long the run is.
        if (value > std::numeric_limits<std::int32_t>::max())
            return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace korvela
