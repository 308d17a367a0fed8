// The entitlements screen: monthly Social Security, pensions and tax free benefits of the user
// and, when married, of the spouse.
#pragma once

#include <QString>
#include <cstdint>

#include "platform/Form.h"

class QAction;
class QLabel;

namespace korvela {

class Shell;
struct Plan;
namespace platform {
class Button;
class StringGrid;
}  // namespace platform

class TfrmEntitlements : public platform::Form {
    Q_OBJECT
  public:
    explicit TfrmEntitlements(Shell& shell);

    QLabel* lblSelf;
    QLabel* lblSpouse;
    platform::StringGrid* StringGridEntitlements;
    platform::Button* btnReturnToDataInput;
    // Undo and Redo: window shortcuts, and the top items of the grid's context menu.
    QAction* mnuUndo;
    QAction* mnuRedo;

  protected:
    void FormActivate() override;

  private:
    void FormCreate();
    QString StringGridEntitlementsGetEditMask(int ACol, int ARow);
    void StringGridEntitlementsSetEditText(int ACol, int ARow, const QString& Value);
    void btnReturnToDataInputClick();

    Shell& m_shell;
};

}  // namespace korvela
