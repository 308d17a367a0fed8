// The Results screen: runs the results calculation each time it becomes active and shows its
// texts, the ranked holdings of the four risk categories, and seven quick help texts.
#pragma once

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <array>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/StringGrid.h"
#include "results/Calculation.h"
#include "screens/Shell.h"

namespace korvela {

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
    QLineEdit* editTotalZero;
    QLineEdit* editTotalLow;
    QLineEdit* editTotalMedium;
    QLineEdit* editTotalHigh;
    QLabel* lblPerCent;
    QLineEdit* editPerCent0;
    QLineEdit* editPerCent1;
    QLineEdit* editPerCent2;
    QLineEdit* editPerCent3;
    QLabel* lblIncome;
    QLabel* lblContEarn;
    QLineEdit* editContinuedEarnings;
    QLabel* Entitlements;
    QLineEdit* editEntitlements;
    QLabel* lblIntDiv;
    QLineEdit* editIntAndDiv;
    QLabel* lblIRA;
    QLineEdit* editIRA;
    QLabel* lblExpenses;
    QLabel* lblBudget;
    QLineEdit* editBudget;
    QLabel* lblTaxes;
    QLabel* Income;
    QLineEdit* editTaxOnIncome;
    QLabel* lblTaxWithdrawal;
    QLineEdit* editTaxOnWithdrawals;
    QLabel* lblTaxInfo;
    QLabel* lblTaxRate;
    QLabel* lblFederal;
    QLineEdit* editTaxRate;
    QLabel* lblState;
    QLineEdit* editStateTaxRate;
    QLabel* lblGrandTotal;
    QLineEdit* editTotalInvestments;
    QLabel* lblWithdrawalNeeded;
    QLineEdit* editWithDrawalNeeded;
    platform::Button* btnReturn;
    QPlainTextEdit* memoHelp;
    platform::Button* btnExitMemoHelp;

    QAction* hlpSave;
    QAction* hlpPrint;
    QAction* hlpExport;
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
    std::array<platform::StringGrid*, 4> Grids() const {
        return {StringGrid0, StringGrid1, StringGrid2, StringGrid3};
    }
    // The box of a result text by its name, or null.
    QLineEdit* Box(const char* name) const;

  protected:
    void FormActivate() override;

  private:
    void FormCreate();
    void Calculate();
    void ShowQuickHelp(int text);
    void btnReturnClick();
    void btnExitMemoHelpClick();
    void hlpExportClick();

    Shell& m_shell;
    Calculation& m_calculation;
    ResultTexts m_texts;  // of the calculation the screen shows, for File > Export Results
};

}  // namespace korvela
