/*
 * Shows two IRA tables of the plan on one screen, each with a title grid, a data grid, a delete
 * button and a binding of its own. Both bindings use the same column table, and most handlers just
 * pass the event to the binding of their grid. Typed text takes a longer way: both SetEditText
 * handlers go through storeIRACell, which keeps interest apart from dividends and growth before
 * the text is stored. The constructor must create and bind the grids before FormCreate uses them.
 */
#include "screens/IRAs.h"

#include <QLabel>
#include <tuple>

#include "platform/Controls.h"
#include "platform/PlanHistory.h"
#include "platform/Shell.h"

namespace korvela {

namespace {

// Layout of the screen, in design pixels; plain 8 point unless a control says otherwise.
namespace layout {
using platform::Place;
using enum platform::Weight;
constexpr Place frmIRAs{"frmIRAs", 0, 0, 529, 405, {8, Plain}};
constexpr Place lblRegularIRAs{"lblRegularIRAs", 184, 0, 0, 0, {12, Bold}};
constexpr Place StringGridIRATitles{"StringGridIRATitles", 8, 24, 450, 45};
constexpr int kIRATitleRowHeight = 14;
constexpr Place StringGridIRAs{"StringGridIRAs", 8, 72, 485, 73};
constexpr Place lblRothIRAs{"lblRothIRAs", 200, 152, 0, 0, {12, Bold}};
constexpr Place btnDeleteRowIRA{"btnDeleteRowIRA", 384, 152, 113, 17, {8, Bold}};
constexpr Place StringGridRothTitles{"StringGridRothTitles", 8, 176, 450, 57};
constexpr int kRothTitleRowHeight = 20;
constexpr Place StringGridRothIRAs{"StringGridRothIRAs", 8, 240, 485, 73};
constexpr Place btnDeleteRowRoth{"btnDeleteRowRoth", 384, 320, 113, 17, {8, Bold}};
constexpr Place lblRiskCatInstruction{"lblRiskCatInstruction", 0, 344, 0, 0, {8, Bold}};
constexpr Place btnReturnToMiscInput{"btnReturnToMiscInput", 440, 344, 73, 25, {10, Bold}};
// With rows of 20 in grids 73 high, about three rows are in view at a time; the others are reached
// by scrolling.
constexpr int kTableRowHeight = 20;
}  // namespace layout

// Taken from the column table, so a column added there widens all four grids without a change
// here.
constexpr int kColCount = static_cast<int>(kIRAColumns.size());
// Each data grid has one row more than its table; nothing typed there reaches a table.
constexpr int kIRAGridRows = MaxHoldings + 1;

constexpr std::string_view kInterestMessage = "Can not show both Interest and Dividends/Growth.";

// The deletes ask nothing: Ctrl+Z brings the row back.
const char* const kDeleteRowHint = "Deletes the selected row at once; Ctrl+Z brings the row back.";

}  // namespace

// The bindings are built before any grid exists and keep references to the two selected-row
// variables. They can fill or title a grid only once bind has been called further down.
TfrmIRAs::TfrmIRAs(Shell& shell)
    : platform::Form(QStringLiteral("IRAs"), layout::frmIRAs, false),
      m_shell(shell),
      m_iras(shell, &Plan::RegularIRAs, kIRAColumns, SelectedIRARow, QStringLiteral("Regular IRAs"),
             QStringLiteral("Row")),
      m_roth(shell, &Plan::RothIRAs, kIRAColumns, SelectedRothRow, QStringLiteral("Roth IRAs"),
             QStringLiteral("Row")) {
    using namespace platform;
    lblRegularIRAs = makeLabel(this, QStringLiteral("Regular IRAs"), layout::lblRegularIRAs);
    StringGridIRATitles = makeTitleGrid(this, layout::StringGridIRATitles, kColCount,
                                        layout::kIRATitleRowHeight, /*lines=*/true);
    StringGridIRAs = makeDataGrid(this, layout::StringGridIRAs, kColCount, kIRAGridRows,
                                  layout::kTableRowHeight);

    lblRothIRAs = makeLabel(this, QStringLiteral("Roth IRAs"), layout::lblRothIRAs);
    btnDeleteRowIRA = makeButton(this, QStringLiteral("Delete IRA Row"), layout::btnDeleteRowIRA);
    StringGridRothTitles = makeTitleGrid(this, layout::StringGridRothTitles, kColCount,
                                         layout::kRothTitleRowHeight, /*lines=*/true);
    StringGridRothIRAs = makeDataGrid(this, layout::StringGridRothIRAs, kColCount, kIRAGridRows,
                                      layout::kTableRowHeight);
    btnDeleteRowRoth =
        makeButton(this, QStringLiteral("Delete Roth Row"), layout::btnDeleteRowRoth);

    lblRiskCatInstruction = makeLabel(
        this,
        QStringLiteral(
            "Portfolio Risk Categories are: Zero (0), Low (1), Medium (2)) and  High (30)"),
        layout::lblRiskCatInstruction);
    btnReturnToMiscInput = makeButton(this, QStringLiteral("Done"), layout::btnReturnToMiscInput);

    // Tab order: the IRA grid, the Roth grid, "Done", then the two delete buttons.
    setTabOrder(StringGridIRAs, StringGridRothIRAs);
    setTabOrder(StringGridRothIRAs, btnReturnToMiscInput);
    setTabOrder(btnReturnToMiscInput, btnDeleteRowIRA);
    setTabOrder(btnDeleteRowIRA, btnDeleteRowRoth);

    // Each binding gets its own set of handlers, because the handlers alone tell which of the two
    // tables an event belongs to.
    m_iras.bind(*StringGridIRAs, *this,
                {&TfrmIRAs::StringGridIRAsGetEditMask, &TfrmIRAs::StringGridIRAsSetEditText,
                 &TfrmIRAs::StringGridIRAsSelectCell, &TfrmIRAs::StringGridIRAsExit});
    m_roth.bind(*StringGridRothIRAs, *this,
                {&TfrmIRAs::StringGridRothIRAsGetEditMask, &TfrmIRAs::StringGridRothIRAsSetEditText,
                 &TfrmIRAs::StringGridRothIRAsSelectCell, &TfrmIRAs::StringGridRothIRAsExit});
    bindClick(*btnDeleteRowIRA, *this, &TfrmIRAs::btnDeleteRowIRAClick);
    bindClick(*btnDeleteRowRoth, *this, &TfrmIRAs::btnDeleteRowRothClick);
    bindDone(*btnReturnToMiscInput, *this, &TfrmIRAs::btnReturnToMiscInputClick);
    btnDeleteRowIRA->SetHint(QString::fromLatin1(kDeleteRowHint));
    btnDeleteRowRoth->SetHint(QString::fromLatin1(kDeleteRowHint));
    // One pair of actions serves the whole window, and both grids show the same two in their
    // menus, so Undo takes back the newest step whichever grid it came from.
    std::tie(mnuUndo, mnuRedo) = shell.history().addActionsTo(*this, "mnuUndo", "mnuRedo");
    StringGridIRAs->SetMenuActions({mnuUndo, mnuRedo});
    StringGridRothIRAs->SetMenuActions({mnuUndo, mnuRedo});

    FormCreate();
}

// The label texts become the accessible names of the grids, so a screen reader can tell the two
// apart although their column titles are the same.
void TfrmIRAs::FormCreate() {
    m_iras.writeTitles(*StringGridIRATitles, lblRegularIRAs->text());
    m_roth.writeTitles(*StringGridRothTitles, lblRothIRAs->text());
}

void TfrmIRAs::FormActivate() {
    m_iras.fill();
    m_roth.fill();
}

QString TfrmIRAs::StringGridIRAsGetEditMask(int ACol, int ARow) {
    return m_iras.getEditMask(ACol, ARow);
}

QString TfrmIRAs::StringGridRothIRAsGetEditMask(int ACol, int ARow) {
    return m_roth.getEditMask(ACol, ARow);
}

// Both grids follow the same interest rule; the binding passed in decides which table is read and
// cleared, so a clash in one never touches the other.
void TfrmIRAs::StringGridIRAsSetEditText(int ACol, int ARow, const QString& Value) {
    storeIRACell(m_iras, ACol, ARow, Value);
}

void TfrmIRAs::StringGridRothIRAsSetEditText(int ACol, int ARow, const QString& Value) {
    storeIRACell(m_roth, ACol, ARow, Value);
}

// An IRA row holds interest (a bond-like holding) or dividends and growth (a stock-like
// holding), never both. The stored values of the other fields decide, before the reported
// text is stored: even a 0 typed as interest clears the dividends and growth. The message
// closed the cell's editor in the middle of typing; the user goes on typing into the same cell
// after pressing OK, so the rest of the number joins what was typed before. The clearing and
// the typing into the cell are one step of the history.
void TfrmIRAs::storeIRACell(IRAsBinding& iras, int ACol, int ARow, const QString& Value) {
    // The row check comes first because the next line indexes the table. The flag lets text
    // reported while the rule is at work skip these checks and go straight to being stored.
    if (hasTableRow(ARow) && !m_inInterestRule) {
        // Grid rows count from 0 and table entries from 1: grid row 2 is entry 3.
        TIRAHolding& row = iras.table()[ARow + 1];
        // With Dividends 2 stored, typing in the interest column sets clearsGrowth; with Interest
        // 5 stored, typing in the dividends or growth column sets clearsInterest. Once the fields
        // are cleared to 0 neither holds, so the next keystroke brings no second message.
        const bool clearsGrowth =
            ACol == kIRAInterestCol && (row.Dividends > 0 || row.GrowthRate > 0);
        const bool clearsInterest =
            (ACol == kIRADividendsCol || ACol == kIRAGrowthRateCol) && row.Interest > 0;
        if (clearsGrowth || clearsInterest) {
            m_inInterestRule = true;
            platform::StringGrid& grid = iras.grid();
            // Has to be read before the warning, which closes the editor.
            const bool typing = grid.Editor() != nullptr;
            const int before = iras.newestStep();
            iras.warn(kInterestMessage);
            // Closing the editor may add a step for what was typed so far. If the newest serial
            // was 7 and is now 8, typed is 8; if it is still 7, typed is 0 and there is no step to
            // join.
            const int typed = iras.newestStep() != before ? iras.newestStep() : 0;
            PlanDifference cleared;
            {
                // The recording belongs to the form, while interestRuleCleared asks about
                // recordings of the grid, so this one is not mistaken for typing or a paste. The
                // block ends it before the step is pushed, and the changes are taken out while it
                // still exists.
                platform::PlanRecording clearing(m_shell.history(), this);
                const QString zero = QStringLiteral("0");
                if (clearsGrowth) {
                    // Field and cell are zeroed together, so the grid goes on showing what the
                    // plan holds.
                    row.Dividends = 0;
                    grid.SetCell(kIRADividendsCol, ARow, zero);
                    row.GrowthRate = 0;
                    grid.SetCell(kIRAGrowthRateCol, ARow, zero);
                } else {
                    row.Interest = 0;
                    grid.SetCell(kIRAInterestCol, ARow, zero);
                }
                cleared = clearing.changes();
            }
            iras.interestRuleCleared(ACol, ARow, std::move(cleared), typed);
            if (typing) {
                // Must precede EditCell, since it is the next editor opened that goes on with the
                // newest step. Without an open editor beforehand, none is opened now.
                iras.continueTyping();
                grid.EditCell(ACol, ARow);
            }
            m_inInterestRule = false;
        }
    }
    // Reached with or without the rule, so the text that set it off is still stored: 5 typed as
    // interest over Dividends 2 first clears the dividends and growth, then goes into its own
    // field.
    iras.setEditText(ACol, ARow, Value);
}

void TfrmIRAs::StringGridIRAsSelectCell(int ACol, int ARow, bool& CanSelect) {
    m_iras.selectCell(ACol, ARow, CanSelect);
}

void TfrmIRAs::StringGridRothIRAsSelectCell(int ACol, int ARow, bool& CanSelect) {
    m_roth.selectCell(ACol, ARow, CanSelect);
}

// Only the table of the grid being left is checked, so moving from one grid to the other corrects
// the first one alone.
void TfrmIRAs::StringGridIRAsExit() { m_iras.leaveGrid(); }

void TfrmIRAs::StringGridRothIRAsExit() { m_roth.leaveGrid(); }

void TfrmIRAs::btnDeleteRowIRAClick() {
    // Uses SelectedIRARow, apart from the Roth selection. With that at 2, the history names the
    // step "Delete Row 3 (Regular IRAs)".
    m_iras.deleteSelectedRow();
    // Refills both grids; the Roth cells are just written again from their unchanged table.
    FormActivate();
}

void TfrmIRAs::btnDeleteRowRothClick() {
    m_roth.deleteSelectedRow();
    FormActivate();
}

void TfrmIRAs::btnReturnToMiscInputClick() { GoTo(m_shell.frmDataInput()); }

}  // namespace korvela
