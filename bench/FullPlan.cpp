#include "bench/FullPlan.h"

#include <string>

namespace korvela::bench {

void fillFullPlan(Plan& p) {
    p.Married = "Yes";
    p.AgeSelf = 72;
    p.AgeSpouse = 68;
    p.Budget = 120000;
    p.StateTaxRate = 5;
    p.EarningsSpouse = 1500;
    p.SocialSecuritySelf = 1700;
    p.SocialSecuritySpouse = 900;
    p.PensionSelf = 1200;
    p.TaxFreeSpouse = 100;
    for (int row = 1; row <= MaxHoldings; ++row) {
        const std::string number = std::to_string(row);
        TIRAHolding& ira = p.RegularIRAs[row];
        ira = {"IRA " + number, 20000 + 997 * row, row % 7, 100 * (row % 5),
               row % 6,         row % 3,           row % 4, 0.0L};
        TIRAHolding& roth = p.RothIRAs[row];
        roth = {"Roth " + number, 15000 + 613 * row, row % 5,       90 * (row % 4),
                row % 8,          row % 2,           (row + 1) % 4, 0.0L};
        TBondHolding& bond = p.Bonds[row];
        bond = {"Bond " + number, 10000 + 1231 * row,       2 + row % 6, row % 4,
                row % 3,          row % 2 == 0 ? "Y" : "N", 0.0L};
        TStockHolding& stock = p.Stocks[row];
        stock = {"Stock " + number,
                 15000 + 701 * row,
                 18000 + 1103 * row,
                 150 + 37 * row,
                 20 * (row % 5),
                 row % 9,
                 (row + 2) % 4,
                 row % 4,
                 row % 3 == 0 ? "N" : "Y",
                 row % 2 == 1 ? "Y" : "N",
                 0.0L};
    }
}

}  // namespace korvela::bench
