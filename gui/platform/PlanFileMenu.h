// The items of a File menu that work on the plan's file, the same on every screen that has a
// File menu: Open..., Save As..., Compare With (on the data input and Results screens) and the
// plans used last. Each item is named after the screen's own prefix ("mnuOpen" on the title
// screen, "hlpOpen" on the others).
#pragma once

#include <array>

#include "platform/Form.h"
#include "platform/Shell.h"

class QAction;
class QMenu;

namespace korvela::platform {

// How many plans a File menu lists; the settings keep as many.
inline constexpr int kRecentPlans = 5;

// "&Open...": the open dialog, then the plan chosen in place of the one open.
QAction* addOpenItem(QMenu* file, const char* prefix, Form& screen, Shell& shell);
// "Save &As...".
QAction* addSaveAsItem(QMenu* file, const char* prefix, Form& screen, Shell& shell);

// "Compare &With": "&Another Plan..." (the open dialog), "This Plan as &Last Saved" (only while
// the plan has a file) and the other plans used last.
struct CompareMenu {
    QMenu* menu;
    QAction* another;
    QAction* lastSaved;
    std::array<QAction*, kRecentPlans> recent;  // the plans used last but the open one
};
CompareMenu addCompareMenu(QMenu* file, const char* prefix, Form& screen, Shell& shell);

// The plans used last, "&1 base.dta  (~/Documents/Korvela)", each of which opens its plan; the
// items are brought up to date each time the menu opens, and those without a plan are hidden,
// as is the separator above them when there is none.
std::array<QAction*, kRecentPlans> addRecentPlans(QMenu* file, const char* prefix, Shell& shell);

// The text of a plan in such a list: its name, and its folder with "~" for the home folder.
QString recentPlanText(int number, const QString& file);

}  // namespace korvela::platform
