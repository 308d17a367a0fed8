/*
 * Builds benchmark plans from the row number alone, with nothing random, so repeated runs work on
 * identical input; the variant is made by editing a copy of a plan already filled.
 */
#include "bench/FullPlan.h"

#include <string>

#include "tests/support/PlanRows.h"

namespace korvela::bench {

void fillFullPlan(Plan& p) {
    p.setMarried(true);
    p.AgeSelf = 72;
    p.AgeSpouse = 68;
    p.Budget = 120000;
    p.StateTaxRate = 5;
    p.EarningsSpouse = 1500;
    p.SocialSecuritySelf = 1700;
    p.SocialSecuritySpouse = 900;
    p.PensionSelf = 1200;
    p.TaxFreeSpouse = 100;
    // Rows count from 1 up to and including MaxHoldings.
    for (int row = 1; row <= MaxHoldings; ++row) {
        const std::string number = std::to_string(row);
        // The differing remainders vary the mix between rows and include zeros: row 1 passes
        // 20997, 1 and 100, row 5 passes 24985, 5 and 0.
        test::ira(p.RegularIRAs, row, "IRA " + number, 20000 + 997 * row, row % 7, 100 * (row % 5),
                  row % 6, row % 3, row % 4);
        test::ira(p.RothIRAs, row, "Roth " + number, 15000 + 613 * row, row % 5, 90 * (row % 4),
                  row % 8, row % 2, (row + 1) % 4);
        test::bond(p, row, "Bond " + number, 10000 + 1231 * row, 2 + row % 6, row % 4, row % 3,
                   row % 2 == 0 ? "Y" : "N");
        test::stock(p, row, "Stock " + number, 15000 + 701 * row, 18000 + 1103 * row,
                    150 + 37 * row, 20 * (row % 5), row % 9, (row + 2) % 4, row % 4,
                    row % 3 == 0 ? "N" : "Y", row % 2 == 1 ? "Y" : "N");
    }
}

void makeFullVariant(Plan& p) {
    // Relative to the filled plan, so 120000 becomes 135000; a second call would add again.
    p.Budget += 15000;
    p.setMarried(false);
    for (int row = 1; row <= MaxHoldings; ++row) {
        if (row % 4 == 0) p.Bonds[row].InterestRate += 1;
        // The remainder wraps category 3 to 0, keeping it within 0 to 3.
        if (row % 5 == 0) p.Stocks[row].RiskCategory = (p.Stocks[row].RiskCategory + 1) % 4;
        if (row % 6 == 0) p.RegularIRAs[row].Name = "New IRA " + std::to_string(row);
        if (row % 7 == 0) p.RothIRAs[row].GrowthRate += 2;
    }
}

}  // namespace korvela::bench
