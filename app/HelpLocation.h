// Where the help document lies: next to the build when the program runs from the build tree,
// otherwise in the installed data folder beside the installed program. Never depends on the
// working folder.
#pragma once

#include <QString>

namespace korvela {

// The folder of the help pages for a program whose executable lies in `programDir`.
QString helpFolderFor(const QString& programDir);

// The page of a help context number: the tutorial's, otherwise the table of contents.
QString helpPageOf(int context);

}  // namespace korvela
