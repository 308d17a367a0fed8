// How numbers become text and text becomes numbers, everywhere in the system. The texts are
// the same whatever the user's locale: the digits 0 to 9, a point, a "-" and an "E".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "plan/RealValue.h"

namespace korvela {

// Integer text: decimal digits, a leading "-" when negative, no separators.
std::string IntToStr(std::int32_t v);

// General format: the exact value rounded to 15 significant digits, an exact half away from
// zero; trailing zeros and an unneeded point dropped, "-" for negatives, a point as
// separator. Fixed notation for 1e-5 <= |x| < 1e15 (after rounding to 15 digits), scientific
// outside it ("1.5E-7", "1E20").
std::string FloatToStr(long double x);
// The same text for a stored real, read from its stored bits (FastNumberText.cpp).
std::string FloatToStr(Real x);

// The general format's significant digits, and the powers of ten of the first digit that
// fixed notation shows: the two ways to the text above both keep to these.
inline constexpr int kSignificantDigits = 15;
inline constexpr int kMinFixedExponent = -5;
inline constexpr int kMaxFixedExponent = 14;

// The same texts written over `text` in its own storage, so that a calculation that shows
// its numbers again allocates nothing for them.
void IntToStr(std::int32_t v, std::string& text);
void FloatToStr(long double x, std::string& text);
void FloatToStr(Real x, std::string& text);

// A grid cell's text as a whole number: leading blanks skipped, then the decimal digits up to
// the first other character; 0 when there is none. A run of digits too large for 32 bits
// gives 2147483647.
std::int32_t CellToInteger(std::string_view text);

}  // namespace korvela
