// The bonds and the stocks screens, which are one screen over two tables: a title grid above a
// data grid bound to a holdings table of the plan, "Delete Line" and "Done". Each screen gives
// its caption, its layout, its table and its selected row, and adds its own label.
#pragma once

#include <QAction>
#include <QString>
#include <cstddef>

#include "plan/Plan.h"
#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Place.h"
#include "platform/StringGrid.h"
#include "screens/HoldingsGridBinding.h"

namespace korvela {

class Shell;

template <class Row, std::size_t N>
class HoldingsTableScreen : public platform::Form {
  public:
    platform::StringGrid* StringGridTitles;
    platform::StringGrid* StringGridTable;
    platform::Button* btnDeleteLine;
    platform::Button* btnReturnToMiscInput;
    // Undo and Redo: window shortcuts, and the top items of the grid's context menu.
    QAction* mnuUndo;
    QAction* mnuRedo;

  protected:
    // The rows of the screen's layout table for the controls the two screens share.
    struct Layout {
        platform::Place frm;
        platform::Place StringGridTitles;
        int titleRowHeight;
        int titleLastRowHeight;  // 0: as the others
        platform::Place StringGridTable;
        int tableRowHeight;
        platform::Place btnDeleteLine;
        platform::Place btnReturnToMiscInput;
    };

    // `selectedRow`: the screen's selected row of the data grid, kept while it is hidden.
    // `tableName`: the table as the steps of the history name it ("Bonds").
    HoldingsTableScreen(Shell& shell, const QString& caption, const Layout& layout,
                        HoldingsTable<Row> Plan::*table, const HoldingsColumns<Row, N>& columns,
                        int& selectedRow, const QString& tableName);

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
    HoldingsGridBinding<Row, N> m_table;
    int m_titleLastRowHeight;
};

extern template class HoldingsTableScreen<TBondHolding, kBondColumns.size()>;
extern template class HoldingsTableScreen<TStockHolding, kStockColumns.size()>;

}  // namespace korvela
