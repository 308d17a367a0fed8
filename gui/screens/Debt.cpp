/*
 * Sets up the shared holdings table screen for bonds: the constructor hands its base class the
 * placements, the plan's Bonds member, the bond columns and the selected-row field, then adds the
 * one control of its own, the risk category legend.
 */
#include "screens/Debt.h"

#include <QLabel>

#include "platform/Controls.h"

namespace korvela {

namespace {

// Layout of the screen, in design pixels; the whole screen is bold 8 point.
namespace layout {
using platform::Place;
using enum platform::Weight;
constexpr Place frmDebt{"frmDebt", 0, 0, 492, 300, {8, Bold}};
constexpr Place StringGridTitles{"StringGridTitles", 24, 16, 390, 63};
constexpr int kTitleRowHeight = 20;
constexpr Place StringGridTable{"StringGridTable", 24, 76, 420, 137};
constexpr int kTableRowHeight = 20;
constexpr Place btnDeleteLine{"btnDeleteLine", 320, 216, 97, 17, {8, Bold}};
constexpr Place lblRiskCatValues{"lblRiskCatValues", 8, 248, 0, 0, {8, Bold}};
constexpr Place btnReturnToMiscInput{"btnReturnToMiscInput", 408, 240, 57, 25, {10, Bold}};
}  // namespace layout

}  // namespace

// The base class is constructed before the members, so SelectedBondRow gets its initial 0 only
// after the base constructor returns, and code running there must not count on its value. The 0 in
// the layout list takes the place where the equity screen passes kTitleLastRowHeight.
TfrmDebt::TfrmDebt(Shell& shell)
    : HoldingsTableScreen(shell, QStringLiteral("Debt Investments"),
                          {layout::frmDebt, layout::StringGridTitles, layout::kTitleRowHeight, 0,
                           layout::StringGridTable, layout::kTableRowHeight, layout::btnDeleteLine,
                           layout::btnReturnToMiscInput},
                          &Plan::Bonds, kBondColumns, SelectedBondRow, QStringLiteral("Bonds")) {
    lblRiskCatValues = platform::makeLabel(
        this,
        QStringLiteral("Portfolio Risk Categories are: Zero (0), Low (1), Medium (2), High (3)"),
        layout::lblRiskCatValues);
}

}  // namespace korvela
