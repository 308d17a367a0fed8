/*
 * Lets the user edit the plan's Bonds table in a grid, with the column titles in a second grid
 * above it. The form owns the layout and the widgets, while m_bonds does the table work: titles,
 * filling, masks, edits, selection and deletion. Grid events reach the form's handlers, which pass
 * them on to m_bonds unchanged.
 */
#include "screens/Debt.h"

#include <QLabel>

#include "platform/Controls.h"
#include "platform/Shell.h"

namespace korvela {

namespace {

// Layout of the screen, in design pixels; the whole screen is bold 8 point.
namespace layout {
using platform::Place;
using enum platform::Weight;
constexpr Place frmDebt{"frmDebt", 0, 0, 492, 300, {8, Bold}};
constexpr Place StringGridTitles{"StringGridTitles", 24, 16, 390, 63};
constexpr int kTitleRowHeight = 20;
// The title grid ends at 16 + 63 = 79, so a top of 76 makes the two grids meet without a gap. Move
// them together.
constexpr Place StringGridTable{"StringGridTable", 24, 76, 420, 137};
constexpr int kTableRowHeight = 20;
constexpr Place btnDeleteLine{"btnDeleteLine", 320, 216, 97, 17, {8, Bold}};
constexpr Place lblRiskCatValues{"lblRiskCatValues", 8, 248, 0, 0, {8, Bold}};
constexpr Place btnReturnToMiscInput{"btnReturnToMiscInput", 408, 240, 57, 25, {10, Bold}};
}  // namespace layout

// Taken from the column table so that both grids always have as many columns as the binding
// describes.
constexpr int kColCount = static_cast<int>(kBondColumns.size());

}  // namespace

// Members are initialised in declaration order, so SelectedBondRow is already 0 when m_bonds
// receives it.
TfrmDebt::TfrmDebt(Shell& shell)
    : platform::Form(QStringLiteral("Debt Investments"), layout::frmDebt, false),
      m_shell(shell),
      m_bonds(shell, &Plan::Bonds, kBondColumns, SelectedBondRow) {
    using namespace platform;
    StringGridTitles =
        makeTitleGrid(this, layout::StringGridTitles, kColCount, layout::kTitleRowHeight);
    StringGridTitles->setCursor(Qt::ForbiddenCursor);
    StringGridTable = makeDataGrid(this, layout::StringGridTable, kColCount, MaxHoldings,
                                   layout::kTableRowHeight);
    btnDeleteLine = makeButton(this, QStringLiteral("Delete Line"), layout::btnDeleteLine);
    lblRiskCatValues = makeLabel(
        this,
        QStringLiteral("Portfolio Risk Categories are: Zero (0), Low (1), Medium (2), High (3)"),
        layout::lblRiskCatValues);
    btnReturnToMiscInput = makeButton(this, QStringLiteral("Done"), layout::btnReturnToMiscInput);

    // Tab order: the grid, "Done", then "Delete Line".
    setTabOrder(StringGridTable, btnReturnToMiscInput);
    setTabOrder(btnReturnToMiscInput, btnDeleteLine);

    // The grid must exist before it is bound. The handlers are given in the order mask, edit,
    // selection, exit.
    m_bonds.bind(*StringGridTable, *this,
                 {&TfrmDebt::StringGridTableGetEditMask, &TfrmDebt::StringGridTableSetEditText,
                  &TfrmDebt::StringGridTableSelectCell, &TfrmDebt::StringGridTableExit});
    bindClick(*btnDeleteLine, *this, &TfrmDebt::btnDeleteLineClick);
    bindDone(*btnReturnToMiscInput, *this, &TfrmDebt::btnReturnToMiscInputClick);

    // Runs last because it writes into StringGridTitles.
    FormCreate();
}

void TfrmDebt::FormCreate() { m_bonds.writeTitles(*StringGridTitles); }

void TfrmDebt::FormActivate() { m_bonds.fill(); }

QString TfrmDebt::StringGridTableGetEditMask(int ACol, int ARow) {
    return m_bonds.getEditMask(ACol, ARow);
}

void TfrmDebt::StringGridTableSetEditText(int ACol, int ARow, const QString& Value) {
    m_bonds.setEditText(ACol, ARow, Value);
}

void TfrmDebt::StringGridTableSelectCell(int ACol, int ARow, bool& CanSelect) {
    m_bonds.selectCell(ACol, ARow, CanSelect);
}

void TfrmDebt::StringGridTableExit() { m_bonds.leaveGrid(); }

void TfrmDebt::btnDeleteLineClick() {
    m_bonds.deleteSelectedRow();
    // Refills the grid after the deletion, so the rows on screen match the table again.
    FormActivate();
}

void TfrmDebt::btnReturnToMiscInputClick() { GoTo(m_shell.frmDataInput()); }

}  // namespace korvela
