#include "rules/TaxYears.h"

#include <algorithm>

#include "plan/NumberText.h"

namespace korvela {

namespace {

constexpr std::string_view kYearFileSuffix = ".json";
// A tax year line that is no year is quoted up to this many characters.
constexpr std::size_t kQuotedLineChars = 20;

// The year as the plan names it: the digits of its file's line when they are kept as read.
std::string yearText(const Plan& plan) {
    if (!plan.TaxYearLine.empty() && !plan.taxYearLineIsText()) return plan.TaxYearLine;
    return IntToStr(plan.TaxYear);
}

}  // namespace

const TaxYears& TaxYears::builtIn() {
    static const TaxYears years(taxYearFiles());
    return years;
}

TaxYears::TaxYears(std::span<const TaxYearFile> files) {
    for (const TaxYearFile& file : files) {
        if (!file.name.ends_with(kYearFileSuffix)) continue;
        TaxYearRules rules = readTaxYearRules(file, files);
        const std::string expected = IntToStr(rules.taxYear) + std::string(kYearFileSuffix);
        if (file.name != expected)
            throw TaxYearFileError(std::string(file.name) + ": holds tax year " +
                                   IntToStr(rules.taxYear));
        m_rules.push_back(std::move(rules));
    }
    if (m_rules.empty()) throw TaxYearFileError("no tax year is known");
    std::sort(m_rules.begin(), m_rules.end(),
              [](const TaxYearRules& a, const TaxYearRules& b) { return a.taxYear < b.taxYear; });
    for (const TaxYearRules& r : m_rules) m_years.push_back(r.taxYear);
}

bool TaxYears::isKnown(std::int32_t year) const {
    return std::binary_search(m_years.begin(), m_years.end(), year);
}

std::int32_t TaxYears::applied(std::int32_t year) const {
    const auto after = std::upper_bound(m_years.begin(), m_years.end(), year);
    return after == m_years.begin() ? m_years.front() : *(after - 1);
}

const TaxYearRules& TaxYears::rules(std::int32_t year) const {
    const auto at = std::lower_bound(m_years.begin(), m_years.end(), applied(year));
    return m_rules[static_cast<std::size_t>(at - m_years.begin())];
}

std::string taxYearNamed(const Plan& plan) {
    return plan.taxYearLineIsText() ? plan.TaxYearLine : yearText(plan);
}

TaxYearTexts taxYearTexts(const Plan& plan, const TaxYears& years) {
    return {years.applied(plan.TaxYear), taxYearNamed(plan), taxYearShown(plan, years),
            taxYearNotice(plan, years)};
}

std::string taxYearShown(const Plan& plan, const TaxYears& years) {
    std::string shown = yearText(plan);
    if (!years.isKnown(plan.TaxYear))
        shown += " (" + IntToStr(years.applied(plan.TaxYear)) + " rules)";
    return shown;
}

std::string taxYearCaption(const Plan& plan, const TaxYears& years) {
    return "Uses tax year " + taxYearShown(plan, years) + " Income Tax Rules and Rates";
}

std::string taxYearNotice(const Plan& plan, const TaxYears& years) {
    const std::string applied = IntToStr(years.applied(plan.TaxYear));
    if (plan.taxYearLineIsText()) {
        std::string quoted = plan.TaxYearLine.substr(0, kQuotedLineChars);
        if (quoted.size() < plan.TaxYearLine.size()) quoted += "...";
        return "The plan file names the tax year \"" + quoted +
               "\", which is not a year: the figures use the rules of " + applied +
               " until you choose a tax year on the Data Input Screen.";
    }
    if (years.isKnown(plan.TaxYear)) return {};
    const bool before = plan.TaxYear > years.applied(plan.TaxYear);
    return "This version of Korvela does not know the rules of tax year " + yearText(plan) +
           ": the figures use those of " + applied +
           (before ? ", the nearest year before it." : ", the first year it knows.");
}

std::string taxYearNoteShort(const Plan& plan, const TaxYears& years) {
    if (plan.taxYearLineIsText()) return "The file names no year.";
    if (!years.isKnown(plan.TaxYear)) return "Korvela does not know " + yearText(plan) + ".";
    if (years.applied(plan.TaxYear) < years.newest())
        return "Tax year " + IntToStr(years.newest()) + " is known too.";
    return {};
}

std::string newerTaxYearNote(const Plan& plan, const TaxYears& years) {
    if (years.applied(plan.TaxYear) >= years.newest()) return {};
    return "The rules of tax year " + IntToStr(years.newest()) +
           " are known too: choose it on the Data Input Screen to use them.";
}

}  // namespace korvela
