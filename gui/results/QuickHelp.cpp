/*
 * Holds the wording of the quick help texts and adapts three of their lines to the rules of a tax
 * year. quickHelpLines copies the fixed lines of one text and then overwrites, by position, the
 * lines that depend on the year with what the three line functions build from TaxYearRules. The
 * fixed table is never changed, so each call starts from the same wording. The positions hold only
 * as long as the table keeps its lines in place.
 */
#include "results/QuickHelp.h"

#include <cstddef>
#include <initializer_list>

#include "plan/NumberText.h"

namespace korvela {

namespace {

// Indexed by the value of QuickHelp, so the texts must stand in the order of that enum. A comma
// ends a line of help; neighbouring literals without one are joined into a single line. A comma
// lost or added above one of the replaced lines would therefore shift it away from its position
// below.
const std::initializer_list<const char*> kLines[kQuickHelpTexts] = {
    {"This screen shows the results of your data entries, including:", " ",
     " - A listing of your entries by Portfolio Risk Categories.",
     " - The totals for each category and the fraction each is of the grand total.",
     " - The grand Total of your investments.", " - Your Income.", " - Your Expenses.",
     " - Your Tax Information", " - The Withdrawal Needed", " ",
     "This is a results screen.  No entries are allowed.  To add, delete, or change any data "
     "return to the Data Entry screen.",
     " ", "To exit this Quick Help screen, click on the \"Exit this Help Screen\" button below.",
     " ", "For more detailed help, click on the Help menu item at the top of this screen."},
    {"Most financial planners recommend that you diversify your retirement investments,so as to "
     "not put all of your eggs in one basket, and to also maintain a balance between investments "
     "having various degrees of risk.",
     " ",
     "This program allows you to categorize your investments into four Portfolio Risk "
     "Categories, Zero, Low, Medium and High.",
     " ", "Category Examples:", "(0) US Govt Bonds, Govt Insured CDs",
     "(1) Municipal and Commercial Bonds", "(2) Low Risk Stock", "(3) Junk Bonds, High Risk Stock",
     " ",
     "These categories are completely arbitrary, and are only for your convenience in comparing "
     "which investment(s) to sell next."},
    {"Your investments are organized into your Risk Categories, and then displayed in order of "
     "increasing Retention Value (RV).",
     " ", "The Retention Value is a calculated value which includes the following factors:", " ",
     "- The interest/dividends and growth rate, as a percent of the investment",
     "- Plus any Tax Free or Tax Deferred Benefit.", "- Minus any Risk of Loss",
     "- Minus Inflation.", " ",
     "NOTE: The RV value is not the rate of return for any investment.  Rather, it is only a "
     "value to be used in comparing which investment to sell first.",
     " ",
     "You would normally sell first the investment with the lowest RV value, subject to retaining "
     "the Portfolio Risk distribution of your choice."},
    {"INCOME covers all income which is actually received, including:", " ",
     " - Continued Earnings (Salaries and Self-Employment only)",
     " - Entitlements (Social Security, Pensions, and Tax Free items)",
     " - Interest and Dividends (if not re-invested)",
     " - Minimum IRA (Your Minimum IRA Withdrawal after you reach age 70 1/2)", " ",
     "The total of the above, plus your taxes, is subtracted from your annual Budget to determine "
     "how much you will need to withdraw from your investments.",
     " ", "See Help on the Menu Bar for additional details."},
    {"EXPENSES includes:", " ", "- Your Annual Budget", " ",
     " - The Federal, State and Local Income taxes on your Taxable Income.",
     "This includes any taxable Social Security and taxable reinvested dividends. ", " ",
     " - The Federal, State and Local Income taxes on your additional income due to withdrawing "
     "from your investments to meet your budget needs.",
     " ",
     "Note that the income taxes on your Withdrawals is only an approximation since it will vary "
     "depending upon what you decide to withdraw.",
     " ", "Do NOT rely on this calculation for your income tax filing purposes!",
     "See Help / Description / Calculational Method for more details."},
    {"INCOME TAX INFORMATION includes:", " ",
     " - Your Federal Incremental Income Tax bracket is calculated from your taxable income, "
     "after standard deductions and exemptions, as if it were ordinary income.",
     " ",
     "Your Tax Bracket, and taxes, will be less if you withdraw from stocks, varying from None "
     "(if no capital gain) to the capital gains tax rates of 10 or 20 percent.",
     " ",
     " - The State and Local Incremental Income Tax rate is the data you entered on the Data "
     "Input screen.  It should be the sum of these incremental tax rates.",
     " ",
     "Note: Since every state has different tax rules, the State and Local Taxes are only used "
     "to calculate your withdrawal requirement.",
     " ",
     "Also, the State and Local tax rates do not change the Retention Values, which are adjusted "
     "only for Federal Tax aspects."},
    {"WITHDRAWAL NEEDED:", " ", "This is simply your Budget plus Taxes less Income.", " ",
     "Your taxes cannot be determined accurately until you decide which investments to sell, ie/ "
     "requiring use of ordinary income tax brackets or capital gains tax brackets.",
     " ",
     "To avoid iterative calculations, this program assumes that all of your withdrawals are "
     "taxable as ordinary income.",
     " ", "As a result, your Withdrawal requirements are only an approximation.", " ",
     "Your actual Incremental Tax Bracket, Taxes, and Withdrawal Requirements, will be lower to "
     "the extent that you sell stock with no capital gain, or are taxed only at the lower capital "
     "gain tax rate."},
};

// Where the lines that state a year's rules stand, counted from 0.
constexpr std::size_t kMinimumIRALine = 5;    // text 4, line 6
// These positions change with any line added or removed before them in the table. A wrong one that
// is still inside the text would silently overwrite another line.
constexpr std::size_t kDeductionsLine = 2;    // text 6, line 3
constexpr std::size_t kCapitalGainsLine = 4;  // text 6, line 5

// Commas between the items and "or" before the last: 0, 15 and 20 give "0, 15 or 20", two items
// give "10 or 20", one stands alone, and none gives an empty text.
std::string joinedWithOr(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += i + 1 == items.size() ? " or " : ", ";
        out += items[i];
    }
    return out;
}

// Gives the fixed sentence under the older rule, and otherwise builds one from the table of start
// ages. It relies on the rows being in order of birth year, as each row's first year is taken from
// the end of the row before.
std::string minimumIRALine(const TaxYearRules& r) {
    if (r.minIRARule == MinimumWithdrawalRule::FromSeventyWithSpouseTable)
        return " - Minimum IRA (Your Minimum IRA Withdrawal after you reach age 70 1/2)";
    // From the start ages by year of birth: those born before the first row's end who began
    // under the older rules are left out, as they have it at every age.
    std::vector<std::string> parts;
    // First birth year of the row at hand. It is 0 until a row with an end has been passed, so the
    // wording counts on the first row being one without a start age.
    std::int32_t bornFrom = 0;
    // Say the rows are: through 1950 with age 0, through 1959 with 73, and no end with 75. The
    // first adds no text but sets bornFrom to 1951; the second gives "from age 73 if you were born
    // 1951 to 1959" and sets 1960; the last gives "from age 75 if you were born in 1960 or later".
    for (const StartAgeByBirthYear& row : r.startAges) {
        if (row.startAge > 0) {
            std::string part = "from age " + IntToStr(row.startAge) + " if you were born ";
            if (!row.bornThrough)
                part += "in " + IntToStr(bornFrom) + " or later";
            else
                part += IntToStr(bornFrom) + " to " + IntToStr(*row.bornThrough);
            parts.push_back(part);
        }
        // Done for skipped rows too, as the next row's first year depends on it. A row without an
        // end is open to all later years and leaves nothing to carry on.
        if (row.bornThrough) bornFrom = *row.bornThrough + 1;
    }
    return " - Minimum IRA (Your Minimum IRA Withdrawal " + joinedWithOr(parts) + ")";
}

// Chooses among four wordings by two questions: is there an exemption amount, and is the senior
// deduction in force. With an exemption and no senior deduction the sentence equals the fixed one
// in the table.
std::string deductionsLine(const TaxYearRules& r) {
    std::string after = "standard deductions and exemptions";
    // The deduction may be absent from a year's rules, so its presence is tested before inForce is
    // asked. Present but not in force for the tax year counts as none.
    const bool senior = r.seniorDeduction && r.seniorDeduction->inForce(r.taxYear);
    // An amount of 0 means that the year has no exemptions, so the word is left out altogether.
    if (r.exemptionAmount == 0)
        after = senior ? "the standard deduction and the senior deduction at 65 or over"
                       : "the standard deduction";
    else if (senior)
        after = "standard deductions, the senior deduction at 65 or over and exemptions";
    return " - Your Federal Incremental Income Tax bracket is calculated from your taxable "
           "income, after " +
           after + ", as if it were ordinary income.";
}

// Names the rates that the year's capital gains rule uses, in the order the rules hold them.
std::string capitalGainsLine(const TaxYearRules& r) {
    std::vector<std::string> rates;
    // This rule knows a low and a high rate: 10 and 20 read "10 or 20 percent". Other rules have a
    // rate for each band, and all of them are listed, a rate of 0 included.
    if (r.capGainsRule == CapGainsRule::WithdrawalBelowFirstBracketTop) {
        rates = {FloatToStr(r.capGainsRateLow), FloatToStr(r.capGainsRateHigh)};
    } else {
        for (const long double rate : r.capGainsBandRate) rates.push_back(FloatToStr(rate));
    }
    return "Your Tax Bracket, and taxes, will be less if you withdraw from stocks, varying from "
           "None (if no capital gain) to the capital gains tax rates of " +
           joinedWithOr(rates) + " percent.";
}

}  // namespace

// Returns a fresh list that the caller may keep or change. The text must be one of the enum's
// values, as the table is indexed without a check.
std::vector<std::string> quickHelpLines(QuickHelp text, const TaxYearRules& rules) {
    const auto& given = kLines[static_cast<std::size_t>(text)];
    std::vector<std::string> lines(given.begin(), given.end());
    // The text is chosen first and its line then replaced whole. at throws if the position lies
    // beyond the end of the text, rather than writing outside it.
    if (text == QuickHelp::Income) lines.at(kMinimumIRALine) = minimumIRALine(rules);
    if (text == QuickHelp::TaxInformation) {
        lines.at(kDeductionsLine) = deductionsLine(rules);
        lines.at(kCapitalGainsLine) = capitalGainsLine(rules);
    }
    return lines;
}

}  // namespace korvela
