// What a screen reader is told of a string grid: a table whose children are its cells, row by
// row with the fixed cells counted in, the top fixed row as the column headers. A cell's name
// is its text, its description the title of its column.
#pragma once

namespace korvela::platform {

class StringGrid;

// Lets Qt's accessibility find the grids' interface; done when the first grid is made.
void installGridAccessibility();

// The index of cell (col, row) among the grid's accessible children.
int accessibleChildIndex(const StringGrid& grid, int col, int row);

}  // namespace korvela::platform
