// File > Compare With and the Compare Plans window, in the whole program: the window shows the
// core's comparison, the texts that korvela-report --compare prints, and disturbs neither the
// open plan nor its Results screen.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QMenu>
#include <sstream>

#include "calculation/ComparisonCsv.h"
#include "results/CompareWindow.h"
#include "tests/gui/AppFixture.h"
#include "tests/gui/PdfFile.h"
#include "tests/support/Csv.h"
#include "tests/support/PlanFiles.h"
#include "tests/support/TempFolder.h"
#include "tools/ReportCommand.h"

namespace korvela::test {

using platform::MsgAnswer;

namespace {

// Every test starts from the same two plan files and works through the program's menus, with the
// file dialogs answered in advance through dialogs. The helpers turn table cells into std::string
// so that they compare directly with the report tool's records.
class CompareTest : public AppTest {
  protected:
    // base.dta open as UserData.dta of the working folder, "sell bonds first.dta" beside it.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Without options copy_file throws when the target exists, so a folder that is not fresh
        // fails the test here.
        std::filesystem::copy_file(fixtureFile("sell-bonds-first.dta"), sellBonds());
        start("base.dta");
    }
    std::filesystem::path sellBonds() const {
        return dataFile().parent_path() / "sell bonds first.dta";
    }
    CompareWindow& CompareFromDataInput(const std::filesystem::path& other) {
        // The data input screen is opened only if it is not visible yet, so a test may call this
        // after making changes there.
        EXPECT_TRUE(app->frmDataInput().isVisible() || openDataInput());
        // The answer must be in place before the trigger, because the action asks for the file
        // while trigger is still running.
        dialogs.openAnswers = {QString::fromStdString(other.string())};
        dataInput(*app).hlpCompare.another->trigger();
        EXPECT_NE(app->compareWindow(), nullptr);
        return *app->compareWindow();
    }
    // korvela-report --compare --csv on the two files, read back.
    std::vector<CsvRecord> ToolRows(const std::filesystem::path& a,
                                    const std::filesystem::path& b) {
        std::ostringstream out, err;
        EXPECT_EQ(runReport({"--compare", "--csv", a.string(), b.string()}, out, err), 0);
        const auto records = parseCsv(out.str());
        EXPECT_TRUE(records);
        // Unreadable CSV gives an empty list, so that callers fail on its size instead of reading
        // a missing value.
        return records ? *records : std::vector<CsvRecord>{};
    }
    static std::string Cell(const QTableWidget* table, int row, int col) {
        const QTableWidgetItem* item = table->item(row, col);
        // A table has no item where none was set; such a cell counts as empty text.
        return item ? item->text().toStdString() : std::string();
    }
    static bool Bold(const QTableWidget* table, int row) {
        // Looks at column 1 because column 0 holds only the mark. The row must have an item there.
        return table->item(row, 1)->font().bold();
    }
};

// The window's texts and the tool's output come from one source: row by row and cell by cell
// they are the same, and a row the tool says differs is the one the window marks.
TEST_F(CompareTest, TheWindowShowsWhatTheReportToolPrints) {
    CompareWindow& w = CompareFromDataInput(sellBonds());

    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Compare Plans");
    EXPECT_EQ(w.lblPlans->text(),
              "This plan: UserData.dta (tax year 2000)\nOther plan: sell bonds first.dta (tax "
              "year 2000)");
    const std::vector<CsvRecord> rows = ToolRows(dataFile(), sellBonds());
    ASSERT_FALSE(rows.empty());
    // The tool's records of all kinds come in one list, while the window has a table for each
    // kind. Each counter gives the next row of its own table, so the order within a kind must
    // agree as well.
    int boxRow = 0, holdingRow = 0, enteredRow = 0;
    for (const CsvRecord& r : rows) {
        const std::string& kind = r[0];
        const bool differs = r[1] == "yes";
        if (kind == "box") {
            const int i = boxRow++;
            EXPECT_EQ(Cell(w.tblResults, i, 0), differs ? std::string(kDiffersMark) : "") << r[3];
            EXPECT_EQ(Bold(w.tblResults, i), differs) << r[3];
            // These values fill columns 1 to 5, as column 0 is the mark: the record's field 3 is
            // in column 1 and its field 8 in column 5.
            const std::vector<std::string> shown = {r[3], r[5], r[6], r[7], r[8]};
            for (int c = 0; c < 5; ++c) EXPECT_EQ(Cell(w.tblResults, i, c + 1), shown[c]) << r[3];
        } else if (kind == "holding") {
            const int i = holdingRow++;
            EXPECT_EQ(Cell(w.tblHoldings, i, 0), differs ? std::string(kDiffersMark) : "") << r[3];
            EXPECT_EQ(Bold(w.tblHoldings, i), differs) << r[3];
            // The window orders a holding's values differently from the record, so the indexes
            // jump: column 2 shows field 9 and column 4 shows field 5.
            const std::vector<std::string> shown = {r[3],  r[9], r[10], r[5], r[11],
                                                    r[12], r[6], r[7],  r[13]};
            for (int c = 0; c < 9; ++c)
                EXPECT_EQ(Cell(w.tblHoldings, i, c + 1), shown[c]) << r[3] << " column " << c;
        } else if (kind == "entered") {
            const int i = enteredRow++;
            // This table has no column for a mark, so its values begin at column 0.
            const std::vector<std::string> shown = {r[2], r[3], r[4], r[5], r[6]};
            for (int c = 0; c < 5; ++c) EXPECT_EQ(Cell(w.tblEntered, i, c), shown[c]) << r[4];
        }
    }
    // The loop looks only at rows that have a record; the counts catch further rows in the window.
    EXPECT_EQ(w.tblResults->rowCount(), boxRow);
    EXPECT_EQ(w.tblHoldings->rowCount(), holdingRow);
    EXPECT_EQ(w.tblEntered->rowCount(), enteredRow);
    EXPECT_EQ(boxRow, static_cast<int>(kResultBoxes.size()));
    EXPECT_GT(enteredRow, 0);
    // Only the label's first line is the comparison's summary, so whatever follows it is cut off.
    EXPECT_EQ(w.lblSummary->text().section('\n', 0, 0).toStdString(), w.comparison().summary());
}

// Tab goes from table to table, as in the program's other windows; the arrows move in a table.
TEST_F(CompareTest, TabMovesFromTableToTable) {
    CompareWindow& w = CompareFromDataInput(sellBonds());
    // A widget gets the keyboard focus only in an active window, so the keys have to wait for
    // that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_TRUE(FocusTo(w.tblResults));
    // Sets a known start, so that Down must lead to row 1.
    w.tblResults->setCurrentCell(0, 1);
    QTest::keyClick(w.tblResults, Qt::Key_Down);
    EXPECT_EQ(w.tblResults->currentRow(), 1);
    QTest::keyClick(w.tblResults, Qt::Key_Tab);
    EXPECT_TRUE(w.tblEntered->hasFocus());
    QTest::keyClick(w.tblEntered, Qt::Key_Tab);
    EXPECT_TRUE(w.tblHoldings->hasFocus());
    EXPECT_EQ(w.tblResults->currentRow(), 1) << "the table keeps its row";
}

TEST_F(CompareTest, ExportWritesTheBytesOfTheReportToolsCsv) {
    CompareWindow& w = CompareFromDataInput(sellBonds());
    const QString file = dir.filePath(QStringLiteral("comparison.csv"));
    dialogs.saveAnswer = {file, 0};
    w.mnuExport->trigger();
    ASSERT_EQ(dialogs.saveAsked.size(), 1u);
    EXPECT_EQ(dialogs.saveAsked[0].caption, "Export Comparison");
    EXPECT_EQ(dialogs.saveAsked[0].types.at(0).suffix, "csv");
    const std::string written = readBytes(file.toStdString());
    EXPECT_EQ(written, comparisonToCsv(w.comparison()));
    // The same rows as the tool's but for the names, which the window gives as the user knows
    // the plans.
    std::vector<CsvRecord> tool = ToolRows(dataFile(), sellBonds());
    std::vector<CsvRecord> mine = *parseCsv(written);
    // Equal sizes are settled first, since one record is then taken out of each list.
    ASSERT_EQ(mine.size(), tool.size());
    // The record at index 1 holds the plans' names, the one place where the two may differ.
    tool.erase(tool.begin() + 1);
    mine.erase(mine.begin() + 1);
    EXPECT_EQ(mine, tool);
}

TEST_F(CompareTest, PrintPrintsEveryTableWhole) {
    CompareWindow& w = CompareFromDataInput(sellBonds());
    // Printing goes to a PDF file, whose text can then be read back.
    dialogs.printTo = dir.filePath(QStringLiteral("comparison.pdf"));
    w.mnuPrint->trigger();
    ASSERT_EQ(dialogs.printAsked.size(), 1u);
    EXPECT_EQ(dialogs.printAsked[0].orientation, QPageLayout::Landscape);
    const QString text = PdfText(dialogs.printTo);
    EXPECT_TRUE(text.contains("Compare Plans")) << qPrintable(text);
    EXPECT_TRUE(text.contains("sell bonds first.dta"));
    EXPECT_TRUE(text.contains("only in this plan"));
    EXPECT_TRUE(text.contains("High % of Total")) << "the last box, off the window's screen";
    EXPECT_TRUE(text.contains("Roth growth"));
    EXPECT_TRUE(boxes.errors.empty());
}

// A change tried and not saved, compared with the plan as last saved: the difference is the
// change's effect, and neither the plan nor its Results move.
TEST_F(CompareTest, ThisPlanAsLastSavedShowsTheEffectOfAChangeNotSaved) {
    ASSERT_TRUE(openDataInput());
    TypeIntoCell(*dataInput(*app).StringGridBudget, 0, 0, "70000");
    // The typed budget reaches the plan when the entry is committed, so this must come before the
    // results are opened.
    ASSERT_TRUE(CommitWithReturn(*dataInput(*app).StringGridBudget));
    ASSERT_TRUE(openResults());
    // The withdrawal and the file's text are kept from before the comparison, to show afterwards
    // that it changed neither.
    const QString withdrawal = calc(*app).editWithDrawalNeeded->text();
    const std::string before = fileText();
    QMenu* compare = calc(*app).hlpCompare.menu;
    // The menu is not really opened, so its signal is sent by hand; the entries that depend on the
    // plan's state are brought up to date on it.
    emit compare->aboutToShow();
    ASSERT_TRUE(calc(*app).hlpCompare.lastSaved->isVisible());

    calc(*app).hlpCompare.lastSaved->trigger();

    CompareWindow& w = *app->compareWindow();
    // The saved plan takes the place of this plan and the open one that of the other, so
    // differences read as now less saved: 70000 - 60000 gives +10000.
    EXPECT_EQ(w.lblPlans->text(),
              "This plan: UserData.dta as last saved (tax year 2000)\nOther plan: UserData.dta "
              "now (tax year 2000)");
    const PlanComparison& c = w.comparison();
    EXPECT_EQ(c.boxes[0].thisText, "60000");
    EXPECT_EQ(c.boxes[0].otherText, "70000");
    EXPECT_EQ(c.boxes[0].difference, "+10000");
    // Just the one changed entry is listed; entered values that are equal are left out.
    ASSERT_EQ(c.entered.size(), 1u);
    EXPECT_EQ(c.entered[0].field, "Annual Budget, $/Yr");
    EXPECT_EQ(Cell(w.tblEntered, 0, 3), "60000");
    EXPECT_EQ(Cell(w.tblEntered, 0, 4), "70000");

    EXPECT_EQ(app->plan().Budget, 70000);
    EXPECT_EQ(fileText(), before) << "nothing saved";
    EXPECT_EQ(calc(*app).editWithDrawalNeeded->text(), withdrawal);
    EXPECT_EQ(calc(*app).editBudget->text(), "70000");
    // Showing the screen again calculates again. The same withdrawal means the comparison left
    // nothing behind in the open plan.
    ASSERT_TRUE(ShowScreen(app->frmCalc()));
    EXPECT_EQ(calc(*app).editWithDrawalNeeded->text(), withdrawal) << "the same when worked again";
}

// A year chosen on the data input screen and not saved: each plan's year is named, the year is
// an entered value that differs, and the figures of the year's law follow.
TEST_F(CompareTest, ATaxYearChangeIsOneOfTheDifferences) {
    ASSERT_TRUE(openDataInput());
    QComboBox* year = dataInput(*app).ComboBoxTaxYear;
    const int at = year->findText(QStringLiteral("2026"));
    // findText gives -1 when the year is not in the list.
    ASSERT_GE(at, 0);
    year->setCurrentIndex(at);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the test
    // sends it itself.
    emit year->activated(at);
    ASSERT_EQ(app->plan().TaxYear, 2026);

    dataInput(*app).hlpCompare.lastSaved->trigger();

    CompareWindow& w = *app->compareWindow();
    EXPECT_EQ(w.lblPlans->text(),
              "This plan: UserData.dta as last saved (tax year 2000)\nOther plan: UserData.dta "
              "now (tax year 2026)");
    ASSERT_GE(w.tblEntered->rowCount(), 1);
    EXPECT_EQ(Cell(w.tblEntered, 0, 2), "Tax year");
    EXPECT_EQ(Cell(w.tblEntered, 0, 3), "2000");
    EXPECT_EQ(Cell(w.tblEntered, 0, 4), "2026");
    // The year is the only entered value that differs; the differing boxes checked next come from
    // calculating the same entries under another year's rules.
    EXPECT_EQ(w.tblEntered->rowCount(), 1);
    EXPECT_GT(w.comparison().boxesDiffering(), 0u);
}

TEST_F(CompareTest, ChangesNotSavedAreNamedBesideThePlan) {
    ASSERT_TRUE(openDataInput());
    TypeIntoCell(*dataInput(*app).StringGridBudget, 0, 0, "70000");
    ASSERT_TRUE(CommitWithReturn(*dataInput(*app).StringGridBudget));
    CompareWindow& w = CompareFromDataInput(sellBonds());
    // Compared with another file, this plan is the open one with its changes, so the name says
    // they are not saved and the first box shows the new budget.
    EXPECT_EQ(w.comparison().thisName, "UserData.dta (changes not saved)");
    EXPECT_EQ(w.comparison().boxes[0].thisText, "70000");
}

TEST_F(CompareTest, ThePlanAsLastSavedIsOfferedOnlyWhenThePlanHasAFile) {
    // SetUp has already started the program on base.dta. It has to end before the file is removed
    // and a new one starts without a plan file.
    app.reset();
    std::filesystem::remove(dataFile());
    start();
    ASSERT_TRUE(openDataInput());
    QMenu* compare = dataInput(*app).hlpCompare.menu;
    emit compare->aboutToShow();
    EXPECT_FALSE(dataInput(*app).hlpCompare.lastSaved->isVisible());
    dataInput(*app).hlpSave->trigger();
    // Sent again after the save, because the entry's visibility is settled when the menu is about
    // to show.
    emit compare->aboutToShow();
    EXPECT_TRUE(dataInput(*app).hlpCompare.lastSaved->isVisible());
}

// The plans used last are at hand in the menu, the open one left out.
TEST_F(CompareTest, TheOtherPlansUsedLastAreOfferedForComparing) {
    ASSERT_TRUE(openDataInput());
    dialogs.openAnswers = {QString::fromStdString(sellBonds().string())};
    dataInput(*app).hlpOpen->trigger();
    // Going back to the first plan leaves two plans used, of which the open one is not offered;
    // hence one visible entry and a hidden second.
    dialogs.openAnswers = {QString::fromStdString(dataFile().string())};
    dataInput(*app).hlpOpen->trigger();
    QMenu* compare = dataInput(*app).hlpCompare.menu;
    emit compare->aboutToShow();
    const auto& recent = dataInput(*app).hlpCompare.recent;
    EXPECT_TRUE(recent[0]->isVisible());
    EXPECT_FALSE(recent[1]->isVisible());
    // The entry carries the whole path, while the comparison names the plan by its file name
    // alone.
    EXPECT_EQ(recent[0]->data().toString().toStdString(), sellBonds().string());

    recent[0]->trigger();
    ASSERT_NE(app->compareWindow(), nullptr);
    EXPECT_EQ(app->compareWindow()->comparison().otherName, "sell bonds first.dta");
    // The two requests are those of the two Open commands above; a dialog for the recent plan
    // would have made three.
    EXPECT_TRUE(dialogs.openAsked.size() == 2u) << "no dialog for a plan of the list";
}

TEST_F(CompareTest, APlanThatCannotBeReadIsNotCompared) {
    ASSERT_TRUE(openDataInput());
    // No file of this name was made, so reading it must fail.
    dialogs.openAnswers = {dir.filePath(QStringLiteral("none.dta"))};
    dataInput(*app).hlpCompare.another->trigger();
    // The failure is told in one message box, and no compare window is left open or empty.
    EXPECT_EQ(app->compareWindow(), nullptr);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains("could not be compared: there is no such file"))
        << qPrintable(boxes.shown[0].text);
}

}  // namespace

}  // namespace korvela::test
