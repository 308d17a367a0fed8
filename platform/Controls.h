// Small helpers that place standard widgets at design positions (left, top, width, height in
// the screens' pixels, relative to a form's client area).
#pragma once

#include <QString>

#include "platform/Button.h"

class QColor;
class QLabel;
class QLineEdit;
class QWidget;

namespace korvela::platform {

// A label that sizes itself to its text (when its screen is first shown).
QLabel* MakeLabel(QWidget* parent, const QString& caption, int left, int top, int pointSize = 8,
                  bool bold = false);
// A label of a given size (the text is drawn from its top left corner).
QLabel* MakeFixedLabel(QWidget* parent, const QString& caption, int left, int top, int width,
                       int height, int pointSize = 8, bool bold = false);
Button* MakeButton(QWidget* parent, const QString& caption, int left, int top, int width,
                   int height, int pointSize = 8, bool bold = true);
// A one-line edit box; read-only ones take no typing but can still be selected and copied.
QLineEdit* MakeEdit(QWidget* parent, int left, int top, int width, int height, bool readOnly);
// Puts the program's text into a box, shown from its first character also when it is wider than
// the box: a line edit leaves its cursor after the last character, and a number read by its
// tail is a wrong number.
void SetBoxText(QLineEdit* box, const QString& text);

// A control's own colours, set in its palette: a style sheet would give the control a style of
// its own to build and to draw with.
// The colour of its text (a label's, an edit box's).
void SetTextColor(QWidget* widget, const QColor& color);
// The colour behind the text of an edit box or memo, and of its face.
void SetBackground(QWidget* widget, const QColor& color);

}  // namespace korvela::platform
