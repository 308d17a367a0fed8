/*
 * Shows the figures worked out for the current plan: four grids of ranked entries, one for each
 * risk category, and a set of result boxes around them. The constructor builds the controls and
 * the menu, then FormCreate ties boxes and grids to the result tables by position; from then on
 * Calculate refills them whenever the form is activated. Calculate also keeps the texts for the
 * export and drops the cached trace, which is built again when the user next asks how a figure was
 * worked out. Quick help is a panel laid over the results, shown and hidden without touching them.
 */
#include "results/Calc.h"

#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <iterator>
#include <memory>

#include "calculation/CategoryRanking.h"
#include "platform/Controls.h"
#include "platform/Handlers.h"
#include "results/ResultsExport.h"
#include "results/WorkedOut.h"
#include "rules/TaxYears.h"

namespace korvela {

namespace {

// Layout of the Results screen, in design pixels; plain 8 point unless a control says
// otherwise. The result boxes are wider than first laid out, each into the room beside it up
// to the next control (4 pixels clear of it) or the edge, so that more of a long figure shows;
// their lefts and every other control stay where they were. A box still too narrow for its
// text shows the whole text as its tooltip.
namespace layout {
using platform::Place;
using enum platform::Weight;
constexpr Place frmCalc{"frmCalc", 0, 0, 640, 434, {8, Plain}};
// The risk categories.
constexpr Place lblPortfolioRiskCats{"lblPortfolioRiskCats", 208, 0, 0, 0, {12, Bold}};
constexpr Place lblNote1{"lblNote1", 8, 20, 0, 0, {8, Plain}};
constexpr Place lblB{"lblB", 432, 0, 0, 0, {8, Plain}};
constexpr Place lblS{"lblS", 432, 16, 0, 0, {8, Plain}};
constexpr Place lblI{"lblI", 544, 0, 0, 0, {8, Plain}};
constexpr Place lblR{"lblR", 544, 16, 0, 0, {8, Plain}};
constexpr Place lblZero{"lblZero", 56, 32, 0, 0, {10, Bold}};
constexpr Place lblLow{"lblLow", 208, 32, 0, 0, {10, Bold}};
constexpr Place lblMedium{"lblMedium", 344, 32, 0, 0, {10, Bold}};
constexpr Place lblHigh{"lblHigh", 528, 32, 0, 0, {10, Bold}};
// The four grids share top 48 and height 180, so they end at 228, 4 pixels above the sub totals at
// 232. A taller grid needs the rows of controls below it moved as well.
constexpr Place StringGrid0{"StringGrid0", 0, 48, 155, 180};
constexpr Place StringGrid1{"StringGrid1", 158, 48, 155, 180};
constexpr Place StringGrid2{"StringGrid2", 317, 48, 155, 180};
constexpr Place StringGrid3{"StringGrid3", 470, 48, 155, 180};
constexpr int kGridCols = 3;
// At 15 pixels a row, 180 pixels hold at most 12 rows, the titles included, so longer lists depend
// on the scroll bar that makeCategoryGrid turns on.
constexpr int kGridRowHeight = 15;
// Name, Value and RV: 65 + 40 + 27 = 132 of the grid's 155 pixels. The 23 left over are for the
// frame, the lines and the vertical scroll bar; wider columns would use up that room.
constexpr int kColWidths[kGridCols] = {65, 40, 27};
constexpr Place lblTotals{"lblTotals", 0, 232, 0, 0, {10, Bold}};
constexpr Place editTotalZero{"editTotalZero", 64, 232, 89, 21};
constexpr Place editTotalLow{"editTotalLow", 216, 232, 89, 21};
constexpr Place editTotalMedium{"editTotalMedium", 376, 232, 89, 21};
constexpr Place editTotalHigh{"editTotalHigh", 536, 232, 89, 21};
constexpr Place lblPerCent{"lblPerCent", 8, 256, 0, 0, {8, Bold}};
constexpr Place editPerCent0{"editPerCent0", 80, 256, 89, 21};
constexpr Place editPerCent1{"editPerCent1", 232, 256, 89, 21};
constexpr Place editPerCent2{"editPerCent2", 392, 256, 89, 21};
// Narrower than its three neighbours because it starts further right: 552 + 73 = 625, the right
// edge that StringGrid3 (470 + 155) and editTotalHigh (536 + 89) keep too.
constexpr Place editPerCent3{"editPerCent3", 552, 256, 73, 21};
// Income and expenses.
constexpr Place lblIncome{"lblIncome", 8, 280, 0, 0, {10, Bold}};
constexpr Place lblContEarn{"lblContEarn", 8, 296, 0, 0, {8, Plain}};
constexpr Place editContinuedEarnings{"editContinuedEarnings", 104, 288, 50, 21};
constexpr Place Entitlements{"Entitlements", 8, 320, 0, 0, {8, Plain}};
constexpr Place editEntitlements{"editEntitlements", 104, 312, 50, 21};
constexpr Place lblIntDiv{"lblIntDiv", 8, 344, 0, 0, {8, Plain}};
constexpr Place editIntAndDiv{"editIntAndDiv", 104, 336, 50, 21};
constexpr Place lblIRA{"lblIRA", 8, 368, 0, 0, {8, Plain}};
constexpr Place editIRA{"editIRA", 104, 360, 50, 21};
constexpr Place lblExpenses{"lblExpenses", 168, 280, 0, 0, {10, Bold}};
constexpr Place lblBudget{"lblBudget", 160, 312, 0, 0, {8, Plain}};
// Ends at 232 + 76 = 308, 4 pixels clear of the tax labels that start at 312. The two tax boxes
// below have the same left and width for the same reason.
constexpr Place editBudget{"editBudget", 232, 304, 76, 21};
constexpr Place lblTaxes{"lblTaxes", 160, 328, 0, 0, {8, Plain}};
constexpr Place Income{"Income", 168, 344, 0, 0, {8, Plain}};
constexpr Place editTaxOnIncome{"editTaxOnIncome", 232, 336, 76, 21};
constexpr Place lblTaxWithdrawal{"lblTaxWithdrawal", 168, 368, 0, 0, {8, Plain}};
constexpr Place editTaxOnWithdrawals{"editTaxOnWithdrawals", 232, 360, 76, 21};
// Tax information and the totals.
constexpr Place lblTaxInfo{"lblTaxInfo", 296, 280, 0, 0, {10, Bold}};
constexpr Place lblTaxRate{"lblTaxRate", 312, 296, 0, 0, {8, Plain}};
constexpr Place lblFederal{"lblFederal", 312, 320, 0, 0, {8, Plain}};
// Ends at 384 + 60 = 444, 4 pixels clear of lblWithdrawalNeeded at 448.
constexpr Place editTaxRate{"editTaxRate", 384, 312, 60, 21};
constexpr Place lblState{"lblState", 312, 344, 0, 0, {8, Plain}};
constexpr Place editStateTaxRate{"editStateTaxRate", 384, 336, 60, 21};
constexpr Place lblGrandTotal{"lblGrandTotal", 456, 280, 0, 0, {10, Bold}};
constexpr Place editTotalInvestments{"editTotalInvestments", 504, 296, 121, 21};
constexpr Place lblWithdrawalNeeded{"lblWithdrawalNeeded", 448, 320, 0, 0, {10, Bold}};
constexpr Place editWithDrawalNeeded{"editWithDrawalNeeded", 504, 336, 121, 21};
constexpr Place btnReturn{"btnReturn", 488, 360, 129, 25, {8, Bold}};
// The tax year, and the quiet line that tells of a newer year or of a year not known, under
// the tax information: clear of the widened tax on withdrawals and of btnReturn.
constexpr Place lblTaxYear{"lblTaxYear", 312, 361, 0, 0, {8, Plain}};
// Has a fixed size, unlike the other labels: 312 + 172 = 484 stops 4 pixels short of btnReturn at
// 488. A text too long for it would be cut, which is why showTaxYear puts the short note here and
// the full one in the tooltip.
constexpr Place lblTaxYearNote{"lblTaxYearNote", 312, 374, 172, 13, {8, Plain}};
// The quick help panel, over the grids and the income and expenses area.
constexpr Place memoHelp{"memoHelp", 40, 64, 569, 273, {10, Bold}};
// Starts at 336, one pixel above the end of the panel (64 + 273 = 337), so the two read as one
// piece. Moving or resizing the panel means moving this button too.
constexpr Place btnExitMemoHelp{"btnExitMemoHelp", 32, 336, 569, 33, {10, Bold}};
}  // namespace layout

// Row 0 holds the column titles, the rows below every entry a category can have.
constexpr int kGridRows = 1 + kMaxCategoryEntries;
// Rows written even when a category has fewer entries: as many as a holdings table has.
constexpr int kListedAtLeast = MaxHoldings;

const QColor kMemoHelpColor(0xc0, 0xc0, 0xc0);  // silver

// A box of a result text; only editPerCent0 and editStateTaxRate take typing, which changes
// nothing but what they show.
platform::EditBox* makeResultBox(QWidget* parent, const platform::Place& place,
                                 bool typable = false) {
    // makeBox takes the opposite flag, so a box is closed to typing unless the caller asks
    // otherwise.
    return platform::makeBox(parent, place, !typable);
}

// Makes a grid with room for the titles and a full category. Column widths and titles are set
// later in FormCreate, and Calculate may still add rows.
platform::StringGrid* makeCategoryGrid(QWidget* parent, const platform::Place& place) {
    platform::StringGrid* grid = platform::makeGrid(parent, place,
                                                    {.colCount = layout::kGridCols,
                                                     .rowCount = kGridRows,
                                                     .fixedRows = 1,
                                                     .defaultRowHeight = layout::kGridRowHeight});
    grid->SetVerticalScrollBar(true);
    // The cells show results and are filled by SetCell from the code, so the user gets no editor
    // in them.
    grid->SetEditing(false);
    return grid;
}

}  // namespace

// Every label of the screen takes the size of its text, so that no font cuts it short.
TfrmCalc::TfrmCalc(Shell& shell, Calculation& calculation)
    : Form(QStringLiteral("Calculation"), layout::frmCalc, true),
      m_shell(shell),
      m_calculation(calculation) {
    // The controls and the menu must exist before FormCreate runs: it looks up the boxes and the
    // quick help menu by object name and uses what it finds without a test for null.
    makeRiskCategories();
    makeIncomeAndExpenses();
    makeTaxesAndTotals();
    makeQuickHelpPanel();
    makeMenu();
    FormCreate();
}

// Creates the upper half of the screen. The grids and boxes stay empty here; their contents come
// with the first Calculate.
void TfrmCalc::makeRiskCategories() {
    using platform::makeLabel;
    lblPortfolioRiskCats =
        makeLabel(this, QStringLiteral("Portfolio Risk Categories"), layout::lblPortfolioRiskCats);
    lblNote1 = makeLabel(this,
                         QStringLiteral("Retention Value (RV) is the effective rate of return, "
                                        "plus growth, after taxes and less risk."),
                         layout::lblNote1);
    lblB = makeLabel(this, QStringLiteral("B: Bonds, CDs, Bank"), layout::lblB);
    lblS = makeLabel(this, QStringLiteral("S: Stock, Equities"), layout::lblS);
    lblI = makeLabel(this, QStringLiteral("I: IRA, standard"), layout::lblI);
    lblR = makeLabel(this, QStringLiteral("R: IRA, Roth"), layout::lblR);
    lblZero = makeLabel(this, QStringLiteral("Zero"), layout::lblZero);
    lblLow = makeLabel(this, QStringLiteral("Low"), layout::lblLow);
    lblMedium = makeLabel(this, QStringLiteral("Medium"), layout::lblMedium);
    lblHigh = makeLabel(this, QStringLiteral("High"), layout::lblHigh);
    StringGrid0 = makeCategoryGrid(this, layout::StringGrid0);
    StringGrid1 = makeCategoryGrid(this, layout::StringGrid1);
    StringGrid2 = makeCategoryGrid(this, layout::StringGrid2);
    StringGrid3 = makeCategoryGrid(this, layout::StringGrid3);

    lblTotals = makeLabel(this, QStringLiteral("sub total"), layout::lblTotals);
    editTotalZero = makeResultBox(this, layout::editTotalZero);
    editTotalLow = makeResultBox(this, layout::editTotalLow);
    editTotalMedium = makeResultBox(this, layout::editTotalMedium);
    editTotalHigh = makeResultBox(this, layout::editTotalHigh);
    lblPerCent = makeLabel(this, QStringLiteral("% of Total"), layout::lblPerCent);
    editPerCent0 = makeResultBox(this, layout::editPerCent0, /*typable=*/true);
    editPerCent1 = makeResultBox(this, layout::editPerCent1);
    editPerCent2 = makeResultBox(this, layout::editPerCent2);
    editPerCent3 = makeResultBox(this, layout::editPerCent3);
}

void TfrmCalc::makeIncomeAndExpenses() {
    using platform::makeLabel;
    lblIncome = makeLabel(this, QStringLiteral("INCOME"), layout::lblIncome);
    lblContEarn = makeLabel(this, QStringLiteral("Continued Earnings"), layout::lblContEarn);
    editContinuedEarnings = makeResultBox(this, layout::editContinuedEarnings);
    Entitlements = makeLabel(this, QStringLiteral("Entitlements"), layout::Entitlements);
    editEntitlements = makeResultBox(this, layout::editEntitlements);
    lblIntDiv = makeLabel(this, QStringLiteral("Interest + Dividends"), layout::lblIntDiv);
    editIntAndDiv = makeResultBox(this, layout::editIntAndDiv);
    lblIRA = makeLabel(this, QStringLiteral("Minimum IRA"), layout::lblIRA);
    editIRA = makeResultBox(this, layout::editIRA);

    lblExpenses = makeLabel(this, QStringLiteral("EXPENSES"), layout::lblExpenses);
    lblBudget = makeLabel(this, QStringLiteral("Budget"), layout::lblBudget);
    editBudget = makeResultBox(this, layout::editBudget);
    lblTaxes = makeLabel(this, QStringLiteral("Taxes on:"), layout::lblTaxes);
    Income = makeLabel(this, QStringLiteral("Income"), layout::Income);
    editTaxOnIncome = makeResultBox(this, layout::editTaxOnIncome);
    lblTaxWithdrawal = makeLabel(this, QStringLiteral("Withdrawals"), layout::lblTaxWithdrawal);
    editTaxOnWithdrawals = makeResultBox(this, layout::editTaxOnWithdrawals);
}

void TfrmCalc::makeTaxesAndTotals() {
    using platform::makeLabel;
    lblTaxInfo = makeLabel(this, QStringLiteral("TAX INFORMATION"), layout::lblTaxInfo);
    lblTaxRate = makeLabel(this, QStringLiteral("Incremental Tax Rates"), layout::lblTaxRate);
    lblFederal = makeLabel(this, QStringLiteral("Federal"), layout::lblFederal);
    editTaxRate = makeResultBox(this, layout::editTaxRate);
    lblState = makeLabel(this, QStringLiteral("State + Local"), layout::lblState);
    editStateTaxRate = makeResultBox(this, layout::editStateTaxRate, /*typable=*/true);

    lblGrandTotal = makeLabel(this, QStringLiteral("INVESTMENT TOTAL"), layout::lblGrandTotal);
    editTotalInvestments = makeResultBox(this, layout::editTotalInvestments);
    lblWithdrawalNeeded =
        makeLabel(this, QStringLiteral("WITHDRAWAL NEEDED"), layout::lblWithdrawalNeeded);
    editWithDrawalNeeded = makeResultBox(this, layout::editWithDrawalNeeded);
    btnReturn =
        platform::makeButton(this, QStringLiteral("Return to Data Entry"), layout::btnReturn);
    bindClick(*btnReturn, *this, &TfrmCalc::btnReturnClick);

    // Both tax year labels start empty and get their text from showTaxYear, which runs in each
    // Calculate because the year belongs to the plan and may change with it.
    lblTaxYear = makeLabel(this, QString(), layout::lblTaxYear);
    lblTaxYearNote = makeLabel(this, QString(), layout::lblTaxYearNote);
    // Quiet: the colour of the palette's text that matters least.
    QPalette quiet = lblTaxYearNote->palette();
    // A label draws its text in the WindowText colour, so the placeholder colour is copied into
    // that role. The palette is set on this one label and leaves the others as they are.
    quiet.setColor(QPalette::WindowText, quiet.color(QPalette::PlaceholderText));
    lblTaxYearNote->setPalette(quiet);
}

void TfrmCalc::makeQuickHelpPanel() {
    // Made directly, not by a helper that takes the form, so its parent has to be named here: the
    // client area.
    memoHelp = new QPlainTextEdit(Client());
    platform::placeControl(memoHelp, layout::memoHelp);
    memoHelp->setReadOnly(true);
    memoHelp->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    platform::setBackground(memoHelp, kMemoHelpColor);
    platform::setTextColor(memoHelp, Qt::black);
    // Hidden explicitly, since a child widget that is not hidden appears together with its parent.
    // showQuickHelp brings it up along with its exit button.
    memoHelp->hide();
    btnExitMemoHelp = platform::makeButton(this, QStringLiteral("Exit this Help Screen"),
                                           layout::btnExitMemoHelp);
    bindClick(*btnExitMemoHelp, *this, &TfrmCalc::btnExitMemoHelpClick);
    btnExitMemoHelp->hide();
}

// Builds the menus in the order they appear. The entries call this form's click handlers through
// lambdas; those for opening, comparing and recent plans are made by shared helpers that work with
// the shell.
void TfrmCalc::makeMenu() {
    using platform::addMenuItem;
    QMenu* hlpFile = platform::addMenu(MainMenu(), "hlpFile", QStringLiteral("&File"));
    hlpOpen = platform::addOpenItem(hlpFile, "hlp", *this, m_shell);
    hlpSave =
        addMenuItem(hlpFile, "hlpSave", QStringLiteral("&Save"), this, [this] { hlpSaveClick(); });
    hlpSaveAs = platform::addSaveAsItem(hlpFile, "hlp", *this, m_shell);
    hlpCompare = platform::addCompareMenu(hlpFile, "hlp", *this, m_shell);
    hlpPrint = addMenuItem(hlpFile, "hlpPrint", QStringLiteral("&Print"), this,
                           [this] { hlpPrintClick(); });
    hlpExport = addMenuItem(hlpFile, "hlpExport", QStringLiteral("&Export Results..."), this,
                            [this] { hlpExportClick(); });
    hlpRecent = platform::addRecentPlans(hlpFile, "hlp", m_shell);
    hlpFile->addSeparator();
    hlpExit =
        addMenuItem(hlpFile, "hlpExit", QStringLiteral("E&xit"), this, [this] { hlpExitClick(); });
    // The name hlpThisScreen is looked up again in FormCreate, which takes the help panel's
    // accessible name from this title without its ampersand: "&Quick Help" gives "Quick Help".
    // Renaming the menu here alone would break that lookup.
    QMenu* hlpThisScreen =
        platform::addMenu(MainMenu(), "hlpThisScreen", QStringLiteral("&Quick Help"));
    mnuGenereal =
        addMenuItem(hlpThisScreen, "mnuGenereal", QStringLiteral("&General - This screen only"),
                    this, [this] { mnuGenerealClick(); });
    hlpRiskCategories =
        addMenuItem(hlpThisScreen, "hlpRiskCategories", QStringLiteral("&RiskCategories"), this,
                    [this] { hlpRiskCategoriesClick(); });
    hlpRetentionValues =
        addMenuItem(hlpThisScreen, "hlpRetentionValues", QStringLiteral("Retention &Values"), this,
                    [this] { hlpRetentionValuesClick(); });
    hlpIncome = addMenuItem(hlpThisScreen, "hlpIncome", QStringLiteral("&Income"), this,
                            [this] { hlpIncomeClick(); });
    hlpExpenses = addMenuItem(hlpThisScreen, "hlpExpenses", QStringLiteral("Ex&penses"), this,
                              [this] { hlpExpensesClick(); });
    hlpTaxInfo = addMenuItem(hlpThisScreen, "hlpTaxInfo", QStringLiteral("Income &Tax Information"),
                             this, [this] { hlpTaxInfoClick(); });
    hlpWithdrawalNeeded =
        addMenuItem(hlpThisScreen, "hlpWithdrawalNeeded", QStringLiteral("&Withdrawal Needed"),
                    this, [this] { hlpWithdrawalNeededClick(); });
    // Added to the menu bar itself, not to a menu, so a click on it runs the handler at once.
    hlpContent = addMenuItem(MainMenu(), "hlpContent", QStringLiteral("&Help"), this,
                             [this] { hlpContentClick(); });
}

// Sets up once what Calculate later leaves alone: the table of boxes, the column widths, the
// titles in row 0, the accessible names and the worked-out action of each control.
void TfrmCalc::FormCreate() {
    // Keeps m_boxes in step with kResultBoxes: box i shows the text of table entry i. Calculate
    // and mnuWorkedOutClick both go by this shared index.
    for (std::size_t i = 0; i < kResultBoxes.size(); ++i) {
        const ResultBox& box = kResultBoxes[i];
        // The search is by object name, so a box's name must equal the control name in the table.
        // A mismatch gives null, which the next statement would dereference.
        m_boxes[i] = findChild<platform::EditBox*>(QLatin1String(box.control));
        // A screen reader says what the box shows, as an exported report does.
        m_boxes[i]->setAccessibleName(QString::fromLatin1(box.label));
    }
    const QStringList titles{QStringLiteral("Name"), QStringLiteral("Value"), QStringLiteral("RV")};
    // The order of categoryGrids is that of kCategoryHeadings and of the categories in the result
    // texts; the index k stands for the same category in all three, and in the trace.
    const auto grids = categoryGrids();
    for (std::size_t k = 0; k < grids.size(); ++k) {
        platform::StringGrid* grid = grids[k];
        for (int c = 0; c < layout::kGridCols; ++c) {
            grid->SetColWidth(c, layout::kColWidths[c]);
            grid->SetCell(c, 0, titles[c]);
        }
        grid->setAccessibleName(QString::fromLatin1(kCategoryHeadings[k]));
        grid->SetColumnTitles(titles);
        addWorkedOut(grid);
    }
    // Has to come after the loop that fills m_boxes, since it passes those pointers on.
    for (platform::EditBox* box : m_boxes) addWorkedOut(box);
    // The panel is named after the menu that opens it.
    memoHelp->setAccessibleName(
        findChild<QMenu*>(QStringLiteral("hlpThisScreen"))->title().remove(QLatin1Char('&')));
}

// The constructor calculates nothing; the figures come from this call, which works them out afresh
// from the plan as it then stands.
void TfrmCalc::FormActivate() { Calculate(); }

// Refills the whole screen from a new calculation. The texts are kept in m_texts so that an export
// later writes these same figures.
void TfrmCalc::Calculate() {
    m_texts = m_calculation.Calculate();
    // The trace describes the plan as it was when the trace was built. Without this reset, a
    // worked-out window could explain old figures beside new ones.
    m_trace.reset();
    showTaxYear();
    const ResultTexts& texts = m_texts;
    // The table holds a pointer to a member of ResultTexts for each box, so this loop needs no
    // knowledge of which figure goes where.
    for (std::size_t i = 0; i < kResultBoxes.size(); ++i)
        m_boxes[i]->SetText(QString::fromLatin1(texts.*kResultBoxes[i].text));
    const auto grids = categoryGrids();
    for (std::size_t k = 0; k < grids.size(); ++k) {
        platform::StringGrid* grid = grids[k];
        const auto& rows = texts.categories[k];
        // Every entry is listed; a category with fewer than forty shows its empty entries as
        // an empty name and two zeros, and the rows below stay empty.
        const int listed = std::max<int>(kListedAtLeast, static_cast<int>(rows.size()));
        // One row more than the entries, for the titles: 43 entries need 44 rows. The grid grows
        // when needed and is not shrunk again afterwards.
        if (grid->RowCount() < listed + 1) grid->SetRowCount(listed + 1);
        // Runs to the end of the grid and not just to the last listed entry, so that rows filled
        // by an earlier, longer list are cleared. Row 0 is skipped to keep the titles.
        for (int i = 1; i < grid->RowCount(); ++i) {
            const std::size_t at = static_cast<std::size_t>(i - 1);
            if (at < rows.size()) {
                // The texts are read as Latin-1, one byte for each character, as elsewhere on this
                // screen.
                grid->SetCell(0, i, QString::fromLatin1(rows[at].name));
                grid->SetCell(1, i, QString::fromLatin1(rows[at].value));
                grid->SetCell(2, i, QString::fromLatin1(rows[at].rv));
            } else {
                // With 12 entries and 40 listed, rows 1 to 12 hold entries, rows 13 to 40 get an
                // empty name and two zeros, and any row from 41 on is blank. The empty name is
                // also what marks a line as having nothing to explain.
                const bool empty = i <= listed;
                grid->SetCell(0, i, QString());
                grid->SetCell(1, i, empty ? QStringLiteral("0") : QString());
                grid->SetCell(2, i, empty ? QStringLiteral("0") : QString());
            }
        }
        // The current line may hold an entry now, or no longer.
        for (QAction* action : grid->actions())
            if (action->objectName() == QStringLiteral("mnuWorkedOut"))
                action->setEnabled(!grid->Cell(0, grid->Row()).isEmpty());
    }
}

// Each box and grid has the item in its context menu and takes its shortcut while it has the
// focus. A box's menu keeps the line edit's items, the item after them; a grid's has it first,
// above Copy, for the entry of the current line (a right click makes its line current), and only
// while that line holds an entry.
void TfrmCalc::addWorkedOut(QWidget* control) {
    // The control owns its action, so the action lives as long as the control and outlasts any
    // menu that shows it.
    auto* action = new QAction(QStringLiteral("How This Was &Worked Out"), control);
    // Calculate finds the action among the grid's actions by this name when it enables or disables
    // it after a refill.
    action->setObjectName(QStringLiteral("mnuWorkedOut"));
    action->setShortcut(QKeySequence(kWorkedOutShortcut));
    // The same shortcut is set on every box and grid. With a wider context Qt would find it
    // ambiguous and trigger none of them; limited to the widget, it reaches the control that has
    // the focus.
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
    // Puts the action on the widget itself: this makes the shortcut work with no menu open, and
    // lets Calculate reach it through the grid's list of actions.
    control->addAction(action);
    connect(action, &QAction::triggered, this, [this, control] { mnuWorkedOutClick(control); });
    if (auto* grid = qobject_cast<platform::StringGrid*>(control)) {
        // The grid builds its own context menu and places these actions at its top, so nothing
        // more is needed for the menu here.
        grid->SetMenuActions({action});
        // Covers a move to another line; Calculate covers the case where the line stays and its
        // contents change. The test uses the row handed in, and the last argument is left as it
        // came.
        grid->OnSelectCell = [grid, action](int, int row, bool&) {
            action->setEnabled(!grid->Cell(0, row).isEmpty());
        };
        return;
    }
    // Unchecked, because FormCreate passes nothing but grids and edit boxes. A third kind of
    // control would need its own branch before this line.
    auto* box = static_cast<platform::EditBox*>(control);
    // With this policy Qt sends the signal connected below in place of opening the line edit's own
    // menu.
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QWidget::customContextMenuRequested, this, [box, action](const QPoint& at) {
        // createStandardContextMenu leaves the menu to the caller to delete. The pointer holds it
        // until exec returns, when the user has chosen or dismissed it.
        const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        menu->setObjectName(QStringLiteral("mnuContext"));
        menu->addSeparator();
        menu->addAction(action);
        // The signal gives the position within the box, while exec wants it on the screen.
        menu->exec(box->mapToGlobal(at));
    });
}

// Builds the trace on first use after a calculation and keeps it, so further questions about the
// same results cost no new run. The reference returned points into m_trace and holds until
// Calculate resets it.
const Trace& TfrmCalc::trace() {
    if (!m_trace) m_trace = traceOf(m_shell.plan());
    return *m_trace;
}

// Finds the trace line behind a control's figure and opens a window on it. Returns that window, or
// null when the control is unknown or its figure has no line.
QDialog* TfrmCalc::mnuWorkedOutClick(QWidget* control) {
    const Trace& t = trace();
    int line = 0;
    QString figure;
    const auto grids = categoryGrids();
    const auto grid = std::find(grids.begin(), grids.end(), control);
    if (grid != grids.end()) {
        const int k = static_cast<int>(grid - grids.begin());
        // Because the titles take row 0, the row number is already the rank counted from 1: row 3
        // is the third entry, at index 2 in the result texts.
        const int rank = (*grid)->Row();
        line = t.rankedLine(k, rank);
        figure = QStringLiteral("Retention Value of %1, %2")
                     .arg((*grid)->Cell(0, rank), QString::fromLatin1(kCategoryHeadings[k]));
    } else {
        const auto box = std::find(m_boxes.begin(), m_boxes.end(), control);
        // Neither one of the grids nor one of the boxes, so there is no figure to explain.
        if (box == m_boxes.end()) return nullptr;
        const ResultBox& result = kResultBoxes[static_cast<std::size_t>(box - m_boxes.begin())];
        // Boxes are found in the trace by their control name, entries of a grid by category and
        // rank.
        line = t.boxLine(result.control);
        figure = QString::fromLatin1(result.label);
    }
    if (line == 0) return nullptr;
    auto* window =
        new TfrmWorkedOut(this, figure, QString::fromLatin1(taxYearShown(m_shell.plan())), t, line,
                          m_shell.dialogs(), m_shell.messageBoxes());
    // show returns at once, so the caller receives the window while it is still open.
    window->show();
    return window;
}

void TfrmCalc::showTaxYear() {
    const Plan& plan = m_shell.plan();
    lblTaxYear->setText(QStringLiteral("Tax year ") + QString::fromLatin1(taxYearShown(plan)));
    // The label was created with an empty text, so it must be measured again after each change or
    // the year would be cut off.
    lblTaxYear->adjustSize();
    // The whole of what the user is told, in the tooltip; on the line the short of it.
    const std::string notice = taxYearNotice(plan);
    // The notice goes before the note on a newer year: the tooltip shows the newer year when there
    // is no notice. If both are empty the tooltip is empty too, and Qt shows none.
    const std::string newer = newerTaxYearNote(plan);
    lblTaxYearNote->setText(QString::fromLatin1(taxYearNoteShort(plan)));
    lblTaxYearNote->setToolTip(QString::fromLatin1(notice.empty() ? newer : notice));
}

// Opens the panel, or changes its text if it is already open. The lines are made at that moment
// with the rules of the plan's tax year.
void TfrmCalc::showQuickHelp(QuickHelp text) {
    memoHelp->show();
    btnExitMemoHelp->show();
    // Controls made later may lie above the panel, so it is raised over them. The button is raised
    // after it, to stay on top where the two overlap.
    memoHelp->raise();
    btnExitMemoHelp->raise();
    // The first line replaces the text shown before, the others follow it.
    const std::vector<std::string> lines =
        quickHelpLines(text, TaxYears::builtIn().rules(m_shell.plan().TaxYear));
    // Takes front without a test, so quickHelpLines must return at least one line for each topic.
    memoHelp->setPlainText(QString::fromLatin1(lines.front()));
    for (auto line = std::next(lines.begin()); line != lines.end(); ++line)
        memoHelp->appendPlainText(QString::fromLatin1(*line));
}

void TfrmCalc::btnReturnClick() { GoTo(m_shell.frmDataInput()); }

void TfrmCalc::hlpExportClick() {
    // Passes on the texts of the last calculation and does not calculate again, so the report
    // agrees with what Calculate put on the screen. Anything typed into a box since then is not in
    // m_texts and is not exported.
    exportResults(*this, m_texts, m_shell.plan(), m_shell.dialogs(), m_shell.messageBoxes());
}

// Saving, printing and leaving are the shell's work; the form passes itself along just where the
// print hint needs it.
void TfrmCalc::hlpSaveClick() { m_shell.SaveUserData(); }
void TfrmCalc::hlpPrintClick() { m_shell.ShowPrintHint(*this); }
void TfrmCalc::hlpExitClick() { m_shell.ExitProgram(); }
// The quick help entries differ in their topic alone and share one panel, so choosing another
// replaces the text without closing the panel first.
void TfrmCalc::mnuGenerealClick() { showQuickHelp(QuickHelp::General); }
void TfrmCalc::hlpRiskCategoriesClick() { showQuickHelp(QuickHelp::RiskCategories); }
void TfrmCalc::hlpRetentionValuesClick() { showQuickHelp(QuickHelp::RetentionValues); }
void TfrmCalc::hlpIncomeClick() { showQuickHelp(QuickHelp::Income); }
void TfrmCalc::hlpExpensesClick() { showQuickHelp(QuickHelp::Expenses); }
void TfrmCalc::hlpTaxInfoClick() { showQuickHelp(QuickHelp::TaxInformation); }
void TfrmCalc::hlpWithdrawalNeededClick() { showQuickHelp(QuickHelp::WithdrawalNeeded); }
void TfrmCalc::hlpContentClick() { m_shell.OpenHelp(kHelpContents); }

// Both are hidden together: the button spans heights 336 to 369 and, left behind, would cover
// income, expense and tax boxes. The text stays in the panel until the next topic replaces it.
void TfrmCalc::btnExitMemoHelpClick() {
    memoHelp->hide();
    btnExitMemoHelp->hide();
}

}  // namespace korvela
