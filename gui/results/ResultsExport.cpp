/*
 * Saves the results on the screen as a PDF report or as CSV. exportResults asks for a file and
 * type, makes the complete contents in memory and only then writes them in one step, so a report
 * that cannot be made never touches the chosen file. Failures are shown in a message box and do
 * not reach the caller.
 */
#include "results/ResultsExport.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QWidget>
#include <memory>
#include <string>

#include "calculation/Calculation.h"
#include "calculation/ResultsCsv.h"
#include "plan/NumberText.h"
#include "platform/AtomicFile.h"
#include "results/ResultsPdf.h"
#include "rules/TaxYears.h"

namespace korvela {

namespace {

QString number(std::int32_t value) { return QString::fromLatin1(IntToStr(value)); }

QString failureText(const QString& file, const QString& reason) {
    return QStringLiteral("The results could not be exported to %1.\n\n%2")
        .arg(QDir::toNativeSeparators(file), reason);
}

}  // namespace

// The order counts: the dialog returns the chosen type as a number, which exportResults compares
// with ExportType, so CSV must stand at the place of ExportType::Csv.
std::vector<platform::FileType> exportTypes() {
    return {{QStringLiteral("PDF report"), QStringLiteral("pdf")},
            {QStringLiteral("CSV"), QStringLiteral("csv")}};
}

// Label and value pairs for the report, in the order listed.
std::vector<std::pair<QString, QString>> assumptionsOf(const Plan& plan) {
    // The data input screen selects neither status for any other text, and shows the spouse's
    // age as "NA" only for a single person.
    const QString status = plan.isMarried()  ? QStringLiteral("Married")
                           : plan.isSingle() ? QStringLiteral("Single")
                                             : QStringLiteral("not set");
    // "NA" depends on isSingle alone: with the status "not set" the spouse's age is still given as
    // a number.
    return {
        {QStringLiteral("Marital Status"), status},
        {QStringLiteral("Age, Self"), number(plan.AgeSelf)},
        {QStringLiteral("Age, Spouse"),
         plan.isSingle() ? QStringLiteral("NA") : number(plan.AgeSpouse)},
        {QStringLiteral("Annual Budget, $/Yr (Less Federal Taxes)"),
         reportAmount(IntToStr(plan.Budget))},
        {QStringLiteral("Annual Inflation, %/Yr"), number(plan.Inflation)},
        {QStringLiteral("State and Local Incremental Tax Rate, %/Yr"), number(plan.StateTaxRate)}};
}

// The texts must come from a calculation of this same plan, as the PDF sets them beside a trace
// worked out anew from the plan.
void exportResults(QWidget& screen, const ResultTexts& texts, const Plan& plan,
                   platform::Dialogs& dialogs, platform::MessageBoxes& boxes) {
    const std::vector<platform::FileType> types = exportTypes();
    const platform::SaveChoice choice =
        dialogs.SaveFile(&screen, QStringLiteral("Export Results"),
                         QDir::current().filePath(QStringLiteral("Korvela Results")), types);
    // No file chosen: the export ends without a message.
    if (choice.file.isEmpty()) return;

    std::string bytes;
    // Any type other than CSV takes the PDF branch.
    if (choice.type == static_cast<int>(ExportType::Csv)) {
        bytes = resultsToCsv(texts, taxYearTexts(plan));
    } else {
        // The appendix's trace is that of the same calculation: a plan gives one trace.
        const auto trace = std::make_shared<const Trace>(traceOf(plan));
        // The trace is shared with the contents, and the main figures are taken from that same
        // trace, so report and appendix agree.
        const ResultsReportContents contents{texts,
                                             assumptionsOf(plan),
                                             QString::fromLatin1(taxYearCaption(plan)),
                                             QDate::currentDate(),
                                             trace,
                                             mainFigures(*trace)};
        const QByteArray pdf = resultsPdf(contents, localPaper());
        // An empty result means failure; returning here leaves an existing file as it was.
        if (pdf.isEmpty()) {
            boxes.ShowError(
                failureText(choice.file, QStringLiteral("The PDF report could not be made.")));
            return;
        }
        bytes = pdf.toStdString();
    }
    try {
        platform::writeFileAtomically(QFile::encodeName(choice.file).toStdString(), bytes);
    } catch (const SaveError& e) {
        boxes.ShowError(failureText(choice.file, QString::fromLocal8Bit(e.what())));
    }
}

}  // namespace korvela
