#pragma once
// The design scale of a window: every window is designed in pixels for one
// screen, and drawn at a scale of that design. The scale is the screen's fit
// (how much larger the screen is than the one designed for) times the
// lettering size a teacher chose for the back of a hall (100 to 200 %). Every
// position, size, font, gap, line and mark of a window and its dialogs is its
// designed value times the scale, rounded to whole pixels; at a scale of 1 the
// window is exactly its design.

#include <QFont>
#include <QSize>

class QWidget;

namespace shell {

// The lettering sizes offered, in percent of the designed lettering.
inline constexpr int kLetteringSizes[] = {100, 125, 150, 200};
// The lettering size offered nearest to `percent`; the next larger and the
// next smaller size than `percent` (`percent` itself at either end).
int NearestLetteringSize(int percent);
int LargerLetteringSize(int percent);
int SmallerLetteringSize(int percent);

// The fit of a design made for a screen of `designed` pixels (its width or
// its height) on a screen of `screen` pixels: their ratio, but never below 1,
// since a design drawn smaller than itself has lettering too small to read
// (a smaller screen lets the pictures give way, or scrolls).
double FitScale(int screen, int designed);
// The same for a design made for a whole screen: the smaller of the two ratios.
double FitScale(QSize screen, QSize designed);

// A designed length in pixels at `scale`, rounded to whole pixels (halves away
// from zero, as the design's sizes always were).
int Scaled(int designed, double scale);
// A designed font at `scale`: its pixel size (or point size) times the scale,
// at least 1.
QFont ScaledFont(QFont designed, double scale);

// Draws `form` and every widget in it (not windows of their own: dialogs and
// menus scale themselves) at `scale` of their design: geometry, font and
// the gaps of their layouts. A caption whose scaled place is narrower than
// its text grows to it, about its anchor (rounded glyphs do not grow exactly
// with the scale, and a translation may be longer than the design's text). The design is what each
// had the first time this ran, so a later call with another scale is exact too, and a call with the
// same scale changes nothing. The form's own size is scaled only when `sizeForm` (at creation,
// before a window manager sized it); its position never is.
void ScaleDesign(QWidget* form, double scale, bool sizeForm = true);

// The width a widget needs to show its whole text in its font: a label's
// longest line, a button's, radio button's or check box's caption with its
// margins or mark, a group box's title. 0 for a widget with no text of its own.
int TextRoom(const QWidget* widget);

// The scale `widget` is drawn at: that of the nearest window it is in that
// has one (SetDesignScale), 1 otherwise. The style draws radio circles,
// check boxes, slider handles and scroll bars at it.
double DesignScaleOf(const QWidget* widget);
void SetDesignScale(QWidget* window, double scale);

}  // namespace shell
