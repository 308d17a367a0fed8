// What a move or a click does to a grid's selected rectangle.
#include "platform/GridSelection.h"

#include <algorithm>

namespace korvela::platform {

bool GridSelection::Apply(const GridPos& anchor, const GridPos& to, Command command, int fixedCols,
                          int fixedRows) {
    const QRect before = m_cells;
    switch (command) {
        case Command::None:
            return false;
        case Command::Clear:
            m_cells = QRect();
            break;
        case Command::Deselect:
            if (m_cells.contains(to.col, to.row) && m_cells.width() == 1 && m_cells.height() == 1)
                m_cells = QRect();
            break;
        case Command::ClearAndSelect:
        case Command::Extend: {
            if (!anchor.Valid() || !to.Valid()) return false;
            const QRect range(QPoint(std::min(anchor.col, to.col), std::min(anchor.row, to.row)),
                              QPoint(std::max(anchor.col, to.col), std::max(anchor.row, to.row)));
            // A range of fixed cells alone selects nothing: some cell of it must lie right of
            // the fixed columns and below the fixed rows.
            const bool any = range.right() >= fixedCols && range.bottom() >= fixedRows;
            m_cells = any ? range : QRect();
            break;
        }
    }
    return m_cells != before;
}

}  // namespace korvela::platform
