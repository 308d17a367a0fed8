// The tax years Korvela knows, each with its rules, and what a plan's year means among them: a
// plan may name a year the program does not know, which is then worked with the rules of the
// nearest known year before it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "plan/Plan.h"
#include "rules/TaxYearRules.h"

namespace korvela {

class TaxYears {
  public:
    // The years built into the program (rules/taxyears). Each year's file is read at the first
    // use of its rules, so that the start of the program reads only the plan's year.
    static const TaxYears& builtIn();

    // The years of the year files (YEAR.json) among `files`, which must outlive this object;
    // a year's file is read when its rules are first asked for. Throws TaxYearFileError when
    // there is no year file, or (from rules) when a year's file does not hold its rules.
    explicit TaxYears(std::span<const TaxYearFile> files);
    ~TaxYears();
    TaxYears(const TaxYears&) = delete;
    TaxYears& operator=(const TaxYears&) = delete;

    // The known years, oldest first.
    const std::vector<std::int32_t>& known() const { return m_years; }
    bool isKnown(std::int32_t year) const;
    std::int32_t newest() const { return m_years.back(); }

    // The year whose rules work out a plan of `year`: the year itself when known, else the
    // nearest known year before it, else the first known year.
    std::int32_t applied(std::int32_t year) const;
    // The rules of the applied year.
    const TaxYearRules& rules(std::int32_t year) const;

  private:
    struct Year;
    std::span<const TaxYearFile> m_files;
    std::vector<std::int32_t> m_years;
    std::vector<std::unique_ptr<Year>> m_read;  // in the order of m_years
};

// The year as the plan names it: "2027", "2000" for a file without a year, or the text of a
// tax year line that is no year. Latin-1.
std::string taxYearNamed(const Plan& plan);

// The plan's year as screens and exports show it: "2026", or "2027 (2026 rules)" for a year the
// program does not know.
std::string taxYearShown(const Plan& plan, const TaxYears& years = TaxYears::builtIn());

// "Uses tax year N Income Tax Rules and Rates": the title screen's caption and the exports'.
std::string taxYearCaption(const Plan& plan, const TaxYears& years = TaxYears::builtIn());

// What the user is told when the plan names a year the program does not know, or a tax year line
// that is no year; empty otherwise. Latin-1, as the plan's texts are.
std::string taxYearNotice(const Plan& plan, const TaxYears& years = TaxYears::builtIn());

// The quiet line that says a newer year is known, for a plan worked with an older one's rules;
// empty otherwise.
std::string newerTaxYearNote(const Plan& plan, const TaxYears& years = TaxYears::builtIn());

// The same as a few words, for a screen with room for one short line: the whole is its
// tooltip. Empty when there is nothing to tell.
std::string taxYearNoteShort(const Plan& plan, const TaxYears& years = TaxYears::builtIn());

// What the exports and the report tool tell of the year of one calculation.
struct TaxYearTexts {
    std::int32_t applied = 0;  // the year whose rules worked the plan out
    std::string named;         // taxYearNamed
    std::string shown;         // taxYearShown
    std::string notice;        // taxYearNotice
};
TaxYearTexts taxYearTexts(const Plan& plan, const TaxYears& years = TaxYears::builtIn());

}  // namespace korvela
