// Where a control sits on its screen (design pixels), and the controls made at such a place.
#pragma once

#include <QString>

#include "platform/Controls.h"
#include "platform/StringGrid.h"

namespace korvela {

struct Place {
    int left, top, width, height;
};

// A grid built in its final shape at once.
inline platform::StringGrid* MakeGrid(QWidget* parent, const Place& p,
                                      const platform::GridShape& shape) {
    return new platform::StringGrid(parent, QRect(p.left, p.top, p.width, p.height), shape);
}

inline platform::Button* MakeButton(QWidget* parent, const QString& caption, const Place& p,
                                    int pointSize) {
    return platform::MakeButton(parent, caption, p.left, p.top, p.width, p.height, pointSize, true);
}

}  // namespace korvela
