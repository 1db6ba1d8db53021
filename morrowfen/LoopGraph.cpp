/*
 * Draws the strip chart a column at a time into an image the caller keeps. DrawColumn shifts the
 * pixels already there, clears the right edge and joins each signal's last offset to its new one,
 * so older columns are never recomputed and a new scale shows only from the next column on. Reset
 * must run before the first column, and SetPictureSize after each change of the picture's size,
 * because the scroll rectangles depend on it.
 */
#include "LoopGraph.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

#include "NumberFormat.h"
#include "SingleLoop.h"
#include "Widgets.h"

namespace morrowfen {

using namespace shell;

// Indexed by signal number, like the values and plotted arrays and the rows of the list of
// variables; a reordering must be made in all of them.
const std::array<SignalStyle, kSignals> kSignalStyles = {{
    {"Reference Signal", clGreen, clLime, true},
    {"Perceptual Signal", clBlue, clBlue, true},
    {"Error Signal", clBlack, clBlack, true},
    {"Input", clPurple, clPurple, false},
    {"Output", clOlive, clOlive, true},
    {"Feedback", clAqua, clAqua, false},
    {"Disturbance", clRed, clRed, true},
}};

void LoopGraph::Reset(int amplitudePosition, const QSize& pictureSize) {
    PreviousPoint.fill(0);
    SetAmplitude(amplitudePosition);
    SetPictureSize(pictureSize);
}

void LoopGraph::SetAmplitude(int amplitudePosition) {
    // Position 5 gives (11 - 5) / 3 = 2 pixels per unit; lower positions give taller traces.
    GraphScale = ScaleForPosition(amplitudePosition);
}

void LoopGraph::SetPictureSize(const QSize& size) {
    const int w = size.width(), h = size.height();
    // Stored as QRect(left, top, width, height) of the exclusive rectangles.
    ScrollSource = QRect(1, 0, w - 1, h - 1);
    // In a picture 300 wide, columns 1 to 299 move to 0 to 298, which leaves column 299 for the
    // new values.
    ScrollDestination = QRect(0, 0, w - 1, h - 1);
}

namespace {

// The device pixels of a rectangle given in logical pixels.
QRect DevicePixels(const QRect& r, int ratio) {
    return QRect(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio);
}

// Moves the source rectangle onto the destination (one pixel left).
void Scroll(QImage& picture, const QRect& source, const QRect& destination) {
    const int ratio = std::max(1, static_cast<int>(picture.devicePixelRatio()));
    // Clipping to the image keeps the row copies inside its buffer if the rectangles are larger
    // than the picture.
    const QRect src = DevicePixels(source, ratio).intersected(picture.rect());
    const QRect dst = DevicePixels(destination, ratio).intersected(picture.rect());
    const int rows = std::min(src.height(), dst.height());
    const int columns = std::min(src.width(), dst.width());
    if (rows <= 0 || columns <= 0) return;
    const int bytesPerPixel = picture.depth() / 8;
    for (int r = 0; r < rows; ++r) {
        uchar* to = picture.scanLine(dst.top() + r) + dst.left() * bytesPerPixel;
        const uchar* from = picture.constScanLine(src.top() + r) + src.left() * bytesPerPixel;
        // Source and destination overlap within the row, so this must be memmove; memcpy does not
        // allow overlap.
        std::memmove(to, from, size_t(columns) * bytesPerPixel);
    }
}

QPen Pen(TColor colour) {
    return QPen(ToQColor(colour), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace

void LoopGraph::DrawColumn(QImage& picture, const std::array<double, kSignals>& values,
                           const std::array<bool, kSignals>& plotted, bool tickMark) {
    const QSize size = LogicalSize(picture);
    const int w = size.width(), h = size.height();
    const int mid = h / 2;
    Scroll(picture, ScrollSource, ScrollDestination);
    QPainter painter(&picture);
    painter.setPen(Pen(clWhite));
    painter.drawLine(w - 1, 0, w - 1, h - 1);
    for (int s = 0; s < kSignals; ++s) {
        // Clamped far beyond the picture: values off the picture are clipped.
        const int y = ToPixel(values[s] * GraphScale);
        if (plotted[s]) {
            painter.setPen(Pen(kSignalStyles[s].Trace));
            // The last point now lies at w - 2 because of the scroll. Offsets count upwards from
            // the middle: 10 units at scale 2 is 20 pixels above mid.
            painter.drawLine(w - 2, mid - PreviousPoint[s], w - 1, mid - y);
        }
        // Kept for hidden signals too, so a trace switched on later starts from its latest value,
        // not from an old one.
        PreviousPoint[s] = y;
    }
    if (tickMark) {
        painter.setPen(Pen(clBlack));
        painter.drawLine(w - 1, mid + 5, w - 1, mid - 5);
    }
    painter.setPen(Pen(clBlack));
    painter.drawLine(w - 2, mid, w - 1, mid);
}

}  // namespace morrowfen
