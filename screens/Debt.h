// The bonds screen: bonds, CDs and other interest-only holdings typed into one grid bound to
// the plan's Bonds table.
#pragma once

#include <QString>

#include "platform/Form.h"
#include "screens/HoldingsGridBinding.h"

class QLabel;

namespace korvela {

class Shell;

class TfrmDebt : public platform::Form {
    Q_OBJECT
  public:
    explicit TfrmDebt(Shell& shell);

    // Grid row (from 0) of the cell last selected in StringGridTable; kept while hidden.
    int SelectedBondRow = 0;

    platform::StringGrid* StringGridTitles;
    platform::StringGrid* StringGridTable;
    platform::Button* btnDeleteLine;
    QLabel* lblRiskCatValues;
    platform::Button* btnReturnToMiscInput;

  protected:
    void FormActivate() override;

  private:
    void FormCreate();
    QString StringGridTableGetEditMask(int ACol, int ARow);
    void StringGridTableSetEditText(int ACol, int ARow, const QString& Value);
    void StringGridTableSelectCell(int ACol, int ARow, bool& CanSelect);
    void StringGridTableExit();
    void btnDeleteLineClick();
    void btnReturnToMiscInputClick();

    Shell& m_shell;
    HoldingsGridBinding<TBondHolding, kBondColumns.size()> m_bonds;
};

}  // namespace korvela
