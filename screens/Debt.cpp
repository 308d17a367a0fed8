#include "screens/Debt.h"

#include <QLabel>

#include "platform/Controls.h"
#include "platform/MessageBoxes.h"
#include "platform/StringGrid.h"
#include "screens/GridConventions.h"
#include "screens/HoldingsGrid.h"
#include "screens/Place.h"
#include "screens/Shell.h"

namespace korvela {

namespace {

// Layout of the screen, in design pixels; the whole screen is bold 8 point.
namespace layout {
// The whole window; the controls sit in its client area.
constexpr int Width = 492;
constexpr int Height = 300;
constexpr int FontSize = 8;
constexpr Place StringGridTitles{24, 16, 390, 63};
constexpr int TitleRowHeight = 20;
constexpr Place StringGridTable{24, 76, 420, 137};
constexpr int TableRowHeight = 20;
constexpr Place btnDeleteLine{320, 216, 97, 17};
constexpr int btnDeleteLineFontSize = 8;
constexpr Place lblRiskCatValues{8, 248, 389, 13};
constexpr Place btnReturnToMiscInput{408, 240, 57, 25};
constexpr int btnReturnToMiscInputFontSize = 10;
}  // namespace layout

constexpr int ColCount = static_cast<int>(BondColumns.size());

}  // namespace

TfrmDebt::TfrmDebt(Shell& shell)
    : platform::Form(QStringLiteral("Debt Investments"),
                     platform::DesignClientSize(layout::Width, layout::Height, false),
                     layout::FontSize, true),
      m_shell(shell) {
    QWidget* client = Client();
    StringGridTitles =
        MakeTitleGrid(client, layout::StringGridTitles, ColCount, layout::TitleRowHeight);
    StringGridTitles->setCursor(Qt::ForbiddenCursor);
    StringGridTable = MakeDataGrid(client, layout::StringGridTable, ColCount, MaxHoldings,
                                   layout::TableRowHeight);
    btnDeleteLine = MakeButton(client, QStringLiteral("Delete Line"), layout::btnDeleteLine,
                               layout::btnDeleteLineFontSize);
    lblRiskCatValues = platform::MakeLabel(
        client,
        QStringLiteral("Portfolio Risk Categories are: Zero (0), Low (1), Medium (2), High (3)"),
        layout::lblRiskCatValues.left, layout::lblRiskCatValues.top, layout::FontSize, true);
    btnReturnToMiscInput = MakeButton(client, QStringLiteral("Done"), layout::btnReturnToMiscInput,
                                      layout::btnReturnToMiscInputFontSize);

    // Tab order: the grid, "Done", then "Delete Line".
    setTabOrder(StringGridTable, btnReturnToMiscInput);
    setTabOrder(btnReturnToMiscInput, btnDeleteLine);

    StringGridTable->OnGetEditMask = [this](int c, int r) {
        return StringGridTableGetEditMask(c, r);
    };
    StringGridTable->OnSetEditText = [this](int c, int r, const QString& v) {
        StringGridTableSetEditText(c, r, v);
    };
    StringGridTable->OnSelectCell = [this](int c, int r, bool& can) {
        StringGridTableSelectCell(c, r, can);
    };
    StringGridTable->OnExit = [this] { StringGridTableExit(); };
    btnDeleteLine->OnClick = [this] { btnDeleteLineClick(); };
    btnReturnToMiscInput->OnClick = [this] { btnReturnToMiscInputClick(); };
    SetCloseButton(btnReturnToMiscInput);

    FormCreate();
}

void TfrmDebt::FormCreate() {
    WriteTitles(*StringGridTitles, BondColumns);
    SetColumnWidths(*StringGridTable, BondColumns);
}

void TfrmDebt::FormActivate() {
    FillGrid(m_shell.plan().Bonds, BondColumns, CellsOf(*StringGridTable));
}

QString TfrmDebt::StringGridTableGetEditMask(int ACol, int /*ARow*/) {
    return EditMaskOf(BondColumns, ACol);
}

void TfrmDebt::StringGridTableSetEditText(int ACol, int ARow, const QString& Value) {
    StoreTypedCell(m_shell.plan().Bonds, BondColumns, ACol, ARow, FromCellText(Value));
}

void TfrmDebt::StringGridTableSelectCell(int /*ACol*/, int ARow, bool& /*CanSelect*/) {
    SelectedBondRow = ARow;
}

void TfrmDebt::StringGridTableExit() {
    const Warn warn = [this](std::string_view text) { ShowWarning(text); };
    const CellWriter cells = CellsOf(*StringGridTable);
    RiskCategoryPass(m_shell.plan().Bonds, BondColumns, BondRiskCategoryCol, warn, cells);
    FlagPass(m_shell.plan().Bonds, BondColumns, BondTaxFreeCol, warn, cells);
}

void TfrmDebt::btnDeleteLineClick() {
    DeleteTableRow(m_shell.plan().Bonds, BondColumns, SelectedBondRow);
    FormActivate();
}

void TfrmDebt::btnReturnToMiscInputClick() {
    Hide();
    m_shell.frmDataInput().Show();
}

void TfrmDebt::ShowWarning(std::string_view text) {
    m_shell.messageBoxes().Show(platform::MsgKind::Warning, ToCellText(std::string(text)));
}

}  // namespace korvela
