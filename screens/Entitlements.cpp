/*
 * Edits three monthly benefits, Social Security, pensions and tax free income, for the user and
 * the spouse. ValueOfCell ties each value cell to its plan field, and both loading and editing go
 * through it, so a cell cannot show one field and change another. FormActivate sets the columns to
 * suit the marital status before it fills them. Edits reach the plan immediately, and Done returns
 * to the data input screen.
 */
#include "screens/Entitlements.h"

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
constexpr int Width = 473;
constexpr int Height = 300;
constexpr int FontSize = 8;
constexpr int HeadingFontSize = 10;
constexpr Place lblSelf{168, 16, 0, 0};
constexpr Place lblSpouse{224, 16, 0, 0};
// The width of 200 holds until FormActivate sets SingleWidth or MarriedWidth. The height is four
// rows of 20 plus 4.
constexpr Place StringGridEntitlements{56, 40, 200, 84};
constexpr int GridCols = 3;
constexpr int GridRows = 4;
constexpr int TitleColWidth = 100;
constexpr int ValueColWidth = 64;
constexpr int RowHeight = 20;
// Made up of the title column and the value columns: 100 + 64 + 1 = 165 for one person and 100 + 2
// * 64 + 2 = 230 for two. Adjust both if a column width changes.
constexpr int SingleWidth = 165;   // the self column only
constexpr int MarriedWidth = 230;  // both value columns
constexpr Place btnReturnToDataInput{352, 240, 81, 25};
constexpr int btnReturnToDataInputFontSize = 10;
}  // namespace layout

constexpr int TitleRow = 0;
constexpr int TitleCol = 0;
constexpr int SelfCol = 1;
constexpr int SpouseCol = 2;
constexpr int SocialSecurityRow = 1;
constexpr int PensionsRow = 2;
constexpr int TaxFreeRow = 3;

const QString kValueTitle = QStringLiteral(" ($/mo)");

// The plan value behind a value cell, or null for a cell with none.
std::int32_t* ValueOfCell(Plan& plan, int col, int row) {
    // The result points into the plan itself, so writing through it changes the plan. Column 2,
    // row 2 gives the address of PensionSpouse, for example.
    const bool self = col == SelfCol;
    // This test has to come before the switch. There, everything that is not the self column
    // counts as the spouse's, so the title column would otherwise reach a spouse field.
    if (col != SelfCol && col != SpouseCol) return nullptr;
    switch (row) {
        case SocialSecurityRow:
            return self ? &plan.SocialSecuritySelf : &plan.SocialSecuritySpouse;
        case PensionsRow:
            return self ? &plan.PensionSelf : &plan.PensionSpouse;
        case TaxFreeRow:
            return self ? &plan.TaxFreeSelf : &plan.TaxFreeSpouse;
        // Covers the title row and any row outside the three benefits.
        default:
            return nullptr;
    }
}

}  // namespace

// Attaches the callbacks and then calls FormCreate for the fixed texts. The amounts wait for
// FormActivate.
TfrmEntitlements::TfrmEntitlements(Shell& shell)
    : platform::Form(QStringLiteral("Entitlements"),
                     platform::DesignClientSize(layout::Width, layout::Height, false),
                     layout::FontSize, false),
      m_shell(shell) {
    QWidget* client = Client();
    lblSelf = platform::MakeLabel(client, QStringLiteral("Self"), layout::lblSelf.left,
                                  layout::lblSelf.top, layout::HeadingFontSize, true);
    lblSpouse = platform::MakeLabel(client, QStringLiteral("Spouse"), layout::lblSpouse.left,
                                    layout::lblSpouse.top, layout::HeadingFontSize, true);
    // One fixed row and one fixed column hold the titles, which leaves a block of three rows by
    // two columns for values.
    StringGridEntitlements = MakeGrid(client, layout::StringGridEntitlements,
                                      {.colCount = layout::GridCols,
                                       .rowCount = layout::GridRows,
                                       .fixedRows = 1,
                                       .fixedCols = 1,
                                       .colWidth = layout::ValueColWidth,
                                       .defaultRowHeight = layout::RowHeight,
                                       .fixedLines = false});
    StringGridEntitlements->SetBorder(false);
    StringGridEntitlements->SetEditing(true);
    StringGridEntitlements->SetVerticalScrollBar(false);
    btnReturnToDataInput = MakeButton(client, QStringLiteral("Done"), layout::btnReturnToDataInput,
                                      layout::btnReturnToDataInputFontSize);

    StringGridEntitlements->OnGetEditMask = [this](int c, int r) {
        return StringGridEntitlementsGetEditMask(c, r);
    };
    StringGridEntitlements->OnSetEditText = [this](int c, int r, const QString& v) {
        StringGridEntitlementsSetEditText(c, r, v);
    };
    btnReturnToDataInput->OnClick = [this] { btnReturnToDataInputClick(); };
    SetCloseButton(btnReturnToDataInput);

    FormCreate();
}

void TfrmEntitlements::FormCreate() {
    StringGridEntitlements->SetCell(SelfCol, TitleRow, kValueTitle);
    StringGridEntitlements->SetCell(SpouseCol, TitleRow, kValueTitle);
    // The grid is created with every column 64 wide, so the title column is widened to 100 here to
    // make room for the benefit names.
    StringGridEntitlements->SetColWidth(TitleCol, layout::TitleColWidth);
    StringGridEntitlements->SetCell(TitleCol, SocialSecurityRow, QStringLiteral("Social Security"));
    StringGridEntitlements->SetCell(TitleCol, PensionsRow, QStringLiteral("Pensions"));
    StringGridEntitlements->SetCell(TitleCol, TaxFreeRow, QStringLiteral("Tax Free Benefits"));
}

// The spouse column shows only while the status is married; any other status leaves the
// layout as it was last set.
void TfrmEntitlements::FormActivate() {
    // Not const, because ValueOfCell hands out pointers that can be written through, even though
    // this method only reads them.
    Plan& plan = m_shell.plan();
    if (plan.Married == "No") {
        lblSpouse->hide();
        // SpouseCol is 2, so used as a count it keeps columns 0 and 1, the titles and the user's
        // own values.
        StringGridEntitlements->SetColCount(SpouseCol);  // the columns before the spouse's
        StringGridEntitlements->setFixedWidth(layout::SingleWidth);
    }
    if (plan.Married == "Yes") {
        lblSpouse->show();
        StringGridEntitlements->SetColCount(layout::GridCols);
        StringGridEntitlements->SetColWidth(SpouseCol, layout::ValueColWidth);
        // Width and title are set again because an earlier "No" may have removed the column along
        // with its contents.
        StringGridEntitlements->SetCell(SpouseCol, TitleRow, kValueTitle);
        StringGridEntitlements->setFixedWidth(layout::MarriedWidth);
    }
    // A cell of a column that is not shown takes no text.
    for (int row = SocialSecurityRow; row <= TaxFreeRow; ++row) {
        // ValueOfCell has a field for each of these 3 * 2 = 6 cells, so its result is used without
        // a null check. If the row range grows, the switch there needs a matching case first, or
        // this would dereference null.
        for (int col = SelfCol; col <= SpouseCol; ++col) {
            StringGridEntitlements->SetCell(col, row,
                                            ToCellText(IntToStr(*ValueOfCell(plan, col, row))));
        }
    }
}

// Masks follow the benefit: four positions for Social Security, five for pensions and tax free
// benefits. Title cells get an empty mask.
QString TfrmEntitlements::StringGridEntitlementsGetEditMask(int ACol, int ARow) {
    if (ACol != SelfCol && ACol != SpouseCol) return QString();
    if (ARow == SocialSecurityRow) return QStringLiteral("0000");
    if (ARow == PensionsRow || ARow == TaxFreeRow) return QStringLiteral("00000");
    return QString();
}

void TfrmEntitlements::StringGridEntitlementsSetEditText(int ACol, int ARow, const QString& Value) {
    // A cell with no field yields null and its text is ignored. Otherwise the number goes straight
    // into the plan, so a new benefit needs a case in ValueOfCell and no change here.
    if (std::int32_t* value = ValueOfCell(m_shell.plan(), ACol, ARow)) {
        *value = CellToInteger(FromCellText(Value));
    }
}

// Hides this screen before showing the next one, and keeps it alive for the next visit.
void TfrmEntitlements::btnReturnToDataInputClick() {
    Hide();
    m_shell.frmDataInput().Show();
}

}  // namespace korvela
