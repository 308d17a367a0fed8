/*
 * Shows three monthly benefits for the user and the spouse in a grid and keeps them in the shell's
 * plan. One helper, valueOfCell, maps a grid cell to its plan field, and both directions go
 * through it: activation reads the fields into the cells, and the set-text handler writes typed
 * text back. The constructor builds and binds the controls, then calls FormCreate for the fixed
 * titles. As edits are stored when they are reported, Done only returns to the data input screen.
 */
#include "screens/Entitlements.h"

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
constexpr Place frmEntitlements{"frmEntitlements", 0, 0, 473, 300, {8, Plain}};
constexpr Place lblSelf{"lblSelf", 168, 16, 0, 0, {10, Bold}};
constexpr Place lblSpouse{"lblSpouse", 224, 16, 0, 0, {10, Bold}};
constexpr Place StringGridEntitlements{"StringGridEntitlements", 56, 40, 200, 84};
constexpr int kGridCols = 3;
constexpr int kGridRows = 4;
constexpr int kTitleColWidth = 100;
constexpr int kValueColWidth = 64;
constexpr int kRowHeight = 20;
// The title column of 100 pixels, one value column of 64, plus 1; kMarriedWidth is 100 and twice
// 64, plus 2.
constexpr int kSingleWidth = 165;   // the self column only
constexpr int kMarriedWidth = 230;  // both value columns
constexpr Place btnReturnToDataInput{"btnReturnToDataInput", 352, 240, 81, 25, {10, Bold}};
}  // namespace layout

constexpr int kTitleRow = 0;
constexpr int kTitleCol = 0;
constexpr int kSelfCol = 1;
constexpr int kSpouseCol = 2;
// These row numbers tie together the titles, the edit masks, valueOfCell and the fill loop, which
// runs from the first to the last of them and so needs them consecutive.
constexpr int kSocialSecurityRow = 1;
constexpr int kPensionsRow = 2;
constexpr int kTaxFreeRow = 3;

const QString kValueTitle = QStringLiteral(" ($/mo)");

// The plan value behind a value cell, or null for a cell with none.
std::int32_t* valueOfCell(Plan& plan, int col, int row) {
    // When false, this is taken to mean the spouse, which holds only because the next line turns
    // away every column but those two.
    const bool self = col == kSelfCol;
    if (col != kSelfCol && col != kSpouseCol) return nullptr;
    switch (row) {
        case kSocialSecurityRow:
            return self ? &plan.SocialSecuritySelf : &plan.SocialSecuritySpouse;
        case kPensionsRow:
            return self ? &plan.PensionSelf : &plan.PensionSpouse;
        case kTaxFreeRow:
            return self ? &plan.TaxFreeSelf : &plan.TaxFreeSpouse;
        // The title row 0 and any row past 3 end here, so callers must be ready for null.
        default:
            return nullptr;
    }
}

}  // namespace

// The controls come first, then the bindings that use them, and FormCreate last, because it reads
// the label texts and writes into the finished grid.
TfrmEntitlements::TfrmEntitlements(Shell& shell)
    : platform::Form(QStringLiteral("Entitlements"), layout::frmEntitlements, false),
      m_shell(shell) {
    using namespace platform;
    lblSelf = makeLabel(this, QStringLiteral("Self"), layout::lblSelf);
    lblSpouse = makeLabel(this, QStringLiteral("Spouse"), layout::lblSpouse);
    StringGridEntitlements = makeGrid(this, layout::StringGridEntitlements,
                                      {.colCount = layout::kGridCols,
                                       .rowCount = layout::kGridRows,
                                       .fixedRows = 1,
                                       .fixedCols = 1,
                                       .colWidth = layout::kValueColWidth,
                                       .defaultRowHeight = layout::kRowHeight,
                                       .fixedLines = false});
    StringGridEntitlements->SetBorder(false);
    StringGridEntitlements->SetEditing(true);
    StringGridEntitlements->SetVerticalScrollBar(false);
    btnReturnToDataInput = makeButton(this, QStringLiteral("Done"), layout::btnReturnToDataInput);

    bindGrid(*StringGridEntitlements, *this,
             {&TfrmEntitlements::StringGridEntitlementsGetEditMask,
              &TfrmEntitlements::StringGridEntitlementsSetEditText},
             m_shell.messageBoxes());
    // One unit per column from the left; the first column holds row titles, not amounts, and gets
    // the plain Number.
    StringGridEntitlements->SetColumnUnits(
        {CellUnit::Number, CellUnit::Dollars, CellUnit::Dollars});
    bindDone(*btnReturnToDataInput, *this, &TfrmEntitlements::btnReturnToDataInputClick);
    // Fills both action pointers, which the grid's menu takes on the next line.
    std::tie(mnuUndo, mnuRedo) = shell.history().addActionsTo(*this, "mnuUndo", "mnuRedo");
    StringGridEntitlements->SetMenuActions({mnuUndo, mnuRedo});
    recordCellSteps<CellEditStep>(
        shell.history(), *this, *StringGridEntitlements,
        [this](int col, int row) {
            // Row 2 in column 1 gives "Pensions (Self)". The row title is read back from the grid,
            // so changing a title in FormCreate also changes the name of the step.
            return QStringLiteral("%1 (%2)").arg(
                StringGridEntitlements->Cell(kTitleCol, row),
                col == kSelfCol ? lblSelf->text() : lblSpouse->text());
        },
        windowTitle());

    FormCreate();
}

void TfrmEntitlements::FormCreate() {
    StringGridEntitlements->SetCell(kSelfCol, kTitleRow, kValueTitle);
    StringGridEntitlements->SetCell(kSpouseCol, kTitleRow, kValueTitle);
    // makeGrid was given the 64 pixel value width for the columns; the row titles get 100 instead.
    StringGridEntitlements->SetColWidth(kTitleCol, layout::kTitleColWidth);
    StringGridEntitlements->SetCell(kTitleCol, kSocialSecurityRow,
                                    QStringLiteral("Social Security"));
    StringGridEntitlements->SetCell(kTitleCol, kPensionsRow, QStringLiteral("Pensions"));
    StringGridEntitlements->SetCell(kTitleCol, kTaxFreeRow, QStringLiteral("Tax Free Benefits"));
    // What a screen reader says: the screen's caption, the column heads above the cells.
    StringGridEntitlements->setAccessibleName(windowTitle());
    // The list runs by grid column, so the row title column needs its own entry, an empty one, to
    // keep Self and Spouse over columns 1 and 2.
    StringGridEntitlements->SetColumnTitles({QString(), lblSelf->text(), lblSpouse->text()});
}

// The spouse column shows only while the status is married; any other status leaves the
// layout as it was last set.
void TfrmEntitlements::FormActivate() {
    // Not const, because valueOfCell hands out pointers for writing too; this method only reads
    // through them.
    Plan& plan = m_shell.plan();
    if (plan.isSingle()) {
        lblSpouse->hide();
        // kSpouseCol is 2, so as a count it keeps the title column 0 and the self column 1.
        StringGridEntitlements->SetColCount(kSpouseCol);  // the columns before the spouse's
        StringGridEntitlements->setFixedWidth(layout::kSingleWidth);
    }
    if (plan.isMarried()) {
        lblSpouse->show();
        StringGridEntitlements->SetColCount(layout::kGridCols);
        // The single layout drops the spouse column, so its width and title are set anew when it
        // returns.
        StringGridEntitlements->SetColWidth(kSpouseCol, layout::kValueColWidth);
        StringGridEntitlements->SetCell(kSpouseCol, kTitleRow, kValueTitle);
        StringGridEntitlements->setFixedWidth(layout::kMarriedWidth);
    }
    // A cell of a column that is not shown takes no text.
    for (int row = kSocialSecurityRow; row <= kTaxFreeRow; ++row) {
        for (int col = kSelfCol; col <= kSpouseCol; ++col) {
            // The pointer is used without a null check because valueOfCell has a field for rows 1
            // to 3 in columns 1 and 2, exactly the range of these loops. A row added to the loop
            // needs its case there first.
            StringGridEntitlements->SetCell(col, row, numberCellText(*valueOfCell(plan, col, row)));
        }
    }
}

QString TfrmEntitlements::StringGridEntitlementsGetEditMask(int ACol, int ARow) {
    if (ACol != kSelfCol && ACol != kSpouseCol) return QString();
    // Four digits allow up to 9999 a month; the other two rows take five, up to 99999.
    if (ARow == kSocialSecurityRow) return QStringLiteral("0000");
    if (ARow == kPensionsRow || ARow == kTaxFreeRow) return QStringLiteral("00000");
    return QString();
}

void TfrmEntitlements::StringGridEntitlementsSetEditText(int ACol, int ARow, const QString& Value) {
    // Title cells have no field, so valueOfCell returns null for them and the text is dropped.
    if (std::int32_t* value = valueOfCell(m_shell.plan(), ACol, ARow)) {
        *value = typedNumber(Value);
    }
}

void TfrmEntitlements::btnReturnToDataInputClick() { GoTo(m_shell.frmDataInput()); }

}  // namespace korvela
