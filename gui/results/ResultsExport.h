// File > Export Results of the Results screen: the file dialog, then the results the screen
// shows written as a PDF report or as CSV, replacing the file only once the new one is whole.
#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "calculation/ResultTexts.h"
#include "plan/Plan.h"
#include "platform/Dialogs.h"
#include "platform/MessageBoxes.h"

class QWidget;

namespace korvela {

// The two types the dialog offers, in its order.
enum class ExportType { PdfReport = 0, Csv = 1 };
std::vector<platform::FileType> exportTypes();

// Asks for the file over `screen` and writes `texts`, the texts of the calculation the screen
// shows, with the personal data and assumptions of `plan`. Cancel writes nothing; a file that
// cannot be written shows the error box and leaves nothing behind.
void exportResults(QWidget& screen, const ResultTexts& texts, const Plan& plan,
                   platform::Dialogs& dialogs, platform::MessageBoxes& boxes);

// The personal data and financial assumptions of the plan as the data input screen shows
// them, each with its label there.
std::vector<std::pair<QString, QString>> assumptionsOf(const Plan& plan);

}  // namespace korvela
