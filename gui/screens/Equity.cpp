/*
 * Sets up the shared holdings table screen for stocks: the base class gets the placements, the
 * plan's Stocks member, the stock columns and the selected-row field, and the constructor body
 * adds only the risk category legend.
 */
#include "screens/Equity.h"

#include <QLabel>

#include "platform/Controls.h"

namespace korvela {

namespace {

// Layout of the screen, in design pixels; plain 8 point unless a control says otherwise.
namespace layout {
using platform::Place;
using enum platform::Weight;
constexpr Place frmEquity{"frmEquity", 0, 0, 615, 300, {8, Plain}};
constexpr Place StringGridTitles{"StringGridTitles", 6, 8, 575, 65, {8, Bold}};
constexpr int kTitleRowHeight = 22;
// The bond screen passes 0 in this position of the layout list.
constexpr int kTitleLastRowHeight = 1;
constexpr Place StringGridTable{"StringGridTable", 2, 72, 600, 161};
constexpr int kTableRowHeight = 20;
constexpr Place lblProbabilityInstruction{"lblProbabilityInstruction", 8, 248, 0, 0, {8, Bold}};
constexpr Place btnDeleteLine{"btnDeleteLine", 408, 240, 97, 25, {10, Bold}};
constexpr Place btnReturnToMiscInput{"btnReturnToMiscInput", 512, 240, 81, 25, {10, Bold}};
}  // namespace layout

}  // namespace

// SelectedStockRow is a member of this class, so its initial 0 is set only after the base
// constructor has finished; nothing that runs there may depend on its value. The table and the
// column list must both be for TStockHolding, the row type the base is instantiated with.
TfrmEquity::TfrmEquity(Shell& shell)
    : HoldingsTableScreen(
          shell, QStringLiteral("Equity Investments"),
          {layout::frmEquity, layout::StringGridTitles, layout::kTitleRowHeight,
           layout::kTitleLastRowHeight, layout::StringGridTable, layout::kTableRowHeight,
           layout::btnDeleteLine, layout::btnReturnToMiscInput},
          &Plan::Stocks, kStockColumns, SelectedStockRow, QStringLiteral("Stocks")) {
    lblProbabilityInstruction = platform::makeLabel(
        this,
        QStringLiteral("Portfolio Risk Categories are:  Zero (0), Low (1), Medium (2), High (3)"),
        layout::lblProbabilityInstruction);
}

}  // namespace korvela
