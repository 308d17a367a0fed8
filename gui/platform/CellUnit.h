// What the whole numbers of a grid cell count, which says which signs a number pasted into it
// may carry. Plain C++, so that the screens' column tables can name it.
#pragma once

namespace korvela::platform {

enum class CellUnit {
    Number,   // years of age, a risk category: no sign at all
    Dollars,  // an amount: "$" before (or after) it
    Percent,  // a rate: "%" after it
};

}  // namespace korvela::platform
