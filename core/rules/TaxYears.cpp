/*
 * Sorts the year files by the year in their names, maps a plan's year onto one of them and parses
 * a year's rules when they are first asked for. The constructor looks at names alone; rules()
 * reads the contents, so a bad file shows up only there. m_years and m_read run in parallel: a
 * position found in one picks the entry of the other. The text functions add no state and build
 * their wording from applied() and isKnown().
 */
#include "rules/TaxYears.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>

#include "plan/NumberText.h"

namespace korvela {

namespace {

constexpr std::string_view kYearFileSuffix = ".json";
// A tax year line that is no year is quoted up to this many characters.
constexpr std::size_t kQuotedLineChars = 20;

// The year as the plan names it: the digits of its file's line when they are kept as read.
std::string yearText(const Plan& plan) {
    // An empty line and a line that is text both fall through to the number in TaxYear, so
    // taxYearShown gives a number even where taxYearNamed gives the text.
    if (!plan.TaxYearLine.empty() && !plan.taxYearLineIsText()) return plan.TaxYearLine;
    return IntToStr(plan.TaxYear);
}

}  // namespace

// A year's file and its rules once read.
struct TaxYears::Year {
    const TaxYearFile* file = nullptr;
    // A once_flag can be neither copied nor moved, which is why m_read holds pointers to Year and
    // not Year itself.
    std::once_flag read;
    std::optional<TaxYearRules> rules;
};

const TaxYears& TaxYears::builtIn() {
    static const TaxYears years(taxYearFiles());
    return years;
}

TaxYears::TaxYears(std::span<const TaxYearFile> files) : m_files(files) {
    std::vector<std::pair<std::int32_t, const TaxYearFile*>> found;
    for (const TaxYearFile& file : files) {
        if (!file.name.ends_with(kYearFileSuffix)) continue;
        const std::string_view stem =
            file.name.substr(0, file.name.size() - kYearFileSuffix.size());
        // Nine digits make at most 999999999, which fits an int32, so neither stol nor the cast
        // below can overflow. "2026.json" leaves "2026"; a bare ".json" leaves nothing and is
        // refused.
        const bool digits = !stem.empty() && stem.size() <= 9 &&
                            stem.find_first_not_of("0123456789") == std::string_view::npos;
        if (!digits) throw TaxYearFileError(std::string(file.name) + ": not named after its year");
        found.emplace_back(static_cast<std::int32_t>(std::stol(std::string(stem))), &file);
    }
    // newest() and applied() take the back and front of m_years without a check; they rely on this
    // throw.
    if (found.empty()) throw TaxYearFileError("no tax year is known");
    std::sort(found.begin(), found.end());
    for (const auto& [year, file] : found) {
        m_years.push_back(year);
        m_read.push_back(std::make_unique<Year>());
        m_read.back()->file = file;
    }
}

// Defined here because destroying m_read needs the complete Year, which the header only declares.
TaxYears::~TaxYears() = default;

bool TaxYears::isKnown(std::int32_t year) const {
    return std::binary_search(m_years.begin(), m_years.end(), year);
}

std::int32_t TaxYears::applied(std::int32_t year) const {
    // The step back from the first later year gives the year itself or the nearest before it. With
    // 2024 and 2026 known, 2025 gives 2024, 2030 gives 2026, and 2020, with nothing before it,
    // gives 2024.
    const auto after = std::upper_bound(m_years.begin(), m_years.end(), year);
    return after == m_years.begin() ? m_years.front() : *(after - 1);
}

const TaxYearRules& TaxYears::rules(std::int32_t year) const {
    const auto at = std::lower_bound(m_years.begin(), m_years.end(), applied(year));
    Year& y = *m_read[static_cast<std::size_t>(at - m_years.begin())];
    // Threads asking for the same year wait for one read. If the read or the check throws, the
    // flag stays unset and the next call tries again; y.rules is filled only after the check.
    std::call_once(y.read, [&] {
        TaxYearRules rules = readTaxYearRules(*y.file, m_files);
        if (rules.taxYear != *at)
            throw TaxYearFileError(std::string(y.file->name) + ": holds tax year " +
                                   IntToStr(rules.taxYear));
        y.rules = std::move(rules);
    });
    return *y.rules;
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
    // Tested before isKnown, since the number in TaxYear may be a known year even when the line is
    // text.
    if (plan.taxYearLineIsText()) {
        std::string quoted = plan.TaxYearLine.substr(0, kQuotedLineChars);
        // A line of exactly 20 characters is quoted whole; one of 21 loses its last and gains the
        // dots.
        if (quoted.size() < plan.TaxYearLine.size()) quoted += "...";
        return "The plan file names the tax year \"" + quoted +
               "\", which is not a year: the figures use the rules of " + applied +
               " until you choose a tax year on the Data Input Screen.";
    }
    if (years.isKnown(plan.TaxYear)) return {};
    // applied() gives a later year than the plan's only when it falls back to the first known one,
    // so this comparison tells the two endings apart.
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
    // A plan year beyond the newest is applied as the newest, so it gets no note here;
    // taxYearNotice covers it.
    if (years.applied(plan.TaxYear) >= years.newest()) return {};
    return "The rules of tax year " + IntToStr(years.newest()) +
           " are known too: choose it on the Data Input Screen to use them.";
}

}  // namespace korvela
