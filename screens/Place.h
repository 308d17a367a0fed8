// Where a control sits on its screen (design pixels), and the controls made at such a place.
#pragma once

#include <QString>

#include "platform/Controls.h"
#include "platform/StringGrid.h"

namespace korvela {

struct Place {
    int left, top, width, height;
};

inline platform::StringGrid* MakeGrid(QWidget* parent, const Place& p, int colCount, int rowCount) {
    return new platform::StringGrid(parent, p.left, p.top, p.width, p.height, colCount, rowCount);
}

inline platform::Button* MakeButton(QWidget* parent, const QString& caption, const Place& p,
                                    int pointSize) {
    return platform::MakeButton(parent, caption, p.left, p.top, p.width, p.height, pointSize, true);
}

}  // namespace korvela
