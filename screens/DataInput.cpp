/*
 * Builds the main data entry form from fixed coordinates and keeps its widgets and the shell's
 * Plan in step. FormActivate copies the plan into the radio buttons and grids, and the grids' edit
 * callbacks write typed text straight back, so there is no separate accept step. The radio buttons
 * go through toggled signals to handlers that set Married and then rewrite the spouse's age cell.
 * The navigation buttons pass through GoTo, while saving, printing, help and leaving the program
 * are handed to the shell.
 */
#include "screens/DataInput.h"

#include <QMenuBar>
#include <algorithm>

#include "plan/NumberText.h"

namespace korvela {

namespace {

// Layout of the data input screen, in design pixels.
constexpr int kFormWidth = 620, kFormHeight = 317;
constexpr int kTextPoints = 8;
constexpr int kHeadingPoints = 12;  // 16 pixels high
constexpr QPoint kPersonalData{8, 8};
constexpr QRect kGrpBoxMarital{8, 32, 113, 65};
constexpr QRect kRadioButtonS{8, 16, 65, 17};
constexpr QRect kRadioButtonMarried{8, 40, 73, 17};
constexpr QRect kBevel1{8, 104, 113, 73};
constexpr QPoint kCurrentAge{48, 120};
constexpr QPoint kSelf{24, 136};
constexpr QPoint kSpouse{64, 136};
constexpr QRect kGridAge{16, 152, 97, 17};
// Two columns of 46 pixels take 92 of the 97 pixels in kGridAge, so a wider column needs a wider
// grid as well.
constexpr int kAgeCols = 2, kAgeColWidth = 46;
constexpr QPoint kFinancialAssumptions{184, 8};
constexpr QRect kBevel2{136, 40, 313, 137};
constexpr QPoint kBudget{152, 56};
constexpr QPoint kLessTaxes{168, 72};
// The three one-cell grids share a right edge at x = 441: 384 + 57 here, and 416 + 25 for
// inflation and the state tax rate. Change left and width together to keep them aligned.
constexpr QRect kGridBudget{384, 56, 57, 17};
constexpr QPoint kAnnual{152, 104};
constexpr QRect kGridInflation{416, 104, 25, 17};
constexpr QPoint kStateTaxRate{152, 144};
constexpr QRect kGridStateTaxRate{416, 144, 25, 17};
constexpr QPoint kEnterDataFor{464, 8};
constexpr QRect kBevel3{464, 40, 137, 177};
constexpr QRect kEarn{472, 48, 121, 25};
constexpr int kResourceLeft = 480, kResourceWidth = 105, kResourceHeight = 25;
// The tops are 32 pixels apart and the buttons 25 high, which leaves gaps of 7. The last button
// ends at 176 + 25 = 201, inside kBevel3, whose lower edge is at 40 + 177 = 217.
constexpr int kEntitlementsTop = 80, kIRAsTop = 112, kDebtTop = 144, kStocksTop = 176;
constexpr QPoint kNote{16, 192};
constexpr QPoint kNote2{16, 208};
constexpr QRect kReturnToTitle{8, 232, 145, 25};
constexpr QRect kResults{224, 232, 137, 25};
constexpr int kResultsPoints = 10;
constexpr QRect kExit{496, 232, 81, 25};
constexpr int kRowHeight = 20;
// A one-cell grid's column is its width less the grid's frame.
constexpr int kOneCellFrame = 4;

// The age and percentage masks hold the same text but serve different grids, so one can be changed
// without touching the other.
const QString kAgeMask = QStringLiteral("00");
const QString kBudgetMask = QStringLiteral("000000");
const QString kPercentMask = QStringLiteral("00");

QString Decimal(std::int32_t v) { return QString::fromLatin1(IntToStr(v)); }
// Turning the text into a number is left wholly to CellToInteger, so what an empty or partly
// filled cell counts as is decided there and not in the edit handlers.
std::int32_t Typed(const QString& text) { return CellToInteger(text.toLatin1().toStdString()); }

QFrame* MakeBevel(QWidget* parent, const QRect& at) {
    auto* bevel = new QFrame(parent);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(at);
    // Puts the frame at the bottom of its siblings' stacking order, so it neither covers the
    // controls inside it nor takes their mouse clicks, whichever was created first.
    bevel->lower();
    return bevel;
}

platform::StringGrid* MakeCellGrid(QWidget* parent, const QRect& at, int cols, int colWidth) {
    auto* grid = new platform::StringGrid(
        parent, at,
        {.colCount = cols, .rowCount = 1, .colWidth = colWidth, .defaultRowHeight = kRowHeight});
    grid->SetEditing(true);
    return grid;
}

// The single column is derived from the grid's width: the 57 pixel budget grid gets a 53 pixel
// column, and the 25 pixel percentage grids get 21.
platform::StringGrid* MakeOneCellGrid(QWidget* parent, const QRect& at) {
    return MakeCellGrid(parent, at, 1, at.width() - kOneCellFrame);
}

// Checks or clears a radio button; clearing works also while it is the checked one of its
// group.
void SetChecked(QRadioButton* button, bool on) {
    // The click handlers call this for the button that has just been toggled. Returning when the
    // state already matches ends that round trip without touching the button again.
    if (button->isChecked() == on) return;
    if (on) {
        button->setChecked(true);
        return;
    }
    // Qt does not let the checked button of an auto-exclusive group be unchecked directly, so
    // exclusivity is lifted for this one call.
    button->setAutoExclusive(false);
    button->setChecked(false);
    // Exclusivity has to come back at once, or a later click could leave both buttons of the group
    // checked.
    button->setAutoExclusive(true);
}

}  // namespace

// Creates the widgets first, then attaches the button actions, the menu and the tab order, which
// need the widgets to exist. No plan value is read here; that is left to FormActivate, so the
// screen can be built before the plan holds anything useful.
TfrmDataInput::TfrmDataInput(Shell& shell)
    : Form("Data Input Screen", platform::DesignClientSize(kFormWidth, kFormHeight, true),
           kTextPoints, true),
      m_shell(shell) {
    using namespace platform;
    Bevel1 = MakeBevel(Client(), kBevel1);
    Bevel2 = MakeBevel(Client(), kBevel2);
    Bevel3 = MakeBevel(Client(), kBevel3);

    lblPersonalData = MakeLabel(this, "Personal Data", kPersonalData.x(), kPersonalData.y(),
                                kHeadingPoints, true);
    GrpBoxMarital = new QGroupBox(QStringLiteral("Marital Status"), Client());
    GrpBoxMarital->setGeometry(kGrpBoxMarital);
    RadioButtonS = new QRadioButton(QStringLiteral("Single"), GrpBoxMarital);
    RadioButtonS->setGeometry(kRadioButtonS);
    RadioButtonMarried = new QRadioButton(QStringLiteral("Married"), GrpBoxMarital);
    RadioButtonMarried->setGeometry(kRadioButtonMarried);
    // The desktop's style draws the frame line below the group box's caption rather than
    // through it; the buttons move down together until "Single" sits clear of the line.
    const int below = std::max(0, GrpBoxMarital->contentsRect().top() - kRadioButtonS.top());
    // Both buttons move by the same amount, which keeps their spacing of 24. If the contents start
    // at 22, below is 22 - 16 = 6 and the tops become 22 and 46; if they start at 16 or higher up,
    // below is 0 and the designed positions stand. Married ends at 57 in a box 65 high, so there
    // are 8 pixels to spare.
    RadioButtonS->move(kRadioButtonS.topLeft() + QPoint(0, below));
    RadioButtonMarried->move(kRadioButtonMarried.topLeft() + QPoint(0, below));
    // Selecting a button, by the user or by the program, runs its click handler.
    connect(RadioButtonS, &QRadioButton::toggled, this, [this](bool on) {
        // Changing the choice toggles two buttons, one off and one on. Only the one going on is
        // acted on, so a change of status is handled once.
        if (on) RadioButtonSClick();
    });
    connect(RadioButtonMarried, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButtonMarriedClick();
    });
    lblCurrentAge = MakeLabel(this, "Age", kCurrentAge.x(), kCurrentAge.y(), kTextPoints, true);
    lblSelf = MakeLabel(this, "Self", kSelf.x(), kSelf.y(), kTextPoints, true);
    lblSpouse = MakeLabel(this, "Spouse", kSpouse.x(), kSpouse.y(), kTextPoints, true);
    StringGridAge = MakeCellGrid(this, kGridAge, kAgeCols, kAgeColWidth);
    // Both ages use the same mask, so the column and row are ignored.
    StringGridAge->OnGetEditMask = [](int, int) { return kAgeMask; };
    StringGridAge->OnSetEditText = [this](int c, int r, const QString& v) {
        StringGridAgeSetEditText(c, r, v);
    };

    lblFinancialAssumptions = MakeLabel(this, "Financial Assumptions", kFinancialAssumptions.x(),
                                        kFinancialAssumptions.y(), kHeadingPoints, true);
    lblBudget = MakeLabel(this, "Annual Budget, $/Yr", kBudget.x(), kBudget.y(), kTextPoints, true);
    lblLessTaxes =
        MakeLabel(this, "(Less Federal Taxes)", kLessTaxes.x(), kLessTaxes.y(), kTextPoints, false);
    StringGridBudget = MakeOneCellGrid(this, kGridBudget);
    StringGridBudget->setToolTip("Federal income taxes will be calculated separately.");
    StringGridBudget->OnGetEditMask = [](int col, int) {
        return col == 0 ? kBudgetMask : QString();
    };
    StringGridBudget->OnSetEditText = [this](int c, int r, const QString& v) {
        StringGridBudgetSetEditText(c, r, v);
    };
    lblAnnual =
        MakeLabel(this, "Annual Inflation, %/Yr", kAnnual.x(), kAnnual.y(), kTextPoints, true);
    StringGridInflation = MakeOneCellGrid(this, kGridInflation);
    StringGridInflation->setToolTip(
        "Subtracts from interest/growth rates to give inflation free rate.");
    StringGridInflation->OnGetEditMask = [](int col, int) {
        return col == 0 ? kPercentMask : QString();
    };
    StringGridInflation->OnSetEditText = [this](int c, int r, const QString& v) {
        StringGridInflationSetEditText(c, r, v);
    };
    lblStateTaxRate = MakeLabel(this, "State and Local Incremental Tax Rate, %/Yr",
                                kStateTaxRate.x(), kStateTaxRate.y(), kTextPoints, true);
    StringGridStateTaxRate = MakeOneCellGrid(this, kGridStateTaxRate);
    StringGridStateTaxRate->OnGetEditMask = [](int col, int) {
        return col == 0 ? kPercentMask : QString();
    };
    StringGridStateTaxRate->OnSetEditText = [this](int c, int r, const QString& v) {
        StringGridStateTaxRateSetEditText(c, r, v);
    };

    lblEnterDataFor = MakeLabel(this, "Resources Data", kEnterDataFor.x(), kEnterDataFor.y(),
                                kHeadingPoints, true);
    btnEarn = MakeButton(this, "Continued Earnings", kEarn.left(), kEarn.top(), kEarn.width(),
                         kEarn.height());
    btnEarn->SetHint("Annual post-retirement earned income.");
    btnEntitlements = MakeButton(this, "Entitlements", kResourceLeft, kEntitlementsTop,
                                 kResourceWidth, kResourceHeight);
    btnEntitlements->SetHint("Social Security, Pensions, Tax Free");
    btnIRAs = MakeButton(this, "IRA's", kResourceLeft, kIRAsTop, kResourceWidth, kResourceHeight);
    btnIRAs->SetHint("Normal IRA and Roth IRA");
    btnDebt = MakeButton(this, "Bonds, CDs, etc.", kResourceLeft, kDebtTop, kResourceWidth,
                         kResourceHeight);
    btnDebt->SetHint("Interest only items.");
    btnStocks = MakeButton(this, "Stocks, Equities", kResourceLeft, kStocksTop, kResourceWidth,
                           kResourceHeight);
    btnStocks->SetHint("Stocks and other growth items.");

    lblNote = MakeLabel(
        this, "(NOTE:  This program only provides data on the equivalent rates of return.",
        kNote.x(), kNote.y(), kTextPoints, true);
    lblNote2 = MakeLabel(
        this, "It does not help evaluate the stability or future value of any investment.)",
        kNote2.x(), kNote2.y(), kTextPoints, true);
    btnReturnToTiltleScreen =
        MakeButton(this, "Return To Title Screen", kReturnToTitle.left(), kReturnToTitle.top(),
                   kReturnToTitle.width(), kReturnToTitle.height());
    btnResults = MakeButton(this, "Show Results", kResults.left(), kResults.top(), kResults.width(),
                            kResults.height(), kResultsPoints);
    btnResults->SetHint("Enter Resources Data first, then Show Results");
    btnExit =
        MakeButton(this, "Exit Program", kExit.left(), kExit.top(), kExit.width(), kExit.height());

    // The target form is asked for at the moment of the click, not while this screen is being
    // built, so construction does not depend on the other screens.
    btnEarn->OnClick = [this] { GoTo(m_shell.frmEarnings()); };
    btnEntitlements->OnClick = [this] { GoTo(m_shell.frmEntitlements()); };
    btnIRAs->OnClick = [this] { GoTo(m_shell.frmIRAs()); };
    btnDebt->OnClick = [this] { GoTo(m_shell.frmDebt()); };
    btnStocks->OnClick = [this] { GoTo(m_shell.frmEquity()); };
    btnResults->OnClick = [this] { GoTo(m_shell.frmCalc()); };
    btnReturnToTiltleScreen->OnClick = [this] { GoTo(m_shell.frmTitlepage()); };
    btnExit->OnClick = [this] { m_shell.ExitProgram(); };

    QMenu* hlpFile = MainMenu()->addMenu("&File");
    hlpSave = hlpFile->addAction("&Save", this, [this] { m_shell.SaveUserData(); });
    hlpPrint = hlpFile->addAction("&Print...", this, [this] { m_shell.ShowPrintHint(*this); });
    hlpExit = hlpFile->addAction("E&xit", this, [this] { m_shell.ExitProgram(); });
    // Help is an action placed directly on the menu bar, not a menu, so choosing it opens the help
    // contents in one step.
    hlpHelp = MainMenu()->addAction("&Help", this, [this] { m_shell.OpenHelp(HelpContents); });

    // This array is the keyboard order, which differs from the layout: it starts at Show Results,
    // and the state tax grid comes last, after the radio buttons. A new control that takes focus
    // needs a place here.
    QWidget* const order[] = {btnResults,
                              btnEarn,
                              btnEntitlements,
                              btnIRAs,
                              btnDebt,
                              btnStocks,
                              StringGridAge,
                              StringGridBudget,
                              StringGridInflation,
                              btnReturnToTiltleScreen,
                              btnExit,
                              RadioButtonS,
                              RadioButtonMarried,
                              StringGridStateTaxRate};
    // Links each widget to the one before it, so the loop starts at 1 and the 14 entries give 13
    // links. The calls must run from front to back, because each one continues the chain left by
    // the last.
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    btnResults->setFocus();
}

// Reloads every input from the plan, so changes made to the plan elsewhere show up here. Married
// is compared as text with "No" and "Yes"; with any other value neither button is touched and the
// ages are shown as plain numbers.
void TfrmDataInput::FormActivate() {
    Plan& plan = m_shell.plan();
    // Checking a button here fires toggled and so runs its click handler, which stores the same
    // Married value again and sets the spouse cell. The lines below then write that cell once
    // more, so the final text does not depend on whether the signal fired.
    if (plan.Married == "No") SetChecked(RadioButtonS, true);
    if (plan.Married == "Yes") SetChecked(RadioButtonMarried, true);
    StringGridAge->SetCell(0, 0, Decimal(plan.AgeSelf));
    StringGridAge->SetCell(1, 0, Decimal(plan.AgeSpouse));
    // Must follow the line that writes the spouse's age, since it replaces that text. With Married
    // at "No" and AgeSpouse at 60, the cell gets 60 first and ends up as NA.
    if (plan.Married == "No") StringGridAge->SetCell(1, 0, QStringLiteral("NA"));
    StringGridBudget->SetCell(0, 0, Decimal(plan.Budget));
    StringGridInflation->SetCell(0, 0, Decimal(plan.Inflation));
    StringGridStateTaxRate->SetCell(0, 0, Decimal(plan.StateTaxRate));
}

// Takes the button's state into the plan first, then makes the button and the spouse cell agree
// with the plan. When Single is selected, Married becomes "No", the button is already checked, and
// the spouse's age cell changes to NA.
void TfrmDataInput::RadioButtonSClick() {
    Plan& plan = m_shell.plan();
    if (RadioButtonS->isChecked()) plan.Married = "No";
    if (plan.Married == "Yes") SetChecked(RadioButtonS, false);
    if (plan.Married == "No") {
        SetChecked(RadioButtonS, true);
        StringGridAge->SetCell(1, 0, QStringLiteral("NA"));
    }
}

// Mirror image of RadioButtonSClick: the button decides Married, then the plan decides what is
// shown.
void TfrmDataInput::RadioButtonMarriedClick() {
    Plan& plan = m_shell.plan();
    if (RadioButtonMarried->isChecked()) plan.Married = "Yes";
    if (plan.Married == "No") SetChecked(RadioButtonMarried, false);
    if (plan.Married == "Yes") {
        SetChecked(RadioButtonMarried, true);
        // The age is read from the plan because the cell may hold NA at this point and cannot
        // supply it.
        StringGridAge->SetCell(1, 0, Decimal(plan.AgeSpouse));
    }
}

// Column 0 is the user's own age and column 1 the spouse's. The grid has a single row, so the row
// is not checked.
void TfrmDataInput::StringGridAgeSetEditText(int col, int, const QString& value) {
    if (col == 0) m_shell.plan().AgeSelf = Typed(value);
    if (col == 1) m_shell.plan().AgeSpouse = Typed(value);
}

// The budget, inflation and tax rate grids have one cell each, so their handlers accept only
// column 0, row 0 and store the number in the matching plan field.
void TfrmDataInput::StringGridBudgetSetEditText(int col, int row, const QString& value) {
    if (col == 0 && row == 0) m_shell.plan().Budget = Typed(value);
}

void TfrmDataInput::StringGridInflationSetEditText(int col, int row, const QString& value) {
    if (col == 0 && row == 0) m_shell.plan().Inflation = Typed(value);
}

void TfrmDataInput::StringGridStateTaxRateSetEditText(int col, int row, const QString& value) {
    if (col == 0 && row == 0) m_shell.plan().StateTaxRate = Typed(value);
}

// This form is hidden, not destroyed, so its widgets and callbacks are still in place when another
// screen shows it again.
void TfrmDataInput::GoTo(platform::Form& target) {
    Hide();
    target.Show();
}

}  // namespace korvela
