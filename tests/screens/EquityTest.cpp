/*
 * Exercises the stocks screen in a test shell: the titles, the field behind each of its ten
 * columns, the checks made on leaving the grid, and row deletion. Typed or preset values pass
 * through the grid and are read back from the plan, where grid row 0 is Stocks[1]. The checks
 * cover the whole table when the focus leaves the grid, not just the cell that was edited.
 */
#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/StringGrid.h"
#include "screens/Equity.h"
#include "screens/GridConventions.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/PlanRows.h"

namespace korvela::test {

namespace {

class StocksScreen : public ScreenTest<TfrmEquity, TestShell::Equity> {};

TEST_F(StocksScreen, ShowsTheTitlesAboveTheColumnsInGridOrder) {
    TfrmEquity& s = Open();
    EXPECT_EQ(s.windowTitle(), "Equity Investments");
    EXPECT_EQ(s.StringGridTitles->Cell(4, 1), "Distribution");
    EXPECT_EQ(s.StringGridTitles->Cell(6, 1), "Reinvest");
    EXPECT_EQ(s.StringGridTitles->Cell(9, 2), " Category");
    EXPECT_GT(s.StringGridTitles->CellRect(9, 0).width(), s.StringGridTable->CellRect(9, 0).width())
        << "the category title is wider than its column";
}

TEST_F(StocksScreen, TypedCellsReachTheirFieldsInGridColumnOrder) {
    TfrmEquity& s = Open();
    // The values differ from one another, so two swapped columns would be noticed. Small letters
    // are typed for both flags and stored as capitals.
    const char* typed[] = {"Acme", "900", "1000", "40", "25", "7", "y", "n", "3", "2"};
    for (int c = 0; c < 10; ++c) TypeIntoCell(*s.StringGridTable, c, 0, typed[c]);
    ASSERT_TRUE(CommitWithReturn(*s.StringGridTable));
    const TStockHolding& r = plan().Stocks[1];
    EXPECT_EQ(r.Name, "Acme");
    EXPECT_EQ(r.Basis, 900) << "a basis above the value is stored as typed";
    EXPECT_EQ(r.CurrentValue, 1000);
    EXPECT_EQ(r.Dividends, 40);
    EXPECT_EQ(r.CapGainsDistribution, 25);
    EXPECT_EQ(r.PriceGrowth, 7);
    EXPECT_EQ(r.AutoReinvest, "Y");
    EXPECT_EQ(r.TaxFree, "N");
    EXPECT_EQ(r.LossFactor, 3);
    EXPECT_EQ(r.RiskCategory, 2);
}

TEST_F(StocksScreen, LeavingGivesCategoryThenAutoReinvestThenTaxFreeMessagesUpperRowsFirst) {
    plan().Stocks[1].Name = "One";
    plan().Stocks[2].Name = "Two";
    // Set directly in the plan, not typed: the check on leaving must find it although the only
    // cell edited is the basis in the row above.
    plan().Stocks[2].RiskCategory = 6;
    TfrmEquity& s = Open();
    TypeIntoCell(*s.StringGridTable, 1, 0, "5");
    // Cells (6, 0), (6, 1), (7, 0), (7, 1) as each box appears, "." for an empty one.
    std::vector<std::string> cellsAtEachBox;
    // Runs while a box is up, before the correction that box announces, so each snapshot shows the
    // work of the earlier boxes. The first yes/no box still sees "....", the next one sees "N...".
    shell.boxes.onShow = [&](const ShownBox&) {
        std::string cells;
        // The cells are read column by column, in the order in which they should be corrected:
        // Auto Reinvest in both rows, then tax free in both rows.
        for (const auto& [col, row] : {std::pair{6, 0}, {6, 1}, {7, 0}, {7, 1}}) {
            const QString text = s.StringGridTable->Cell(col, row);
            cells += text.isEmpty() ? "." : text.toStdString();
        }
        cellsAtEachBox.push_back(cells);
    };
    MoveFocusTo(s.btnDeleteLine);
    const QString yn = Text(kYesNoMessage);
    EXPECT_EQ(Boxes(), (std::vector<QString>{Text(kRiskCategoryMessage), yn, yn, yn, yn}));
    EXPECT_EQ(cellsAtEachBox, (std::vector<std::string>{"....", "....", "N...", "NN..", "NNN."}))
        << "each cell is corrected after its own message, Auto Reinvest cells first";
    EXPECT_EQ(plan().Stocks[2].RiskCategory, 3);
    EXPECT_EQ(s.StringGridTable->Cell(9, 1), "3");
    for (int i : {1, 2}) {
        EXPECT_EQ(plan().Stocks[i].AutoReinvest, "N");
        EXPECT_EQ(plan().Stocks[i].TaxFree, "N");
    }
}

// The two rows differ in every field but the tax flag, so a field left behind by the move would
// show its old value. The helper takes the risk category before the loss factor, the reverse of
// the grid, where column 8 is the loss factor.
TEST_F(StocksScreen, DeleteMovesEveryFieldOfTheRowsBelowUp) {
    stock(plan(), 1, "Gone", 1, 2, 3, 4, 5, 1, 6, "Y", "Y");
    stock(plan(), 2, "Kept", 10, 20, 30, 40, 50, 2, 60, "N", "Y");
    TfrmEquity& s = Open();
    ClickCell(*s.StringGridTable, 3, 0);
    ClickOn(s.btnDeleteLine);
    const TStockHolding& r = plan().Stocks[1];
    EXPECT_EQ(r.Name, "Kept");
    EXPECT_EQ(r.Basis, 10);
    EXPECT_EQ(r.CurrentValue, 20);
    EXPECT_EQ(r.Dividends, 30);
    EXPECT_EQ(r.CapGainsDistribution, 40);
    EXPECT_EQ(r.PriceGrowth, 50);
    EXPECT_EQ(r.RiskCategory, 2);
    EXPECT_EQ(r.LossFactor, 60);
    EXPECT_EQ(r.AutoReinvest, "N");
    EXPECT_EQ(r.TaxFree, "Y");
    EXPECT_EQ(plan().Stocks[2].Name, "");
    EXPECT_EQ(s.StringGridTable->Cell(8, 0), "60");
    // Row two has lost its name after the move, so its cells are blank.
    EXPECT_EQ(s.StringGridTable->Cell(8, 1), "");
}

}  // namespace

}  // namespace korvela::test
