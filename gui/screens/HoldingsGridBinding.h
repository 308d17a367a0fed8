// One data grid of a holdings screen bound to the table of the plan it shows: its title grid,
// its handlers' work (fill, store, select, the leave-grid checks, delete) and their warnings,
// written once for every holdings grid. The screen's handlers, named after its controls, each
// hand their event to it in one line.
#pragma once

#include <QPoint>
#include <QString>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "plan/Plan.h"
#include "platform/Handlers.h"
#include "platform/MessageBoxes.h"
#include "platform/PlanHistory.h"
#include "platform/Shell.h"
#include "platform/StringGrid.h"
#include "screens/GridConventions.h"
#include "screens/HoldingsGrid.h"
#include "screens/PlanSteps.h"

namespace korvela {

template <class Row, std::size_t N>
class HoldingsGridBinding {
  public:
    using Columns = HoldingsColumns<Row, N>;

    // `table`: the plan's table the grid shows; `selectedRow`: the screen's selected row of the
    // grid (from 0), which the binding keeps. `tableName` and `lineWord` name the steps of the
    // grid in the history: "Delete Line 3 (Bonds)".
    HoldingsGridBinding(Shell& shell, HoldingsTable<Row> Plan::*table, const Columns& columns,
                        int& selectedRow, QString tableName, QString lineWord)
        : m_shell(shell),
          m_table(table),
          m_columns(columns),
          m_selectedRow(selectedRow),
          m_tableName(std::move(tableName)),
          m_lineWord(std::move(lineWord)) {}

    // The grid's events go to the screen's handlers of it, and what is typed or pasted into it
    // becomes steps of the history.
    template <class Screen>
    void bind(platform::StringGrid& grid, Screen& screen,
              const platform::GridHandlers<Screen>& handlers) {
        m_grid = &grid;
        m_screen = &screen;
        bindGrid(grid, screen, handlers, m_shell.messageBoxes());
        grid.SetColumnUnits(columnUnits(m_columns));
        m_steps = new GridSteps(
            m_shell.history(), grid,
            [this](int col, int row, PlanDifference change) -> std::unique_ptr<PlanStep> {
                return std::make_unique<CellEditStep>(cellStepText(col, row), place(col, row),
                                                      std::move(change));
            },
            [this](const QRect& cells, PlanDifference change) -> std::unique_ptr<PlanStep> {
                return std::make_unique<PasteStep>(named(QStringLiteral("Paste")),
                                                   place(cells.left(), cells.top()),
                                                   std::move(change));
            });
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

    // Exit: the risk category pass, then a pass for each flag column. What they correct is one
    // step, whose place is the first corrected cell.
    void leaveGrid() {
        platform::PlanRecording recording(m_shell.history(), m_grid);
        std::optional<QPoint> first;
        const CellWriter write = cells();
        leaveGridChecks(
            table(), m_columns, [this](std::string_view text) { warn(text); },
            [&first, &write](int col, int row, const std::string& text) {
                if (!first) first = QPoint(col, row);
                write(col, row, text);
            });
        PlanDifference change = recording.changes();
        if (!change.empty() && first)
            m_shell.history().push(
                std::make_unique<CorrectionStep>(named(QStringLiteral("Correction")),
                                                 place(first->x(), first->y()), std::move(change)));
    }

    // The delete button: the selected row goes and the rows below move up, one step. The
    // screen then runs its FormActivate.
    void deleteSelectedRow() {
        platform::PlanRecording recording(m_shell.history(), m_grid);
        deleteTableRow(table(), m_columns, m_selectedRow);
        PlanDifference change = recording.changes();
        if (change.empty()) return;
        const QString text = QStringLiteral("Delete %1 %2").arg(m_lineWord).arg(m_selectedRow + 1);
        m_shell.history().push(std::make_unique<DeleteLineStep>(
            named(text), place(m_grid->Col(), m_selectedRow), std::move(change)));
    }

    // The interest rule cleared other fields of the row of cell (ACol, ARow): one step with
    // the typing into the cell, which is the step `typed` when the rule's message closed the
    // cell's editor (0: it made none). While the grid's editor or a paste is still being
    // recorded, the clearing is part of that.
    void interestRuleCleared(int ACol, int ARow, PlanDifference change, int typed) {
        if (m_shell.history().isRecording(m_grid)) return;
        auto step = std::make_unique<InterestRuleStep>(cellStepText(ACol, ARow), place(ACol, ARow),
                                                       std::move(change));
        step->continues(typed);
        m_shell.history().push(std::move(step));
    }
    // The serial number of the newest step of the history (0: none).
    int newestStep() const {
        const PlanStep* newest = m_shell.history().newest();
        return newest ? newest->serial() : 0;
    }
    // The grid's next editor goes on with the newest step.
    void continueTyping() { m_steps->continueNewest(); }

    // A warning box of the screen, answered before the grid goes on.
    void warn(std::string_view text) {
        m_shell.messageBoxes().Show(platform::MsgKind::Warning, toCellText(text));
    }

    HoldingsTable<Row>& table() const { return m_shell.plan().*m_table; }
    platform::StringGrid& grid() const { return *m_grid; }
    CellWriter cells() const { return cellsOf(*m_grid); }

  private:
    // "Current Value, Line 3 (Bonds)".
    QString cellStepText(int col, int row) const {
        const QString field = col >= 0 && col < static_cast<int>(N)
                                  ? toCellText(m_columns[static_cast<std::size_t>(col)].name)
                                  : QString();
        return named(QStringLiteral("%1, %2 %3").arg(field, m_lineWord).arg(row + 1));
    }
    // "Paste (Bonds)".
    QString named(const QString& what) const {
        return QStringLiteral("%1 (%2)").arg(what, m_tableName);
    }
    StepPlace place(int col, int row) const { return {m_screen, m_grid, col, row}; }

    Shell& m_shell;
    HoldingsTable<Row> Plan::*m_table;
    const Columns& m_columns;
    int& m_selectedRow;
    QString m_tableName;
    QString m_lineWord;
    platform::StringGrid* m_grid = nullptr;
    platform::Form* m_screen = nullptr;
    GridSteps* m_steps = nullptr;  // owned by the grid
};

}  // namespace korvela
