// The data input screen: marital status, ages, budget, inflation and the state tax rate, and
// the buttons that lead to every other screen.
#pragma once

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/StringGrid.h"
#include "screens/Shell.h"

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
    // These actions have click handlers of their own. hlpExit and btnExit are separate controls
    // with separate handlers, so check both when changing how the user leaves.
    QAction* hlpSave;
    QAction* hlpPrint;
    QAction* hlpExit;
    QAction* hlpHelp;

  protected:
    void FormActivate() override;

  private:
    void RadioButtonSClick();
    void RadioButtonMarriedClick();
    void StringGridAgeSetEditText(int col, int row, const QString& value);
    void StringGridBudgetSetEditText(int col, int row, const QString& value);
    void StringGridInflationSetEditText(int col, int row, const QString& value);
    void StringGridStateTaxRateSetEditText(int col, int row, const QString& value);
    // Hides this screen, then shows the target and brings it to the front.
    void GoTo(platform::Form& target);

    // A reference, so it cannot be pointed elsewhere later, and the Shell must outlive this form.
    Shell& m_shell;
};

}  // namespace korvela
