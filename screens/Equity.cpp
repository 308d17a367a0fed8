#include "screens/Equity.h"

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

// Layout of the screen, in design pixels; plain 8 point unless a control says otherwise.
namespace layout {
// The whole window; the controls sit in its client area.
constexpr int Width = 615;
constexpr int Height = 300;
constexpr int FontSize = 8;
constexpr Place StringGridTitles{6, 8, 575, 65};
constexpr int TitleRowHeight = 22;
constexpr int TitleLastRowHeight = 1;
constexpr int TitleFontSize = 8;
constexpr Place StringGridTable{2, 72, 600, 161};
constexpr int TableRowHeight = 20;
constexpr Place lblProbabilityInstruction{8, 248, 393, 13};
constexpr int lblProbabilityInstructionFontSize = 8;
constexpr Place btnDeleteLine{408, 240, 97, 25};
constexpr int btnDeleteLineFontSize = 10;
constexpr Place btnReturnToMiscInput{512, 240, 81, 25};
constexpr int btnReturnToMiscInputFontSize = 10;
}  // namespace layout

constexpr int ColCount = static_cast<int>(StockColumns.size());

}  // namespace

TfrmEquity::TfrmEquity(Shell& shell)
    : platform::Form(QStringLiteral("Equity Investments"),
                     platform::DesignClientSize(layout::Width, layout::Height, false),
                     layout::FontSize, false),
      m_shell(shell) {
    QWidget* client = Client();
    StringGridTitles =
        MakeTitleGrid(client, layout::StringGridTitles, ColCount, layout::TitleRowHeight);
    StringGridTitles->setFont(platform::ScreenFont(layout::TitleFontSize, true));
    StringGridTitles->setCursor(Qt::ForbiddenCursor);
    StringGridTable = MakeDataGrid(client, layout::StringGridTable, ColCount, MaxHoldings,
                                   layout::TableRowHeight);

    lblProbabilityInstruction = platform::MakeLabel(
        client,
        QStringLiteral("Portfolio Risk Categories are:  Zero (0), Low (1), Medium (2), High (3)"),
        layout::lblProbabilityInstruction.left, layout::lblProbabilityInstruction.top,
        layout::lblProbabilityInstructionFontSize, true);
    btnDeleteLine = MakeButton(client, QStringLiteral("Delete Line"), layout::btnDeleteLine,
                               layout::btnDeleteLineFontSize);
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

void TfrmEquity::FormCreate() {
    StringGridTitles->SetRowHeight(TitleGridRows - 1, layout::TitleLastRowHeight);
    WriteTitles(*StringGridTitles, StockColumns);
    SetColumnWidths(*StringGridTable, StockColumns);
}

void TfrmEquity::FormActivate() {
    FillGrid(m_shell.plan().Stocks, StockColumns, CellsOf(*StringGridTable));
}

QString TfrmEquity::StringGridTableGetEditMask(int ACol, int /*ARow*/) {
    return EditMaskOf(StockColumns, ACol);
}

void TfrmEquity::StringGridTableSetEditText(int ACol, int ARow, const QString& Value) {
    StoreTypedCell(m_shell.plan().Stocks, StockColumns, ACol, ARow, FromCellText(Value));
}

void TfrmEquity::StringGridTableSelectCell(int /*ACol*/, int ARow, bool& /*CanSelect*/) {
    SelectedStockRow = ARow;
}

void TfrmEquity::StringGridTableExit() {
    const Warn warn = [this](std::string_view text) { ShowWarning(text); };
    const CellWriter cells = CellsOf(*StringGridTable);
    HoldingsTable<TStockHolding>& stocks = m_shell.plan().Stocks;
    RiskCategoryPass(stocks, StockColumns, StockRiskCategoryCol, warn, cells);
    FlagPass(stocks, StockColumns, StockAutoReinvestCol, warn, cells);
    FlagPass(stocks, StockColumns, StockTaxFreeCol, warn, cells);
}

void TfrmEquity::btnDeleteLineClick() {
    DeleteTableRow(m_shell.plan().Stocks, StockColumns, SelectedStockRow);
    FormActivate();
}

void TfrmEquity::btnReturnToMiscInputClick() {
    Hide();
    m_shell.frmDataInput().Show();
}

void TfrmEquity::ShowWarning(std::string_view text) {
    m_shell.messageBoxes().Show(platform::MsgKind::Warning, ToCellText(std::string(text)));
}

}  // namespace korvela
