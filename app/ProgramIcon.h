// The program's icon in every size built into it, for the windows and the task bar.
#pragma once

#include <QIcon>

namespace korvela {

// Each picture's size is told by its name ("korvela-48.png"), so that none is decoded before
// the desktop asks for the icon: a window system without icons (the offscreen one) never
// decodes them at all.
QIcon programIcon();

}  // namespace korvela
