#pragma once
// Small widgets and set-up helpers the demonstration windows share.

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QWidget>
#include <functional>

class QMouseEvent;

#include "Colors.h"

namespace shell {

// Application-wide set-up every program does first, right after making the
// application: the session bus connection begun early (ConnectSessionBusEarly),
// one style on every machine, and the designed font faces mapped to
// metric-compatible ones.
void InitApplication(QApplication& app);

// A font by its design name ("Arial", "MS Sans Serif", "MS Serif") and pixel size.
QFont PixelFont(const QString& family, int pixelSize, bool bold = false);

// The property under which a value box keeps its designed font (scaled with the window).
inline constexpr const char* kDesignedFontProperty = "corvaleDesignedFont";
// Set (true) on a widget that places and sizes itself at its window's design
// scale: scaling the window's design leaves it alone.
inline constexpr const char* kOwnScaleProperty = "corvaleOwnScale";
// Set (true) on a widget designed to lie over a sibling (a caption drawn over
// a picture): the layout checks do not count it as an overlap.
inline constexpr const char* kOverlayProperty = "corvaleOverlay";

// An off-screen picture of `logical` size in logical pixels, made at the
// device pixel ratio `ratio`: painters draw on it in logical pixels at full
// resolution. Ratio 1 gives a plain picture whose pixels are the logical ones.
QImage MakePicture(QSize logical, qreal ratio = 1.0);
// A copy of `from` in memory of its own, made as MakePicture makes pictures.
QImage CopyPicture(const QImage& from);
// A picture's size and area in logical pixels, the coordinates all drawing uses.
inline QSize LogicalSize(const QImage& picture) {
    return picture.deviceIndependentSize().toSize();
}
inline QRect LogicalRect(const QImage& picture) {
    return QRect(QPoint(0, 0), LogicalSize(picture));
}

// A paint box: shows an off-screen picture at (0, 0) (its own `Picture`, or
// `Source` when set) and hands its mouse events on. `OnPaint`, when set, runs
// before the copy (windows that redraw a static picture first). Beyond the
// picture the box shows `Beyond`.
class PaintBox : public QWidget {
    Q_OBJECT
  public:
    explicit PaintBox(QWidget* parent = nullptr);
    QImage Picture;
    const QImage* Source = nullptr;
    QColor Beyond = Qt::white;
    std::function<void()> OnPaint;
    std::function<void(QMouseEvent*)> OnMousePress, OnMouseMove, OnMouseRelease;
    // Gives the picture the box's current size at the box's device pixel ratio
    // (contents are undefined); does nothing when it already has them.
    void SizePictureToBox();
    // The device pixel ratio pictures for this box are made at.
    qreal PictureRatio() const;
    // The picture the box shows.
    const QImage& Shown() const { return Source ? *Source : Picture; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// Sets a widget's background colour (panels, group boxes, edit boxes).
void SetBackground(QWidget* widget, TColor colour);
// Sets a widget's text colour.
void SetTextColour(QWidget* widget, TColor colour);

}  // namespace shell
