// The stocks screen: stocks and other growth holdings typed into one grid bound to the plan's
// Stocks table.
#pragma once

#include "screens/HoldingsTableScreen.h"

class QLabel;

namespace korvela {

class TfrmEquity : public HoldingsTableScreen<TStockHolding, kStockColumns.size()> {
    Q_OBJECT
  public:
    explicit TfrmEquity(Shell& shell);

    // Grid row (from 0) of the cell last selected in StringGridTable; kept while hidden.
    int SelectedStockRow = 0;

    QLabel* lblProbabilityInstruction;
};

}  // namespace korvela
