// What the results calculation stores, step by step, written into a trace: the figures of the
// year's income, taxes and withdrawal with the rules that made them, and a line for the text of
// every box and ranked entry of the Results screen. Called only when there is a trace.
#include <string>

#include "calculation/Calculation.h"
#include "plan/EnteredValues.h"
#include "plan/Int32.h"
#include "plan/Real.h"
#include "rules/Percent.h"
#include "rules/TaxYears.h"

namespace korvela {

namespace {

// The lowest age at which Social Security counts: at 61 none is counted, at 62 it is. Here it only
// picks and fills the wording of the rule; the amounts themselves arrive from the caller already
// decided.
constexpr std::int32_t SocialSecurityAge = 62;

// Finds a box by the exact name of its control. A name that is not in the table gives the first
// box rather than an error, so the names passed in this file must match the table letter for
// letter.
const ResultBox& resultBox(std::string_view control) {
    for (const ResultBox& box : kResultBoxes)
        if (box.control == control) return box;
    return kResultBoxes.front();
}

// The line that shows the text of a box, named as the box is.
Trace::Writer boxLine(Trace& trace, std::string_view control) {
    Trace::Writer w = trace.line(TraceKind::Shown, resultBox(control).label);
    w.box(control);
    return w;
}

// The text of a box, as the calculation wrote it.
const std::string& textOf(const ResultTexts& texts, std::string_view control) {
    // The table holds a pointer to member for each box, so the same lookup that gives a label also
    // picks the string out of any ResultTexts.
    return texts.*resultBox(control).text;
}

}  // namespace

// Runs the ordinary calculation with a trace attached. The trace is set before the names are
// given, because nameValues goes through m_trace, and both come before the run so that its lines
// find their names.
const ResultTexts& Calculation::Calculate(Trace& trace) {
    // The trace is left behind however the run ends.
    struct Traced {
        Calculation& c;
        // Clearing the pointer in a destructor covers an exception as well as a normal return.
        // Without it this object and its parts would keep pointing at a trace that belongs to the
        // caller and may be gone.
        ~Traced() { c.setTrace(nullptr); }
    } traced{*this};
    setTrace(&trace);
    nameValues();
    return Calculate();
}

// Hands the same trace, or null to detach it, to each part that writes lines of its own. A new
// part that traces must be added here, or it would miss both the start and the detaching.
void Calculation::setTrace(Trace* trace) {
    m_trace = trace;
    m_federalTax.setTrace(trace);
    m_minIRA.setTrace(trace);
    m_iras.setTrace(trace);
    // The flag says whether the Retention Values of bonds and stocks are traced too; traceStep
    // turns it off and on again during the run.
    m_debt.setTrace(trace, true);
    m_equity.setTrace(trace, true);
    m_ranking.setTrace(trace);
}

// Gives each stored figure its label under its address. Later calls of stored and from must
// therefore pass the address of the same member, since a copy would be a different value to the
// trace.
void Calculation::nameValues() {
    Trace& t = *m_trace;
    const Plan& p = m_plan;
    t.nameValue(&p.IRAsTotal, "Regular IRAs total");
    t.nameValue(&p.RothTotal, "Roth IRAs total");
    t.nameValue(&p.BondTotal, "Bonds total");
    t.nameValue(&p.EquityTotal, "Stocks total");
    t.nameValue(&p.InvestmentTotal, "Investment total");
    t.nameValue(&p.AnnualSocialSecurity, "Social Security for the year");
    t.nameValue(&p.AnnualPensions, "Pensions for the year");
    t.nameValue(&p.AnnualTaxFree, "Tax free benefits for the year");
    t.nameValue(&p.AnnualEarnings, "Continued earnings for the year");
    t.nameValue(&AnnualEntitlements, "Entitlements for the year");
    t.nameValue(&p.PreTaxWithdrawal, "Withdrawal before taxes");
    t.nameValue(&p.TaxableIncomeBeforeWithdrawal, "Taxable income without a withdrawal");
    t.nameValue(&p.WithdrawalNeeded, "Withdrawal needed");
    t.nameValue(&p.BondInterest, "Bond interest");
    t.nameValue(&p.BondTaxFreeInterest, "Tax-free bond interest");
    t.nameValue(&p.StockDividends, "Stock dividends");
    t.nameValue(&p.StockTaxFreeDividends, "Tax-free stock dividends");
    t.nameValue(&p.StockCashDividends, "Stock dividends paid out");
    t.nameValue(&p.StockCapGains, "Capital gains distributions");
    t.nameValue(&StateTaxOnIncome, "State and local tax on income");
    t.nameValue(&TaxOnIncome, "Taxes on income");
    t.nameValue(&TaxOnWithdrawals, "Tax on withdrawals");
    // The parts name the values they own themselves, so a label for one of their members belongs
    // in their nameValues and not in the list above.
    m_federalTax.nameValues(t);
    m_minIRA.nameValues(t);
    m_ranking.nameValues(t);
}

// The first pass over bonds and stocks is traced for its sums alone: its Retention Values are
// worked out again in the final pass, and they read what an earlier calculation left.
void Calculation::traceStep(TraceStep step) {
    // Every step is opened here, but only two of them touch the flags. Any other step leaves bonds
    // and stocks traced as they were, so what FirstPass turns off stays off until BondValues.
    m_trace->beginStep(step);
    if (step == TraceStep::FirstPass) {
        m_debt.setTrace(m_trace, false);
        m_equity.setTrace(m_trace, false);
    } else if (step == TraceStep::BondValues) {
        m_debt.setTrace(m_trace, true);
        m_equity.setTrace(m_trace, true);
    }
}

// Writes one line in a step of its own and then opens TableTotals, so that what the calculation
// stores next falls under the table totals and not under the tax year.
void Calculation::traceTaxYear() {
    Trace& t = *m_trace;
    t.beginStep(TraceStep::TaxYear);
    const TaxYears& years = TaxYears::builtIn();
    const TaxYearRules& rules = years.rules(m_plan.TaxYear);
    const std::string notice = taxYearNotice(m_plan, years);
    Trace::Writer w = t.line(TraceKind::Rules, "Tax year of the rules");
    // An empty notice means that the entered year has rules of its own; otherwise the notice
    // itself becomes the rule. The text on the law follows in both cases.
    if (notice.empty())
        w.rule("tax year ", rules.taxYear, ", whose rules Korvela knows. ", rules.law);
    else
        w.rule(notice, " ", rules.law);
    w.enteredText(taxYearNamed(m_plan), "Tax year");
    // The value comes from the federal tax object and not from the rules looked up above, so the
    // line shows the year that object holds.
    w.value(m_federalTax.taxYear());
    t.beginStep(TraceStep::TableTotals);
}

// Call it once InvestmentTotal is stored, as the value is read back and not added up here. It
// closes the table totals by opening the step of the minimum IRA withdrawal.
void Calculation::traceTotal() {
    const Plan& p = m_plan;
    Trace& t = *m_trace;
    t.stored(&p.InvestmentTotal)
        .rule("regular IRAs ", p.IRAsTotal, " + Roth IRAs ", p.RothTotal, " + bonds ", p.BondTotal,
              " + stocks ", p.EquityTotal)
        .from(&p.IRAsTotal, p.IRAsTotal)
        .from(&p.RothTotal, p.RothTotal)
        .from(&p.BondTotal, p.BondTotal)
        .from(&p.EquityTotal, p.EquityTotal)
        .value(p.InvestmentTotal);
    t.beginStep(TraceStep::MinimumIRA);
}

// The two amounts are monthly dollars as counted, after the age and marital status rules. They
// come as parameters and get lines of their own, and the yearly sum then refers to those lines by
// number, not by address.
void Calculation::traceIncome(std::int32_t socialSecuritySelf, std::int32_t socialSecuritySpouse) {
    const Plan& p = m_plan;
    Trace& t = *m_trace;
    t.beginStep(TraceStep::Income);
    Trace::Writer self = t.line(TraceKind::Stored, "Social Security, self, counted");
    if (p.AgeSelf < SocialSecurityAge)
        self.rule("you are ", p.AgeSelf, ", below ", SocialSecurityAge, ": none is counted");
    else
        self.rule("counted from age ", SocialSecurityAge, ": you are ", p.AgeSelf);
    self.entered(p.SocialSecuritySelf, "Social Security, self ($/Month)")
        .entered(p.AgeSelf, "Age, self");
    // Ending a line with value returns its number, which is kept for the yearly sum below.
    const int selfLine = self.value(socialSecuritySelf);
    Trace::Writer spouse = t.line(TraceKind::Stored, "Social Security, spouse, counted");
    // Single is tested before the age, so a single person's plan that still holds a spouse's age
    // of 70 gets the reason that really applies.
    if (p.isSingle())
        spouse.rule("single: a spouse's Social Security is not counted");
    else if (p.AgeSpouse < SocialSecurityAge)
        spouse.rule("your spouse is ", p.AgeSpouse, ", below ", SocialSecurityAge,
                    ": none is counted");
    else
        spouse.rule("counted from age ", SocialSecurityAge, ": your spouse is ", p.AgeSpouse);
    // Marital status is shown by its plain word when it is recognised, and as it was entered when
    // it is neither married nor single.
    spouse.entered(p.SocialSecuritySpouse, "Social Security, spouse ($/Month)")
        .enteredText(p.isMarried()  ? "Married"
                     : p.isSingle() ? "Single"
                                    : p.Married,
                     "Marital status")
        .entered(p.AgeSpouse, "Age, spouse");
    const int spouseLine = spouse.value(socialSecuritySpouse);

    // With 1500 a month for self and 800 for the spouse, the line reads (1500 + 800) × 12, which
    // is 27600 for the year.
    t.stored(&p.AnnualSocialSecurity)
        .rule("(self ", socialSecuritySelf, " + spouse ", socialSecuritySpouse, ") \xd7 12 months")
        .fromLine(selfLine)
        .fromLine(spouseLine)
        .value(p.AnnualSocialSecurity);
    t.stored(&p.AnnualPensions)
        .rule("(self ", p.PensionSelf, " + spouse ", p.PensionSpouse, ") \xd7 12 months")
        .entered(p.PensionSelf, "Pensions, self ($/Month)")
        .entered(p.PensionSpouse, "Pensions, spouse ($/Month)")
        .value(p.AnnualPensions);
    t.stored(&p.AnnualTaxFree)
        .rule("(self ", p.TaxFreeSelf, " + spouse ", p.TaxFreeSpouse, ") \xd7 12 months")
        .entered(p.TaxFreeSelf, "Tax free benefits, self ($/Month)")
        .entered(p.TaxFreeSpouse, "Tax free benefits, spouse ($/Month)")
        .value(p.AnnualTaxFree);
    t.stored(&p.AnnualEarnings)
        .rule("(self ", p.EarningsSelf, " + spouse ", p.EarningsSpouse, ") \xd7 12 months")
        .entered(p.EarningsSelf, "Continued earnings, self ($/Month)")
        .entered(p.EarningsSpouse, "Continued earnings, spouse ($/Month)")
        .value(p.AnnualEarnings);
    // Earnings are left out of the entitlements: they have a box of their own and are taken off
    // the budget separately in tracePreTaxWithdrawal.
    t.stored(&AnnualEntitlements)
        .rule("Social Security ", p.AnnualSocialSecurity, " + pensions ", p.AnnualPensions,
              " + tax free benefits ", p.AnnualTaxFree)
        .from(&p.AnnualSocialSecurity, p.AnnualSocialSecurity)
        .from(&p.AnnualPensions, p.AnnualPensions)
        .from(&p.AnnualTaxFree, p.AnnualTaxFree)
        .value(AnnualEntitlements);
}

// Reads the finished strings in m_texts, so it must run after the calculation has written these
// five boxes; before that the lines would carry old or empty texts.
void Calculation::traceIncomeBoxes() {
    const Plan& p = m_plan;
    const ResultTexts& out = m_texts;
    Trace& t = *m_trace;
    t.beginStep(TraceStep::IncomeBoxes);
    boxLine(t, "editBudget")
        .rule("the budget as entered")
        .entered(p.Budget, "Annual budget ($/Yr)")
        .text(out.editBudget);
    boxLine(t, "editContinuedEarnings")
        .rule("the continued earnings for the year")
        .from(&p.AnnualEarnings, p.AnnualEarnings)
        .text(out.editContinuedEarnings);
    boxLine(t, "editEntitlements")
        .rule("the entitlements for the year")
        .from(&AnnualEntitlements, AnnualEntitlements)
        .text(out.editEntitlements);
    boxLine(t, "editIntAndDiv")
        .rule("bond interest ", p.BondInterest, " + stock dividends paid out ",
              p.StockCashDividends,
              ", not rounded: the interest of every bond, and no dividend "
              "that is reinvested")
        .from(&p.BondInterest, p.BondInterest)
        .from(&p.StockCashDividends, p.StockCashDividends)
        .text(out.editIntAndDiv);
    boxLine(t, "editIRA")
        .rule("the minimum IRA withdrawal")
        .from(&p.MinIRAWithdrawal, p.MinIRAWithdrawal)
        .text(out.editIRA);
}

// WithdrawalNeeded is stored three times in a run: here, as the first estimate and as the final
// figure. The name given here replaces the general label for this line, so that the three can be
// told apart.
void Calculation::traceWithdrawalReset() {
    const Plan& p = m_plan;
    m_trace->beginStep(TraceStep::TaxWithoutWithdrawal);
    m_trace->stored(&p.WithdrawalNeeded)
        .name("Withdrawal needed, before any tax")
        .rule("0: the federal tax is first worked out on the year's income alone")
        .value(p.WithdrawalNeeded);
}

// Call it while TaxableIncome still holds the figure without a withdrawal. The federal tax is
// worked out again with the first estimate, and the line would then point at the wrong amount.
void Calculation::traceTaxableIncomeBeforeWithdrawal() {
    const Plan& p = m_plan;
    m_trace->stored(&p.TaxableIncomeBeforeWithdrawal)
        .rule("the taxable income without a withdrawal, kept for the capital gains rate")
        .from(&m_federalTax.TaxableIncome, m_federalTax.TaxableIncome)
        .value(p.TaxableIncomeBeforeWithdrawal);
}

// Only the three amounts that can have cents are rounded, each by itself. Budget 60000, Social
// Security 24000, pensions 12000, interest 1500.4, dividends 800.6 and minimum IRA 4000.2 give
// 60000 - 24000 - 12000 - 1500 - 801 - 4000 = 17699. The result may be negative; the floor of 0
// comes with the first estimate.
void Calculation::tracePreTaxWithdrawal() {
    const Plan& p = m_plan;
    Trace& t = *m_trace;
    t.beginStep(TraceStep::TaxesOnIncome);
    t.stored(&p.PreTaxWithdrawal)
        .rule("budget ", p.Budget, " - Social Security ", p.AnnualSocialSecurity, " - earnings ",
              p.AnnualEarnings, " - pensions ", p.AnnualPensions, " - tax free benefits ",
              p.AnnualTaxFree, " - Round(bond interest ", p.BondInterest,
              ") - Round(dividends paid out ", p.StockCashDividends, ") - Round(minimum IRA ",
              p.MinIRAWithdrawal, ")")
        .entered(p.Budget, "Annual budget ($/Yr)")
        .from(&p.AnnualSocialSecurity, p.AnnualSocialSecurity)
        .from(&p.AnnualEarnings, p.AnnualEarnings)
        .from(&p.AnnualPensions, p.AnnualPensions)
        .from(&p.AnnualTaxFree, p.AnnualTaxFree)
        .from(&p.BondInterest, p.BondInterest)
        .from(&p.StockCashDividends, p.StockCashDividends)
        .from(&p.MinIRAWithdrawal, p.MinIRAWithdrawal)
        .value(p.PreTaxWithdrawal);
    // The cast makes the whole sum floating point, so large amounts cannot overflow an integer.
    // All stock dividends are taxed here, while the withdrawal above takes off only those paid
    // out. Pensions 12000, interest 1500, dividends 1000 and minimum IRA 4000 make 18500, and 5 %
    // of that is 925.
    const long double taxed = p.AnnualPensions + static_cast<long double>(p.AnnualEarnings) +
                              p.BondInterest + p.StockDividends + p.MinIRAWithdrawal;
    t.stored(&StateTaxOnIncome)
        .rule("(pensions ", p.AnnualPensions, " + earnings ", p.AnnualEarnings, " + bond interest ",
              p.BondInterest, " + dividends ", p.StockDividends, " + minimum IRA ",
              p.MinIRAWithdrawal, " = ", taxed, ") \xd7 state and local rate ", p.StateTaxRate,
              " %; Social Security, tax free benefits and distributions are not "
              "in it")
        .from(&p.AnnualPensions, p.AnnualPensions)
        .from(&p.AnnualEarnings, p.AnnualEarnings)
        .from(&p.BondInterest, p.BondInterest)
        .from(&p.StockDividends, p.StockDividends)
        .from(&p.MinIRAWithdrawal, p.MinIRAWithdrawal)
        .entered(p.StateTaxRate, "State and local incremental tax rate (%/Yr)")
        .value(StateTaxOnIncome);
}

void Calculation::traceTaxOnIncome() {
    const Plan& p = m_plan;
    Trace& t = *m_trace;
    // The rounded gains tax is not a stored member, so it is worked out again for the trace and
    // must follow the same formula as the part of TaxOnIncome it explains. A rate of 15 % on 2000
    // gives 300.
    const std::int32_t gainsTax = Round(p.StockCapGains * p.CapGainsRate * kPercent);
    const int gains = t.line(TraceKind::Part, "Capital gains tax on the distributions")
                          .rule("capital gains rate ", p.CapGainsRate, " % of the distributions ",
                                p.StockCapGains, ", rounded to whole dollars")
                          .from(&p.StockCapGains, p.StockCapGains)
                          .from(&p.CapGainsRate, p.CapGainsRate)
                          .value(gainsTax);
    // StateTaxOnIncome keeps its cents, and only this rounded copy goes into TaxOnIncome. The
    // later steps use the unrounded amount, so the two must not be swapped.
    const int state = t.line(TraceKind::Part, "State and local tax on income, rounded")
                          .rule("Round(", StateTaxOnIncome, ")")
                          .from(&StateTaxOnIncome, StateTaxOnIncome)
                          .value(Round(StateTaxOnIncome));
    // Federal tax 5000, gains tax 300 and state tax 925.4 give 5000 + 300 + 925 = 6225.
    t.stored(&TaxOnIncome)
        .rule("federal tax ", p.FederalTax, " + capital gains tax ", gainsTax,
              " + state and local tax ", Round(StateTaxOnIncome), ", in whole dollars")
        .from(&p.FederalTax, p.FederalTax)
        .fromLine(gains)
        .fromLine(state)
        .value(TaxOnIncome);
    boxLine(t, "editTaxOnIncome")
        .rule("the taxes on income")
        .from(&TaxOnIncome, TaxOnIncome)
        .text(m_texts.editTaxOnIncome);
}

void Calculation::traceFirstEstimate() {
    const Plan& p = m_plan;
    Trace& t = *m_trace;
    t.beginStep(TraceStep::FirstEstimate);
    // Worked out again without the floor, because WithdrawalNeeded already holds the floored
    // figure and could not tell whether 0 was reached by the floor. With 17699 before taxes, taxes
    // of 6225 and state tax of 925.4 the sum is 24849.4; with -20000 before taxes it is below 0.
    const long double estimate = p.PreTaxWithdrawal + TaxOnIncome + StateTaxOnIncome;
    Trace::Writer w = t.stored(&p.WithdrawalNeeded);
    w.name("Withdrawal needed, first estimate")
        .rule("withdrawal before taxes ", p.PreTaxWithdrawal, " + taxes on income ", TaxOnIncome,
              " + state and local tax ", StateTaxOnIncome,
              estimate < 0 ? std::string_view(", below 0, so 0")
                           : std::string_view(": the state and local tax counts once more"));
    w.from(&p.PreTaxWithdrawal, p.PreTaxWithdrawal)
        .from(&TaxOnIncome, TaxOnIncome)
        .from(&StateTaxOnIncome, StateTaxOnIncome)
        .value(p.WithdrawalNeeded);
}

// FederalTax must by now be the tax that includes the first estimate, while TaxOnIncome is still
// the one without it; their difference is what the withdrawal adds.
void Calculation::traceWithdrawal() {
    const Plan& p = m_plan;
    const ResultTexts& out = m_texts;
    Trace& t = *m_trace;
    t.beginStep(TraceStep::Withdrawal);
    // Kept without the floor, only to choose the wording. Federal tax 8000 less 6225 plus 925.4 is
    // 2700.4; with a federal tax of 5000 it is -299.6, and the line says that 0 is used.
    // TaxOnIncome holds gains and state tax as well, which is how the difference can be negative.
    const long double onWithdrawals =
        static_cast<long double>(i32::sub(p.FederalTax, TaxOnIncome)) + StateTaxOnIncome;
    t.stored(&TaxOnWithdrawals)
        .rule("federal tax with the first estimate ", p.FederalTax, " - taxes on income ",
              TaxOnIncome, " + state and local tax ", StateTaxOnIncome,
              onWithdrawals < 0 ? std::string_view(", below 0, so 0") : std::string_view())
        .from(&p.FederalTax, p.FederalTax)
        .from(&TaxOnIncome, TaxOnIncome)
        .from(&StateTaxOnIncome, StateTaxOnIncome)
        .value(TaxOnWithdrawals);
    // The previous line of the same address is the first estimate, so traceFirstEstimate must have
    // run before this and nothing else may store WithdrawalNeeded in between.
    t.stored(&p.WithdrawalNeeded)
        .rule("first estimate + tax on withdrawals ", TaxOnWithdrawals)
        .fromPrevious(&p.WithdrawalNeeded)
        .from(&TaxOnWithdrawals, TaxOnWithdrawals)
        .value(p.WithdrawalNeeded);
    boxLine(t, "editWithDrawalNeeded")
        .rule("the withdrawal needed")
        .from(&p.WithdrawalNeeded, p.WithdrawalNeeded)
        .text(out.editWithDrawalNeeded);
    // The box shows more than the member holds: with TaxOnWithdrawals 2700 and state tax 925.4 it
    // stands for 2700 + 925 = 3625. The rule says so, since the two figures would otherwise seem
    // to disagree.
    boxLine(t, "editTaxOnWithdrawals")
        .rule("tax on withdrawals ", TaxOnWithdrawals,
              " + the state and local tax once more, "
              "rounded: Round(",
              StateTaxOnIncome, ") = ", Round(StateTaxOnIncome), "; shown, not stored")
        .from(&TaxOnWithdrawals, TaxOnWithdrawals)
        .from(&StateTaxOnIncome, StateTaxOnIncome)
        .text(out.editTaxOnWithdrawals);
}

// Call it after the Retention Values, since their tax routine is the last to set IncrementalRate
// and the box shows what it left.
void Calculation::traceTaxRates() {
    const Plan& p = m_plan;
    Trace& t = *m_trace;
    t.beginStep(TraceStep::TaxRates);
    boxLine(t, "editTaxRate")
        .rule(
            "the federal incremental rate as the last tax routine of the Retention Values "
            "left it, with the withdrawal needed in the taxable income")
        .from(&p.IncrementalRate, p.IncrementalRate)
        .text(m_texts.editTaxRate);
    boxLine(t, "editStateTaxRate")
        .rule("the rate as entered")
        .entered(p.StateTaxRate, "State and local incremental tax rate (%/Yr)")
        .text(m_texts.editStateTaxRate);
}

// Needs the sorted tables and the finished rows of the screen, because it joins the two by
// category and place.
void Calculation::traceRanking() {
    const Plan& p = m_plan;
    const ResultTexts& out = m_texts;
    Trace& t = *m_trace;
    for (int k = 0; k < kRiskCategories; ++k) {
        const auto at = static_cast<std::size_t>(k);
        const auto& rows = out.categories[at];
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Rows count from 0 and places from 1, so row 0 is place 1. The ranking finds its line
            // by place.
            const int rank = static_cast<int>(i) + 1;
            t.line(TraceKind::Shown)
                .name(kCategoryHeadings[at], ", place ", rank, ": ", rows[i].name)
                .rule("the entries of the category by Retention Value, the lowest first; value ",
                      rows[i].value)
                .fromLine(m_ranking.entryLine(k, rank))
                .ranked(k, rank)
                .text(rows[i].rv);
        }
    }
    // Both lists are in the order of the risk categories, 0 to 3, and are indexed like
    // CategoryTotal and CategoryPercent.
    const char* totals[] = {"editTotalZero", "editTotalLow", "editTotalMedium", "editTotalHigh"};
    const char* shares[] = {"editPerCent0", "editPerCent1", "editPerCent2", "editPerCent3"};
    for (std::size_t k = 0; k < kRiskCategories; ++k)
        boxLine(t, totals[k])
            .rule("the sub total of the category")
            .from(&m_ranking.CategoryTotal[k], m_ranking.CategoryTotal[k])
            .text(textOf(out, totals[k]));
    // Taken from InvestmentTotal and not added up from the four sub totals.
    boxLine(t, "editTotalInvestments")
        .rule("the investment total")
        .from(&p.InvestmentTotal, p.InvestmentTotal)
        .text(out.editTotalInvestments);
    // Each share is rounded by itself, so the four need not add up to 100: three equal categories
    // show 33 each, 99 together.
    for (std::size_t k = 0; k < kRiskCategories; ++k)
        boxLine(t, shares[k])
            .rule("the category's share of the investment total")
            .from(&m_ranking.CategoryPercent[k], m_ranking.CategoryPercent[k])
            .text(textOf(out, shares[k]));
}

// Only the entered values are copied, so the caller's plan is left as it is and no result of an
// earlier run comes into the trace. The copy is declared before the calculation and so outlives
// it.
Trace traceOf(const Plan& plan, ResultTexts* texts) {
    Plan fresh;
    copyEnteredValues(plan, fresh);
    Calculation calculation(fresh);
    Trace trace;
    const ResultTexts& shown = calculation.Calculate(trace);
    // The texts are copied while the calculation still exists, as the reference it returned may
    // point into it. A caller that wants the trace alone passes null.
    if (texts) *texts = shown;
    return trace;
}

}  // namespace korvela
