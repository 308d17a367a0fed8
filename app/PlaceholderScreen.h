// A stand-in for a holdings screen that is not part of this build yet: its caption and a
// "Done" button that returns to the data input screen.
#pragma once

#include <QRect>
#include <QSize>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "screens/Shell.h"

namespace korvela {

class PlaceholderScreen : public platform::Form {
    Q_OBJECT
  public:
    // A screen of formWidth x formHeight design pixels with "Done" where the real one has it.
    PlaceholderScreen(Shell& shell, const QString& caption, QSize formSize, QRect done);
    platform::Button* btnReturnToMiscInput;
};

}  // namespace korvela
