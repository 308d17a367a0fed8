// The factors between a percent and a fraction that the formulas of the rules and of the
// results calculation write: x * kPercent is x percent as a fraction, and a ratio * kHundred
// is that ratio in percent.
#pragma once

namespace korvela {

inline constexpr long double kPercent = 0.01L;
inline constexpr long double kHundred = 100.0L;

}  // namespace korvela
