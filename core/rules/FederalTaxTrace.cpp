// What the federal tax routines store, written into the trace of a calculation: each value with
// the rule of the tax year that made it and the values it read. Called only when there is a
// trace; the figures are read as the routine left them.
#include <string>

#include "plan/Int32.h"
#include "plan/Real.h"
#include "rules/FederalTax.h"
#include "rules/Percent.h"
#include "trace/Trace.h"

namespace korvela {

namespace {

constexpr std::int32_t kAge65 = 64;  // an age counts as 65 or over above this

// The marital status as the data input screen words it.
std::string_view statusShown(const Plan& p) {
    if (p.isMarried()) return "Married";
    if (p.isSingle()) return "Single";
    // A text that is neither status is shown as it was entered, so the trace explains why a figure
    // was kept. The view borrows the plan's own text and must be used before Married changes.
    return p.Married.empty() ? std::string_view("not set") : std::string_view(p.Married);
}

// Reads the status from the plan itself, while the routines below branch on FederalTax's isSingle
// and isMarried, which answer from the held status during a MaritalStatusHold. The two agree as
// long as Married is left alone while the hold lasts.
void readStatus(Trace::Writer& w, const Plan& p) {
    w.enteredText(statusShown(p), "Marital status");
}

// The caller decides whether the spouse's age counts as read, so that a single person's figure
// does not cite an age that had no part in it.
void readAges(Trace::Writer& w, const Plan& p, bool spouse) {
    w.entered(p.AgeSelf, "Age, self");
    if (spouse) w.entered(p.AgeSpouse, "Age, spouse");
}

// Meant for 0 to 2 people, the plan holder and the spouse; anything other than 0 or 1 reads as
// "both".
const char* count(int people) { return people == 0 ? "none" : people == 1 ? "one" : "both"; }

// The income terms that the senior deduction's income and the taxable income both start with:
// their words and figures, and the values they read.
std::string incomeTermsRule(const Plan& p, std::int32_t taxableSocialSecurity) {
    // The signs and the order of the terms follow the sum in traceTaxableIncome. A term added
    // there must be added here and in readIncomeTerms too, or the words, the cited values and the
    // figure no longer match.
    std::string rule;
    std::string scratch;
    TraceText(rule, scratch) << "pensions " << p.AnnualPensions << " + earnings "
                             << p.AnnualEarnings << " + bond interest " << p.BondInterest
                             << " - tax-free interest " << p.BondTaxFreeInterest << " + dividends "
                             << p.StockDividends << " - tax-free dividends "
                             << p.StockTaxFreeDividends << " + minimum IRA " << p.MinIRAWithdrawal
                             << " + taxable Social Security " << taxableSocialSecurity;
    return rule;
}

// The taxable Social Security comes by reference because its address is passed on to the trace.
// Taken by value, the address would be that of a parameter that is gone after the call, not the
// member that nameValues names.
void readIncomeTerms(Trace::Writer& w, const Plan& p, const std::int32_t& taxableSocialSecurity) {
    w.from(&p.AnnualPensions, p.AnnualPensions)
        .from(&p.AnnualEarnings, p.AnnualEarnings)
        .from(&p.BondInterest, p.BondInterest)
        .from(&p.BondTaxFreeInterest, p.BondTaxFreeInterest)
        .from(&p.StockDividends, p.StockDividends)
        .from(&p.StockTaxFreeDividends, p.StockTaxFreeDividends)
        .from(&p.MinIRAWithdrawal, p.MinIRAWithdrawal)
        .from(&taxableSocialSecurity, taxableSocialSecurity);
}

}  // namespace

// Names are tied to addresses, so they hold for this FederalTax and this plan. The last three
// results live in the plan, not in this object, and are named through m_plan.
void FederalTax::nameValues(Trace& trace) const {
    trace.nameValue(&Exemptions, "Personal exemptions");
    trace.nameValue(&StandardDeduction, "Standard deduction");
    trace.nameValue(&SeniorDeductionIncome, "Income that phases the senior deduction out");
    trace.nameValue(&SeniorDeduction, "Senior deduction");
    trace.nameValue(&TaxableSocialSecurity, "Taxable Social Security");
    trace.nameValue(&TaxableIncome, "Taxable income");
    trace.nameValue(&m_plan.FederalTax, "Federal tax");
    trace.nameValue(&m_plan.IncrementalRate, "Federal incremental rate");
    trace.nameValue(&m_plan.CapGainsRate, "Capital gains rate");
    // Starts at 1 because index 0 is not a bracket; an empty vector names nothing. The names
    // belong to the elements' present addresses, so if BracketAmount is reallocated, as a change
    // of size may do, they have to be given again.
    for (std::size_t k = 1; k < BracketAmount.size(); ++k)
        trace.nameValue(&BracketAmount[k], "Income in bracket " + std::to_string(k));
}

// Writes the rule first, then what was read, then the value as stored. With a status that is
// neither, the value shown is the one left by an earlier call, which the rule text says.
void FederalTax::traceExemptions() {
    Trace::Writer w = m_trace->stored(&Exemptions);
    if (isSingle())
        w.rule("single, tax year ", m_taxYear, ": one exemption of ", ExemptionAmount);
    else if (isMarried())
        w.rule("married, tax year ", m_taxYear, ": two exemptions of ", ExemptionAmount);
    else
        w.rule("the marital status is neither single nor married: kept as it was");
    readStatus(w, m_plan);
    w.value(Exemptions);
}

void FederalTax::traceStandardDeduction() {
    const Plan& p = m_plan;
    Trace::Writer w = m_trace->stored(&StandardDeduction);
    if (isSingle()) {
        w.rule("single, tax year ", m_taxYear, ": ", StdDeductionSingle, ", and ",
               Age65AdditionSingle, " more at 65 or over (you are ", p.AgeSelf, ")");
    } else if (isMarried()) {
        // Counts the spouses who get the addition: ages 70 and 62 give 1 + 0, shown as "one"; ages
        // 64 and 64 give "none".
        const int older = (p.AgeSelf > kAge65 ? 1 : 0) + (p.AgeSpouse > kAge65 ? 1 : 0);
        w.rule("married, tax year ", m_taxYear, ": ", StdDeductionMarried, ", and ",
               Age65AdditionMarried, " more for each spouse 65 or over (", count(older), ")");
    } else {
        w.rule("the marital status is neither single nor married: kept as it was");
    }
    readStatus(w, p);
    // The spouse's age is cited unless the status is single, so also when the status is neither.
    readAges(w, p, !isSingle());
    w.value(StandardDeduction);
}

// Writes two lines, the income first, because the deduction's line cites SeniorDeductionIncome as
// a value it read. The caller has to check SeniorDeductionInForce; it is not tested here.
void FederalTax::traceSeniorDeduction() {
    const Plan& p = m_plan;
    Trace& t = *m_trace;
    Trace::Writer income = t.stored(&SeniorDeductionIncome);
    // This income is the common terms plus the withdrawal, before exemptions and deductions come
    // off. It therefore differs from the taxable income even when the senior deduction is 0.
    income.rule(incomeTermsRule(p, TaxableSocialSecurity), " + withdrawal ", p.WithdrawalNeeded);
    readIncomeTerms(income, p, TaxableSocialSecurity);
    income.from(&p.WithdrawalNeeded, p.WithdrawalNeeded).value(SeniorDeductionIncome);
    Trace::Writer w = t.stored(&SeniorDeduction);
    if (isSingle() || isMarried()) {
        // The spouse counts only when the status is married, so an age left in the plan for a
        // single person adds nothing. For ages 67 and 66, married gives "both" and single gives
        // "one".
        const int older = (p.AgeSelf > kAge65 ? 1 : 0) + (isMarried() && p.AgeSpouse > kAge65);
        w.rule(isSingle() ? "single" : "married", ", tax year ", m_taxYear, ": ",
               SeniorDeductionAmount, " for each person 65 or over (", count(older), "), less ",
               SeniorDeductionPhaseOutPercent, " % of the income above ",
               isSingle() ? SeniorDeductionPhaseOutSingle : SeniorDeductionPhaseOutMarried,
               ", in whole dollars and not below 0");
    } else {
        w.rule("the marital status is neither single nor married: kept as it was");
    }
    w.from(&SeniorDeductionIncome, SeniorDeductionIncome);
    readStatus(w, p);
    readAges(w, p, isMarried());
    w.value(SeniorDeduction);
}

void FederalTax::traceTaxableSocialSecurity() {
    const Plan& p = m_plan;
    Trace& t = *m_trace;
    // The routine's own local value, worked out again from the same figures in the same order.
    const Real provisional =
        p.AnnualSocialSecurity * SSBenefitShare +
        (p.MinIRAWithdrawal + p.StockDividends + p.BondInterest + p.AnnualPensions +
         p.AnnualTaxFree + static_cast<long double>(p.AnnualEarnings));
    // The two terms of the sum, each as the routine works it out.
    const long double benefitPart = p.AnnualSocialSecurity * SSBenefitShare;
    // Kept in extended for display, while provisional is a Real and is what the thresholds are
    // compared with. The terms stand in the same order as in provisional, since another order of
    // additions can round differently.
    const long double otherIncome = p.MinIRAWithdrawal + p.StockDividends + p.BondInterest +
                                    p.AnnualPensions + p.AnnualTaxFree +
                                    static_cast<long double>(p.AnnualEarnings);
    // The income tested has no member whose address could stand for it, so it gets a line with a
    // name of its own. The line's number is kept so that the result below can cite it through
    // fromLine.
    const int provisionalLine =
        t.line(TraceKind::Stored, "Income tested for Social Security")
            .rule("Social Security ", p.AnnualSocialSecurity, " \xd7 ", SSBenefitShare, " = ",
                  benefitPart, ", + (minimum IRA ", p.MinIRAWithdrawal, " + dividends ",
                  p.StockDividends, " + bond interest ", p.BondInterest, " + pensions ",
                  p.AnnualPensions, " + tax free benefits ", p.AnnualTaxFree, " + earnings ",
                  p.AnnualEarnings, " = ", otherIncome, ")")
            .from(&p.AnnualSocialSecurity, p.AnnualSocialSecurity)
            .from(&p.MinIRAWithdrawal, p.MinIRAWithdrawal)
            .from(&p.StockDividends, p.StockDividends)
            .from(&p.BondInterest, p.BondInterest)
            .from(&p.AnnualPensions, p.AnnualPensions)
            .from(&p.AnnualTaxFree, p.AnnualTaxFree)
            .from(&p.AnnualEarnings, p.AnnualEarnings)
            .value(provisional);

    Trace::Writer w = t.stored(&TaxableSocialSecurity);
    const char* status = isSingle() ? "single" : isMarried() ? "married" : "neither status";
    // Both tests are strict: an income equal to a threshold is not above it and stays in the lower
    // case.
    const bool above1 = provisional > SSThreshold1;
    const bool above2 = provisional > SSThreshold2;
    // The second threshold is tested first, as an income above it is normally above the first as
    // well. For example, with thresholds 100 and 200, shares 0.5 and 0.85 and a tested income of
    // 300, the text describes (300 - 200) × 0.85 + (200 - 100) × 0.5 = 135, before the cap at the
    // year's Social Security.
    if (SSCap == SocialSecurityCap::WholeBenefit) {
        if (above2)
            w.rule(status, ", tax year ", m_taxYear, ": thresholds ", SSThreshold1, " and ",
                   SSThreshold2, "; the income tested, ", provisional,
                   ", is above the second: Round((", provisional, " - ", SSThreshold2, ") \xd7 ",
                   SSUpperBandShare, " + (", SSThreshold2, " - ", SSThreshold1, ") \xd7 ",
                   SSLowerBandShare, "), at most Round(", p.AnnualSocialSecurity,
                   "), the Social Security of the year");
        else if (above1)
            w.rule(status, ", tax year ", m_taxYear, ": thresholds ", SSThreshold1, " and ",
                   SSThreshold2, "; the income tested, ", provisional,
                   ", is above the first: Round((", provisional, " - ", SSThreshold1, ") \xd7 ",
                   SSLowerBandShare, "), at most Round(", p.AnnualSocialSecurity,
                   "), the Social Security of the year");
        else
            w.rule(status, ", tax year ", m_taxYear, ": thresholds ", SSThreshold1, " and ",
                   SSThreshold2, "; the income tested, ", provisional,
                   ", is not above the first: none");
    } else {
        w.rule(status, ", tax year ", m_taxYear, ": thresholds ", SSThreshold1, " and ",
               SSThreshold2, "; the income tested, ", provisional,
               !above1   ? ", is not above the first: none"
               : !above2 ? ", is above the first: the lesser of (income - first) \xd7 0.5 and "
                           "half the benefit, rounded"
                         : ", is above the second: the lesser of (income - second) \xd7 0.85 "
                           "+ the lower band's part and 85 % of the benefit, rounded");
    }
    // The benefit is cited besides the income tested because it also sets the cap on the result.
    w.fromLine(provisionalLine).from(&p.AnnualSocialSecurity, p.AnnualSocialSecurity);
    readStatus(w, p);
    w.value(TaxableSocialSecurity);
}

// The deductions in the order TaxableIncomeCalculate stores them, then the taxable income.
void FederalTax::traceTaxableIncomeAndDeductions() {
    // The deductions are written before the taxable income, whose line cites them. The senior
    // deduction's lines appear only in a year that has one, the same condition under which
    // traceTaxableIncome subtracts it.
    traceExemptions();
    traceStandardDeduction();
    if (SeniorDeductionInForce) traceSeniorDeduction();
    traceTaxableIncome();
}

void FederalTax::traceTaxableIncome() {
    const Plan& p = m_plan;
    // The sum before a result below one dollar becomes 0, in the routine's order.
    long double sum =
        p.AnnualPensions + static_cast<long double>(p.AnnualEarnings) + p.BondInterest -
        p.BondTaxFreeInterest + p.StockDividends - p.StockTaxFreeDividends + p.MinIRAWithdrawal +
        static_cast<long double>(TaxableSocialSecurity) - static_cast<long double>(Exemptions) -
        static_cast<long double>(StandardDeduction);
    // Taken off before the withdrawal is added, to keep the order of the sum; in other years a
    // value left in SeniorDeduction must not enter it.
    if (SeniorDeductionInForce) sum = sum - static_cast<long double>(SeniorDeduction);
    sum = sum + p.WithdrawalNeeded;
    // The sum is worked out again because TaxableIncome no longer shows whether it was cut to 0. A
    // sum of 0.60 or of -2000 gets the words "below 1, so 0"; a sum of exactly 1 does not.
    Trace::Writer w = m_trace->stored(&TaxableIncome);
    // Stays empty in a year without a senior deduction, so the rule text then has no such term.
    std::string senior;
    std::string scratch;
    if (SeniorDeductionInForce)
        TraceText(senior, scratch) << " - senior deduction " << SeniorDeduction;
    w.rule(incomeTermsRule(p, TaxableSocialSecurity), " - exemptions ", Exemptions,
           " - standard deduction ", StandardDeduction, senior, " + withdrawal ",
           p.WithdrawalNeeded, sum < 1 ? std::string_view(", below 1, so 0") : std::string_view());
    readIncomeTerms(w, p, TaxableSocialSecurity);
    w.from(&Exemptions, Exemptions).from(&StandardDeduction, StandardDeduction);
    if (SeniorDeductionInForce) w.from(&SeniorDeduction, SeniorDeduction);
    w.from(&p.WithdrawalNeeded, p.WithdrawalNeeded).value(TaxableIncome);
}

void FederalTax::traceIncrementalRate() {
    const Plan& p = m_plan;
    Trace::Writer w = m_trace->stored(&p.IncrementalRate);
    const bool single = isSingle();
    // Tested before the status, so an income of 0 or less gives this text even when the status is
    // neither single nor married.
    if (TaxableIncome <= 0) {
        w.rule("no taxable income: 0");
    } else if (single || isMarried()) {
        const std::vector<std::int32_t>& top = single ? SingleBracketTop : MarriedBracketTop;
        const std::vector<Real>& rate = single ? SingleRate : MarriedRate;
        // Index 0 of the rates is unused, so the number of brackets is one less than the size. The
        // schedules must be set by then: with an empty vector this unsigned subtraction would wrap
        // around.
        const std::size_t n = rate.size() - 1;
        std::size_t k = 1;
        // Ends with the bracket after the highest top that the income exceeds. With tops 100, 200
        // and 300, an income of 250 passes the first two and gives k = 3, while 200 passes one and
        // gives k = 2, as a top belongs to the bracket below it.
        for (std::size_t j = 1; j < n; ++j)
            if (TaxableIncome > top[j]) k = j + 1;
        // The first bracket has no lower bound to show and the last has no top: top ends at index
        // n - 1, so top[k] may not be read when k is n.
        if (k == 1)
            w.rule(single ? "single" : "married", ", tax year ", m_taxYear, ": taxable income ",
                   TaxableIncome, " is in bracket 1, up to ", top[1], ", at ", rate[1], " %");
        else if (k == n)
            w.rule(single ? "single" : "married", ", tax year ", m_taxYear, ": taxable income ",
                   TaxableIncome, " is in bracket ", static_cast<std::int32_t>(k), ", above ",
                   top[k - 1], ", at ", rate[k], " %");
        else
            w.rule(single ? "single" : "married", ", tax year ", m_taxYear, ": taxable income ",
                   TaxableIncome, " is in bracket ", static_cast<std::int32_t>(k), ", above ",
                   top[k - 1], " up to ", top[k], ", at ", rate[k], " %");
    } else {
        w.rule("the marital status is neither single nor married: kept as it was");
    }
    w.from(&TaxableIncome, TaxableIncome);
    readStatus(w, p);
    w.value(p.IncrementalRate);
}

// Works from BracketTop, BracketRate and BracketAmount as selected and filled for the calculation,
// not from the single and married schedules, so the status is not needed here.
void FederalTax::traceBrackets() {
    Trace& t = *m_trace;
    const int n = static_cast<int>(BracketRate.size()) - 1;
    // Holds the line numbers of the tax parts, not amounts of tax, so that the total can cite them
    // at the end.
    int taxes[16] = {};
    int parts = 0;
    for (int k = 1; k <= n; ++k) {
        Trace::Writer w = t.stored(&BracketAmount[static_cast<std::size_t>(k)]);
        if (k == 1)
            w.rule("the part of taxable income ", TaxableIncome, " up to ", BracketTop[1],
                   " (tax year ", m_taxYear, ")");
        else if (k == n)
            w.rule("the part of taxable income ", TaxableIncome, " above ", BracketTop[n - 1]);
        else
            w.rule("the part of taxable income ", TaxableIncome, " above ", BracketTop[k - 1],
                   " up to ", BracketTop[k]);
        w.from(&TaxableIncome, TaxableIncome);
        // Writing the value also returns the number of its line, which the tax of this bracket
        // cites.
        const int amountLine = w.value(BracketAmount[static_cast<std::size_t>(k)]);
        const Real amount = BracketAmount[static_cast<std::size_t>(k)];
        // A bracket without income gets its amount line but no tax line. The second test keeps
        // parts within the 16 entries of taxes.
        if (amount.value() == 0 || parts == 16) continue;
        // Rounded bracket by bracket, before anything is added: 15 % of 1003 is 150.45, shown as
        // 150. Rounding only the total could give a different figure.
        const std::int32_t tax = Round(BracketRate[k] * amount * kPercent);
        taxes[parts++] = t.line(TraceKind::Part)
                             .name("Tax in bracket ", static_cast<std::int32_t>(k))
                             .rule(BracketRate[k], " % of ", amount, ", rounded to whole dollars")
                             .fromLine(amountLine)
                             .value(tax);
    }
    Trace::Writer w = t.stored(&m_plan.FederalTax);
    // With no part recorded there was no income in the brackets, and the total has no lines to
    // cite.
    w.rule(parts == 0 ? "no taxable income: 0"
                      : "the tax of each bracket that holds income, added");
    for (int i = 0; i < parts; ++i) w.fromLine(taxes[i]);
    w.value(m_plan.FederalTax);
}

void FederalTax::traceCapGainsRate() {
    const Plan& p = m_plan;
    Trace::Writer w = m_trace->stored(&p.CapGainsRate);
    const char* status = isSingle() ? "single" : "married";
    if (CapGainsRateRule == CapGainsRule::TaxableIncomeBands) {
        const std::vector<std::int32_t>& top =
            isSingle() ? CapGainsBandTopSingle : CapGainsBandTopMarried;
        // Summed in extended for the text. A withdrawal of 0 or less leaves the income alone:
        // 30000 with a withdrawal of -500 stays 30000.
        long double income = p.TaxableIncomeBeforeWithdrawal;
        if (p.PreTaxWithdrawal > 0) income = income + p.PreTaxWithdrawal;
        std::string bands;
        std::string scratch;
        TraceText b(bands, scratch);
        // These vectors count from 0, unlike the brackets, and there is one top fewer than rates.
        // Rates 0, 15 and 20 with tops 40000 and 400000 read "0 % up to 40000, 15 % up to 400000,
        // 20 % above".
        for (std::size_t i = 0; i < CapGainsBandRate.size(); ++i) {
            if (i > 0) b << ", ";
            b << CapGainsBandRate[i] << " %";
            if (i < top.size())
                b << " up to " << top[i];
            else
                b << " above";
        }
        w.rule(status, ", tax year ", m_taxYear,
               ": the band of the taxable income without a "
               "withdrawal, with the withdrawal before taxes when above 0 (",
               income, "); bands ", bands)
            .from(&p.TaxableIncomeBeforeWithdrawal, p.TaxableIncomeBeforeWithdrawal);
    } else {
        // The comparison is strict, so a withdrawal equal to CapGainsLimit takes the high rate and
        // is described as not below it.
        w.rule(status, ", tax year ", m_taxYear, ": ", CapGainsRateLow,
               " % while the withdrawal before taxes is below the first bracket top, ",
               CapGainsLimit, ", else ", CapGainsRateHigh, " %: ", p.PreTaxWithdrawal,
               p.PreTaxWithdrawal < CapGainsLimit ? " is below it" : " is not below it");
    }
    // Both rules depend on the withdrawal before taxes, so it is cited after the branch; the
    // taxable income is cited by the band rule alone.
    w.from(&p.PreTaxWithdrawal, p.PreTaxWithdrawal);
    readStatus(w, p);
    w.value(p.CapGainsRate);
}

}  // namespace korvela
