// What the program tells the user about its plan file: a file it could read only in part, a
// folder where the plan cannot be saved, a save that failed. One place for these texts, so
// that each says what happened to which file and what the user can do, in the same words;
// where a plan can be saved to another place later, SaveElsewhere is the one line to extend.
#pragma once

#include <QString>
#include <filesystem>

#include "app/DamagedPlanCopy.h"
#include "platform/AtomicFile.h"

namespace korvela::messages {

// The plan file was read only up to the line before `stoppedAt`; its copy is kept as
// `copy.file()`, or is still to be made before the first save.
QString damagedPlan(const std::filesystem::path& dataFile, int stoppedAt,
                    const DamagedPlanCopy& copy);

// At the start, once: nothing of this plan can be written where it is.
QString cannotSaveHere(const std::filesystem::path& dataFile, const SaveError& why);

// A save of the plan file that failed.
QString saveFailed(const std::filesystem::path& dataFile, const SaveError& why);

// A save refused because the copy of a damaged plan file could not be made first.
QString damagedCopyFailed(const std::filesystem::path& dataFile, const DamagedPlanCopy& copy,
                          const SaveError& why);

}  // namespace korvela::messages
