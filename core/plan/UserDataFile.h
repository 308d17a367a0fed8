// The plan data file: the entered values of the plan, one value a line in a fixed order,
// read once at start-up and written whenever the user saves.
#pragma once

#include <filesystem>
#include <string>

#include "plan/Plan.h"

namespace korvela {

inline constexpr const char* kUserDataFileName = "UserData.dta";

// What the user is told when the file could not be read.
extern const char* const kLoadWarningText;

// Receives the warning of a load that failed; the desktop program shows it in a box. Keeps
// the plan code free of any user interface.
class LoadWarningSink {
  public:
    virtual ~LoadWarningSink() = default;
    virtual void loadWarning(const std::string& text) = 0;
    // Reading stopped inside the file, at `line`: the first line it could not read, numbered
    // from 1 as the file numbers its lines. Comes just before the warning; a file that could
    // not be opened stops at no line.
    virtual void stoppedAtLine(int line) { static_cast<void>(line); }
};

// For a caller that tells a failed load by LoadUserData's result alone, and says nothing of it
// or says it in words of its own.
class IgnoreLoadWarning final : public LoadWarningSink {
  public:
    void loadWarning(const std::string&) override {}
};

// How a load went: the file was read (a file that simply ends early included), or reading
// stopped and the warning was raised.
enum class LoadResult { Read, Warned };

// Reads the file over the plan's current values. A file that cannot be opened or read, or an
// integer line that is not a valid 32-bit integer, stops reading there and raises the warning
// through the sink; the values not read keep what they had. After the values, the next line is
// the tax year, read as text: digits only are the year; no line, or an empty one, is
// kInitialTaxYear; anything else is kept in TaxYearLine and means kInitialTaxYear. What follows
// is ignored. Never throws.
LoadResult LoadUserData(Plan& plan, LoadWarningSink& sink,
                        const std::filesystem::path& file = kUserDataFileName);

// The lines of the plan's values: the sixteen single values, then the rows of the regular IRAs,
// the Roth IRAs, the bonds and the stocks (7, 7, 6 and 10 lines a row).
inline constexpr int kUserDataValueLines = 16 + MaxHoldings * (7 + 7 + 6 + 10);
// The line after the values that names the plan's tax year. A plan of kInitialTaxYear has none,
// so that it is saved as every file before the tax years was.
inline constexpr int kTaxYearLine = kUserDataValueLines + 1;
// The most lines a saved file has.
inline constexpr int kUserDataFileLines = kTaxYearLine;

// The file's bytes for the whole plan: kUserDataValueLines lines, and the tax year line when the
// plan names another year than kInitialTaxYear, each ended by CR LF. Committing them to disk is
// the desktop's part (the atomic save), so that this code needs no more than the standard
// library.
std::string userDataFileBytes(const Plan& plan);

}  // namespace korvela
