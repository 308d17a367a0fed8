// The Results screen: runs the results calculation each time it becomes active and shows its
// texts, the ranked holdings of the four risk categories, and seven quick help texts.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <array>
#include <optional>

#include "calculation/Calculation.h"
#include "platform/Button.h"
#include "platform/EditBox.h"
#include "platform/Form.h"
#include "platform/PlanFileMenu.h"
#include "platform/Shell.h"
#include "platform/StringGrid.h"
#include "results/QuickHelp.h"
#include "trace/Trace.h"

namespace korvela {

// The shortcut of "How This Was Worked Out" in the context menu of a box or a grid: F1 is the
// help's, and the boxes' own keys are the line edit's.
inline constexpr QKeyCombination kWorkedOutShortcut{Qt::CTRL | Qt::Key_I};

class TfrmCalc : public platform::Form {
    Q_OBJECT
  public:
    TfrmCalc(Shell& shell, Calculation& calculation);

    QLabel* lblPortfolioRiskCats;
    QLabel* lblNote1;
    QLabel* lblB;
    QLabel* lblS;
    QLabel* lblI;
    QLabel* lblR;
    QLabel* lblZero;
    QLabel* lblLow;
    QLabel* lblMedium;
    QLabel* lblHigh;
    platform::StringGrid* StringGrid0;
    platform::StringGrid* StringGrid1;
    platform::StringGrid* StringGrid2;
    platform::StringGrid* StringGrid3;
    QLabel* lblTotals;
    platform::EditBox* editTotalZero;
    platform::EditBox* editTotalLow;
    platform::EditBox* editTotalMedium;
    platform::EditBox* editTotalHigh;
    QLabel* lblPerCent;
    platform::EditBox* editPerCent0;
    platform::EditBox* editPerCent1;
    platform::EditBox* editPerCent2;
    platform::EditBox* editPerCent3;
    QLabel* lblIncome;
    QLabel* lblContEarn;
    platform::EditBox* editContinuedEarnings;
    QLabel* Entitlements;
    platform::EditBox* editEntitlements;
    QLabel* lblIntDiv;
    platform::EditBox* editIntAndDiv;
    QLabel* lblIRA;
    platform::EditBox* editIRA;
    QLabel* lblExpenses;
    QLabel* lblBudget;
    platform::EditBox* editBudget;
    QLabel* lblTaxes;
    QLabel* Income;
    platform::EditBox* editTaxOnIncome;
    QLabel* lblTaxWithdrawal;
    platform::EditBox* editTaxOnWithdrawals;
    QLabel* lblTaxInfo;
    QLabel* lblTaxRate;
    QLabel* lblFederal;
    platform::EditBox* editTaxRate;
    QLabel* lblState;
    platform::EditBox* editStateTaxRate;
    QLabel* lblGrandTotal;
    platform::EditBox* editTotalInvestments;
    QLabel* lblWithdrawalNeeded;
    platform::EditBox* editWithDrawalNeeded;
    platform::Button* btnReturn;
    QLabel* lblTaxYear;      // the plan's tax year
    QLabel* lblTaxYearNote;  // a newer year known, or the plan's year not known
    QPlainTextEdit* memoHelp;
    platform::Button* btnExitMemoHelp;

    QAction* hlpOpen;
    QAction* hlpSave;
    QAction* hlpSaveAs;
    platform::CompareMenu hlpCompare;
    QAction* hlpPrint;
    QAction* hlpExport;
    std::array<QAction*, platform::kRecentPlans> hlpRecent;
    QAction* hlpExit;
    QAction* mnuGenereal;
    QAction* hlpRiskCategories;
    QAction* hlpRetentionValues;
    QAction* hlpIncome;
    QAction* hlpExpenses;
    QAction* hlpTaxInfo;
    QAction* hlpWithdrawalNeeded;
    QAction* hlpContent;

    // The grids of categories 0 (Zero) to 3 (High).
    std::array<platform::StringGrid*, kRiskCategories> categoryGrids() const {
        return {StringGrid0, StringGrid1, StringGrid2, StringGrid3};
    }

    // "How This Was Worked Out" for a box, or for the entry of a grid's current row: opens the
    // window, and returns it (null for a row without an entry).
    QDialog* mnuWorkedOutClick(QWidget* control);

  protected:
    void FormActivate() override;

  private:
    // The constructor's parts, one area of the screen each.
    void makeRiskCategories();
    void makeIncomeAndExpenses();
    void makeTaxesAndTotals();
    void makeQuickHelpPanel();
    void makeMenu();
    void addWorkedOut(QWidget* control);
    // The trace of the calculation the screen shows, made when first asked for.
    const Trace& trace();

    void FormCreate();
    void Calculate();
    void showQuickHelp(QuickHelp text);
    void showTaxYear();
    void btnReturnClick();
    void btnExitMemoHelpClick();
    void hlpSaveClick();
    void hlpPrintClick();
    void hlpExportClick();
    void hlpExitClick();
    void mnuGenerealClick();
    void hlpRiskCategoriesClick();
    void hlpRetentionValuesClick();
    void hlpIncomeClick();
    void hlpExpensesClick();
    void hlpTaxInfoClick();
    void hlpWithdrawalNeededClick();
    void hlpContentClick();

    Shell& m_shell;
    Calculation& m_calculation;
    ResultTexts m_texts;  // of the calculation the screen shows, for File > Export Results
    // The box of each result text, found once by its name.
    std::array<platform::EditBox*, kResultBoxes.size()> m_boxes{};
    std::optional<Trace> m_trace;
};

}  // namespace korvela
