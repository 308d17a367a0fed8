// What each result box shows, in words a reader of an exported report understands without
// the screen beside it: the screen's own captions, with the heading they stand under where
// the caption alone would not say it.
#pragma once

#include <array>
#include <string_view>

namespace korvela {

// The headings of the risk categories 0 to 3, as the screen shows them above the grids.
inline constexpr std::array<std::string_view, 4> CategoryHeadings = {"Zero", "Low", "Medium",
                                                                     "High"};

// The label of a result box by its control name; empty for a name that is no result box.
std::string_view boxLabel(std::string_view control);

}  // namespace korvela
