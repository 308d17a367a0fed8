// The IRA screen: regular IRA holdings and Roth IRA holdings in two grids, one above the
// other, each bound to its own table of the plan.
#pragma once

#include <QString>

#include "plan/Plan.h"
#include "platform/Form.h"
#include "screens/HoldingsGridBinding.h"

class QAction;
class QLabel;

namespace korvela {

class Shell;

class TfrmIRAs : public platform::Form {
    Q_OBJECT
  public:
    explicit TfrmIRAs(Shell& shell);

    // Grid rows (from 0) of the cells last selected in each data grid; kept while hidden.
    int SelectedIRARow = 0;
    int SelectedRothRow = 0;

    QLabel* lblRegularIRAs;
    platform::StringGrid* StringGridIRATitles;
    platform::StringGrid* StringGridIRAs;
    QLabel* lblRothIRAs;
    platform::Button* btnDeleteRowIRA;
    platform::StringGrid* StringGridRothTitles;
    platform::StringGrid* StringGridRothIRAs;
    platform::Button* btnDeleteRowRoth;
    QLabel* lblRiskCatInstruction;
    platform::Button* btnReturnToMiscInput;
    // Undo and Redo: window shortcuts, and the top items of both grids' context menus.
    QAction* mnuUndo;
    QAction* mnuRedo;

  protected:
    void FormActivate() override;

  private:
    void FormCreate();
    QString StringGridIRAsGetEditMask(int ACol, int ARow);
    QString StringGridRothIRAsGetEditMask(int ACol, int ARow);
    void StringGridIRAsSetEditText(int ACol, int ARow, const QString& Value);
    void StringGridRothIRAsSetEditText(int ACol, int ARow, const QString& Value);
    void StringGridIRAsSelectCell(int ACol, int ARow, bool& CanSelect);
    void StringGridRothIRAsSelectCell(int ACol, int ARow, bool& CanSelect);
    void StringGridIRAsExit();
    void StringGridRothIRAsExit();
    void btnDeleteRowIRAClick();
    void btnDeleteRowRothClick();
    void btnReturnToMiscInputClick();

    using IRAsBinding = HoldingsGridBinding<TIRAHolding, kIRAColumns.size()>;
    // Store at once with the interest rule, for either grid and its table.
    void storeIRACell(IRAsBinding& iras, int ACol, int ARow, const QString& Value);

    Shell& m_shell;
    IRAsBinding m_iras;
    IRAsBinding m_roth;
    // Set while the interest rule's message is up: committing the open cell reports its text
    // once more, and that report only stores.
    bool m_inInterestRule = false;
};

}  // namespace korvela
