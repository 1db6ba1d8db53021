/*
 * Sets up the application's look, makes off-screen pictures for high-resolution screens, and shows
 * them in a widget. Pictures carry their device pixel ratio, so drawing code works in logical
 * pixels while PaintBox converts to device pixels when it copies to the screen. The colour helpers
 * change a widget's own palette.
 */
#include "Widgets.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "Accessibility.h"
#include "NumberFormat.h"
#include "PictureMemory.h"

namespace shell {

// The font substitutions come before the application font is set, as "MS Sans Serif" relies on
// them where that face is not installed. The palette starts from the style's standard one, so
// roles other than Window and Button keep its colours.
void InitApplication(QApplication& app) {
    WriteNumbersWithAPoint();
    ConnectSessionBusEarly();
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("MS Serif", "Liberation Serif");
    InstallFocusFrame(QStringLiteral("Fusion"));
    QPalette palette = app.style()->standardPalette();
    palette.setColor(QPalette::Window, ToQColor(clBtnFace));
    palette.setColor(QPalette::Button, ToQColor(clBtnFace));
    app.setPalette(palette);
    app.setFont(PixelFont("MS Sans Serif", 11));
}

QFont PixelFont(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// A 200x100 picture at ratio 1.5 holds 300x150 device pixels. Sizes are raised to at least 1x1,
// because a painter cannot draw on an empty image.
QImage MakePicture(QSize logical, qreal ratio) {
    const QSize size(std::max(1, logical.width()), std::max(1, logical.height()));
    if (!(ratio > 1.0)) return AllocatePicture(size);
    QImage picture = AllocatePicture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

// Format_RGB32 takes 4 bytes a pixel. Rows are copied one at a time because the two images may pad
// their lines differently; other formats, and a null image, go through QImage::copy.
QImage CopyPicture(const QImage& from) {
    if (from.format() != QImage::Format_RGB32) return from.copy();
    QImage to = AllocatePicture(from.size());
    to.setDevicePixelRatio(from.devicePixelRatio());
    const auto lineBytes = static_cast<std::size_t>(from.width()) * 4;
    for (int y = 0; y < from.height(); ++y)
        std::memcpy(to.scanLine(y), from.constScanLine(y), lineBytes);
    return to;
}

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the box before painting, so paintEvent must cover the whole exposed area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

qreal PaintBox::PictureRatio() const {
    return devicePixelRatioF();
}

void PaintBox::SizePictureToBox() {
    const QSize size(std::max(1, width()), std::max(1, height()));
    const qreal ratio = PictureRatio();
    // The ratio is compared too: a box moved to a screen of another ratio keeps its logical size
    // but needs a new picture.
    if (Picture.deviceIndependentSize().toSize() != size || Picture.devicePixelRatio() != ratio)
        Picture = MakePicture(size, ratio);
}

void PaintBox::paintEvent(QPaintEvent* event) {
    // Runs before Shown() is read, since the callback may resize or replace the picture.
    if (OnPaint) OnPaint();
    QPainter painter(this);
    const QImage& shown = Shown();
    const QRect r = event->rect();
    const QRect covered(QPoint(0, 0), shown.deviceIndependentSize().toSize());
    if (!covered.contains(r)) painter.fillRect(r, Beyond);
    // Copy just the part asked for (a window that updates only what changed).
    const qreal ratio = shown.devicePixelRatio();
    // The target is in logical pixels and the source in device pixels: at ratio 1.5, a part at x
    // 10 and 20 wide is read from x 15, 30 wide.
    const QRect part = r & covered;
    if (!shown.isNull() && !part.isEmpty())
        painter.drawImage(part, shown,
                          QRectF(part.x() * ratio, part.y() * ratio, part.width() * ratio,
                                 part.height() * ratio));
}

// The base handler, which would ignore the event, is not called, so a press does not travel on to
// the parent even when no callback is set.
void PaintBox::mousePressEvent(QMouseEvent* event) {
    if (OnMousePress) OnMousePress(event);
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) OnMouseMove(event);
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
    if (OnMouseRelease) OnMouseRelease(event);
}

// Sets three roles because panels, edit fields and buttons each paint their background from a
// different one. Working on a copy of the current palette keeps colours set by SetTextColour.
void SetBackground(QWidget* widget, TColor colour) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, ToQColor(colour));
    p.setColor(QPalette::Base, ToQColor(colour));
    p.setColor(QPalette::Button, ToQColor(colour));
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget* widget, TColor colour) {
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, ToQColor(colour));
    p.setColor(QPalette::Text, ToQColor(colour));
    p.setColor(QPalette::ButtonText, ToQColor(colour));
    widget->setPalette(p);
}

}  // namespace shell
