// The string grid's construction, its shape and its cells' texts; the other parts of the class
// have files of their own beside this one (StringGrid.h names them).
#include "platform/StringGrid.h"

#include <QApplication>
#include <algorithm>

#include "platform/Form.h"
#include "platform/GridAccessible.h"
#include "platform/MaskLineEdit.h"

namespace korvela::platform {

// Negative counts in the shape are taken as 0; Reshape in the body then makes the cells.
StringGrid::StringGrid(QWidget* parent, const QRect& place, const GridShape& shape)
    : QFrame(clientOf(parent)),
      m_fixedRows(std::max(0, shape.fixedRows)),
      m_fixedCols(std::max(0, shape.fixedCols)),
      m_gridLines(shape.gridLines),
      m_fixedLines(shape.fixedLines),
      m_columns(0, shape.colWidth, shape.gridLines),
      m_rows(HeaderRows(), shape.defaultRowHeight, shape.gridLines) {
    installGridAccessibility();
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setGeometry(place);
    Reshape(std::max(0, shape.colCount), std::max(0, shape.rowCount));
    connect(qApp, &QApplication::focusChanged, this, &StringGrid::FocusChanged);
}

// Once this body ends, the StringGrid part is gone while the base classes' destructors still run,
// so the filter, the handlers and the connections come off first and that teardown does not call
// back through them.
StringGrid::~StringGrid() {
    if (m_editor) m_editor->removeEventFilter(this);
    Detach();
}

// Cuts the grid off from its owner's handlers and from the focus signal; the null receiver drops
// every connection of the signal named. Nothing here connects again, so it is a one-way step.
void StringGrid::Detach() {
    OnGetEditMask = nullptr;
    OnSetEditText = nullptr;
    OnSelectCell = nullptr;
    OnExit = nullptr;
    OnPasteRefused = nullptr;
    disconnect(qApp, &QApplication::focusChanged, this, &StringGrid::FocusChanged);
    disconnect(this, &StringGrid::EditorOpened, nullptr, nullptr);
    disconnect(this, &StringGrid::EditorClosed, nullptr, nullptr);
    disconnect(this, &StringGrid::PasteBegins, nullptr, nullptr);
    disconnect(this, &StringGrid::PasteEnds, nullptr, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Shape

void StringGrid::Reshape(int cols, int rows) {
    const int oldCols = ColCount();
    const int oldRows = RowCount();
    if (oldCols != cols || oldRows != rows) {
        // Cells lie row by row, so a new column count shifts their indexes: from 3 to 4 columns,
        // column 1 of row 2 goes from 2*3+1 = 7 to 2*4+1 = 9. Texts outside the new shape are
        // dropped, and growing again brings back empty cells.
        std::vector<QString> cells(std::size_t(cols) * std::size_t(rows));
        for (int r = 0; r < std::min(oldRows, rows); ++r)
            for (int c = 0; c < std::min(oldCols, cols); ++c)
                cells[std::size_t(r) * cols + c] = std::move(m_cells[std::size_t(r) * oldCols + c]);
        m_cells = std::move(cells);
    }
    m_columns.Resize(cols);
    m_rows.Resize(rows);
    // A current cell that falls outside is given up, not moved to the nearest one left, and
    // OnSelectCell is not called here.
    if (m_current.Valid() && (m_current.col >= cols || m_current.row >= rows)) m_current = Pos{};
    UpdateScrollBar();
    update();
}

void StringGrid::SetColCount(int n) { Reshape(std::max(0, n), RowCount()); }
void StringGrid::SetRowCount(int n) { Reshape(ColCount(), std::max(0, n)); }

void StringGrid::SetColWidth(int col, int px) {
    if (col < 0 || col >= ColCount()) return;
    m_columns.SetSize(col, px);
    // A new width shifts the columns after it, so an open editor has to be placed again over its
    // cell.
    PlaceEditor();
    update();
}

void StringGrid::SetRowHeight(int row, int px) {
    if (row < 0 || row >= RowCount()) return;
    // A row of no height has the default height.
    m_rows.SetSize(row, px > 0 ? px : m_rows.DefaultSize());
    UpdateScrollBar();
    update();
}

void StringGrid::SetEditing(bool on) { m_editing = on; }

void StringGrid::SetBorder(bool on) { setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame); }

void StringGrid::SetTabStop(bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); }

void StringGrid::SetTabMovesCells(bool on) { m_tabMovesCells = on; }

void StringGrid::SetRangeSelect(bool on) { m_rangeSelect = on; }

void StringGrid::SetHint(const QString& text) {
    setToolTip(text);
    // A table's accessible description is its own, never its tool tip.
    setAccessibleDescription(text);
}

void StringGrid::SetHeaderLikeCells(bool on) {
    m_headerLikeCells = on;
    update();
}

void StringGrid::SetCellColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

CellUnit StringGrid::ColumnUnit(int col) const {
    // The unit list may be shorter than the grid: with two entries, column 5 reads as Number.
    if (col < 0 || col >= static_cast<int>(m_columnUnits.size())) return CellUnit::Number;
    return m_columnUnits[static_cast<std::size_t>(col)];
}

void StringGrid::SetMenuActions(const QList<QAction*>& actions) {
    m_menuActions.clear();
    for (QAction* action : actions) m_menuActions.append(action);
}

// Either index is enough: with one fixed row and one fixed column, column 0 of row 3 is fixed and
// column 1 of row 1 is not. The range is not checked.
bool StringGrid::IsFixed(int col, int row) const { return row < m_fixedRows || col < m_fixedCols; }

// ---------------------------------------------------------------------------------------------
// Cells

QString StringGrid::Cell(int col, int row) const {
    if (!InGrid(col, row)) return QString();
    return CellText(col, row);
}

void StringGrid::SetCell(int col, int row, const QString& text) {
    if (!InGrid(col, row)) return;
    QString& cell = CellText(col, row);
    // An unchanged cell ends it here, even when its open editor holds other text, so typing under
    // way is kept.
    if (cell == text) return;
    // Stored before the editor is touched: should setText lead back here with the same text, the
    // test above ends it.
    cell = text;
    // The open editor of the cell shows what the cell holds; writing the same text back
    // would move its cursor to the end.
    if (m_editor && m_editCell == Pos{col, row} && m_editor->text() != text)
        m_editor->setText(text);
    if (isVisible()) update(CellRect(col, row));
}

}  // namespace korvela::platform
