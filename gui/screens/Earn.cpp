/*
 * Shows two monthly earnings figures in a grid and writes edits straight back to the shell's plan.
 * The constructor builds the controls, connects the handlers and the undo history, and ends with
 * FormCreate, which sets the texts that do not depend on the plan. Activation then fits the grid
 * to the marital status and reloads both values from the plan. Edits reach the plan through the
 * set-text handler, so the Done button only has to change screens.
 */
#include "screens/Earn.h"

#include <QLabel>
#include <tuple>

#include "plan/Plan.h"
#include "platform/Controls.h"
#include "platform/Handlers.h"
#include "platform/PlanHistory.h"
#include "platform/Shell.h"
#include "platform/StringGrid.h"
#include "screens/HoldingsGrid.h"
#include "screens/PlanSteps.h"

namespace korvela {

namespace {

// Layout of the screen, in design pixels; plain 8 point unless a control says otherwise.
namespace layout {
using platform::Place;
using enum platform::Weight;
constexpr Place frmEarnings{"frmEarnings", 0, 0, 435, 300, {8, Plain}};
constexpr Place lblContinuedEarnings{"lblContinuedEarnings", 128, 32, 0, 0, {10, Bold}};
constexpr Place lbldollarspermonth{"lbldollarspermonth", 168, 48, 0, 0, {8, Bold}};
constexpr Place lblSelf{"lblSelf", 152, 80, 0, 0, {8, Bold}};
constexpr Place lblSpouse{"lblSpouse", 200, 80, 0, 0, {8, Bold}};
constexpr Place StringGridEarnings{"StringGridEarnings", 128, 96, 133, 45};
constexpr int kGridCols = 2;
constexpr int kGridRows = 2;
constexpr int kColWidth = 64;
constexpr int kRowHeight = 20;
// One column of 64 pixels plus 1; kMarriedWidth is two columns, 128 pixels, plus 6.
constexpr int kSingleWidth = 65;    // one column
constexpr int kMarriedWidth = 134;  // both columns
constexpr Place btnReturnToDataInput{"btnReturnToDataInput", 320, 240, 81, 25, {10, Bold}};
}  // namespace layout

constexpr int kTitleRow = 0;
constexpr int kValueRow = 1;
constexpr int kSelfCol = 0;
constexpr int kSpouseCol = 1;
// Columns 0 to 3 of any row take up to four digits, as the screen always had it.
constexpr int kLastMaskedCol = 3;

const QString kTitle = QStringLiteral("$/month");
const QString kMask = QStringLiteral("0000");

}  // namespace

// The labels and the grid are made first because the bindings, the step names and FormCreate
// further down all use them through the member pointers.
TfrmEarnings::TfrmEarnings(Shell& shell)
    : platform::Form(QStringLiteral("Continued Earnings"), layout::frmEarnings, false),
      m_shell(shell) {
    using namespace platform;
    lblContinuedEarnings =
        makeLabel(this, QStringLiteral("Continued Earnings"), layout::lblContinuedEarnings);
    lbldollarspermonth = makeLabel(this, QStringLiteral("$/Month"), layout::lbldollarspermonth);
    lblSelf = makeLabel(this, QStringLiteral("Self"), layout::lblSelf);
    lblSpouse = makeLabel(this, QStringLiteral("Spouse"), layout::lblSpouse);
    StringGridEarnings = makeGrid(this, layout::StringGridEarnings,
                                  {.colCount = layout::kGridCols,
                                   .rowCount = layout::kGridRows,
                                   .fixedRows = 1,
                                   .colWidth = layout::kColWidth,
                                   .defaultRowHeight = layout::kRowHeight});
    StringGridEarnings->SetEditing(true);
    StringGridEarnings->SetVerticalScrollBar(false);
    btnReturnToDataInput = makeButton(this, QStringLiteral("Done"), layout::btnReturnToDataInput);

    bindGrid(*StringGridEarnings, *this,
             {&TfrmEarnings::StringGridEarningsGetEditMask,
              &TfrmEarnings::StringGridEarningsSetEditText},
             m_shell.messageBoxes());
    StringGridEarnings->SetColumnUnits({CellUnit::Dollars, CellUnit::Dollars});
    bindDone(*btnReturnToDataInput, *this, &TfrmEarnings::btnReturnToDataInputClick);
    // The two action pointers have no value before this assignment, so SetMenuActions has to come
    // after it.
    std::tie(mnuUndo, mnuRedo) = shell.history().addActionsTo(*this, "mnuUndo", "mnuRedo");
    StringGridEarnings->SetMenuActions({mnuUndo, mnuRedo});
    recordCellSteps<CellEditStep>(
        shell.history(), *this, *StringGridEarnings,
        [this](int col, int /*row*/) {
            // Names the step after the edited column: column 0 gives "Earnings (Self)", the other
            // one "Earnings (Spouse)". The label texts are read on each call, so the step names
            // follow the labels.
            return QStringLiteral("Earnings (%1)")
                .arg(col == kSelfCol ? lblSelf->text() : lblSpouse->text());
        },
        windowTitle());

    FormCreate();
}

void TfrmEarnings::FormCreate() {
    StringGridEarnings->SetCell(kSelfCol, kTitleRow, kTitle);
    StringGridEarnings->SetCell(kSpouseCol, kTitleRow, kTitle);
    // What a screen reader says: the heading above the grid, the column heads above the cells.
    StringGridEarnings->setAccessibleName(lblContinuedEarnings->text());
    StringGridEarnings->SetColumnTitles({lblSelf->text(), lblSpouse->text()});
}

// The spouse column shows only while the status is married; any other status leaves the
// layout as it was last set.
void TfrmEarnings::FormActivate() {
    const Plan& plan = m_shell.plan();
    if (plan.isSingle()) {
        // kSpouseCol is 1, so used as a count it leaves just column 0. The plan's EarningsSpouse
        // is not changed by this, and its value shows again once the status is married.
        StringGridEarnings->SetColCount(kSpouseCol);  // the columns before the spouse's
        StringGridEarnings->setFixedWidth(layout::kSingleWidth);
        lblSpouse->hide();
    }
    if (plan.isMarried()) {
        StringGridEarnings->SetColCount(layout::kGridCols);
        // The single layout drops this column, so its width and title are set again here instead
        // of relying on what FormCreate wrote.
        StringGridEarnings->SetColWidth(kSpouseCol, layout::kColWidth);
        StringGridEarnings->SetCell(kSpouseCol, kTitleRow, kTitle);
        StringGridEarnings->setFixedWidth(layout::kMarriedWidth);
        lblSpouse->show();
    }
    // The values go in after the column count is settled, since the spouse cell can take text only
    // while its column is there.
    StringGridEarnings->SetCell(kSelfCol, kValueRow, numberCellText(plan.EarningsSelf));
    // A cell of a column that is not shown takes no text.
    StringGridEarnings->SetCell(kSpouseCol, kValueRow, numberCellText(plan.EarningsSpouse));
}

QString TfrmEarnings::StringGridEarningsGetEditMask(int ACol, int /*ARow*/) {
    // The grid has at most columns 0 and 1, so both get the four-digit mask, and a typed amount
    // goes up to 9999.
    if (ACol >= 0 && ACol <= kLastMaskedCol) return kMask;
    return QString();
}

void TfrmEarnings::StringGridEarningsSetEditText(int ACol, int ARow, const QString& Value) {
    // Row 0 holds the "$/month" titles, which have no plan field behind them, so text reported for
    // it is dropped.
    if (ARow != kValueRow) return;
    Plan& plan = m_shell.plan();
    if (ACol == kSelfCol) plan.EarningsSelf = typedNumber(Value);
    if (ACol == kSpouseCol) plan.EarningsSpouse = typedNumber(Value);
}

void TfrmEarnings::btnReturnToDataInputClick() { GoTo(m_shell.frmDataInput()); }

}  // namespace korvela
