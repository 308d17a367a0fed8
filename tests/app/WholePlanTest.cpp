// The whole program from typing to saving: a plan typed on the screens, its Results, and the
// plan file saved and read back.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <vector>

#include "platform/Button.h"
#include "platform/StringGrid.h"
#include "results/Calc.h"
#include "screens/DataInput.h"
#include "screens/Debt.h"
#include "screens/Earn.h"
#include "screens/Entitlements.h"
#include "screens/Equity.h"
#include "screens/IRAs.h"
#include "tests/gui/AppFixture.h"
#include "tests/support/EnteredDifference.h"

namespace korvela::test {

namespace {

// Plays a user who fills in the screens through their widgets, and turns the Results screen into
// one flat list of texts. The tests then save, destroy the program, build a second one on the same
// data file and compare what it shows with what was typed. TypeThePlan needs a started program; it
// opens the data input screen itself, and each visit to another screen begins and ends there.
class WholePlan : public AppTest {
  protected:
    // Types one row of a holdings grid, cell by cell from the left; an empty text leaves its
    // cell alone.
    static void TypeRow(platform::StringGrid& grid, int row, const QStringList& cells) {
        // The position in the list is the column, so a skipped text still counts: {"Money mkt",
        // "12000", "5", "", "", "", "0"} types columns 0, 1, 2 and 6.
        for (int col = 0; col < cells.size(); ++col) {
            if (!cells[col].isEmpty()) TypeIntoCell(grid, col, row, cells[col]);
        }
    }

    // Goes from the data input screen to a screen, runs `type` there and comes back with
    // the screen's own button.
    template <class Screen, class Back>
    void Visit(platform::Button* from, Screen& screen, Back* back, auto type) {
        // An ASSERT that fails in here ends only this visit; TypeThePlan goes on with the next
        // one, so the first failure reported is the one to look at.
        ClickOn(from);
        ASSERT_TRUE(Activate(screen));
        type(screen);
        ClickOn(back);
        // The next visit clicks a button of the data input screen, so that screen must be active
        // again first.
        ASSERT_TRUE(Activate(app->frmDataInput()));
    }

    void TypeThePlan() {
        ASSERT_TRUE(openDataInput());
        TfrmDataInput& input = dataInput(*app);
        ClickOn(input.RadioButtonMarried);
        TypeIntoCell(*input.StringGridAge, 0, 0, "67");
        // The cell is given as column, then row: column 1 of row 0 is the spouse's age, read back
        // as AgeSpouse 64.
        TypeIntoCell(*input.StringGridAge, 1, 0, "64");
        TypeIntoCell(*input.StringGridBudget, 0, 0, "45000");
        TypeIntoCell(*input.StringGridStateTaxRate, 0, 0, "5");

        Visit(input.btnEarn, earnings(*app), earnings(*app).btnReturnToDataInput,
              [](TfrmEarnings& s) {
                  TypeIntoCell(*s.StringGridEarnings, 0, 1, "800");
                  TypeIntoCell(*s.StringGridEarnings, 1, 1, "400");
              });
        Visit(input.btnEntitlements, entitlements(*app), entitlements(*app).btnReturnToDataInput,
              [](TfrmEntitlements& s) {
                  TypeIntoCell(*s.StringGridEntitlements, 1, 1, "1200");
                  TypeIntoCell(*s.StringGridEntitlements, 2, 1, "700");
                  TypeIntoCell(*s.StringGridEntitlements, 1, 2, "500");
                  // Column 2 is the spouse's again: row 3 is read back as TaxFreeSpouse 100.
                  TypeIntoCell(*s.StringGridEntitlements, 2, 3, "100");
              });
        Visit(input.btnIRAs, iras(*app), iras(*app).btnReturnToMiscInput, [](TfrmIRAs& s) {
            TypeRow(*s.StringGridIRAs, 0, {"Index fund", "85000", "0", "1700", "8", "10", "3"});
            TypeRow(*s.StringGridIRAs, 1, {"Money mkt", "12000", "5", "", "", "", "0"});
            // The last cell holds category 7, above the maximum of 3. It brings the first of the
            // two expected boxes and is kept as 3.
            TypeRow(*s.StringGridRothIRAs, 0, {"Roth fund", "30000", "0", "300", "9", "12", "7"});
        });
        Visit(input.btnDebt, debt(*app), debt(*app).btnReturnToMiscInput, [](TfrmDebt& s) {
            TypeRow(*s.StringGridTable, 0, {"Treasury", "20000", "6", "n", "0", "0"});
            // The lower-case y is stored as "Y", which the test checks in Bonds[2].
            TypeRow(*s.StringGridTable, 1, {"City munis", "15000", "5", "y", "1", "1"});
        });
        Visit(input.btnStocks, equity(*app), equity(*app).btnReturnToMiscInput, [](TfrmEquity& s) {
            TypeRow(*s.StringGridTable, 0,
                    {"Utility", "9000", "14000", "600", "0", "4", "y", "n", "6", "2"});
            // The empty text leaves the Y/N cell in column 7 blank, which brings the second
            // expected box. The 9 after it is read back as LossFactor.
            TypeRow(*s.StringGridTable, 1,
                    {"Tech", "2000", "25000", "0", "0", "12", "n", "", "9", "3"});
        });
    }

    // Everything the Results screen shows: its boxes and its four ranked lists.
    std::vector<QString> ShowResults() {
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns one.
        EXPECT_TRUE(openResults());
        std::vector<QString> shown;
        for (const QLineEdit* box : calc(*app).findChildren<QLineEdit*>()) {
            shown.push_back(box->text());
        }
        // Blank cells are added too, so a row that moves, appears or disappears changes the list
        // and not only its texts.
        for (const platform::StringGrid* grid : calc(*app).categoryGrids()) {
            for (int row = 0; row < grid->RowCount(); ++row) {
                for (int col = 0; col < grid->ColCount(); ++col)
                    shown.push_back(grid->Cell(col, row));
            }
        }
        return shown;
    }
};

TEST_F(WholePlan, TypedOnTheScreensSavedAndReadBackGivesTheSameValuesAndResults) {
    start();
    boxes.shown.clear();  // the note that there is no plan file yet
    TypeThePlan();

    // Leaving the grids corrected the Roth category and the stock's missing flag.
    EXPECT_EQ(boxes.texts(),
              (std::vector<QString>{QStringLiteral("The maximum Portfolio Risk Category is 3. The "
                                                   "program will automatically insert 3 for any "
                                                   "entries exceeding this value.  "),
                                    QStringLiteral("You must enter either a Y for Yes or an N for "
                                                   "No. Entry of any other letter will be "
                                                   "interpreted as a No.")}));
    // Plan entries count from 1 and grid rows from 0: the IRA typed in row 1 is RegularIRAs[2].
    const Plan& typed = app->plan();
    EXPECT_EQ(typed.Married, "Yes");
    EXPECT_EQ(typed.AgeSpouse, 64);
    EXPECT_EQ(typed.EarningsSpouse, 400);
    EXPECT_EQ(typed.TaxFreeSpouse, 100);
    EXPECT_EQ(typed.RegularIRAs[2].Interest, 5);
    EXPECT_EQ(typed.RothIRAs[1].RiskCategory, 3);
    EXPECT_EQ(typed.Bonds[2].TaxFree, "Y");
    EXPECT_EQ(typed.Stocks[2].TaxFree, "N");
    EXPECT_EQ(typed.Stocks[2].LossFactor, 9);

    const std::vector<QString> results = ShowResults();
    // Two runs that list no holdings would also compare equal at the end; finding these names
    // first shows that the typed holdings reached the ranked lists.
    EXPECT_NE(std::find(results.begin(), results.end(), "B:Treasury"), results.end());
    EXPECT_NE(std::find(results.begin(), results.end(), "R:Roth fund"), results.end());
    boxes.shown.clear();
    calc(*app).hlpSave->trigger();
    ASSERT_TRUE(fileExists());
    EXPECT_TRUE(boxes.shown.empty());
    // A copy, because the program that holds the plan is destroyed next.
    Plan saved = app->plan();

    // The assignment below builds the new Application before it releases the old one, so without
    // this reset two programs would exist at once on the same data file.
    app.reset();
    ProcessEvents();
    app = std::make_unique<Application>(boxes, dialogs, dataFile(), helpFolder, settings);
    app->start();
    ASSERT_TRUE(Activate(app->frmTitlepage()));
    // An empty text means that no difference was found; otherwise the text appears in the failure
    // message.
    EXPECT_EQ(firstEnteredDifference(saved, app->plan()), "");
    ASSERT_TRUE(openDataInput());
    EXPECT_EQ(ShowResults(), results);
}

// Names are kept in the plan file as one byte a character: a character that the file cannot
// hold is refused while typing and pasting, and never stored as "?".
TEST_F(WholePlan, NamesKeepLatinOneLettersAndNeverStoreAQuestionMark) {
    start();
    ASSERT_TRUE(openDataInput());
    ClickOn(dataInput(*app).btnStocks);
    ASSERT_TRUE(Activate(app->frmEquity()));
    platform::StringGrid& grid = *equity(*app).StringGridTable;
    TypeIntoCell(grid, 0, 0, QString::fromUtf8("Caf\u00e9 \u20acuro"));
    ASSERT_TRUE(CommitWithReturn(grid));
    QApplication::clipboard()->setText(QString::fromUtf8("\u20ac M\u00fcller \u0141"));
    ClearCell(grid, 0, 1);
    // The paste goes to the widget that has the focus, so the cell must be made ready by ClearCell
    // just before.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(CommitWithReturn(grid));
    EXPECT_EQ(grid.Cell(0, 0), QString::fromUtf8("Caf\u00e9 uro"));
    // In the plan the letter is the single byte E9. A hex escape takes in every hex digit that
    // follows it; here the space ends it.
    EXPECT_EQ(app->plan().Stocks[1].Name, "Caf\xe9 uro");
    EXPECT_EQ(app->plan().Stocks[2].Name, " M\xfcller ");
    ClickOn(equity(*app).btnReturnToMiscInput);
    ASSERT_TRUE(Activate(app->frmDataInput()));
    dataInput(*app).hlpSave->trigger();
    const std::string file = fileText();
    // The line breaks on both sides make this match a whole line, so a lost or added space at
    // either end of a name is noticed too.
    EXPECT_NE(file.find("\r\nCaf\xe9 uro\r\n"), std::string::npos);
    EXPECT_NE(file.find("\r\n M\xfcller \r\n"), std::string::npos);
    EXPECT_EQ(file.find('?'), std::string::npos);

    app.reset();
    ProcessEvents();
    app = std::make_unique<Application>(boxes, dialogs, dataFile(), helpFolder, settings);
    app->start();
    ASSERT_TRUE(Activate(app->frmTitlepage()));
    ASSERT_TRUE(openDataInput());
    ClickOn(dataInput(*app).btnStocks);
    ASSERT_TRUE(Activate(app->frmEquity()));
    EXPECT_EQ(equity(*app).StringGridTable->Cell(0, 0), QString::fromUtf8("Caf\u00e9 uro"));
    EXPECT_EQ(equity(*app).StringGridTable->Cell(0, 1), QString::fromUtf8(" M\u00fcller "));
}

}  // namespace

}  // namespace korvela::test
