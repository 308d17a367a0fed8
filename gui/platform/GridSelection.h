// The selected cells of a string grid, a rectangle, and the cell a range selection starts from;
// what a move or a click does to them.
#pragma once

#include <QRect>

namespace korvela::platform {

// A cell of a grid, (column, row) with the fixed cells counted in.
struct GridPos {
    int col = -1;
    int row = -1;
    bool Valid() const { return col >= 0 && row >= 0; }
    bool operator==(const GridPos&) const = default;
};

class GridSelection {
  public:
    // What a move or a click does to the selection.
    enum class Command { None, Clear, ClearAndSelect, Extend, Deselect };

    // Columns across, rows down; empty when nothing is selected.
    QRect Cells() const { return m_cells; }
    bool Contains(int col, int row) const { return m_cells.contains(col, row); }
    // Applies `command` for a move from `anchor` to `to`. The cells left of fixedCols or above
    // fixedRows are fixed: a range of them alone selects nothing. False when nothing changed.
    bool Apply(const GridPos& anchor, const GridPos& to, Command command, int fixedCols,
               int fixedRows);

    // Where a range selection starts.
    const GridPos& Start() const { return m_start; }
    void SetStart(const GridPos& cell) { m_start = cell; }

  private:
    QRect m_cells;
    GridPos m_start;
};

}  // namespace korvela::platform
