// What the minimum IRA withdrawal stores, written into the trace of a calculation: the divisor
// with the table row it came from, and the withdrawal. Called only when there is a trace.
#include <string>

#include "plan/Int32.h"
#include "plan/Real.h"
#include "rules/MinIRAWithdrawal.h"
#include "trace/Trace.h"

namespace korvela {

// The names are attached to the addresses of the two fields, so this object and its plan have to
// stay where they are while the trace uses them.
void MinIRAWithdrawal::nameValues(Trace& trace) const {
    trace.nameValue(&MinIRADivisor, "Minimum IRA divisor");
    trace.nameValue(&m_plan.MinIRAWithdrawal, "Minimum IRA withdrawal");
}

// Runs after the calculation, because it reads the stored divisor and withdrawal. The branches
// repeat the calculation's tests to tell which path it took, so a change to a condition there has
// to be made here too.
void MinIRAWithdrawal::traceWithdrawal() {
    const Plan& p = m_plan;
    const TaxYearRules& r = *m_rules;
    Trace& t = *m_trace;
    const std::int32_t year = r.taxYear;
    Trace::Writer d = t.stored(&MinIRADivisor);
    // The start age of the spouse-table rule; the other branch replaces it with the one for the
    // user's year of birth.
    std::int32_t startAge = r.minIRAStartAge;
    if (r.minIRARule == MinimumWithdrawalRule::FromSeventyWithSpouseTable) {
        // Less one for each year of the user's age above the start.
        std::string reduced;
        std::string scratch;
        // At or below the start age nothing is taken off and the text stays empty. At 73 with a
        // start of 70 it reports 3.
        if (p.AgeSelf > startAge)
            TraceText(reduced, scratch) << ", less 1 for each year of age above " << startAge
                                        << " (" << i32::sub(p.AgeSelf, startAge) << ")";
        if (p.isSingle()) {
            d.rule("single, tax year ", year, ": ", r.minIRASingleDivisor, reduced);
        } else {
            const std::int32_t youngest = r.youngestSpouseAge;
            const std::int32_t last =
                youngest + static_cast<std::int32_t>(r.spouseDivisors.size()) - 1;
            // The row before the age reduction, since MinIRADivisor already has it taken off. The
            // three cases below follow the limits in marriedDivisor.
            const long double row = marriedDivisor(p.AgeSpouse);
            if (p.AgeSpouse <= youngest)
                d.rule("married, tax year ", year, ": the divisor table's row for a spouse of ",
                       youngest, " or younger, ", row, reduced);
            else if (p.AgeSpouse >= last)
                d.rule("married, tax year ", year, ": the divisor table's row for a spouse of ",
                       last, " or older, ", row, reduced);
            else
                d.rule("married, tax year ", year, ": the divisor table's row for a spouse of ",
                       p.AgeSpouse, ", ", row, reduced);
        }
    } else {
        // The gap must exceed the limit: with a limit of 10, ages 75 and 65 use the uniform table,
        // 75 and 64 the joint one.
        const bool joint =
            !p.isSingle() && i32::sub(p.AgeSelf, p.AgeSpouse) > r.spouseYoungerByMoreThan;
        if (joint)
            d.rule("tax year ", year, ": the Joint and Last Survivor table's row for you at ",
                   p.AgeSelf, " and a spouse of ", p.AgeSpouse, ", more than ",
                   r.spouseYoungerByMoreThan, " years younger");
        else
            d.rule("tax year ", year, ": the Uniform Lifetime Table's row for age ", p.AgeSelf,
                   " (its first row below ", r.uniformFirstAge, ", its last above its end)");
        // The local variable hides the method of the same name, hence this->.
        startAge = this->startAge(p.AgeSelf);
    }
    // A status that is neither married nor single is shown as the plan holds it.
    d.enteredText(p.isMarried()  ? "Married"
                  : p.isSingle() ? "Single"
                                 : p.Married,
                  "Marital status")
        .entered(p.AgeSelf, "Age, self");
    if (!p.isSingle()) d.entered(p.AgeSpouse, "Age, spouse");
    const int divisorLine = d.value(MinIRADivisor);

    Trace::Writer w = t.stored(&p.MinIRAWithdrawal);
    // Only the spouse-table rule has this case; the uniform rule divides whatever the divisor is.
    const bool whole =
        r.minIRARule == MinimumWithdrawalRule::FromSeventyWithSpouseTable && MinIRADivisor < 1;
    // Tested first because the calculation sets the zero last, over whatever the divisor gave.
    if (p.AgeSelf < startAge)
        w.rule("you are ", p.AgeSelf, ", below ", startAge, ", the age it starts at: 0");
    else if (whole)
        w.rule("a divisor below 1 asks for more than the IRAs hold: the whole of them, ",
               p.IRAsTotal);
    else
        w.rule("regular IRAs total ", p.IRAsTotal, " / divisor ", MinIRADivisor,
               ", rounded to whole dollars (it starts at ", startAge, ")");
    w.from(&p.IRAsTotal, p.IRAsTotal).fromLine(divisorLine).entered(p.AgeSelf, "Age, self");
    w.value(p.MinIRAWithdrawal);
}

}  // namespace korvela
