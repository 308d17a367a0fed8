// The plan data file: the entered values of the plan, one value a line in a fixed order,
// read once at start-up and written whenever the user saves.
#pragma once

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "plan/Plan.h"

namespace korvela {

inline constexpr const char* UserDataFileName = "UserData.dta";

// What the user is told when the file could not be read.
extern const char* const LoadWarningText;

// Receives the warning of a load that failed; the desktop program shows it in a box, the
// report tool prints it. Keeps the plan code free of any user interface.
class LoadWarningSink {
  public:
    virtual ~LoadWarningSink() = default;
    virtual void loadWarning(const std::string& text) = 0;
};

// A save that failed; what() is the system's own text of the failure ("Permission denied",
// "No space left on device").
class SaveError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads the file over the plan's current values. A file that cannot be opened or read, or an
// integer line that is not a valid 32-bit integer, stops reading there and raises the warning
// through the sink; the values not read keep what they had. Never throws. Returns true when
// the warning was raised.
bool LoadUserData(Plan& plan, LoadWarningSink& sink,
                  const std::filesystem::path& file = UserDataFileName);

// Writes the whole plan, replacing the file only once the new content is complete and on
// disk, so that a failure leaves the earlier file as it was. Throws SaveError on failure.
void SaveUserData(const Plan& plan, const std::filesystem::path& file = UserDataFileName);

// A write failure put into a save on purpose, so that tests can show what a full disk does
// even where no small disk can be made: the first `afterBytes` bytes reach the new file, then
// writing fails with the system error `error`.
struct InjectedWriteFailure {
    std::size_t afterBytes = 0;
    int error = ENOSPC;
};
void SaveUserData(const Plan& plan, const std::filesystem::path& file,
                  const InjectedWriteFailure& failure);

}  // namespace korvela
