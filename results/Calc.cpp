/*
 * Builds the Results screen from fixed positions and fills it with the texts of a results run. The
 * constructor makes every widget and ends with FormCreate, which writes the grid headings.
 * Activation then runs Calculate, which keeps the returned texts in m_texts and copies them to the
 * boxes by control name and to the grids by category index. The export reads the same m_texts, so
 * before the first activation it has only empty texts to work with. Quick help is a panel and a
 * button that are shown and hidden together, with one index selecting both the menu entry and its
 * text.
 */
#include "results/Calc.h"

#include <QMenuBar>
#include <initializer_list>
#include <iterator>

#include "results/ResultsExport.h"
#include "screens/Place.h"

namespace korvela {

namespace {

// Layout of the Results screen, in design pixels.
constexpr int kFormWidth = 640, kFormHeight = 434;
// Labels take kTextPoints unless the call names another size; the category names, section
// headings, quick help text and its exit button use kHeadingPoints.
constexpr int kTextPoints = 8, kTitlePoints = 12, kHeadingPoints = 10;
constexpr QPoint kPortfolioRiskCats{208, 0};
constexpr QPoint kNote1{8, 20};
constexpr QPoint kB{432, 0}, kS{432, 16}, kI{544, 0}, kR{544, 16};
constexpr QPoint kZero{56, 32}, kLow{208, 32}, kMedium{344, 32}, kHigh{528, 32};
// The order is the risk category, 0 to 3: place k becomes StringGrid k, and Calculate fills it
// from categories[k]. Swapping two places moves a whole category to another heading. The grids end
// at 48 + 180 = 228, just above the sub total row at 232.
constexpr Place kGrids[4] = {
    {0, 48, 155, 180}, {158, 48, 155, 180}, {317, 48, 155, 180}, {470, 48, 155, 180}};
// Row 0 holds the headings, so 161 rows leave 160 for holdings; Calculate adds rows when a
// category needs more. Only about twelve rows of 15 pixels fit into the height of 180, which is
// why the grids need their scroll bar.
constexpr int kGridCols = 3, kGridRows = 161, kGridRowHeight = 15;
// The widths add up to 132 of the 155 pixels of a grid, so 23 remain beside the columns for the
// vertical scroll bar. Widening a column eats into that rest.
constexpr int kColWidths[kGridCols] = {65, 40, 27};
constexpr int kListedAtLeast = 40;  // rows written even when a category has fewer entries
constexpr QPoint kTotals{0, 232};
constexpr Place kTotalZero{64, 232, 57, 21}, kTotalLow{216, 232, 65, 21},
    kTotalMedium{376, 232, 65, 21}, kTotalHigh{536, 232, 57, 21};
constexpr QPoint kPerCent{8, 256};
// Each percentage box starts 16 pixels to the right of the sub total box above it, for example 64
// + 16 = 80 for Zero and 216 + 16 = 232 for Low. Moving a sub total box means moving its entry
// here too.
constexpr int kPerCentLefts[4] = {80, 232, 392, 552};
constexpr int kPerCentTop = 256, kPerCentWidth = 25, kBoxHeight = 21;
constexpr QPoint kIncome{8, 280}, kContEarn{8, 296}, kEntitlements{8, 320}, kIntDiv{8, 344},
    kIRA{8, 368};
constexpr Place kContinuedEarnings{104, 288, 41, 21}, kEntitlementsBox{104, 312, 41, 21},
    kIntAndDiv{104, 336, 41, 21}, kIRABox{104, 360, 41, 21};
constexpr QPoint kExpenses{168, 280}, kBudget{160, 312}, kTaxes{160, 328}, kIncomeTax{168, 344},
    kTaxWithdrawal{168, 368};
constexpr Place kBudgetBox{232, 304, 49, 21}, kTaxOnIncome{232, 336, 49, 21},
    kTaxOnWithdrawals{232, 360, 65, 21};
constexpr QPoint kTaxInfo{296, 280}, kTaxRate{312, 296}, kFederal{312, 320}, kState{312, 344};
constexpr Place kTaxRateBox{384, 312, 25, 21}, kStateTaxRateBox{384, 336, 25, 21};
constexpr QPoint kGrandTotal{456, 280}, kWithdrawalNeeded{448, 320};
constexpr Place kTotalInvestments{504, 296, 65, 21}, kWithDrawalNeededBox{504, 336, 65, 21};
constexpr Place kReturn{488, 360, 129, 25};
// The panel reaches down to 64 + 273 = 337 and the exit button starts at 336, so the two share one
// row of pixels. ShowQuickHelp settles which of them is on top there.
constexpr Place kMemoHelp{40, 64, 569, 273};
constexpr Place kExitMemoHelp{32, 336, 569, 33};

// The quick help texts, line by line; a line of one blank shows as an empty line.
const std::initializer_list<const char*> kQuickHelp[] = {
    {"This screen shows the results of your data entries, including:", " ",
     " - A listing of your entries by Portfolio Risk Categories.",
     " - The totals for each category and the fraction each is of the grand total.",
     " - The grand Total of your investments.", " - Your Income.", " - Your Expenses.",
     " - Your Tax Information", " - The Withdrawal Needed", " ",
     "This is a results screen.  No entries are allowed.  To add, delete, or change any data "
     "return to the Data Entry screen.",
     " ", "To exit this Quick Help screen, click on the \"Exit this Help Screen\" button below.",
     " ", "For more detailed help, click on the Help menu item at the top of this screen."},
    {"Most financial planners recommend that you diversify your retirement investments,so as to "
     "not put all of your eggs in one basket, and to also maintain a balance between investments "
     "having various degrees of risk.",
     " ",
     "This program allows you to categorize your investments into four Portfolio Risk "
     "Categories, Zero, Low, Medium and High.",
     " ", "Category Examples:", "(0) US Govt Bonds, Govt Insured CDs",
     "(1) Municipal and Commercial Bonds", "(2) Low Risk Stock", "(3) Junk Bonds, High Risk Stock",
     " ",
     "These categories are completely arbitrary, and are only for your convenience in comparing "
     "which investment(s) to sell next."},
    {"Your investments are organized into your Risk Categories, and then displayed in order of "
     "increasing Retention Value (RV).",
     " ", "The Retention Value is a calculated value which includes the following factors:", " ",
     "- The interest/dividends and growth rate, as a percent of the investment",
     "- Plus any Tax Free or Tax Deferred Benefit.", "- Minus any Risk of Loss",
     "- Minus Inflation.", " ",
     "NOTE: The RV value is not the rate of return for any investment.  Rather, it is only a "
     "value to be used in comparing which investment to sell first.",
     " ",
     "You would normally sell first the investment with the lowest RV value, subject to retaining "
     "the Portfolio Risk distribution of your choice."},
    {"INCOME covers all income which is actually received, including:", " ",
     " - Continued Earnings (Salaries and Self-Employment only)",
     " - Entitlements (Social Security, Pensions, and Tax Free items)",
     " - Interest and Dividends (if not re-invested)",
     " - Minimum IRA (Your Minimum IRA Withdrawal after you reach age 70 1/2)", " ",
     "The total of the above, plus your taxes, is subtracted from your annual Budget to determine "
     "how much you will need to withdraw from your investments.",
     " ", "See Help on the Menu Bar for additional details."},
    {"EXPENSES includes:", " ", "- Your Annual Budget", " ",
     " - The Federal, State and Local Income taxes on your Taxable Income.",
     "This includes any taxable Social Security and taxable reinvested dividends. ", " ",
     " - The Federal, State and Local Income taxes on your additional income due to withdrawing "
     "from your investments to meet your budget needs.",
     " ",
     "Note that the income taxes on your Withdrawals is only an approximation since it will vary "
     "depending upon what you decide to withdraw.",
     " ", "Do NOT rely on this calculation for your income tax filing purposes!",
     "See Help / Description / Calculational Method for more details."},
    {"INCOME TAX INFORMATION includes:", " ",
     " - Your Federal Incremental Income Tax bracket is calculated from your taxable income, "
     "after standard deductions and exemptions, as if it were ordinary income.",
     " ",
     "Your Tax Bracket, and taxes, will be less if you withdraw from stocks, varying from None "
     "(if no capital gain) to the capital gains tax rates of 10 or 20 percent.",
     " ",
     " - The State and Local Incremental Income Tax rate is the data you entered on the Data "
     "Input screen.  It should be the sum of these incremental tax rates.",
     " ",
     "Note: Since every state has different tax rules, the State and Local Taxes are only used "
     "to calculate your withdrawal requirement.",
     " ",
     "Also, the State and Local tax rates do not change the Retention Values, which are adjusted "
     "only for Federal Tax aspects."},
    {"WITHDRAWAL NEEDED:", " ", "This is simply your Budget plus Taxes less Income.", " ",
     "Your taxes cannot be determined accurately until you decide which investments to sell, ie/ "
     "requiring use of ordinary income tax brackets or capital gains tax brackets.",
     " ",
     "To avoid iterative calculations, this program assumes that all of your withdrawals are "
     "taxable as ordinary income.",
     " ", "As a result, your Withdrawal requirements are only an approximation.", " ",
     "Your actual Incremental Tax Bracket, Taxes, and Withdrawal Requirements, will be lower to "
     "the extent that you sell stock with no capital gain, or are taxed only at the lower capital "
     "gain tax rate."},
};

// Unpacks a Place for MakeEdit. Boxes are read-only unless the caller says otherwise, since their
// texts come from the calculation.
QLineEdit* MakeBox(QWidget* parent, const Place& p, bool readOnly = true) {
    return platform::MakeEdit(parent, p.left, p.top, p.width, p.height, readOnly);
}

// Every label of the screen sizes itself to its text, so that no font cuts it short.
QLabel* Label(QWidget* parent, const char* caption, QPoint at, int points = kTextPoints,
              bool bold = false) {
    return platform::MakeLabel(parent, caption, at.x(), at.y(), points, bold);
}

}  // namespace

// Only references to the shell and the calculation are kept, so both must outlive the screen. No
// calculation runs here; the boxes get their results on the first activation.
TfrmCalc::TfrmCalc(Shell& shell, Calculation& calculation)
    : Form("Calculation", platform::DesignClientSize(kFormWidth, kFormHeight, true)),
      m_shell(shell),
      m_calculation(calculation) {
    using namespace platform;
    lblPortfolioRiskCats =
        Label(this, "Portfolio Risk Categories", kPortfolioRiskCats, kTitlePoints, true);
    lblNote1 = Label(this,
                     "Retention Value (RV) is the effective rate of return, plus growth, after "
                     "taxes and less risk.",
                     kNote1);
    lblB = Label(this, "B: Bonds, CDs, Bank", kB);
    lblS = Label(this, "S: Stock, Equities", kS);
    lblI = Label(this, "I: IRA, standard", kI);
    lblR = Label(this, "R: IRA, Roth", kR);
    lblZero = Label(this, "Zero", kZero, kHeadingPoints, true);
    lblLow = Label(this, "Low", kLow, kHeadingPoints, true);
    lblMedium = Label(this, "Medium", kMedium, kHeadingPoints, true);
    lblHigh = Label(this, "High", kHigh, kHeadingPoints, true);
    // The local array lets one loop make four identical grids; the named members are assigned from
    // it afterwards, and Grids() hands them out again in the same order.
    StringGrid* grids[std::size(kGrids)];
    for (std::size_t k = 0; k < std::size(kGrids); ++k) {
        // The one fixed row is the heading row, which stays in view while the holdings scroll
        // beneath it.
        grids[k] = MakeGrid(this, kGrids[k],
                            {.colCount = kGridCols,
                             .rowCount = kGridRows,
                             .fixedRows = 1,
                             .defaultRowHeight = kGridRowHeight});
        grids[k]->SetVerticalScrollBar(true);
        grids[k]->SetEditing(false);
    }
    StringGrid0 = grids[0];
    StringGrid1 = grids[1];
    StringGrid2 = grids[2];
    StringGrid3 = grids[3];

    lblTotals = Label(this, "sub total", kTotals, kHeadingPoints, true);
    editTotalZero = MakeBox(this, kTotalZero);
    editTotalLow = MakeBox(this, kTotalLow);
    editTotalMedium = MakeBox(this, kTotalMedium);
    editTotalHigh = MakeBox(this, kTotalHigh);
    lblPerCent = Label(this, "% of Total", kPerCent, kTextPoints, true);
    // Made in a loop like the grids, since the four boxes share top, width and height and differ
    // in their left edge. The index is again the risk category.
    QLineEdit* perCent[std::size(kPerCentLefts)];
    for (std::size_t k = 0; k < std::size(kPerCentLefts); ++k)
        perCent[k] = MakeBox(this, {kPerCentLefts[k], kPerCentTop, kPerCentWidth, kBoxHeight},
                             /*readOnly=*/k != 0);
    editPerCent0 = perCent[0];
    editPerCent1 = perCent[1];
    editPerCent2 = perCent[2];
    editPerCent3 = perCent[3];

    lblIncome = Label(this, "INCOME", kIncome, kHeadingPoints, true);
    lblContEarn = Label(this, "Continued Earnings", kContEarn);
    editContinuedEarnings = MakeBox(this, kContinuedEarnings);
    Entitlements = Label(this, "Entitlements", kEntitlements);
    editEntitlements = MakeBox(this, kEntitlementsBox);
    lblIntDiv = Label(this, "Interest + Dividends", kIntDiv);
    editIntAndDiv = MakeBox(this, kIntAndDiv);
    lblIRA = Label(this, "Minimum IRA", kIRA);
    editIRA = MakeBox(this, kIRABox);

    lblExpenses = Label(this, "EXPENSES", kExpenses, kHeadingPoints, true);
    lblBudget = Label(this, "Budget", kBudget);
    editBudget = MakeBox(this, kBudgetBox);
    lblTaxes = Label(this, "Taxes on:", kTaxes);
    Income = Label(this, "Income", kIncomeTax);
    editTaxOnIncome = MakeBox(this, kTaxOnIncome);
    lblTaxWithdrawal = Label(this, "Withdrawals", kTaxWithdrawal);
    editTaxOnWithdrawals = MakeBox(this, kTaxOnWithdrawals);

    lblTaxInfo = Label(this, "TAX INFORMATION", kTaxInfo, kHeadingPoints, true);
    lblTaxRate = Label(this, "Incremental Tax Rates", kTaxRate);
    lblFederal = Label(this, "Federal", kFederal);
    editTaxRate = MakeBox(this, kTaxRateBox);
    lblState = Label(this, "State + Local", kState);
    editStateTaxRate = MakeBox(this, kStateTaxRateBox, /*readOnly=*/false);

    lblGrandTotal = Label(this, "INVESTMENT TOTAL", kGrandTotal, kHeadingPoints, true);
    editTotalInvestments = MakeBox(this, kTotalInvestments);
    lblWithdrawalNeeded = Label(this, "WITHDRAWAL NEEDED", kWithdrawalNeeded, kHeadingPoints, true);
    editWithDrawalNeeded = MakeBox(this, kWithDrawalNeededBox);
    btnReturn = MakeButton(this, "Return to Data Entry", kReturn, kTextPoints);
    btnReturn->OnClick = [this] { btnReturnClick(); };

    // The quick help panel lies over the grids and the income and expenses area.
    memoHelp = new QPlainTextEdit(Client());
    memoHelp->setGeometry(kMemoHelp.left, kMemoHelp.top, kMemoHelp.width, kMemoHelp.height);
    memoHelp->setReadOnly(true);
    // Each help line is a whole paragraph that can be far longer than the panel is wide; wrapping
    // at the widget width avoids scrolling sideways.
    memoHelp->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memoHelp->setFont(ScreenFont(kHeadingPoints, true));
    SetBackground(memoHelp, QColor(0xc0, 0xc0, 0xc0));  // silver
    SetTextColor(memoHelp, Qt::black);
    // The panel and its exit button start hidden, as they would cover the results otherwise. They
    // change state together in ShowQuickHelp and btnExitMemoHelpClick.
    memoHelp->hide();
    btnExitMemoHelp = MakeButton(this, "Exit this Help Screen", kExitMemoHelp, kHeadingPoints);
    btnExitMemoHelp->OnClick = [this] { btnExitMemoHelpClick(); };
    btnExitMemoHelp->hide();

    QMenu* hlpFile = MainMenu()->addMenu("&File");
    // Passing this as the context object ties each connection to the screen, so an action cannot
    // call into a form that has been destroyed.
    hlpSave = hlpFile->addAction("&Save", this, [this] { m_shell.SaveUserData(); });
    hlpPrint = hlpFile->addAction("&Print", this, [this] { m_shell.ShowPrintHint(*this); });
    hlpExport = hlpFile->addAction("&Export Results...", this, [this] { hlpExportClick(); });
    hlpExit = hlpFile->addAction("E&xit", this, [this] { m_shell.ExitProgram(); });
    QMenu* hlpThisScreen = MainMenu()->addMenu("&Quick Help");
    // Entry i opens text i of kQuickHelp, so both lists must keep the same order. A help text
    // added without a name here leaves a null pointer at the end of this array, while a name too
    // many does not compile. The letters after the ampersands differ within the menu; "Income &Tax
    // Information" uses T because "&Income" already has I.
    const char* const entries[std::size(kQuickHelp)] = {"&General - This screen only",
                                                        "&RiskCategories",
                                                        "Retention &Values",
                                                        "&Income",
                                                        "Ex&penses",
                                                        "Income &Tax Information",
                                                        "&Withdrawal Needed"};
    QAction* actions[std::size(kQuickHelp)];
    // The lambda takes i by value. It runs long after the loop has ended, so a reference would
    // point to a variable that is gone.
    for (int i = 0; i < static_cast<int>(std::size(kQuickHelp)); ++i)
        actions[i] = hlpThisScreen->addAction(entries[i], this, [this, i] { ShowQuickHelp(i); });
    // The members are picked by position, so a reordering of the entries must be repeated here.
    mnuGenereal = actions[0];
    hlpRiskCategories = actions[1];
    hlpRetentionValues = actions[2];
    hlpIncome = actions[3];
    hlpExpenses = actions[4];
    hlpTaxInfo = actions[5];
    hlpWithdrawalNeeded = actions[6];
    // This action sits directly on the menu bar and has no menu below it, so one click opens the
    // help.
    hlpContent = MainMenu()->addAction("&Help", this, [this] { m_shell.OpenHelp(HelpContents); });

    // Must come after the grids are made and assigned to their members, because FormCreate reaches
    // them through Grids().
    FormCreate();
}

// Writes what stays the same between runs. Calculate starts at row 1 and therefore never
// overwrites these headings.
void TfrmCalc::FormCreate() {
    for (platform::StringGrid* grid : Grids()) {
        for (int c = 0; c < kGridCols; ++c) grid->SetColWidth(c, kColWidths[c]);
        grid->SetCell(0, 0, "Name");
        grid->SetCell(1, 0, "Value");
        grid->SetCell(2, 0, "RV");
    }
}

// The calculation is repeated on every activation instead of reusing m_texts, so that entries
// changed on another screen show up in the results.
void TfrmCalc::FormActivate() { Calculate(); }

// Every box and every grid row below the headings is written anew, so nothing of the former run
// remains on the screen.
void TfrmCalc::Calculate() {
    // The texts are stored before anything is shown, because boxes() returns pointers into this
    // object and a later export reads it again. Assigning m_texts while such pointers are in use
    // could leave them pointing to changed texts.
    m_texts = m_calculation.Calculate();
    const ResultTexts& texts = m_texts;
    // A name that Box does not know yields null and is passed over without a message. A new result
    // text therefore needs an entry both in ResultTexts::boxes() and in Box, spelled alike, or it
    // never appears. The conversion takes each byte as one Latin-1 character.
    for (const auto& [name, text] : texts.boxes())
        if (QLineEdit* box = Box(name)) platform::SetBoxText(box, QString::fromLatin1(*text));
    const auto grids = Grids();
    for (std::size_t k = 0; k < grids.size(); ++k) {
        platform::StringGrid* grid = grids[k];
        const auto& rows = texts.categories[k];
        // Every entry is listed; a category with fewer than forty shows its empty entries as
        // an empty name and two zeros, and the rows below stay empty.
        const int listed = std::max<int>(kListedAtLeast, static_cast<int>(rows.size()));
        // The extra row is for the headings: 170 holdings need 171 rows. The grid grows but does
        // not shrink again when a later run lists fewer.
        if (grid->RowCount() < listed + 1) grid->SetRowCount(listed + 1);
        // Runs to the end of the grid and not just to the last listed entry. After a run with 170
        // holdings and one with 3, the rows 4 to 170 would otherwise still show the old ones.
        for (int i = 1; i < grid->RowCount(); ++i) {
            // Grid row 1 shows entry 0, as the headings take row 0.
            const std::size_t at = static_cast<std::size_t>(i - 1);
            if (at < rows.size()) {
                grid->SetCell(0, i, QString::fromLatin1(rows[at].name));
                grid->SetCell(1, i, QString::fromLatin1(rows[at].value));
                grid->SetCell(2, i, QString::fromLatin1(rows[at].rv));
            } else {
                // With 3 holdings listed is 40: rows 1 to 3 show them, rows 4 to 40 an empty name
                // and two zeros, and rows 41 to 160 nothing. With 50 holdings listed is 50, so no
                // row of zeros appears.
                const bool empty = i <= listed;
                grid->SetCell(0, i, QString());
                grid->SetCell(1, i, empty ? QStringLiteral("0") : QString());
                grid->SetCell(2, i, empty ? QStringLiteral("0") : QString());
            }
        }
    }
}

// Searches the table from the top for an exact, case-sensitive match. The name must be a
// terminated string and not null, since its characters are read; null is only a possible result,
// which callers have to check.
QLineEdit* TfrmCalc::Box(const char* name) const {
    const std::pair<const char*, QLineEdit*> boxes[] = {
        {"editBudget", editBudget},
        {"editContinuedEarnings", editContinuedEarnings},
        {"editEntitlements", editEntitlements},
        {"editIntAndDiv", editIntAndDiv},
        {"editIRA", editIRA},
        {"editTaxOnIncome", editTaxOnIncome},
        {"editTaxOnWithdrawals", editTaxOnWithdrawals},
        {"editWithDrawalNeeded", editWithDrawalNeeded},
        {"editTaxRate", editTaxRate},
        {"editStateTaxRate", editStateTaxRate},
        {"editTotalZero", editTotalZero},
        {"editTotalLow", editTotalLow},
        {"editTotalMedium", editTotalMedium},
        {"editTotalHigh", editTotalHigh},
        {"editTotalInvestments", editTotalInvestments},
        {"editPerCent0", editPerCent0},
        {"editPerCent1", editPerCent1},
        {"editPerCent2", editPerCent2},
        {"editPerCent3", editPerCent3},
    };
    // The string_view makes this a comparison of characters. Comparing the two pointers would
    // depend on where the literals are stored.
    for (const auto& [n, box] : boxes)
        if (std::string_view(n) == name) return box;
    return nullptr;
}

// The index comes from the menu loop and is not checked here, so it must lie between 0 and 6.
// Choosing another entry while the panel is open simply replaces its text.
void TfrmCalc::ShowQuickHelp(int text) {
    memoHelp->show();
    btnExitMemoHelp->show();
    // Raised in this order, the button ends up above the panel and stays fully visible where they
    // overlap, and both lie above the other widgets.
    memoHelp->raise();
    btnExitMemoHelp->raise();
    // The first line replaces the text shown before, the others follow it.
    const std::initializer_list<const char*>& lines = kQuickHelp[text];
    // Needs a list with at least one line, because the first is read without a check. Each
    // appended line becomes a paragraph of its own.
    memoHelp->setPlainText(QString::fromLatin1(*lines.begin()));
    for (auto line = std::next(lines.begin()); line != lines.end(); ++line)
        memoHelp->appendPlainText(QString::fromLatin1(*line));
}

// The screen is hidden and not destroyed, so its widgets and m_texts are still there when it is
// shown again.
void TfrmCalc::btnReturnClick() {
    Hide();
    m_shell.frmDataInput().Show();
}

// Hands over the texts of the last run without calculating again, together with the plan as the
// shell holds it at this moment.
void TfrmCalc::hlpExportClick() {
    ExportResults(*this, m_texts, m_shell.plan(), m_shell.dialogs(), m_shell.messageBoxes());
}

// Uncovers the results again. The help text stays in the hidden panel until the next choice
// replaces it.
void TfrmCalc::btnExitMemoHelpClick() {
    memoHelp->hide();
    btnExitMemoHelp->hide();
}

}  // namespace korvela
