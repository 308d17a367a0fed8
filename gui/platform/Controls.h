// The controls of a screen, each made at its row of the screen's layout table (Place.h): the
// row's name becomes the control's objectName, its place the control's geometry, its font the
// control's font.
#pragma once

#include <QString>
#include <functional>

#include "platform/Button.h"
#include "platform/ChoiceBox.h"
#include "platform/EditBox.h"
#include "platform/Place.h"

class QAction;
class QColor;
class QGroupBox;
class QLabel;
class QMenu;
class QWidget;

namespace korvela::platform {

class StringGrid;
struct GridShape;

// Gives a control made elsewhere its row: its name, its place (when the row has a size) and
// its font (when the row has one).
void placeControl(QWidget* control, const Place& place);

// A label. A place with no size makes a label that takes the size of its text when its screen
// is first shown; one with a size shows its text from its top left corner.
QLabel* makeLabel(QWidget* parent, const QString& caption, const Place& place);
// A group box, whose caption comes when its screen is first shown; the controls placed in it
// then move down together until they sit clear of the caption.
QGroupBox* makeGroupBox(QWidget* parent, const QString& caption, const Place& place);
Button* makeButton(QWidget* parent, const QString& caption, const Place& place);
// A one-line edit box; a read-only one takes no typing but can still be selected and copied.
EditBox* makeBox(QWidget* parent, const Place& place, bool readOnly);
// A drop-down choice, empty: the screen adds its entries.
ChoiceBox* makeChoiceBox(QWidget* parent, const Place& place);
// A grid built in its final shape at once.
StringGrid* makeGrid(QWidget* parent, const Place& place, const GridShape& shape);

// A menu of a form's menu bar, and an item of a menu (or of the menu bar itself), each with a
// name of its own.
QMenu* addMenu(QWidget* menuBar, const char* name, const QString& caption);
QAction* addMenuItem(QWidget* menu, const char* name, const QString& caption, QObject* context,
                     std::function<void()> handler);

// A control's own colours, set in its palette: a style sheet would give the control a style of
// its own to build and to draw with.
// The colour of its text (a label's, an edit box's).
void setTextColor(QWidget* widget, const QColor& color);
// The colour behind the text of an edit box or memo, and of its face.
void setBackground(QWidget* widget, const QColor& color);

}  // namespace korvela::platform
