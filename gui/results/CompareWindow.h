// The Compare Plans window: two plans side by side, as the core's comparison gives them. Every
// Results box in both with the difference and its percentage, the entered values that differ
// beside them, and below every holding's list, place and Retention Value in both. What differs
// is marked with a sign and in bold as well as by its colour. It prints and exports its CSV as
// the Results screen does.
#pragma once

#include <QAction>
#include <QLabel>
#include <QTableWidget>
#include <QWidget>

#include "calculation/PlanComparison.h"
#include "platform/Dialogs.h"
#include "platform/MessageBoxes.h"

namespace korvela {

class CompareWindow final : public QWidget {
    Q_OBJECT
  public:
    CompareWindow(platform::Dialogs& dialogs, platform::MessageBoxes& boxes);

    // Shows `comparison` in place of the one before and brings the window to the front.
    void Show(PlanComparison comparison);
    const PlanComparison& comparison() const { return m_comparison; }

    QLabel* lblPlans;
    QLabel* lblSummary;
    QTableWidget* tblResults;
    QTableWidget* tblEntered;
    QTableWidget* tblHoldings;
    QAction* mnuPrint;
    QAction* mnuExport;
    QAction* mnuClose;

  private:
    void fill();
    void mnuPrintClick();
    void mnuExportClick();

    platform::Dialogs& m_dialogs;
    platform::MessageBoxes& m_boxes;
    PlanComparison m_comparison;
};

// The comparison as one HTML document, every table whole: what File > Print prints.
QString comparisonToHtml(const PlanComparison& comparison);

}  // namespace korvela
