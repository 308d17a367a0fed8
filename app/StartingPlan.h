// Which plan a start opens. From a terminal: the plan named on the command line, or UserData.dta
// of the working folder. From the desktop's menu (the option --last-plan): the plan used last;
// the first time, UserData.dta in a Korvela folder under the documents folder, so that no plan
// is left loose in the home folder, unless an earlier version left one there, which is opened
// and offered once to move.
#pragma once

#include <filesystem>
#include <optional>

#include "app/PlanSettings.h"
#include "platform/AtomicFile.h"

namespace korvela {

// The user's folders that decide where the desktop's plan is.
struct PlanFolders {
    std::filesystem::path home;
    std::filesystem::path documents;
    // The user's own, from the desktop's settings (QStandardPaths).
    static PlanFolders ofUser();
};

// Where the desktop's plan is kept: documents/Korvela/UserData.dta.
std::filesystem::path keptPlanFile(const PlanFolders& folders);
// Where an earlier version kept the plan it was started with from the menu: ~/UserData.dta.
std::filesystem::path loosePlanFile(const PlanFolders& folders);

struct StartingPlan {
    std::filesystem::path file;
    // A plan an earlier version left loose in the home folder, to be offered once to move to
    // `file` (which does not exist yet). The start opens this one when the user keeps it there.
    std::optional<std::filesystem::path> moveFrom{};
    // The folder of `file` is made, if it is not there.
    bool makeFolder = false;
};

// The plan that --last-plan opens. Looks at the files; changes nothing.
StartingPlan lastPlanStart(const PlanSettings& settings, const PlanFolders& folders);

// Moves the plan file `from` to `to`, which must not exist yet, and its recovery copy beside it
// with it; across file systems it is copied and then removed. Nothing is replaced, and when the
// plan itself cannot be moved nothing is changed. Throws SaveError.
void movePlanFile(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace korvela
