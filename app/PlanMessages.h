// What the program tells the user about its plan files: a file it could read only in part, a
// folder where the plan cannot be saved, a save that failed, a plan open elsewhere or that
// cannot be opened, the questions before a plan is restored, replaced or moved. One place for
// these texts, so that each says what happened to which file and what the user can do, in the
// same words.
#pragma once

#include <QString>
#include <filesystem>

#include "app/DamagedPlanCopy.h"
#include "platform/AtomicFile.h"

namespace korvela::messages {

// How the plan the message is about was reached: by starting Korvela on it, or through File >
// Open (or a plan of the recent list) while Korvela runs. It says how to reach it again.
enum class Reached { AtStart, Opened };

// The plan file was read only up to the line before `stoppedAt`; its copy is kept as
// `copy.file()`, or is still to be made before the first save.
QString damagedPlan(const std::filesystem::path& dataFile, int stoppedAt,
                    const DamagedPlanCopy& copy, Reached reached = Reached::AtStart);

// The plan is open in another running Korvela; at a start nothing was read, after File > Open
// the plan open here stays.
QString openElsewhere(const std::filesystem::path& dataFile, Reached reached);

// A recovery copy of the plan was left by a run that did not end properly: restore it?
QString restoreQuestion(const std::filesystem::path& dataFile);

// File > Open or a plan of the recent list named a plan that cannot be read at all: missing, a
// folder, not readable. The plan open stays open.
QString cannotOpen(const std::filesystem::path& dataFile, const QString& why);

// File > Compare With named a plan that cannot be read at all.
QString cannotCompare(const std::filesystem::path& dataFile, const QString& why);
// A plan compared could be read only in part: the comparison shows what was read.
QString comparedInPart(const std::filesystem::path& dataFile);

// File > Save As chose a file that exists.
QString replaceQuestion(const std::filesystem::path& dataFile);

// The plan of an earlier version loose in the home folder: move it to the Korvela folder?
QString moveLoosePlanQuestion(const std::filesystem::path& loose,
                              const std::filesystem::path& kept);
// It could not be moved; it is opened where it is.
QString moveFailed(const std::filesystem::path& loose, const std::filesystem::path& kept,
                   const SaveError& why);

// At the start, once: nothing of this plan can be written where it is.
QString cannotSaveHere(const std::filesystem::path& dataFile, const SaveError& why);

// A save of the plan file that failed.
QString saveFailed(const std::filesystem::path& dataFile, const SaveError& why);

// A save refused because the copy of a damaged plan file could not be made first.
QString damagedCopyFailed(const std::filesystem::path& dataFile, const DamagedPlanCopy& copy,
                          const SaveError& why);

}  // namespace korvela::messages
