// One row of a screen's layout table: a control's name, its place and its font. The name
// becomes the control's objectName, so that the control is found by it (findChild); the
// place is in the screens' design pixels, relative to the form's client area or to the group
// box that holds the control.
#pragma once

#include <QRect>

namespace korvela::platform {

enum class Weight { Plain, Bold };

// A font of the screens (see screenFont); no points: the font of the control's form.
struct Font {
    int points = 0;
    Weight weight = Weight::Plain;
};

struct Place {
    const char* name;
    int left = 0;
    int top = 0;
    int width = 0;  // 0 x 0: a label that takes the size of its text
    int height = 0;
    Font font = {};

    constexpr QRect rect() const { return {left, top, width, height}; }
    constexpr QPoint topLeft() const { return {left, top}; }
};

}  // namespace korvela::platform
