// The continued earnings screen: the monthly earnings of the user and, when married, of the
// spouse.
#pragma once

#include <QString>

#include "platform/Form.h"

class QAction;
class QLabel;

namespace korvela {

class Shell;
namespace platform {
class Button;
class StringGrid;
}  // namespace platform

class TfrmEarnings : public platform::Form {
    Q_OBJECT
  public:
    explicit TfrmEarnings(Shell& shell);

    QLabel* lblContinuedEarnings;
    QLabel* lbldollarspermonth;
    QLabel* lblSelf;
    QLabel* lblSpouse;
    platform::StringGrid* StringGridEarnings;
    platform::Button* btnReturnToDataInput;
    // Undo and Redo: window shortcuts, and the top items of the grid's context menu.
    QAction* mnuUndo;
    QAction* mnuRedo;

  protected:
    void FormActivate() override;

  private:
    void FormCreate();
    QString StringGridEarningsGetEditMask(int ACol, int ARow);
    void StringGridEarningsSetEditText(int ACol, int ARow, const QString& Value);
    void btnReturnToDataInputClick();

    Shell& m_shell;
};

}  // namespace korvela
