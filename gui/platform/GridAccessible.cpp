/*
 * Presents a string grid to screen readers as a table. A factory gives Qt a table interface for a
 * grid, which makes cell interfaces on demand, registers them with Qt, remembers their ids and
 * deletes them when it is destroyed. Cells copy nothing: they ask the grid for its present text,
 * place and selection at each call. Two row numberings meet here: the grid's own rows include the
 * header rows, while the table's rows start below them.
 */
#include "platform/GridAccessible.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QPointer>
#include <cstdint>
#include <unordered_map>

#include "platform/StringGrid.h"

namespace korvela::platform {

namespace {

// One cell of a grid; made when a screen reader asks for it, kept by Qt's registry.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    CellAccessible(StringGrid* grid, int col, int row) : m_grid(grid), m_col(col), m_row(row) {}

    // Qt's registry can hold a cell after its grid is gone or has shrunk, so the position is
    // checked against the grid's present size at each call. A cell beyond the edge counts as valid
    // again once the grid grows back over it.
    bool isValid() const override {
        return m_grid && m_col < m_grid->ColCount() && m_row < m_grid->RowCount();
    }
    // A cell is no QObject of its own; Qt knows it by its registered id alone.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_grid.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return QString();
        switch (t) {
            case QAccessible::Name:
                return m_grid->Cell(m_col, m_row);
            case QAccessible::Description:
                // A body cell is described by its column's title, so that a bare value can be told
                // apart from its neighbours; a fixed cell gets no description.
                return m_grid->IsFixed(m_col, m_row) ? QString() : m_grid->ColumnTitle(m_col);
            default:
                return QString();
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return QRect();
        // The grid gives the rectangle in its own coordinates, whereas accessibility asks for
        // screen coordinates.
        const QRect r = m_grid->CellRect(m_col, m_row);
        return QRect(m_grid->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override {
        return m_grid && m_row < m_grid->HeaderRows() ? QAccessible::ColumnHeader
                                                      : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State st;
        if (!isValid()) return st;
        const bool fixed = m_grid->IsFixed(m_col, m_row);
        st.selectable = !fixed;
        st.focusable = !fixed;
        st.selected = !fixed && m_grid->Selection().contains(m_col, m_row);
        st.focused = m_grid->hasFocus() && m_grid->Col() == m_col && m_grid->Row() == m_row;
        st.readOnly = fixed || m_grid->Editor() == nullptr;
        st.invisible = !m_grid->isVisible();
        return st;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    // The cell in its table.
    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_col; }
    // Header rows come out negative: with one header row, grid row 3 is table row 2 and the header
    // itself is -1. GridAccessible::indexOfChild adds the header rows back, so the two must change
    // together.
    int rowIndex() const override { return m_grid ? m_row - m_grid->HeaderRows() : m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

  private:
    // Becomes null by itself when the grid is destroyed, which the methods above test for.
    QPointer<StringGrid> m_grid;
    int m_col;
    int m_row;
};

// The grid as a table: the cells of the top fixed row (when it has one) are the column
// headers and come first among the children, then the table's cells row by row.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit GridAccessible(StringGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~GridAccessible() override {
        for (const auto& [at, id] : m_cells) QAccessible::deleteAccessibleInterface(id);
    }

    StringGrid* grid() const { return static_cast<StringGrid*>(widget()); }

    // The interface of cell (col, row), the fixed rows counted in.
    QAccessibleInterface* Cell(int col, int row) const {
        const StringGrid* g = grid();
        if (row < 0 || col < 0 || row >= g->RowCount() || col >= g->ColCount()) return nullptr;
        // Kept by column and row, which stay the cell's when the grid gains or loses columns.
        const auto at = (std::uint64_t(std::uint32_t(row)) << 32) | std::uint32_t(col);
        // Row and column share one key: row 2, column 3 gives 2 * 2^32 + 3. A remembered id may no
        // longer have an interface in Qt's registry; then a new cell is made below and its id
        // replaces the old one.
        if (auto found = m_cells.find(at); found != m_cells.end())
            if (QAccessibleInterface* cell = QAccessible::accessibleInterface(found->second))
                return cell;
        auto* cell = new CellAccessible(const_cast<StringGrid*>(g), col, row);
        m_cells[at] = QAccessible::registerAccessibleInterface(cell);
        return cell;
    }

    int childCount() const override { return grid()->ColCount() * grid()->RowCount(); }
    QAccessibleInterface* child(int index) const override {
        const StringGrid* g = grid();
        // This also guards the division below: a grid without columns has no children, so it
        // returns here.
        if (index < 0 || index >= childCount()) return nullptr;
        return Cell(index % g->ColCount(), index / g->ColCount());
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        // Anything that is not a table cell, such as the editor, has no index among the children.
        if (auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface()) {
            const int row = cell->rowIndex() + grid()->HeaderRows();
            return accessibleChildIndex(*grid(), cell->columnIndex(), row);
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const StringGrid* g = grid();
        const QPoint at = g->mapFromGlobal(QPoint(x, y));
        if (!g->contentsRect().contains(at)) return nullptr;
        // The cells are tried one by one, row by row, and the first whose rectangle holds the
        // point is taken.
        for (int r = 0; r < g->RowCount(); ++r)
            for (int c = 0; c < g->ColCount(); ++c)
                if (g->CellRect(c, r).contains(at)) return Cell(c, r);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        // An open editor is reported in place of the cell, whether or not the grid itself has the
        // focus.
        if (QLineEdit* editor = grid()->Editor())
            return QAccessible::queryAccessibleInterface(editor);
        return grid()->hasFocus() ? Cell(grid()->Col(), grid()->Row()) : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast matters: the table part lies at another address than the widget part, and a
        // void pointer cannot be adjusted afterwards.
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The table, its rows counted below the header.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        return Cell(column, row + grid()->HeaderRows());
    }
    int columnCount() const override { return grid()->ColCount(); }
    int rowCount() const override { return grid()->BodyRows(); }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QString columnDescription(int column) const override { return grid()->ColumnTitle(column); }
    QString rowDescription(int) const override { return QString(); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        // QRect's bottom and right are inclusive, hence the <= in both loops; an empty rectangle
        // ends before it starts and gives no cells. Fixed cells inside the selection are left out,
        // matching the state each cell reports.
        const QRect s = grid()->Selection();
        for (int r = s.top(); r <= s.bottom(); ++r)
            for (int c = s.left(); c <= s.right(); ++c)
                if (!grid()->IsFixed(c, r)) cells << Cell(c, r);
        return cells;
    }
    // Selection is reported by cell only: whole rows and columns never count as selected and
    // cannot be selected from here.
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    // Mutable because Cell is const yet adds to it on first request.
    mutable std::unordered_map<std::uint64_t, QAccessible::Id> m_cells;
};

// Only the top row serves as header, even when there are several header rows, and its own cells
// have none. Defined down here because it needs the complete GridAccessible; the cast relies on
// gridFactory having made the grid's interface.
QList<QAccessibleInterface*> CellAccessible::columnHeaderCells() const {
    if (!m_grid || m_grid->HeaderRows() == 0 || m_row == 0) return {};
    auto* table =
        static_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(m_grid.data()));
    return {table->Cell(m_col, 0)};
}

// Null for other objects lets Qt go on to its other factories.
QAccessibleInterface* gridFactory(const QString&, QObject* object) {
    if (auto* grid = qobject_cast<StringGrid*>(object)) return new GridAccessible(grid);
    return nullptr;
}

}  // namespace

void installGridAccessibility() {
    // The static initialiser runs once, so repeated calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(gridFactory);
        return true;
    }();
    (void)installed;
}

// The row counts the header rows: in a grid of 5 columns, column 2 of row 2 is child 12.
// GridAccessible::child undoes this by remainder and division, so both must keep the same order.
int accessibleChildIndex(const StringGrid& grid, int col, int row) {
    return row * grid.ColCount() + col;
}

}  // namespace korvela::platform
