// How numbers become text and text becomes numbers, everywhere in the system.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "plan/Real.h"

namespace korvela {

// Integer text: decimal digits, a leading "-" when negative, no separators.
std::string IntToStr(std::int32_t v);

// General format: at most 15 significant digits, trailing zeros and an unneeded point
// dropped, "-" for negatives, a point as separator. Fixed notation for 1e-5 <= |x| < 1e15
// (after rounding to 15 digits), scientific outside it ("1.5E-7", "1E20").
std::string FloatToStr(long double x);
// The same text for a stored real, read from its stored bits.
std::string FloatToStr(Real x);

// A grid cell's text as a whole number: leading blanks skipped, then the decimal digits up to
// the first other character; 0 when there is none. A run of digits too large for 32 bits
// gives 2147483647.
std::int32_t CellToInteger(std::string_view text);

}  // namespace korvela
