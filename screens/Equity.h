// The stocks screen: stocks and other growth holdings typed into one grid bound to the plan's
// Stocks table.
#pragma once

#include <QString>

#include "platform/Form.h"
#include "screens/HoldingsGridBinding.h"

class QLabel;

namespace korvela {

class Shell;

class TfrmEquity : public platform::Form {
    Q_OBJECT
  public:
    explicit TfrmEquity(Shell& shell);

    // Grid row (from 0) of the cell last selected in StringGridTable; kept while hidden.
    int SelectedStockRow = 0;

    platform::StringGrid* StringGridTitles;
    platform::StringGrid* StringGridTable;
    QLabel* lblProbabilityInstruction;
    platform::Button* btnDeleteLine;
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
    HoldingsGridBinding<TStockHolding, kStockColumns.size()> m_stocks;
};

}  // namespace korvela
