/*
 * Builds a holdings screen of two grids and two buttons and hands each event of the data grid to
 * the binding, which works on the plan's table. The constructor makes the controls, binds them,
 * and then lets FormCreate write titles and column widths. FormActivate copies the table into the
 * cells, and typed text goes the other way through the SetEditText handler.
 */
#include "screens/HoldingsTableScreen.h"

#include <tuple>

#include "platform/Controls.h"
#include "platform/Handlers.h"
#include "platform/PlanHistory.h"
#include "platform/Shell.h"

namespace korvela {

namespace {
// The delete asks nothing: Ctrl+Z brings the line back.
const char* const kDeleteLineHint =
    "Deletes the selected line at once; Ctrl+Z brings the line back.";
}  // namespace

template <class Row, std::size_t N>
HoldingsTableScreen<Row, N>::HoldingsTableScreen(Shell& shell, const QString& caption,
                                                 const Layout& layout,
                                                 HoldingsTable<Row> Plan::*table,
                                                 const HoldingsColumns<Row, N>& columns,
                                                 int& selectedRow, const QString& tableName)
    : platform::Form(caption, layout.frm, false),
      m_shell(shell),
      m_table(shell, table, columns, selectedRow, tableName, QStringLiteral("Line")),
      m_titleLastRowHeight(layout.titleLastRowHeight) {
    using namespace platform;
    constexpr int kColCount = static_cast<int>(N);
    StringGridTitles =
        makeTitleGrid(this, layout.StringGridTitles, kColCount, layout.titleRowHeight);
    StringGridTitles->setCursor(Qt::ForbiddenCursor);
    StringGridTable =
        makeDataGrid(this, layout.StringGridTable, kColCount, MaxHoldings, layout.tableRowHeight);
    btnDeleteLine = makeButton(this, QStringLiteral("Delete Line"), layout.btnDeleteLine);
    btnReturnToMiscInput = makeButton(this, QStringLiteral("Done"), layout.btnReturnToMiscInput);

    // Tab order: the grid, "Done", then "Delete Line".
    setTabOrder(StringGridTable, btnReturnToMiscInput);
    // Each call places its second control right after its first, so the pairs must be chained in
    // this order.
    setTabOrder(btnReturnToMiscInput, btnDeleteLine);

    // Binding gives m_table its grid pointer, so it has to follow makeDataGrid and come before
    // FormCreate.
    m_table.bind(*StringGridTable, *this,
                 {&HoldingsTableScreen::StringGridTableGetEditMask,
                  &HoldingsTableScreen::StringGridTableSetEditText,
                  &HoldingsTableScreen::StringGridTableSelectCell,
                  &HoldingsTableScreen::StringGridTableExit});
    bindClick(*btnDeleteLine, *this, &HoldingsTableScreen::btnDeleteLineClick);
    bindDone(*btnReturnToMiscInput, *this, &HoldingsTableScreen::btnReturnToMiscInputClick);
    btnDeleteLine->SetHint(QString::fromLatin1(kDeleteLineHint));
    // The two action pointers have no value until this assignment, so the context menu can take
    // them only afterwards.
    std::tie(mnuUndo, mnuRedo) = shell.history().addActionsTo(*this, "mnuUndo", "mnuRedo");
    StringGridTable->SetMenuActions({mnuUndo, mnuRedo});

    // Comes last because writeTitles reaches the data grid through the pointer that bind set.
    FormCreate();
}

template <class Row, std::size_t N>
void HoldingsTableScreen<Row, N>::FormCreate() {
    // Row index 3 is the fourth title row, below the three fixed ones; a height of 0 leaves it at
    // the default.
    if (m_titleLastRowHeight > 0)
        StringGridTitles->SetRowHeight(kTitleGridRows - 1, m_titleLastRowHeight);
    m_table.writeTitles(*StringGridTitles, windowTitle());
}

template <class Row, std::size_t N>
void HoldingsTableScreen<Row, N>::FormActivate() {
    m_table.fill();
}

template <class Row, std::size_t N>
QString HoldingsTableScreen<Row, N>::StringGridTableGetEditMask(int ACol, int ARow) {
    return m_table.getEditMask(ACol, ARow);
}

template <class Row, std::size_t N>
void HoldingsTableScreen<Row, N>::StringGridTableSetEditText(int ACol, int ARow,
                                                             const QString& Value) {
    m_table.setEditText(ACol, ARow, Value);
}

template <class Row, std::size_t N>
void HoldingsTableScreen<Row, N>::StringGridTableSelectCell(int ACol, int ARow, bool& CanSelect) {
    m_table.selectCell(ACol, ARow, CanSelect);
}

template <class Row, std::size_t N>
void HoldingsTableScreen<Row, N>::StringGridTableExit() {
    m_table.leaveGrid();
}

template <class Row, std::size_t N>
void HoldingsTableScreen<Row, N>::btnDeleteLineClick() {
    // The delete changes the plan's table and records the step, but leaves the cells as they were;
    // FormActivate then rewrites them from the table.
    m_table.deleteSelectedRow();
    FormActivate();
}

// Nothing is stored here, since each edit went into the plan's table when the grid reported it.
template <class Row, std::size_t N>
void HoldingsTableScreen<Row, N>::btnReturnToMiscInputClick() {
    GoTo(m_shell.frmDataInput());
}

// The member bodies are in this source file and the header declares these two instantiations
// extern, so a screen over another row type or column count needs its own line here and in the
// header.
template class HoldingsTableScreen<TBondHolding, kBondColumns.size()>;
template class HoldingsTableScreen<TStockHolding, kStockColumns.size()>;

}  // namespace korvela
