// The bonds screen: bonds, CDs and other interest-only holdings typed into one grid bound to
// the plan's Bonds table.
#pragma once

#include "screens/HoldingsTableScreen.h"

class QLabel;

namespace korvela {

class TfrmDebt : public HoldingsTableScreen<TBondHolding, kBondColumns.size()> {
    Q_OBJECT
  public:
    explicit TfrmDebt(Shell& shell);

    // Grid row (from 0) of the cell last selected in StringGridTable; kept while hidden.
    int SelectedBondRow = 0;

    QLabel* lblRiskCatValues;
};

}  // namespace korvela
