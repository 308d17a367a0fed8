/*
 * Edits the plan's regular and Roth IRAs in two grids that share one set of columns and one set of
 * rules. Typed text travels from a grid's OnSetEditText through a thin handler to StoreIRACell,
 * which applies the interest rule and then stores the value in that grid's table. Selecting a cell
 * records its row for the matching delete button, and leaving a grid runs the risk category check
 * on its table. FormActivate goes the other way and fills both grids from the plan. The event
 * handlers are attached only after all the controls exist, and FormCreate runs last.
 */
#include "screens/IRAs.h"

#include <QLabel>
#include <QLineEdit>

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
constexpr int Width = 529;
constexpr int Height = 405;
constexpr int FontSize = 8;
constexpr int HeadingFontSize = 12;
constexpr Place lblRegularIRAs{184, 0, 109, 20};
constexpr Place StringGridIRATitles{8, 24, 450, 45};
constexpr int IRATitleRowHeight = 14;
// A height of 73 has room for at most three full rows of 20 pixels; the Roth grid below has the
// same size.
constexpr Place StringGridIRAs{8, 72, 485, 73};
constexpr Place lblRothIRAs{200, 152, 85, 20};
constexpr Place btnDeleteRowIRA{384, 152, 113, 17};
constexpr Place StringGridRothTitles{8, 176, 450, 57};
constexpr int RothTitleRowHeight = 20;
constexpr Place StringGridRothIRAs{8, 240, 485, 73};
constexpr Place btnDeleteRowRoth{384, 320, 113, 17};
constexpr int DeleteFontSize = 8;
constexpr Place lblRiskCatInstruction{0, 344, 425, 13};
constexpr Place btnReturnToMiscInput{440, 344, 73, 25};
constexpr int btnReturnToMiscInputFontSize = 10;
constexpr int TableRowHeight = 20;
}  // namespace layout

// Used for the title grids and the data grids alike, so a title and its data always have the same
// column number.
constexpr int ColCount = static_cast<int>(IRAColumns.size());
// Each data grid has one row more than its table; nothing typed there reaches a table.
constexpr int IRAGridRows = MaxHoldings + 1;

constexpr std::string_view InterestMessage = "Can not show both Interest and Dividends/Growth.";

}  // namespace

TfrmIRAs::TfrmIRAs(Shell& shell)
    : platform::Form(QStringLiteral("IRAs"),
                     platform::DesignClientSize(layout::Width, layout::Height, false),
                     layout::FontSize, false),
      m_shell(shell) {
    QWidget* client = Client();
    lblRegularIRAs =
        platform::MakeLabel(client, QStringLiteral("Regular IRAs"), layout::lblRegularIRAs.left,
                            layout::lblRegularIRAs.top, layout::HeadingFontSize, true);
    StringGridIRATitles = MakeTitleGrid(client, layout::StringGridIRATitles, ColCount,
                                        layout::IRATitleRowHeight, /*lines=*/true);
    StringGridIRAs =
        MakeDataGrid(client, layout::StringGridIRAs, ColCount, IRAGridRows, layout::TableRowHeight);

    lblRothIRAs = platform::MakeLabel(client, QStringLiteral("Roth IRAs"), layout::lblRothIRAs.left,
                                      layout::lblRothIRAs.top, layout::HeadingFontSize, true);
    btnDeleteRowIRA = MakeButton(client, QStringLiteral("Delete IRA Row"), layout::btnDeleteRowIRA,
                                 layout::DeleteFontSize);
    StringGridRothTitles = MakeTitleGrid(client, layout::StringGridRothTitles, ColCount,
                                         layout::RothTitleRowHeight, /*lines=*/true);
    StringGridRothIRAs = MakeDataGrid(client, layout::StringGridRothIRAs, ColCount, IRAGridRows,
                                      layout::TableRowHeight);
    btnDeleteRowRoth = MakeButton(client, QStringLiteral("Delete Roth Row"),
                                  layout::btnDeleteRowRoth, layout::DeleteFontSize);

    lblRiskCatInstruction = platform::MakeLabel(
        client,
        QStringLiteral(
            "Portfolio Risk Categories are: Zero (0), Low (1), Medium (2)) and  High (30)"),
        layout::lblRiskCatInstruction.left, layout::lblRiskCatInstruction.top, layout::FontSize,
        true);
    btnReturnToMiscInput = MakeButton(client, QStringLiteral("Done"), layout::btnReturnToMiscInput,
                                      layout::btnReturnToMiscInputFontSize);

    // Tab order: the IRA grid, the Roth grid, "Done", then the two delete buttons.
    setTabOrder(StringGridIRAs, StringGridRothIRAs);
    // Each pair starts with the widget that ended the pair before. Qt links the chain call by
    // call, so changing the order of these lines can change the tab order.
    setTabOrder(StringGridRothIRAs, btnReturnToMiscInput);
    setTabOrder(btnReturnToMiscInput, btnDeleteRowIRA);
    setTabOrder(btnDeleteRowIRA, btnDeleteRowRoth);

    // The handlers capture this form and look up the plan through m_shell on each call, so they
    // hold no pointer to a table of their own.
    StringGridIRAs->OnGetEditMask = [this](int c, int r) {
        return StringGridIRAsGetEditMask(c, r);
    };
    StringGridIRAs->OnSetEditText = [this](int c, int r, const QString& v) {
        StringGridIRAsSetEditText(c, r, v);
    };
    StringGridIRAs->OnSelectCell = [this](int c, int r, bool& can) {
        StringGridIRAsSelectCell(c, r, can);
    };
    StringGridIRAs->OnExit = [this] { StringGridIRAsExit(); };
    StringGridRothIRAs->OnGetEditMask = [this](int c, int r) {
        return StringGridRothIRAsGetEditMask(c, r);
    };
    StringGridRothIRAs->OnSetEditText = [this](int c, int r, const QString& v) {
        StringGridRothIRAsSetEditText(c, r, v);
    };
    StringGridRothIRAs->OnSelectCell = [this](int c, int r, bool& can) {
        StringGridRothIRAsSelectCell(c, r, can);
    };
    StringGridRothIRAs->OnExit = [this] { StringGridRothIRAsExit(); };
    btnDeleteRowIRA->OnClick = [this] { btnDeleteRowIRAClick(); };
    btnDeleteRowRoth->OnClick = [this] { btnDeleteRowRothClick(); };
    btnReturnToMiscInput->OnClick = [this] { btnReturnToMiscInputClick(); };
    SetCloseButton(btnReturnToMiscInput);

    FormCreate();
}

// Needs all four grids, so the constructor calls it at its end. The titles are written once here,
// while the data cells are left to FormActivate.
void TfrmIRAs::FormCreate() {
    WriteTitles(*StringGridIRATitles, IRAColumns);
    WriteTitles(*StringGridRothTitles, IRAColumns);
    SetColumnWidths(*StringGridIRAs, IRAColumns);
    SetColumnWidths(*StringGridRothIRAs, IRAColumns);
}

// Fills both grids even when only one table changed, as after a deletion, so the two always show
// the plan's present state.
void TfrmIRAs::FormActivate() {
    FillGrid(m_shell.plan().RegularIRAs, IRAColumns, CellsOf(*StringGridIRAs));
    FillGrid(m_shell.plan().RothIRAs, IRAColumns, CellsOf(*StringGridRothIRAs));
}

QString TfrmIRAs::StringGridIRAsGetEditMask(int ACol, int /*ARow*/) {
    return EditMaskOf(IRAColumns, ACol);
}

QString TfrmIRAs::StringGridRothIRAsGetEditMask(int ACol, int ARow) {
    // Both grids use IRAColumns, so the mask depends on the column alone and one lookup serves
    // both.
    return StringGridIRAsGetEditMask(ACol, ARow);
}

void TfrmIRAs::StringGridIRAsSetEditText(int ACol, int ARow, const QString& Value) {
    StoreIRACell(*StringGridIRAs, m_shell.plan().RegularIRAs, ACol, ARow, Value);
}

void TfrmIRAs::StringGridRothIRAsSetEditText(int ACol, int ARow, const QString& Value) {
    StoreIRACell(*StringGridRothIRAs, m_shell.plan().RothIRAs, ACol, ARow, Value);
}

// An IRA row holds interest (a bond-like holding) or dividends and growth (a stock-like
// holding), never both. The stored values of the other fields decide, before the reported
// text is stored: even a 0 typed as interest clears the dividends and growth.
void TfrmIRAs::StoreIRACell(platform::StringGrid& grid, HoldingsTable<TIRAHolding>& table, int ACol,
                            int ARow, const QString& Value) {
    // Must come before the table is indexed: the grid's extra row has no entry in the table, and
    // text typed there is dropped.
    if (!HasTableRow(ARow)) return;
    // Grid rows count from 0 and table rows from 1, so the grid's first row, ARow 0, is table[1].
    TIRAHolding& row = table[ARow + 1];
    // A call that arrives while the rule is at work, for instance for a cell the rule itself sets
    // to 0, skips the rule and goes straight to storing its value. This keeps the warning from
    // being shown a second time for one conflict.
    if (!m_inInterestRule) {
        m_inInterestRule = true;
        if (ACol == IRAInterestCol) {
            // Only values above 0 conflict. With dividends of 2 and growth of 3 stored, typing 5
            // as interest warns once, sets both to 0 in the table and in the grid, and then stores
            // the 5 below.
            if (row.Dividends > 0 || row.GrowthRate > 0) {
                ShowWarning(InterestMessage);
                row.Dividends = 0;
                grid.SetCell(IRADividendsCol, ARow, QStringLiteral("0"));
                row.GrowthRate = 0;
                grid.SetCell(IRAGrowthRateCol, ARow, QStringLiteral("0"));
                ResumeTyping(grid, ACol, ARow);
            }
        } else if (ACol == IRADividendsCol || ACol == IRAGrowthRateCol) {
            // The same rule from the other side: with interest of 4 stored, typing 1 as dividends
            // clears the interest. Dividends and growth do not exclude each other, so neither is
            // looked at here.
            if (row.Interest > 0) {
                ShowWarning(InterestMessage);
                row.Interest = 0;
                grid.SetCell(IRAInterestCol, ARow, QStringLiteral("0"));
                ResumeTyping(grid, ACol, ARow);
            }
        }
        m_inInterestRule = false;
    }
    // Reached for every column of a table row, whether or not the rule warned; the warning clears
    // the other fields but does not reject what was typed.
    StoreTypedCell(table, IRAColumns, ACol, ARow, FromCellText(Value));
}

// The message closed the cell's editor in the middle of typing; the user goes on typing into
// the same cell after pressing OK, so the rest of the number joins what was typed before.
void TfrmIRAs::ResumeTyping(platform::StringGrid& grid, int ACol, int ARow) {
    // Nothing to resume when the grid is hidden, and an editor that is still open keeps its text
    // and cursor.
    if (!grid.isVisible() || grid.Editor()) return;
    grid.edit(grid.IndexOf(ACol, ARow));
    // Puts the cursor at the end with nothing selected. If the message came after a typed 4, a
    // following 5 gives 45; with the text selected, the 5 would replace the 4.
    if (QLineEdit* editor = grid.Editor()) editor->end(false);
}

void TfrmIRAs::StringGridIRAsSelectCell(int /*ACol*/, int ARow, bool& /*CanSelect*/) {
    // Keeps the row for the delete button, which is pressed after the focus has left the grid.
    // CanSelect is left as the caller set it.
    SelectedIRARow = ARow;
}

void TfrmIRAs::StringGridRothIRAsSelectCell(int /*ACol*/, int ARow, bool& /*CanSelect*/) {
    SelectedRothRow = ARow;
}

void TfrmIRAs::StringGridIRAsExit() {
    RiskCategoryCheck(*StringGridIRAs, m_shell.plan().RegularIRAs);
}

void TfrmIRAs::StringGridRothIRAsExit() {
    RiskCategoryCheck(*StringGridRothIRAs, m_shell.plan().RothIRAs);
}

void TfrmIRAs::RiskCategoryCheck(platform::StringGrid& grid, HoldingsTable<TIRAHolding>& table) {
    // The pass gets the warning box as a function and the grid's cells next to the table, so one
    // check serves both kinds of IRA.
    RiskCategoryPass(
        table, IRAColumns, IRARiskCategoryCol, [this](std::string_view text) { ShowWarning(text); },
        CellsOf(grid));
}

void TfrmIRAs::btnDeleteRowIRAClick() {
    // Takes the remembered grid row, counted from 0. The refill that follows brings the screen in
    // line with the table.
    DeleteTableRow(m_shell.plan().RegularIRAs, IRAColumns, SelectedIRARow);
    FormActivate();
}

void TfrmIRAs::btnDeleteRowRothClick() {
    DeleteTableRow(m_shell.plan().RothIRAs, IRAColumns, SelectedRothRow);
    FormActivate();
}

void TfrmIRAs::btnReturnToMiscInputClick() {
    Hide();
    m_shell.frmDataInput().Show();
}

void TfrmIRAs::ShowWarning(std::string_view text) {
    // The one way from this screen to a message box, shared by the interest rule and the risk
    // category check.
    m_shell.messageBoxes().Show(platform::MsgKind::Warning, ToCellText(std::string(text)));
}

}  // namespace korvela
