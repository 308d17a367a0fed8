// The PDF report of the Results: a heading with the date and the tax year rules, the plan's
// personal data and assumptions, every result box with its label, a bar chart of the four risk
// categories, every ranked entry of each category, and an appendix that shows how the main
// figures were worked out. Texts are text in the PDF, so that a reader can search and copy them.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QPageSize>
#include <QString>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "calculation/ResultTexts.h"
#include "trace/Trace.h"

namespace korvela {

struct ResultsReportContents {
    ResultTexts texts;  // as the Results screen shows them
    // The personal data and financial assumptions, each a label and its value.
    std::vector<std::pair<QString, QString>> assumptions;
    QString taxYear;  // "Uses tax year 2000 Income Tax Rules and Rates"
    QDate date;       // the day of the report
    // The trace of the calculation, and the lines of it whose making the appendix shows: those
    // of the main boxes and of the first entry of each category. No appendix without a trace.
    std::shared_ptr<const Trace> trace;
    std::vector<int> workedOut;
};

// How the report writes the Results' figures for a person to read; the CSV keeps the screen's
// exact texts. Each takes a text of the screen (general format) and gives it back unchanged
// when it holds no number. Digit grouping and decimal separator are the user's locale's (US
// English where the locale sets none).
// An amount, US dollars always: "$" before it, cents only where there are any ("$190,000",
// "$29,891.36", "-$1,234.50").
QString reportAmount(std::string_view text);
// A Retention Value, to two decimals ("3.49", "-2.80").
QString reportRv(std::string_view text);
// A rate or a share in percent, to at most two decimals ("39.6", "15").
QString reportPercent(std::string_view text);

// The lines of `trace` the appendix explains: the tax year of its rules, the boxes of the year's
// income, taxes, withdrawal and federal rate, then the first entry of each category that has
// one.
std::vector<int> mainFigures(const Trace& trace);

// The whole document on pages of `paper`. Its text block fits A4 and Letter alike, so the file
// prints on either without being cut or shrunk. Empty when the document could not be made.
QByteArray resultsPdf(const ResultsReportContents& contents, const QPageSize& paper);

// The paper of the user's locale: Letter where it is the custom, else A4.
QPageSize localPaper();

}  // namespace korvela
