/*
 * Builds the screen where the plan's personal data and financial assumptions are entered, and from
 * which the resource forms and the results are reached. The screen keeps no values of its own:
 * FormActivate copies the shell's plan into the controls, and the edit and click handlers write
 * each change straight back to that plan. Changes also become steps in the shell's history, by
 * recordCellSteps for the grids and by a PlanRecording around the handler for the marital status
 * and the tax year. The constructor makes the controls first, because tab order, screen reader
 * names and step recording all use them.
 */
#include "screens/DataInput.h"

#include <QMenuBar>
#include <QSignalBlocker>
#include <algorithm>
#include <iterator>
#include <memory>
#include <tuple>
#include <utility>

#include "platform/Controls.h"
#include "platform/Handlers.h"
#include "platform/MessageBoxes.h"
#include "platform/PlanHistory.h"
#include "rules/TaxYears.h"
#include "screens/HoldingsGrid.h"
#include "screens/PlanSteps.h"

namespace korvela {

namespace {

// Layout of the data input screen, in design pixels; bold 8 point unless a control says
// otherwise.
namespace layout {
using platform::Place;
using enum platform::Weight;
constexpr Place frmDataInput{"frmDataInput", 0, 0, 620, 317, {8, Bold}};
// Personal data; the radio buttons sit in the group box.
constexpr Place lblPersonalData{"lblPersonalData", 8, 8, 0, 0, {12, Bold}};
constexpr Place GrpBoxMarital{"GrpBoxMarital", 8, 32, 113, 65};
// The radio buttons' positions count from the group box's corner, as it is their parent: this one
// stands at 8 + 8 = 16 across and 32 + 16 = 48 down on the screen.
constexpr Place RadioButtonS{"RadioButtonS", 8, 16, 65, 17};
constexpr Place RadioButtonMarried{"RadioButtonMarried", 8, 40, 73, 17};
constexpr Place Bevel1{"Bevel1", 8, 104, 113, 73};
constexpr Place lblCurrentAge{"lblCurrentAge", 48, 120, 0, 0, {8, Bold}};
constexpr Place lblSelf{"lblSelf", 24, 136, 0, 0, {8, Bold}};
constexpr Place lblSpouse{"lblSpouse", 64, 136, 0, 0, {8, Bold}};
constexpr Place StringGridAge{"StringGridAge", 16, 152, 97, 17};
constexpr int kAgeCols = 2;
// Two columns of 46 take 92 of the grid's 97 pixels, which leaves 5 for its frame and lines.
constexpr int kAgeColWidth = 46;
// Financial assumptions.
constexpr Place lblFinancialAssumptions{"lblFinancialAssumptions", 184, 8, 0, 0, {12, Bold}};
constexpr Place Bevel2{"Bevel2", 136, 40, 313, 137};
constexpr Place lblBudget{"lblBudget", 152, 56, 0, 0, {8, Bold}};
constexpr Place lblLessTaxes{"lblLessTaxes", 168, 72, 0, 0, {8, Plain}};
constexpr Place StringGridBudget{"StringGridBudget", 384, 56, 57, 17};
constexpr Place lblAnnual{"lblAnnual", 152, 104, 0, 0, {8, Bold}};
constexpr Place StringGridInflation{"StringGridInflation", 416, 104, 25, 17};
// Between the inflation row and the state tax row: the label at the labels' left, the choice
// right-aligned with the value cells (it grows to the left for a longer entry).
constexpr Place lblTaxYear{"lblTaxYear", 152, 124, 0, 0, {8, Bold}};
// The right edge is 384 + 57 = 441, the same as the budget cell's and, with 416 + 25, that of the
// two percent cells. showTaxYear keeps this edge when it widens the box.
constexpr Place ComboBoxTaxYear{"ComboBoxTaxYear", 384, 123, 57, 19};
constexpr Place lblStateTaxRate{"lblStateTaxRate", 152, 144, 0, 0, {8, Bold}};
constexpr Place StringGridStateTaxRate{"StringGridStateTaxRate", 416, 144, 25, 17};
// Resources data.
constexpr Place lblEnterDataFor{"lblEnterDataFor", 464, 8, 0, 0, {12, Bold}};
constexpr Place Bevel3{"Bevel3", 464, 40, 137, 177};
// Wider than the four buttons below but on the same centre line: 472 + 121 / 2 and 480 + 105 / 2
// are both 532.5, which is also the middle of Bevel3.
constexpr Place btnEarn{"btnEarn", 472, 48, 121, 25, {8, Bold}};
constexpr Place btnEntitlements{"btnEntitlements", 480, 80, 105, 25, {8, Bold}};
constexpr Place btnIRAs{"btnIRAs", 480, 112, 105, 25, {8, Bold}};
constexpr Place btnDebt{"btnDebt", 480, 144, 105, 25, {8, Bold}};
constexpr Place btnStocks{"btnStocks", 480, 176, 105, 25, {8, Bold}};
// Notes and the bottom row.
constexpr Place lblNote{"lblNote", 16, 192, 0, 0, {8, Bold}};
constexpr Place lblNote2{"lblNote2", 16, 208, 0, 0, {8, Bold}};
constexpr Place btnReturnToTiltleScreen{"btnReturnToTiltleScreen", 8, 232, 145, 25, {8, Bold}};
constexpr Place btnResults{"btnResults", 224, 232, 137, 25, {10, Bold}};
constexpr Place btnExit{"btnExit", 496, 232, 81, 25, {8, Bold}};
// Every grid of the screen: rows of 20 pixels; a one-cell grid's column is its width less
// the grid's frame.
constexpr int kRowHeight = 20;
// The budget grid, 57 wide, so gets a column of 53, and the percent grids, 25 wide, get one of 21.
constexpr int kOneCellFrame = 4;
}  // namespace layout

const QString kAgeMask = QStringLiteral("00");
const QString kBudgetMask = QStringLiteral("000000");
const QString kPercentMask = QStringLiteral("00");
// Stands in the spouse's cell of a single plan. It is only shown: RadioButtonSClick writes no age
// to the plan, and RadioButtonMarriedClick fills the cell from the plan's AgeSpouse again.
const QString kNoSpouseAge = QStringLiteral("NA");

constexpr int kSelfCol = 0;
constexpr int kSpouseCol = 1;

// The other grids than the age grid have one cell, (0, 0).
bool isTheCell(int col, int row) { return col == 0 && row == 0; }

platform::StringGrid* makeCellGrid(QWidget* parent, const platform::Place& place, int cols,
                                   int colWidth) {
    platform::StringGrid* grid = platform::makeGrid(parent, place,
                                                    {.colCount = cols,
                                                     .rowCount = 1,
                                                     .colWidth = colWidth,
                                                     .defaultRowHeight = layout::kRowHeight});
    grid->SetEditing(true);
    return grid;
}

platform::StringGrid* makeOneCellGrid(QWidget* parent, const platform::Place& place) {
    return makeCellGrid(parent, place, 1, place.width - layout::kOneCellFrame);
}

QFrame* makeBevel(QWidget* parent, const platform::Place& place) {
    auto* bevel = new QFrame(platform::clientOf(parent));
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    platform::placeControl(bevel, place);
    // Puts the frame beneath the siblings that exist by now; controls made later are stacked above
    // it by Qt in any case.
    bevel->lower();
    return bevel;
}

// Checks or clears a radio button; clearing works also while it is the checked one of its
// group.
void setChecked(QRadioButton* button, bool on) {
    // A button already in the wanted state is left alone and sends no signal. The click handlers
    // rely on this when they call back for the button that has just been checked: without a change
    // there is no second round.
    if (button->isChecked() == on) return;
    if (on) {
        // Qt clears the other button of the group by itself, and the toggled signal runs the click
        // handler of this one.
        button->setChecked(true);
        return;
    }
    // Qt does not let the checked button of an exclusive group be cleared, so the exclusion is
    // lifted for the moment of clearing and then put back. The signal sent meanwhile says "off",
    // which the handlers pass over.
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
}

}  // namespace

TfrmDataInput::TfrmDataInput(Shell& shell)
    : Form(QStringLiteral("Data Input Screen"), layout::frmDataInput, true), m_shell(shell) {
    // The frames lie behind everything else of the screen.
    Bevel1 = makeBevel(this, layout::Bevel1);
    Bevel2 = makeBevel(this, layout::Bevel2);
    Bevel3 = makeBevel(this, layout::Bevel3);
    makePersonalData();
    makeFinancialAssumptions();
    makeResourcesData();
    makeNotesAndBottomRow();
    // Has to come before recordSteps, which hands the Undo and Redo actions made here to the
    // grids.
    makeMenu();
    orderTabs();
    nameForScreenReaders();
    recordSteps();
    btnResults->setFocus();
}

// Each value box is a step when its editor closes, a paste into it too. The marital status is
// a step when a click changes it (a status the screen shows from the plan is none).
void TfrmDataInput::recordSteps() {
    platform::PlanHistory& history = m_shell.history();
    // Both columns share one grid, so a step's name is worked out from the cell: column 0 gives
    // "Age (Self)" and column 1 "Age (Spouse)". The texts are read from the labels, which must
    // exist by now.
    recordCellSteps<DataInputBoxStep>(
        history, *this, *StringGridAge,
        [this](int col, int /*row*/) {
            return QStringLiteral("%1 (%2)").arg(
                lblCurrentAge->text(), col == kSelfCol ? lblSelf->text() : lblSpouse->text());
        },
        lblCurrentAge->text());
    const std::pair<platform::StringGrid*, QString> boxes[] = {
        {StringGridBudget, QStringLiteral("Budget")},
        {StringGridInflation, QStringLiteral("Inflation")},
        {StringGridStateTaxRate, QStringLiteral("State Tax Rate")}};
    // Each lambda takes its own copy of the name, because the array of boxes ends with this method
    // while the lambda is kept for later edits.
    for (const auto& [grid, name] : boxes)
        recordCellSteps<DataInputBoxStep>(
            history, *this, *grid, [name = name](int, int) { return name; }, name);
    // The grids' own menus get the same two action objects as the Edit menu, so both places act on
    // one history.
    for (platform::StringGrid* grid :
         {StringGridAge, StringGridBudget, StringGridInflation, StringGridStateTaxRate})
        grid->SetMenuActions({hlpUndo, hlpRedo});
}

// Runs a click handler between two looks at the plan. The recording has to start before the
// handler, as it can only tell a change from the state it found; what differs afterwards becomes
// one step. If nothing differs, as when FormActivate checks the button that matches the plan, no
// step is pushed and the history stays as it was.
void TfrmDataInput::maritalStatusClicked(void (TfrmDataInput::*click)()) {
    platform::PlanRecording recording(m_shell.history(), GrpBoxMarital);
    (this->*click)();
    PlanDifference change = recording.changes();
    if (change.empty()) return;
    // The difference is moved into the step, so it must not be read after this. The step gets both
    // radio buttons, and its place names no single control.
    m_shell.history().push(std::make_unique<MaritalStatusStep>(
        StepPlace{this, nullptr}, std::move(change), RadioButtonS, RadioButtonMarried));
}

// The frames, grids and cells have no caption of their own: a screen reader says the labels
// beside them.
void TfrmDataInput::nameForScreenReaders() {
    Bevel1->setAccessibleName(lblPersonalData->text());
    Bevel2->setAccessibleName(lblFinancialAssumptions->text());
    Bevel3->setAccessibleName(lblEnterDataFor->text());
    StringGridAge->setAccessibleName(lblCurrentAge->text());
    StringGridAge->SetColumnTitles({lblSelf->text(), lblSpouse->text()});
    // The label is split in two on the screen; joined with a blank it reads "Annual Budget, $/Yr
    // (Less Federal Taxes)".
    StringGridBudget->setAccessibleName(lblBudget->text() + QLatin1Char(' ') +
                                        lblLessTaxes->text());
    StringGridInflation->setAccessibleName(lblAnnual->text());
    ComboBoxTaxYear->setAccessibleName(lblTaxYear->text());
    StringGridStateTaxRate->setAccessibleName(lblStateTaxRate->text());
}

void TfrmDataInput::makePersonalData() {
    using namespace platform;
    lblPersonalData = makeLabel(this, QStringLiteral("Personal Data"), layout::lblPersonalData);
    GrpBoxMarital = makeGroupBox(this, QStringLiteral("Marital Status"), layout::GrpBoxMarital);
    // Both buttons have the group box as parent, and that is what makes them exclude each other:
    // Qt does this among radio buttons of one parent.
    RadioButtonS = new QRadioButton(QStringLiteral("Single"), GrpBoxMarital);
    placeControl(RadioButtonS, layout::RadioButtonS);
    RadioButtonMarried = new QRadioButton(QStringLiteral("Married"), GrpBoxMarital);
    placeControl(RadioButtonMarried, layout::RadioButtonMarried);
    // Selecting a button, by the user or by the program, runs its click handler.
    connect(RadioButtonS, &QRadioButton::toggled, this, [this](bool on) {
        // Going from Married to Single sends two signals, "off" from one button and "on" from the
        // other. Acting on "on" alone runs one handler for each switch, and so records one step at
        // most.
        if (on) maritalStatusClicked(&TfrmDataInput::RadioButtonSClick);
    });
    connect(RadioButtonMarried, &QRadioButton::toggled, this, [this](bool on) {
        if (on) maritalStatusClicked(&TfrmDataInput::RadioButtonMarriedClick);
    });
    lblCurrentAge = makeLabel(this, QStringLiteral("Age"), layout::lblCurrentAge);
    lblSelf = makeLabel(this, QStringLiteral("Self"), layout::lblSelf);
    lblSpouse = makeLabel(this, QStringLiteral("Spouse"), layout::lblSpouse);
    StringGridAge =
        makeCellGrid(this, layout::StringGridAge, layout::kAgeCols, layout::kAgeColWidth);
    // Ties the grid to this screen's two handlers: one gives the mask for a cell, the other takes
    // the typed text into the plan. The other grids are bound in the same way.
    bindGrid(*StringGridAge, *this,
             {&TfrmDataInput::StringGridAgeGetEditMask, &TfrmDataInput::StringGridAgeSetEditText},
             m_shell.messageBoxes());
    StringGridAge->SetColumnUnits({CellUnit::Number, CellUnit::Number});
}

void TfrmDataInput::makeFinancialAssumptions() {
    using namespace platform;
    lblFinancialAssumptions =
        makeLabel(this, QStringLiteral("Financial Assumptions"), layout::lblFinancialAssumptions);
    lblBudget = makeLabel(this, QStringLiteral("Annual Budget, $/Yr"), layout::lblBudget);
    lblLessTaxes = makeLabel(this, QStringLiteral("(Less Federal Taxes)"), layout::lblLessTaxes);
    StringGridBudget = makeOneCellGrid(this, layout::StringGridBudget);
    StringGridBudget->SetHint(
        QStringLiteral("Federal income taxes will be calculated separately."));
    bindGrid(
        *StringGridBudget, *this,
        {&TfrmDataInput::StringGridBudgetGetEditMask, &TfrmDataInput::StringGridBudgetSetEditText},
        m_shell.messageBoxes());
    StringGridBudget->SetColumnUnits({CellUnit::Dollars});
    lblAnnual = makeLabel(this, QStringLiteral("Annual Inflation, %/Yr"), layout::lblAnnual);
    StringGridInflation = makeOneCellGrid(this, layout::StringGridInflation);
    StringGridInflation->SetHint(
        QStringLiteral("Subtracts from interest/growth rates to give inflation free rate."));
    bindGrid(*StringGridInflation, *this,
             {&TfrmDataInput::StringGridInflationGetEditMask,
              &TfrmDataInput::StringGridInflationSetEditText},
             m_shell.messageBoxes());
    StringGridInflation->SetColumnUnits({CellUnit::Percent});
    lblTaxYear = makeLabel(this, QStringLiteral("Tax year"), layout::lblTaxYear);
    ComboBoxTaxYear = makeChoiceBox(this, layout::ComboBoxTaxYear);
    ComboBoxTaxYear->setToolTip(
        QStringLiteral("The year whose federal income tax rules work out the results."));
    // Qt sends this signal when the user picks an entry, not when the program sets the index, so
    // filling the box in showTaxYear is not taken for a choice. Picking the entry already shown
    // sends it too; then the difference may be empty and no step is pushed.
    connect(ComboBoxTaxYear, &QComboBox::activated, this, [this](int index) {
        platform::PlanRecording recording(m_shell.history(), ComboBoxTaxYear);
        ComboBoxTaxYearChange(index);
        PlanDifference change = recording.changes();
        if (change.empty()) return;
        m_shell.history().push(std::make_unique<TaxYearStep>(StepPlace{this, ComboBoxTaxYear},
                                                             std::move(change), m_shell));
    });
    lblStateTaxRate = makeLabel(this, QStringLiteral("State and Local Incremental Tax Rate, %/Yr"),
                                layout::lblStateTaxRate);
    StringGridStateTaxRate = makeOneCellGrid(this, layout::StringGridStateTaxRate);
    bindGrid(*StringGridStateTaxRate, *this,
             {&TfrmDataInput::StringGridStateTaxRateGetEditMask,
              &TfrmDataInput::StringGridStateTaxRateSetEditText},
             m_shell.messageBoxes());
    StringGridStateTaxRate->SetColumnUnits({CellUnit::Percent});
}

void TfrmDataInput::makeResourcesData() {
    using namespace platform;
    lblEnterDataFor = makeLabel(this, QStringLiteral("Resources Data"), layout::lblEnterDataFor);
    btnEarn = makeButton(this, QStringLiteral("Continued Earnings"), layout::btnEarn);
    btnEarn->SetHint(QStringLiteral("Annual post-retirement earned income."));
    bindClick(*btnEarn, *this, &TfrmDataInput::btnEarnClick);
    btnEntitlements = makeButton(this, QStringLiteral("Entitlements"), layout::btnEntitlements);
    btnEntitlements->SetHint(QStringLiteral("Social Security, Pensions, Tax Free"));
    bindClick(*btnEntitlements, *this, &TfrmDataInput::btnEntitlementsClick);
    btnIRAs = makeButton(this, QStringLiteral("IRA's"), layout::btnIRAs);
    btnIRAs->SetHint(QStringLiteral("Normal IRA and Roth IRA"));
    bindClick(*btnIRAs, *this, &TfrmDataInput::btnIRAsClick);
    btnDebt = makeButton(this, QStringLiteral("Bonds, CDs, etc."), layout::btnDebt);
    btnDebt->SetHint(QStringLiteral("Interest only items."));
    bindClick(*btnDebt, *this, &TfrmDataInput::btnDebtClick);
    btnStocks = makeButton(this, QStringLiteral("Stocks, Equities"), layout::btnStocks);
    btnStocks->SetHint(QStringLiteral("Stocks and other growth items."));
    bindClick(*btnStocks, *this, &TfrmDataInput::btnStocksClick);
}

void TfrmDataInput::makeNotesAndBottomRow() {
    using namespace platform;
    // The note is one sentence pair in brackets over two labels: the bracket opened here closes in
    // lblNote2, so the two texts have to be changed together.
    lblNote =
        makeLabel(this,
                  QStringLiteral(
                      "(NOTE:  This program only provides data on the equivalent rates of return."),
                  layout::lblNote);
    lblNote2 = makeLabel(
        this,
        QStringLiteral(
            "It does not help evaluate the stability or future value of any investment.)"),
        layout::lblNote2);
    btnReturnToTiltleScreen =
        makeButton(this, QStringLiteral("Return To Title Screen"), layout::btnReturnToTiltleScreen);
    bindClick(*btnReturnToTiltleScreen, *this, &TfrmDataInput::btnReturnToTiltleScreenClick);
    btnResults = makeButton(this, QStringLiteral("Show Results"), layout::btnResults);
    btnResults->SetHint(QStringLiteral("Enter Resources Data first, then Show Results"));
    bindClick(*btnResults, *this, &TfrmDataInput::btnResultsClick);
    btnExit = makeButton(this, QStringLiteral("Exit Program"), layout::btnExit);
    bindClick(*btnExit, *this, &TfrmDataInput::btnExitClick);
}

void TfrmDataInput::makeMenu() {
    using namespace platform;
    QMenu* hlpFile = addMenu(MainMenu(), "hlpFile", QStringLiteral("&File"));
    hlpOpen = addOpenItem(hlpFile, "hlp", *this, m_shell);
    // Save, Print, Exit and Help call this screen's own handlers, while Open, Save As, Compare and
    // the recent plans come from helpers that work with the shell directly.
    hlpSave =
        addMenuItem(hlpFile, "hlpSave", QStringLiteral("&Save"), this, [this] { hlpSaveClick(); });
    hlpSaveAs = addSaveAsItem(hlpFile, "hlp", *this, m_shell);
    hlpCompare = addCompareMenu(hlpFile, "hlp", *this, m_shell);
    hlpPrint = addMenuItem(hlpFile, "hlpPrint", QStringLiteral("&Print..."), this,
                           [this] { hlpPrintClick(); });
    hlpRecent = addRecentPlans(hlpFile, "hlp", m_shell);
    hlpFile->addSeparator();
    hlpExit =
        addMenuItem(hlpFile, "hlpExit", QStringLiteral("E&xit"), this, [this] { hlpExitClick(); });
    QMenu* hlpEdit = addMenu(MainMenu(), "hlpEdit", QStringLiteral("&Edit"));
    // The history returns both actions at once and they are kept in the fields, because
    // recordSteps needs them again after the menu is built.
    std::tie(hlpUndo, hlpRedo) = m_shell.history().addActionsTo(*this, "hlpUndo", "hlpRedo");
    hlpEdit->addAction(hlpUndo);
    hlpEdit->addAction(hlpRedo);
    // A cell still being typed in is committed when the menu opens, so that Undo names it.
    connect(hlpEdit, &QMenu::aboutToShow, this, [] { platform::commitOpenEdits(); });
    // Sits on the menu bar itself and not in a menu, so a click on it opens the help at once.
    hlpHelp = addMenuItem(MainMenu(), "hlpHelp", QStringLiteral("&Help"), this,
                          [this] { hlpHelpClick(); });
}

// "Show Results" first, so that it has the focus when the screen opens; the state tax rate
// last.
void TfrmDataInput::orderTabs() {
    QWidget* const order[] = {btnResults,
                              btnEarn,
                              btnEntitlements,
                              btnIRAs,
                              btnDebt,
                              btnStocks,
                              StringGridAge,
                              StringGridBudget,
                              StringGridInflation,
                              ComboBoxTaxYear,
                              btnReturnToTiltleScreen,
                              btnExit,
                              RadioButtonS,
                              RadioButtonMarried,
                              StringGridStateTaxRate};
    // Qt takes the order in pairs, each control after the one before it, so the loop starts at 1
    // and the 15 controls make 14 calls. A control missing from the list gets no set place in the
    // order.
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

// Shows the plan on the screen, replacing whatever the controls held. The radio buttons come
// first, because checking one runs its click handler, which also writes the spouse's cell; the
// cells set afterwards have the last word.
void TfrmDataInput::FormActivate() {
    Plan& plan = m_shell.plan();
    if (plan.isSingle()) setChecked(RadioButtonS, true);
    if (plan.isMarried()) setChecked(RadioButtonMarried, true);
    StringGridAge->SetCell(kSelfCol, 0, numberCellText(plan.AgeSelf));
    StringGridAge->SetCell(kSpouseCol, 0, numberCellText(plan.AgeSpouse));
    // Must follow the line that writes the spouse's age, or a single plan would show that age. It
    // cannot be left to RadioButtonSClick, which does not run when the Single button was checked
    // already.
    if (plan.isSingle()) StringGridAge->SetCell(kSpouseCol, 0, kNoSpouseAge);
    StringGridBudget->SetCell(0, 0, numberCellText(plan.Budget));
    StringGridInflation->SetCell(0, 0, numberCellText(plan.Inflation));
    StringGridStateTaxRate->SetCell(0, 0, numberCellText(plan.StateTaxRate));
    showTaxYear();
}

// The known years, and first the plan's own when the program does not know it, so that the
// choice shows it until the user chooses another.
void TfrmDataInput::showTaxYear() {
    const Plan& plan = m_shell.plan();
    const TaxYears& years = TaxYears::builtIn();
    // Clearing and refilling the box changes its index several times; its signals are held back
    // until this method returns, so that nobody takes these changes for a choice.
    const QSignalBlocker quiet(ComboBoxTaxYear);
    ComboBoxTaxYear->clear();
    if (!years.isKnown(plan.TaxYear))
        ComboBoxTaxYear->addItem(QString::fromLatin1(taxYearShown(plan)), plan.TaxYear);
    for (const std::int32_t year : years.known())
        ComboBoxTaxYear->addItem(QString::number(year), year);
    // Looks the year up by the number stored with each entry and not by its text, which for an
    // unknown year comes from taxYearShown. The entry added above for such a year is what makes
    // the search succeed.
    ComboBoxTaxYear->setCurrentIndex(ComboBoxTaxYear->findData(plan.TaxYear));
    const QRect given = layout::ComboBoxTaxYear.rect();
    const int width = std::max(given.width(), ComboBoxTaxYear->FittingWidth());
    // QRect's right() is the last pixel inside, hence the 1. With the box at 384 and 57 wide the
    // edge is 441, so an entry that needs 90 pixels puts the left side at 351 and leaves the right
    // side in line with the cells.
    ComboBoxTaxYear->setGeometry(given.right() + 1 - width, given.top(), width, given.height());
}

// The plan has the last word on the status. The handler asks it to become single, then reads back
// what it is and makes the button follow: cleared if the plan is still married, checked if it is
// single. In the usual case the button is checked already and only the spouse's cell changes.
void TfrmDataInput::RadioButtonSClick() {
    Plan& plan = m_shell.plan();
    if (RadioButtonS->isChecked()) plan.setMarried(false);
    if (plan.isMarried()) setChecked(RadioButtonS, false);
    if (plan.isSingle()) {
        setChecked(RadioButtonS, true);
        StringGridAge->SetCell(kSpouseCol, 0, kNoSpouseAge);
    }
}

void TfrmDataInput::RadioButtonMarriedClick() {
    Plan& plan = m_shell.plan();
    if (RadioButtonMarried->isChecked()) plan.setMarried(true);
    if (plan.isSingle()) setChecked(RadioButtonMarried, false);
    if (plan.isMarried()) {
        setChecked(RadioButtonMarried, true);
        // The age comes from the plan, since the cell holds "NA" after a single status and has
        // nothing to restore.
        StringGridAge->SetCell(kSpouseCol, 0, numberCellText(plan.AgeSpouse));
    }
}

QString TfrmDataInput::StringGridAgeGetEditMask(int /*ACol*/, int /*ARow*/) { return kAgeMask; }

// The column decides whose age is set; the row is of no use, as the grid has only one. The plan
// changes here, while the step for Undo is made by what recordSteps set up.
void TfrmDataInput::StringGridAgeSetEditText(int ACol, int /*ARow*/, const QString& Value) {
    if (ACol == kSelfCol) m_shell.plan().AgeSelf = typedNumber(Value);
    if (ACol == kSpouseCol) m_shell.plan().AgeSpouse = typedNumber(Value);
}

QString TfrmDataInput::StringGridBudgetGetEditMask(int ACol, int /*ARow*/) {
    return ACol == 0 ? kBudgetMask : QString();
}

void TfrmDataInput::StringGridBudgetSetEditText(int ACol, int ARow, const QString& Value) {
    // The number goes into the plan only for the grid's single cell; a call for another position
    // changes nothing.
    if (isTheCell(ACol, ARow)) m_shell.plan().Budget = typedNumber(Value);
}

QString TfrmDataInput::StringGridInflationGetEditMask(int ACol, int /*ARow*/) {
    return ACol == 0 ? kPercentMask : QString();
}

void TfrmDataInput::StringGridInflationSetEditText(int ACol, int ARow, const QString& Value) {
    // The percentage is stored as the number typed, without dividing by 100, and FormActivate
    // shows it again in the same form.
    if (isTheCell(ACol, ARow)) m_shell.plan().Inflation = typedNumber(Value);
}

QString TfrmDataInput::StringGridStateTaxRateGetEditMask(int ACol, int /*ARow*/) {
    return ACol == 0 ? kPercentMask : QString();
}

void TfrmDataInput::StringGridStateTaxRateSetEditText(int ACol, int ARow, const QString& Value) {
    if (isTheCell(ACol, ARow)) m_shell.plan().StateTaxRate = typedNumber(Value);
}

void TfrmDataInput::ComboBoxTaxYearChange(int index) {
    Plan& plan = m_shell.plan();
    // The year is taken from the entry's data because its position depends on the plan: with an
    // unknown year at the top, the first known year is at index 1 and not 0.
    const std::int32_t year = ComboBoxTaxYear->itemData(index).toInt();
    // Choosing the year the plan names already keeps a line kept as read, unless it named no
    // year at all.
    if (year == plan.TaxYear && !plan.taxYearLineIsText()) return;
    plan.setTaxYear(year);
    // Told only after the plan has its new year, so whatever the shell does in response works with
    // that year.
    m_shell.TaxYearChanged();
}

// The navigation handlers pass no values along: what was entered here is already in the shell's
// plan, written by the edit handlers. The shell supplies the form to go to.
void TfrmDataInput::btnEarnClick() { GoTo(m_shell.frmEarnings()); }
void TfrmDataInput::btnEntitlementsClick() { GoTo(m_shell.frmEntitlements()); }
void TfrmDataInput::btnIRAsClick() { GoTo(m_shell.frmIRAs()); }
void TfrmDataInput::btnDebtClick() { GoTo(m_shell.frmDebt()); }
void TfrmDataInput::btnStocksClick() { GoTo(m_shell.frmEquity()); }
void TfrmDataInput::btnResultsClick() { GoTo(m_shell.frmCalc()); }
void TfrmDataInput::btnReturnToTiltleScreenClick() { GoTo(m_shell.frmTitlepage()); }
void TfrmDataInput::btnExitClick() { m_shell.ExitProgram(); }
void TfrmDataInput::hlpExitClick() { m_shell.ExitProgram(); }
void TfrmDataInput::hlpSaveClick() { m_shell.SaveUserData(); }
// Prints nothing from this screen; the shell shows a hint for this form instead.
void TfrmDataInput::hlpPrintClick() { m_shell.ShowPrintHint(*this); }
void TfrmDataInput::hlpHelpClick() { m_shell.OpenHelp(kHelpContents); }

}  // namespace korvela
