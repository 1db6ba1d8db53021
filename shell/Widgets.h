#pragma once
// Small widgets and set-up helpers the demonstration windows share.

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLineEdit>
#include <QWidget>
#include <functional>

#include "Colors.h"

namespace shell {

// Application-wide set-up every program does first: one style on every
// machine, and the designed font faces mapped to metric-compatible ones.
void InitApplication(QApplication& app);

// A font by its design name ("Arial", "MS Sans Serif", "MS Serif") and pixel size.
QFont PixelFont(const QString& family, int pixelSize, bool bold = false);

// Scales the geometry and font pixel size of `form` and every child by M / D,
// rounded to whole pixels. Does nothing when M == D.
void ScaleToScreen(QWidget* form, int M, int D);

// A paint box: shows its off-screen picture at (0, 0). `OnPaint`, when set,
// runs before the copy (windows that redraw a static picture first).
class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent = nullptr);
    QImage Picture;
    std::function<void()> OnPaint;
    // Gives the picture the box's current size (contents are undefined) .
    void SizePictureToBox();

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A read-only edit box showing a number, as the counters of the windows.
QLineEdit* MakeCounter(QWidget* parent, const QRect& geometry, const QString& text,
                       const QFont& font);

// Sets a widget's background colour (panels, group boxes, edit boxes).
void SetBackground(QWidget* widget, TColor colour);
// Sets a widget's text colour.
void SetTextColour(QWidget* widget, TColor colour);

}  // namespace shell
