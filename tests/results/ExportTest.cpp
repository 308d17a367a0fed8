// File > Export Results of the Results screen (ResultsExport, ResultsPdf): what the PDF report
// and the CSV hold, and the failures the export shows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <sstream>
#include <tuple>

#include "calculation/Calculation.h"
#include "results/Calc.h"
#include "results/ResultsExport.h"
#include "results/ResultsPdf.h"
#include "rules/TaxYears.h"
#include "screens/DataInput.h"
#include "tests/gui/AppFixture.h"
#include "tests/gui/PdfFile.h"
#include "tests/support/PlanFiles.h"
#include "tools/ReportCommand.h"
#include "trace/Trace.h"

namespace korvela::test {

namespace {

// Reads each byte as one character, the counterpart of toLatin1 in Shown. QString::fromStdString
// would take the bytes for UTF-8 and garble a name with a character above 127.
QString latin1(const std::string& text) { return QString::fromLatin1(text); }

// A line of pdftotext's layout with its runs of blanks made one: the reader's view of a row.
QStringList LinesOf(const QString& text) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        lines << line.simplified().replace(blanks, QStringLiteral(" "));
    return lines;
}

// Every ranked entry as one row of rank, name, value and RV.
void ExpectEveryRankedRow(const QStringList& lines, const ResultTexts& texts) {
    for (std::size_t k = 0; k < texts.categories.size(); ++k)
        for (std::size_t i = 0; i < texts.categories[k].size(); ++i) {
            const RankedRowText& row = texts.categories[k][i];
            const QString wanted =
                QStringLiteral("%1 %2 %3 %4")
                    .arg(i + 1)
                    .arg(latin1(row.name).simplified(), reportAmount(row.value), reportRv(row.rv));
            EXPECT_EQ(lines.count(wanted), 1) << "category " << k << ": " << qPrintable(wanted);
        }
}

class ExportTest : public AppTest {
  protected:
    TfrmCalc& Open(const char* fixture) {
        start(fixture);
        EXPECT_TRUE(openDataInput());
        EXPECT_TRUE(openResults());
        return calc(*app);
    }
    QString Export(ExportType type, const QString& name) {
        const QString file = dir.path() + QLatin1Char('/') + name;
        dialogs.saveAnswer = {file, static_cast<int>(type)};
        calc(*app).hlpExport->trigger();
        return file;
    }
    // The ranked entries the screen's grids show.
    ResultTexts Shown() const {
        ResultTexts shown;
        const auto grids = calc(*app).categoryGrids();
        for (std::size_t k = 0; k < grids.size(); ++k)
            for (int row = 1; row < grids[k]->RowCount() && !grids[k]->Cell(0, row).isEmpty();
                 ++row)
                shown.categories[k].push_back({grids[k]->Cell(0, row).toLatin1().toStdString(),
                                               grids[k]->Cell(1, row).toStdString(),
                                               grids[k]->Cell(2, row).toStdString()});
        return shown;
    }
    std::string ReportCsv(const char* fixture) {
        std::ostringstream out, err;
        runReport({"--csv", test::fixtureFile(fixture).string()}, out, err);
        return out.str();
    }
    // The names in the test's folder, in the order of their characters.
    QStringList Files() const {
        QStringList names =
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted);
        names.sort();
        return names;
    }
};

TEST_F(ExportTest, FileMenuOffersExportAfterPrintWithAPdfReportAndCsv) {
    TfrmCalc& s = Open("sample.dta");
    const QList<QAction*> file = s.MainMenu()->actions().front()->menu<QMenu*>()->actions();
    // indexOf gives -1 for an action that is not in the menu. If Print were missing, -1 + 1 = 0
    // would match an export in first place, and this check rules that out.
    ASSERT_GE(file.indexOf(s.hlpExport), 1);
    EXPECT_EQ(file.indexOf(s.hlpExport), file.indexOf(s.hlpPrint) + 1);
    EXPECT_EQ(s.hlpExport->text(), "&Export Results...");
    s.hlpExport->trigger();  // answered with Cancel
    ASSERT_EQ(dialogs.saveAsked.size(), 1u);
    EXPECT_EQ(dialogs.saveAsked[0].parent, &s);
    EXPECT_EQ(dialogs.saveAsked[0].caption, "Export Results");
    ASSERT_EQ(dialogs.saveAsked[0].types.size(), 2u);
    EXPECT_EQ(dialogs.saveAsked[0].types[0].name, "PDF report");
    EXPECT_EQ(dialogs.saveAsked[0].types[0].suffix, "pdf");
    EXPECT_EQ(dialogs.saveAsked[0].types[1].name, "CSV");
    EXPECT_EQ(dialogs.saveAsked[0].types[1].suffix, "csv");
    // UserData.dta is the plan the fixture put there.
    EXPECT_EQ(Files(), QStringList{"UserData.dta"}) << "Cancel writes nothing";
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(boxes.errors.empty());
}

// ExportTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ExportOfFixture : public ExportTest, public ::testing::WithParamInterface<const char*> {};

// Both exports hold what the screen shows: the CSV byte for byte as the report tool prints it,
// the PDF every box text beside its label and every ranked row, as text a reader can copy.
TEST_P(ExportOfFixture, WritesWhatTheScreenShows) {
    TfrmCalc& s = Open(GetParam());
    const QString csv = Export(ExportType::Csv, QStringLiteral("results.csv"));
    QFile csvFile(csv);
    ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(csvFile.readAll().toStdString(), ReportCsv(GetParam()));

    const QString pdf = Export(ExportType::PdfReport, QStringLiteral("results.pdf"));
    EXPECT_TRUE(boxes.errors.empty());
    const QStringList lines = LinesOf(PdfText(pdf, /*layout=*/true));
    ASSERT_FALSE(lines.isEmpty());
    const QString all = lines.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QString::fromLatin1(taxYearCaption(app->plan()))));
    // Box texts: each on the line of its label (the figures), or of its category (sub totals
    // and shares).
    // Each with its unit: dollars a year, dollars, or percent.
    const std::tuple<const char*, const char*, const char*> besides[] = {
        {"editContinuedEarnings", "Continued Earnings", " /Yr"},
        {"editEntitlements", "Entitlements", " /Yr"},
        {"editIntAndDiv", "Interest + Dividends", " /Yr"},
        {"editIRA", "Minimum IRA", " /Yr"},
        {"editBudget", "Budget", " /Yr"},
        {"editTaxOnIncome", "Taxes on Income", " /Yr"},
        {"editTaxOnWithdrawals", "Taxes on Withdrawals", " /Yr"},
        {"editTaxRate", "Federal", " %"},
        {"editStateTaxRate", "State + Local", " %"},
        {"editTotalInvestments", "INVESTMENT TOTAL", ""},
        {"editWithDrawalNeeded", "WITHDRAWAL NEEDED", " /Yr"}};
    for (const auto& [box, label, unit] : besides) {
        const std::string text = controlNamed<QLineEdit>(s, box)->text().toStdString();
        const QString shown =
            std::string_view(unit) == " %" ? reportPercent(text) : reportAmount(text);
        const QRegularExpression line(
            QStringLiteral("(^| )%1 %2%3( |$)")
                .arg(QRegularExpression::escape(label), QRegularExpression::escape(shown),
                     QRegularExpression::escape(unit)),
            QRegularExpression::MultilineOption);
        EXPECT_TRUE(all.contains(line)) << box << " " << qPrintable(shown);
    }
    const char* const totals[] = {"editTotalZero", "editTotalLow", "editTotalMedium",
                                  "editTotalHigh"};
    const char* const shares[] = {"editPerCent0", "editPerCent1", "editPerCent2", "editPerCent3"};
    for (std::size_t k = 0; k < kRiskCategories; ++k) {
        const QString subTotal =
            QStringLiteral("sub total %1, %2 % of Total")
                .arg(reportAmount(controlNamed<QLineEdit>(s, totals[k])->text().toStdString()),
                     reportPercent(controlNamed<QLineEdit>(s, shares[k])->text().toStdString()));
        EXPECT_TRUE(all.contains(
            QStringLiteral("%1, risk category %2 %3")
                .arg(QString::fromLatin1(kCategoryHeadings[k].data(), kCategoryHeadings[k].size()))
                .arg(k)
                .arg(subTotal)))
            << qPrintable(subTotal);
    }
    ExpectEveryRankedRow(lines, Shown());
    const ResultTexts shown = Shown();
    const auto empty = std::count_if(shown.categories.begin(), shown.categories.end(),
                                     [](const auto& rows) { return rows.empty(); });
    EXPECT_EQ(lines.count(QStringLiteral("No holdings in this category.")), empty);

    // The personal data and assumptions, each beside its label as the data input screen shows
    // it, the budget written as the report writes amounts (the empty plan has no marital
    // status: the spouse's age is shown, not NA).
    const TfrmDataInput& input = dataInput(*app);
    const QString status = input.RadioButtonMarried->isChecked() ? QStringLiteral("Married")
                           : input.RadioButtonS->isChecked()     ? QStringLiteral("Single")
                                                                 : QStringLiteral("not set");
    const std::pair<QString, QString> assumptions[] = {
        {QStringLiteral("Marital Status"), status},
        {QStringLiteral("Age, Self"), input.StringGridAge->Cell(0, 0)},
        {QStringLiteral("Age, Spouse"), input.StringGridAge->Cell(1, 0)},
        {QStringLiteral("Annual Budget, $/Yr (Less Federal Taxes)"),
         reportAmount(input.StringGridBudget->Cell(0, 0).toStdString())},
        {QStringLiteral("Annual Inflation, %/Yr"), input.StringGridInflation->Cell(0, 0)},
        {QStringLiteral("State and Local Incremental Tax Rate, %/Yr"),
         input.StringGridStateTaxRate->Cell(0, 0)}};
    for (const auto& [label, value] : assumptions) {
        const QRegularExpression line(
            QStringLiteral("(^| )%1 %2( |$)")
                .arg(QRegularExpression::escape(label), QRegularExpression::escape(value)),
            QRegularExpression::MultilineOption);
        EXPECT_TRUE(all.contains(line)) << qPrintable(label) << " " << qPrintable(value);
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ExportOfFixture,
                         ::testing::Values("sample.dta", "empty.dta", "invalid-budget.dta",
                                           "tax-years/married-min-ira-stocks.dta"),
                         fixtureTestName);

}  // namespace

// The appendix shows the lines that made the main boxes and the first entry of each category,
// each line once with its number, name and the digits of the screen, after the report's pages.
TEST_F(ExportTest, TheAppendixShowsHowTheMainFiguresWereWorkedOutWithTheScreensDigits) {
    TfrmCalc& s = Open("tutorial.dta");
    const QString pdf = Export(ExportType::PdfReport, QStringLiteral("results.pdf"));
    ASSERT_TRUE(boxes.errors.empty());
    const QString text = PdfText(pdf, /*layout=*/true);
    const qsizetype appendix = text.indexOf("Appendix: How the Main Figures Were Worked Out");
    ASSERT_GT(appendix, text.indexOf("Holdings by Risk Category"));
    const QStringList lines = LinesOf(text.mid(appendix));
    const Trace trace = traceOf(app->plan());
    for (const auto& [box, label] :
         {std::pair{"editIntAndDiv", "Interest + Dividends"}, std::pair{"editIRA", "Minimum IRA"},
          std::pair{"editTaxOnIncome", "Taxes on Income"},
          std::pair{"editTaxOnWithdrawals", "Taxes on Withdrawals"},
          std::pair{"editWithDrawalNeeded", "Withdrawal Needed"},
          std::pair{"editTaxRate", "Federal Incremental Tax Rate"}}) {
        const QString wanted = QStringLiteral("%1 %2 (shown) %3")
                                   .arg(trace.boxLine(box))
                                   .arg(label, controlNamed<QLineEdit>(s, box)->text());
        EXPECT_EQ(lines.count(wanted), 1) << qPrintable(wanted);
    }
    const auto grids = s.categoryGrids();
    for (int k = 0; k < kRiskCategories; ++k) {
        const int line = trace.rankedLine(k, 1);
        if (line == 0) continue;
        const QString wanted =
            QStringLiteral("%1 %2, place 1: %3 (shown) %4")
                .arg(line)
                .arg(latin1(std::string(kCategoryHeadings[static_cast<std::size_t>(k)])),
                     grids[static_cast<std::size_t>(k)]->Cell(0, 1),
                     grids[static_cast<std::size_t>(k)]->Cell(2, 1));
        EXPECT_EQ(lines.count(wanted), 1) << qPrintable(wanted);
    }
    const TraceExplanation e = trace.explain(mainFigures(trace));
    ASSERT_FALSE(e.lines.empty());
    EXPECT_EQ(e.lines.front().kind, TraceKind::Rules) << "the tax year comes first";
    for (const TraceLine& line : e.lines) {
        const QString kind = latin1(std::string(traceKindNote(line.kind)));
        const QString wanted =
            QStringLiteral("%1 %2%3 %4")
                .arg(line.number)
                .arg(latin1(std::string(line.name)), kind, latin1(std::string(line.value)));
        EXPECT_EQ(lines.count(wanted), 1) << qPrintable(wanted);
    }
}

// The export writes the texts of the calculation on the screen; a plan changed since then
// (nothing on the screen can change it) does not reach the file.
TEST_F(ExportTest, BothExportsNameThePlansTaxYear) {
    Open("tax-years/married-min-ira-stocks.dta");
    const QString csv = Export(ExportType::Csv, QStringLiteral("results.csv"));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("\r\nyear,,Tax year,2026,"));
    const QString pdf = Export(ExportType::PdfReport, QStringLiteral("results.pdf"));
    EXPECT_TRUE(PdfText(pdf, /*layout=*/true)
                    .contains(QStringLiteral("Uses tax year 2026 Income Tax Rules and Rates")));
}

// The export writes the texts of the calculation on the screen; a plan changed since then
// (nothing on the screen can change it) does not reach the file.
TEST_F(ExportTest, WritesTheCalculationTheScreenShowsWithoutCalculatingAgain) {
    TfrmCalc& s = Open("sample.dta");
    // Changes the plan behind the screen's back; an export that calculated again would write a
    // budget of 1.
    app->plan().Budget = 1;
    const QString csv = Export(ExportType::Csv, QStringLiteral("results.csv"));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The leading line end makes sure that the match begins at the start of a CSV row.
    EXPECT_TRUE(file.readAll().contains("\r\nbox,editBudget,Budget,48000,"));
    EXPECT_EQ(s.editBudget->text(), "48000");
}

TEST_F(ExportTest, ReplacesAnEarlierExportWhole) {
    Open("sample.dta");
    QFile old(dir.path() + QStringLiteral("/results.csv"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // If the new text were written over the old without cutting it off, the rest of these bytes
    // would follow the CSV.
    old.write(QByteArray(100000, 'x'));
    old.close();
    const QString csv = Export(ExportType::Csv, QStringLiteral("results.csv"));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), ReportCsv("sample.dta"));
    EXPECT_EQ(Files(), (QStringList{"UserData.dta", "results.csv"}));
}

// Places no export can be written to, for every user: below a regular file, and a folder's own
// name. Each shows the error box naming the file and leaves the folder as it was.
TEST_F(ExportTest, AFileThatCannotBeWrittenShowsTheErrorBoxAndLeavesNothingBehind) {
    Open("sample.dta");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    for (const ExportType type : {ExportType::PdfReport, ExportType::Csv})
        for (const QString& name :
             {QStringLiteral("UserData.dta/results"), QStringLiteral("folder")}) {
            boxes.errors.clear();
            const QString file = Export(type, name);
            ASSERT_EQ(boxes.errors.size(), 1u) << qPrintable(name);
            EXPECT_TRUE(boxes.errors[0].startsWith(
                QStringLiteral("The results could not be exported to %1.\n\n").arg(file)))
                << qPrintable(boxes.errors[0]);
            EXPECT_EQ(Files(), (QStringList{"UserData.dta", "folder"}));
            EXPECT_TRUE(QDir(dir.path() + QStringLiteral("/folder")).isEmpty());
        }
    EXPECT_EQ(fileText(), [] {
        QFile f(test::fixtureFile("sample.dta"));
        f.open(QIODevice::ReadOnly);
        return f.readAll().toStdString();
    }());
}

TEST_F(ExportTest, AFolderThatMayNotBeWrittenShowsTheErrorBoxAndKeepsTheEarlierExport) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop the superuser from writing";
    Open("sample.dta");
    const QString folder = dir.path() + QStringLiteral("/locked");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("locked")));
    QFile old(folder + QStringLiteral("/results.csv"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier");
    old.close();
    // The owner can still enter and list the folder but not create or replace anything in it. The
    // old CSV keeps its own permissions, so an export that opened it in place could get through
    // and would fail this test.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString file = Export(ExportType::Csv, QStringLiteral("locked/results.csv"));
    // Given back before the first ASSERT, which may leave the test early; a locked folder could
    // not be emptied when the temporary folder is removed.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(boxes.errors.size(), 1u);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "earlier");
    // One entry in the list means that no partly written file stayed beside the earlier export.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"results.csv"});
}

// A plan with more entries than a page holds: the ranking runs on to further pages, each
// numbered, on both papers, and every entry is there once.
TEST(ResultsPdf, ALongRankingRunsOnToNumberedPagesOnA4AndLetter) {
    Plan plan;
    Calculation calculation(plan);
    for (int row = 1; row <= MaxHoldings; ++row) {
        plan.Bonds[row].Name = "Bond " + std::to_string(row);
        plan.Bonds[row].CurrentValue = 100 * row;
        plan.Bonds[row].RiskCategory = row % 2;
        plan.Stocks[row].Name = "Stock " + std::to_string(row);
        plan.Stocks[row].CurrentValue = 50 * row;
        plan.Stocks[row].RiskCategory = 2 + row % 2;
    }
    const ResultTexts texts = calculation.Calculate();
    const ResultsReportContents contents{
        texts, assumptionsOf(plan), QStringLiteral("tax year"), QDate(2024, 5, 17), nullptr, {}};
    QTemporaryDir dir;
    for (const auto& [paper, points] : {std::pair{QPageSize::A4, QSizeF(595, 842)},
                                        std::pair{QPageSize::Letter, QSizeF(612, 792)}}) {
        const QString file = dir.path() + QStringLiteral("/report.pdf");
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(resultsPdf(contents, QPageSize(paper)));
        out.close();
        const auto pages = PdfPageSizes(file);
        ASSERT_GE(pages.size(), 2u);
        for (const QSizeF& page : pages) EXPECT_EQ(page.toSize(), points.toSize());
        const QStringList lines = LinesOf(PdfText(file, /*layout=*/true));
        ExpectEveryRankedRow(lines, texts);
        for (std::size_t p = 1; p <= pages.size(); ++p)
            EXPECT_TRUE(lines.join(QLatin1Char('\n'))
                            .contains(QStringLiteral("Page %1 of %2").arg(p).arg(pages.size())));
        // A page that goes on with a ranking starts with its category's heading, marked as
        // continued unless the category starts there, and the column titles, above the page's
        // first entry.
        static const QRegularExpression entry(QStringLiteral("^(\\d+) [BS]:(Bond|Stock) (\\d+) "));
        static const QRegularExpression heading(
            QStringLiteral(", risk category (\\d)( \\(continued\\))? sub total"));
        const QString titles = QStringLiteral("Rank Name Value RV, %/Yr");
        for (int p = 2; p <= static_cast<int>(pages.size()); ++p) {
            const QStringList page = LinesOf(PdfText(file, /*layout=*/true, p));
            const auto first = std::find_if(page.begin(), page.end(), [](const QString& line) {
                return entry.match(line).hasMatch();
            });
            if (first == page.end()) continue;
            const QRegularExpressionMatch row = entry.match(*first);
            const int category = (row.captured(2) == "Bond" ? 0 : 2) + row.captured(3).toInt() % 2;
            const auto title = std::find(page.begin(), first, titles);
            EXPECT_NE(title, first) << "page " << p << ": no column titles above the entries";
            QRegularExpressionMatch above;
            for (auto line = page.begin(); line != title; ++line)
                if (const auto m = heading.match(*line); m.hasMatch()) above = m;
            ASSERT_TRUE(above.hasMatch()) << "page " << p << ": no heading above the entries";
            EXPECT_EQ(above.captured(1).toInt(), category) << "page " << p;
            EXPECT_EQ(above.captured(2).isEmpty(), row.captured(1) == "1") << "page " << p;
        }
    }
}

// The report reads as a person writes figures: dollars with "$" before them and the locale's
// grouping and decimal separator, RVs to two decimals, rates to at most two; the CSV keeps the
// screen's texts.
struct FigureCase {
    const char* locale;
    const char* text;
    QString amount;
    QString rv;
    QString percent;
};

void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.locale << " " << c.text; }

class ReportFigure : public ::testing::TestWithParam<FigureCase> {
  protected:
    void SetUp() override { QLocale::setDefault(QLocale(QString::fromLatin1(GetParam().locale))); }
    void TearDown() override { QLocale::setDefault(m_before); }

  private:
    QLocale m_before;
};

TEST_P(ReportFigure, ReadsAsAPersonWritesIt) {
    const FigureCase& c = GetParam();
    EXPECT_EQ(reportAmount(c.text), c.amount);
    EXPECT_EQ(reportRv(c.text), c.rv);
    EXPECT_EQ(reportPercent(c.text), c.percent);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, ReportFigure,
    ::testing::Values(
        FigureCase{"en_US", "190000", "$190,000", "190,000.00", "190,000"},
        FigureCase{"en_US", "29891.3600000143", "$29,891.36", "29,891.36", "29,891.36"},
        FigureCase{"en_US", "3.48600000000079", "$3.49", "3.49", "3.49"},
        FigureCase{"en_US", "39.5999999999767", "$39.60", "39.60", "39.6"},
        FigureCase{"en_US", "-2.80400000000009", "-$2.80", "-2.80", "-2.8"},
        FigureCase{"en_US", "-1234.5", "-$1,234.50", "-1,234.50", "-1,234.5"},
        FigureCase{"en_US", "24937.9999999", "$24,938", "24,938.00", "24,938"},
        FigureCase{"en_US", "-0.001", "$0", "0.00", "0"},
        FigureCase{"en_US", "0", "$0", "0.00", "0"}, FigureCase{"en_US", "", "", "", ""},
        // Dollars always, in the way the locale groups and separates digits.
        FigureCase{"de_DE", "190000", "$190.000", "190.000,00", "190.000"},
        FigureCase{"de_DE", "29891.3600000143", "$29.891,36", "29.891,36", "29.891,36"},
        FigureCase{"fr_FR", "1234.5", "$1\u202f234,50", "1\u202f234,50", "1\u202f234,5"},
        // A desktop that sets no locale writes them the American way.
        FigureCase{"C", "190000", "$190,000", "190,000.00", "190,000"}));

// The tutorial's plan in its report: the figures the help quotes, as a person writes them.
TEST_F(ExportTest, PdfReportShowsDollarsAndRoundedRetentionValues) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Open("tutorial.dta");
    const QString pdf = Export(ExportType::PdfReport, QStringLiteral("results.pdf"));
    QLocale::setDefault(before);
    const QStringList lines = LinesOf(PdfText(pdf, /*layout=*/true));
    const QString all = lines.join(QLatin1Char('\n'));
    for (const char* wanted :
         {"INVESTMENT TOTAL $190,000", "Budget $60,000 /Yr", "Federal 15 %",
          "Annual Budget, $/Yr (Less Federal Taxes) $60,000", "1 I:Index fund $80,000 3.49",
          "2 R:Roth fund $30,000 8.85", "1 S:Utility $40,000 2.13",
          "High, risk category 3 sub total $110,000, 58 % of Total"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(wanted))) << wanted << "\n" << qPrintable(all);
    // The appendix of how the figures were worked out keeps the screen's digits; the report's
    // own pages before it do not.
    const QString own = all.left(all.indexOf(QStringLiteral("Appendix: How the Main Figures")));
    ASSERT_LT(own.size(), all.size());
    for (const char* exact : {"3.48600000000079", "190000 $", "8.85000000000582"})
        EXPECT_FALSE(own.contains(QString::fromLatin1(exact))) << exact;
}

}  // namespace korvela::test
