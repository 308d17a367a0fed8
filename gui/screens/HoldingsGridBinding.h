// One data grid of a holdings screen bound to the table of the plan it shows: its title grid,
// its handlers' work (fill, store, select, the leave-grid checks, delete) and their warnings,
// written once for every holdings grid. The screen's handlers, named after its controls, each
// hand their event to it in one line.
#pragma once

#include <QString>
#include <cstddef>
#include <string_view>

#include "plan/Plan.h"
#include "platform/Handlers.h"
#include "platform/MessageBoxes.h"
#include "platform/Shell.h"
#include "platform/StringGrid.h"
#include "screens/GridConventions.h"
#include "screens/HoldingsGrid.h"

namespace korvela {

template <class Row, std::size_t N>
class HoldingsGridBinding {
  public:
    using Columns = HoldingsColumns<Row, N>;

    // `table`: the plan's table the grid shows; `selectedRow`: the screen's selected row of the
    // grid (from 0), which the binding keeps.
    HoldingsGridBinding(Shell& shell, HoldingsTable<Row> Plan::*table, const Columns& columns,
                        int& selectedRow)
        : m_shell(shell), m_table(table), m_columns(columns), m_selectedRow(selectedRow) {}

    // The grid's events go to the screen's handlers of it.
    template <class Screen>
    void bind(platform::StringGrid& grid, Screen& screen,
              const platform::GridHandlers<Screen>& handlers) {
        m_grid = &grid;
        bindGrid(grid, screen, handlers, m_shell.messageBoxes());
        grid.SetColumnUnits(columnUnits(m_columns));
    }

    // FormCreate: the titles into the title grid, the column widths of both grids, and what a
    // screen reader says of them: `name` for the grids, each column's title for its cells.
    void writeTitles(platform::StringGrid& titles, const QString& name) const {
        korvela::writeTitles(titles, m_columns);
        setColumnWidths(*m_grid, m_columns);
        m_grid->setAccessibleName(name);
        m_grid->SetColumnTitles(columnTitles(m_columns));
        titles.setAccessibleName(name + QStringLiteral(", column titles"));
    }

    // FormActivate: the table into the grid.
    void fill() const { fillGrid(table(), m_columns, cellsOf(*m_grid)); }

    // GetEditMask: the mask of the column; the row is not looked at.
    QString getEditMask(int ACol, int /*ARow*/) const { return editMaskOf(m_columns, ACol); }

    // SetEditText: the text into its field at once.
    void setEditText(int ACol, int ARow, const QString& Value) {
        storeTypedCell(table(), m_columns, ACol, ARow, fromCellText(Value));
    }

    // SelectCell: the selected row; the selection is never refused.
    void selectCell(int /*ACol*/, int ARow, bool& /*CanSelect*/) { m_selectedRow = ARow; }

    // Exit: the risk category pass, then a pass for each flag column.
    void leaveGrid() {
        leaveGridChecks(
            table(), m_columns, [this](std::string_view text) { warn(text); }, cells());
    }

    // The delete button: the selected row goes and the rows below move up. The screen then
    // runs its FormActivate.
    void deleteSelectedRow() { deleteTableRow(table(), m_columns, m_selectedRow); }

    // A warning box of the screen, answered before the grid goes on.
    void warn(std::string_view text) {
        m_shell.messageBoxes().Show(platform::MsgKind::Warning, toCellText(text));
    }

    HoldingsTable<Row>& table() const { return m_shell.plan().*m_table; }
    platform::StringGrid& grid() const { return *m_grid; }
    CellWriter cells() const { return cellsOf(*m_grid); }

  private:
    Shell& m_shell;
    HoldingsTable<Row> Plan::*m_table;
    const Columns& m_columns;
    int& m_selectedRow;
    platform::StringGrid* m_grid = nullptr;
};

}  // namespace korvela
