/*
 * Shows the plan's stocks in an editable grid below a separate grid of column titles, with one
 * button to delete a line and one to go back to the data input screen. The grid's events are
 * handed on unchanged to m_stocks, which is tied to Plan::Stocks, so no cell is parsed or stored
 * here. Construction has a fixed order: the controls, then the bindings that take them by
 * reference, then FormCreate. The grid is filled from the plan on activation and again after a
 * deletion.
 */
#include "screens/Equity.h"

#include <QLabel>

#include "platform/Controls.h"
#include "platform/Shell.h"

namespace korvela {

namespace {

// Layout of the screen, in design pixels; plain 8 point unless a control says otherwise.
namespace layout {
using platform::Place;
using enum platform::Weight;
constexpr Place frmEquity{"frmEquity", 0, 0, 615, 300, {8, Plain}};
constexpr Place StringGridTitles{"StringGridTitles", 6, 8, 575, 65, {8, Bold}};
constexpr int kTitleRowHeight = 22;
constexpr int kTitleLastRowHeight = 1;
// The top at 72 lies one pixel above the end of the titles (8 + 65 = 73), so the two grids meet
// without a gap. With rows of 20 pixels, a height of 161 has room for at most eight full rows.
constexpr Place StringGridTable{"StringGridTable", 2, 72, 600, 161};
constexpr int kTableRowHeight = 20;
constexpr Place lblProbabilityInstruction{"lblProbabilityInstruction", 8, 248, 0, 0, {8, Bold}};
constexpr Place btnDeleteLine{"btnDeleteLine", 408, 240, 97, 25, {10, Bold}};
constexpr Place btnReturnToMiscInput{"btnReturnToMiscInput", 512, 240, 81, 25, {10, Bold}};
}  // namespace layout

constexpr int kColCount = static_cast<int>(kStockColumns.size());

}  // namespace

TfrmEquity::TfrmEquity(Shell& shell)
    : platform::Form(QStringLiteral("Equity Investments"), layout::frmEquity, false),
      m_shell(shell),
      m_stocks(shell, &Plan::Stocks, kStockColumns, SelectedStockRow) {
    using namespace platform;
    StringGridTitles =
        makeTitleGrid(this, layout::StringGridTitles, kColCount, layout::kTitleRowHeight);
    StringGridTitles->setCursor(Qt::ForbiddenCursor);
    StringGridTable = makeDataGrid(this, layout::StringGridTable, kColCount, MaxHoldings,
                                   layout::kTableRowHeight);
    lblProbabilityInstruction = makeLabel(
        this,
        QStringLiteral("Portfolio Risk Categories are:  Zero (0), Low (1), Medium (2), High (3)"),
        layout::lblProbabilityInstruction);
    btnDeleteLine = makeButton(this, QStringLiteral("Delete Line"), layout::btnDeleteLine);
    btnReturnToMiscInput = makeButton(this, QStringLiteral("Done"), layout::btnReturnToMiscInput);

    // Tab order: the grid, "Done", then "Delete Line".
    setTabOrder(StringGridTable, btnReturnToMiscInput);
    // Starts from the widget that ended the call before; Qt builds the chain from such linked
    // pairs, so the order of these calls matters.
    setTabOrder(btnReturnToMiscInput, btnDeleteLine);

    m_stocks.bind(*StringGridTable, *this,
                  {&TfrmEquity::StringGridTableGetEditMask, &TfrmEquity::StringGridTableSetEditText,
                   &TfrmEquity::StringGridTableSelectCell, &TfrmEquity::StringGridTableExit});
    bindClick(*btnDeleteLine, *this, &TfrmEquity::btnDeleteLineClick);
    bindDone(*btnReturnToMiscInput, *this, &TfrmEquity::btnReturnToMiscInputClick);

    FormCreate();
}

void TfrmEquity::FormCreate() {
    // Rows count from 0, so this is the last title row; it shrinks to one pixel while the others
    // keep the height given at construction.
    StringGridTitles->SetRowHeight(kTitleGridRows - 1, layout::kTitleLastRowHeight);
    m_stocks.writeTitles(*StringGridTitles);
}

void TfrmEquity::FormActivate() { m_stocks.fill(); }

QString TfrmEquity::StringGridTableGetEditMask(int ACol, int ARow) {
    return m_stocks.getEditMask(ACol, ARow);
}

void TfrmEquity::StringGridTableSetEditText(int ACol, int ARow, const QString& Value) {
    m_stocks.setEditText(ACol, ARow, Value);
}

void TfrmEquity::StringGridTableSelectCell(int ACol, int ARow, bool& CanSelect) {
    m_stocks.selectCell(ACol, ARow, CanSelect);
}

void TfrmEquity::StringGridTableExit() { m_stocks.leaveGrid(); }

void TfrmEquity::btnDeleteLineClick() {
    m_stocks.deleteSelectedRow();
    // Fills the grid again, so that the rows on screen match the stored ones after the deletion.
    FormActivate();
}

void TfrmEquity::btnReturnToMiscInputClick() { GoTo(m_shell.frmDataInput()); }

}  // namespace korvela
