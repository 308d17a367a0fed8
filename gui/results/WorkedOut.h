// The "How This Was Worked Out" window of the Results screen: the lines of the calculation's
// trace that made one figure, from the values entered to its digits, each with the rule it used
// and the values it read. It can be printed through the system's print dialog.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QString>
#include <QTextEdit>

#include "platform/Button.h"
#include "platform/Dialogs.h"
#include "platform/MessageBoxes.h"
#include "trace/Trace.h"

namespace korvela {

// The explanation as a document: what the figure shows, the values entered, then the lines by
// the calculation's steps. Latin-1 texts of the trace, as the screen's.
QString workedOutHtml(const QString& figure, const QString& shown, const QString& taxYear,
                      const TraceExplanation& explanation);

class TfrmWorkedOut : public QDialog {
    Q_OBJECT
  public:
    // The window for the figure shown in `figure`, worked out in line `line` of `trace`. It
    // keeps what it shows: the trace may go once it is open.
    TfrmWorkedOut(QWidget* parent, const QString& figure, const QString& taxYear,
                  const Trace& trace, int line, platform::Dialogs& dialogs,
                  platform::MessageBoxes& boxes);

    QLabel* lblFigure;
    QTextEdit* memoWorkedOut;
    platform::Button* btnPrint;
    platform::Button* btnClose;

  private:
    void btnPrintClick();

    QString m_figure;
    platform::Dialogs& m_dialogs;
    platform::MessageBoxes& m_boxes;
};

}  // namespace korvela
