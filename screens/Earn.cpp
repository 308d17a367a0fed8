/*
 * Edits the monthly earnings of the user and the spouse in a grid of one title row and one value
 * row. FormActivate first fits the grid to the marital status and then loads both amounts from the
 * plan. Each edit is written back to the plan at once, so Done only has to switch screens.
 */
#include "screens/Earn.h"

#include <QLabel>

#include "plan/NumberText.h"
#include "plan/Plan.h"
#include "platform/Controls.h"
#include "platform/StringGrid.h"
#include "screens/HoldingsGrid.h"
#include "screens/Place.h"
#include "screens/Shell.h"

namespace korvela {

namespace {

// Layout of the screen, in design pixels; plain 8 point unless a control says otherwise.
namespace layout {
// The whole window; the controls sit in its client area.
constexpr int Width = 435;
constexpr int Height = 300;
constexpr int FontSize = 8;
constexpr Place lblContinuedEarnings{128, 32, 0, 0};
constexpr int lblContinuedEarningsFontSize = 10;
constexpr Place lbldollarspermonth{168, 48, 0, 0};
constexpr Place lblSelf{152, 80, 0, 0};
constexpr Place lblSpouse{200, 80, 0, 0};
// Two columns of 64 and two rows of 20 need 128 by 40 pixels; the remaining 5 each way are left
// around the cells.
constexpr Place StringGridEarnings{128, 96, 133, 45};
constexpr int GridCols = 2;
constexpr int GridRows = 2;
constexpr int ColWidth = 64;
constexpr int RowHeight = 20;
// The widths follow from ColWidth: 64 + 1 for one column and 2 * 64 + 6 for two. A change to
// ColWidth has to be carried over to both by hand.
constexpr int SingleWidth = 65;    // one column
constexpr int MarriedWidth = 134;  // both columns
constexpr Place btnReturnToDataInput{320, 240, 81, 25};
constexpr int btnReturnToDataInputFontSize = 10;
}  // namespace layout

constexpr int TitleRow = 0;
constexpr int ValueRow = 1;
constexpr int SelfCol = 0;
constexpr int SpouseCol = 1;

const QString kTitle = QStringLiteral("$/month");

}  // namespace

// Builds the widgets, attaches the callbacks and finally writes the titles, which need the grid to
// exist. The amounts are not loaded until FormActivate.
TfrmEarnings::TfrmEarnings(Shell& shell)
    : platform::Form(QStringLiteral("Continued Earnings"),
                     platform::DesignClientSize(layout::Width, layout::Height, false),
                     layout::FontSize, false),
      m_shell(shell) {
    QWidget* client = Client();
    lblContinuedEarnings = platform::MakeLabel(
        client, QStringLiteral("Continued Earnings"), layout::lblContinuedEarnings.left,
        layout::lblContinuedEarnings.top, layout::lblContinuedEarningsFontSize, true);
    lbldollarspermonth =
        platform::MakeLabel(client, QStringLiteral("$/Month"), layout::lbldollarspermonth.left,
                            layout::lbldollarspermonth.top, layout::FontSize, true);
    lblSelf = platform::MakeLabel(client, QStringLiteral("Self"), layout::lblSelf.left,
                                  layout::lblSelf.top, layout::FontSize, true);
    lblSpouse = platform::MakeLabel(client, QStringLiteral("Spouse"), layout::lblSpouse.left,
                                    layout::lblSpouse.top, layout::FontSize, true);
    // The grid starts with both columns; FormActivate narrows it when there is no spouse. The one
    // fixed row holds the titles and cannot be edited like the value row.
    StringGridEarnings = MakeGrid(client, layout::StringGridEarnings,
                                  {.colCount = layout::GridCols,
                                   .rowCount = layout::GridRows,
                                   .fixedRows = 1,
                                   .colWidth = layout::ColWidth,
                                   .defaultRowHeight = layout::RowHeight});
    StringGridEarnings->SetEditing(true);
    StringGridEarnings->SetVerticalScrollBar(false);
    btnReturnToDataInput = MakeButton(client, QStringLiteral("Done"), layout::btnReturnToDataInput,
                                      layout::btnReturnToDataInputFontSize);

    StringGridEarnings->OnGetEditMask = [this](int c, int r) {
        return StringGridEarningsGetEditMask(c, r);
    };
    StringGridEarnings->OnSetEditText = [this](int c, int r, const QString& v) {
        StringGridEarningsSetEditText(c, r, v);
    };
    btnReturnToDataInput->OnClick = [this] { btnReturnToDataInputClick(); };
    SetCloseButton(btnReturnToDataInput);

    FormCreate();
}

// Titles do not depend on the plan, so they are written once here. Only the spouse's is written
// again later, when its column is brought back.
void TfrmEarnings::FormCreate() {
    StringGridEarnings->SetCell(SelfCol, TitleRow, kTitle);
    StringGridEarnings->SetCell(SpouseCol, TitleRow, kTitle);
}

// The spouse column shows only while the status is married; any other status leaves the
// layout as it was last set.
void TfrmEarnings::FormActivate() {
    const Plan& plan = m_shell.plan();
    // Column count, grid width and label change together; leaving one out would show an empty
    // strip or a "Spouse" label with no column under it.
    if (plan.Married == "No") {
        StringGridEarnings->SetColCount(SpouseCol);  // the columns before the spouse's
        StringGridEarnings->setFixedWidth(layout::SingleWidth);
        lblSpouse->hide();
    }
    if (plan.Married == "Yes") {
        StringGridEarnings->SetColCount(layout::GridCols);
        StringGridEarnings->SetColWidth(SpouseCol, layout::ColWidth);
        // The column may have been removed by an earlier "No", so its width and title are set
        // again and not taken to have survived.
        StringGridEarnings->SetCell(SpouseCol, TitleRow, kTitle);
        StringGridEarnings->setFixedWidth(layout::MarriedWidth);
        lblSpouse->show();
    }
    // The amounts go in after the column count is settled, so a spouse column that has just come
    // back gets its value too.
    StringGridEarnings->SetCell(SelfCol, ValueRow, ToCellText(IntToStr(plan.EarningsSelf)));
    // A cell of a column that is not shown takes no text.
    StringGridEarnings->SetCell(SpouseCol, ValueRow, ToCellText(IntToStr(plan.EarningsSpouse)));
}

// Columns 0 to 3 share one four-position mask, which covers both columns of this grid. Any other
// column gets an empty mask.
QString TfrmEarnings::StringGridEarningsGetEditMask(int ACol, int /*ARow*/) {
    if (ACol >= 0 && ACol <= 3) return QStringLiteral("0000");
    return QString();
}

void TfrmEarnings::StringGridEarningsSetEditText(int ACol, int ARow, const QString& Value) {
    // Only the value row is backed by the plan, so text for the title row is dropped here.
    if (ARow != ValueRow) return;
    Plan& plan = m_shell.plan();
    // SelfCol and SpouseCol pick the field: 1200 typed in column 1 of the value row goes to
    // EarningsSpouse and leaves EarningsSelf alone.
    if (ACol == SelfCol) plan.EarningsSelf = CellToInteger(FromCellText(Value));
    if (ACol == SpouseCol) plan.EarningsSpouse = CellToInteger(FromCellText(Value));
}

// There is nothing to store here, since the edits are already in the plan.
void TfrmEarnings::btnReturnToDataInputClick() {
    Hide();
    m_shell.frmDataInput().Show();
}

}  // namespace korvela
