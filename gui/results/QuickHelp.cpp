#include "results/QuickHelp.h"

#include <cstddef>

namespace korvela {

namespace {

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

}  // namespace

const std::initializer_list<const char*>& quickHelpLines(QuickHelp text) {
    return kLines[static_cast<std::size_t>(text)];
}

}  // namespace korvela
