// The data input screen: marital status, ages, budget, inflation and the state tax rate, and
// the buttons that lead to every other screen.
#pragma once

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "platform/Button.h"
#include "platform/ChoiceBox.h"
#include "platform/Form.h"
#include "platform/PlanFileMenu.h"
#include "platform/Shell.h"
#include "platform/StringGrid.h"

namespace korvela {

class TfrmDataInput : public platform::Form {
    Q_OBJECT
  public:
    explicit TfrmDataInput(Shell& shell);

    QLabel* lblPersonalData;
    QGroupBox* GrpBoxMarital;
    QRadioButton* RadioButtonS;
    QRadioButton* RadioButtonMarried;
    QFrame* Bevel1;
    QLabel* lblCurrentAge;
    QLabel* lblSelf;
    QLabel* lblSpouse;
    platform::StringGrid* StringGridAge;
    QLabel* lblFinancialAssumptions;
    QFrame* Bevel2;
    QLabel* lblBudget;
    QLabel* lblLessTaxes;
    platform::StringGrid* StringGridBudget;
    QLabel* lblAnnual;
    platform::StringGrid* StringGridInflation;
    QLabel* lblTaxYear;
    platform::ChoiceBox* ComboBoxTaxYear;
    QLabel* lblStateTaxRate;
    platform::StringGrid* StringGridStateTaxRate;
    QLabel* lblEnterDataFor;
    QFrame* Bevel3;
    platform::Button* btnEarn;
    platform::Button* btnEntitlements;
    platform::Button* btnIRAs;
    platform::Button* btnDebt;
    platform::Button* btnStocks;
    QLabel* lblNote;
    QLabel* lblNote2;
    platform::Button* btnReturnToTiltleScreen;
    platform::Button* btnResults;
    platform::Button* btnExit;
    QAction* hlpOpen;
    QAction* hlpSave;
    QAction* hlpSaveAs;
    platform::CompareMenu hlpCompare;
    QAction* hlpPrint;
    std::array<QAction*, platform::kRecentPlans> hlpRecent;
    QAction* hlpExit;
    // Edit > Undo and Edit > Redo, also the top items of the grids' context menus.
    QAction* hlpUndo;
    QAction* hlpRedo;
    QAction* hlpHelp;

  protected:
    void FormActivate() override;

  private:
    // The constructor's parts, one area of the screen each.
    void makePersonalData();
    void makeFinancialAssumptions();
    void makeResourcesData();
    void makeNotesAndBottomRow();
    void makeMenu();
    void orderTabs();
    void nameForScreenReaders();
    // Fills the tax year choice from the plan.
    void showTaxYear();
    void recordSteps();
    // The marital status changed by a click on one of its buttons: one step.
    void maritalStatusClicked(void (TfrmDataInput::*click)());

    void RadioButtonSClick();
    void RadioButtonMarriedClick();
    QString StringGridAgeGetEditMask(int ACol, int ARow);
    void StringGridAgeSetEditText(int ACol, int ARow, const QString& Value);
    QString StringGridBudgetGetEditMask(int ACol, int ARow);
    void StringGridBudgetSetEditText(int ACol, int ARow, const QString& Value);
    QString StringGridInflationGetEditMask(int ACol, int ARow);
    void StringGridInflationSetEditText(int ACol, int ARow, const QString& Value);
    QString StringGridStateTaxRateGetEditMask(int ACol, int ARow);
    void StringGridStateTaxRateSetEditText(int ACol, int ARow, const QString& Value);
    void ComboBoxTaxYearChange(int index);
    void btnEarnClick();
    void btnEntitlementsClick();
    void btnIRAsClick();
    void btnDebtClick();
    void btnStocksClick();
    void btnResultsClick();
    void btnReturnToTiltleScreenClick();
    void btnExitClick();
    void hlpExitClick();
    void hlpSaveClick();
    void hlpPrintClick();
    void hlpHelpClick();

    Shell& m_shell;
};

}  // namespace korvela
