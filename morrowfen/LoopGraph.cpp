#include "LoopGraph.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "DesignScale.h"
#include "NumberFormat.h"
#include "SingleLoop.h"
#include "Widgets.h"

namespace morrowfen {

using namespace shell;

// The names stay English here (they make the signals' set-up keys); the
// legend and the descriptions show them translated in the "morrowfen" context.
const std::array<SignalStyle, kSignals> kSignalStyles = {{
    //: The strip chart's legend: a signal the chart can plot.
    {QT_TRANSLATE_NOOP("morrowfen", "Reference Signal"), clGreen, clLime},
    //: The strip chart's legend: a signal the chart can plot.
    {QT_TRANSLATE_NOOP("morrowfen", "Perceptual Signal"), clBlue, clBlue},
    //: The strip chart's legend: a signal the chart can plot.
    {QT_TRANSLATE_NOOP("morrowfen", "Error Signal"), clBlack, clBlack},
    //: The strip chart's legend: the input quantity.
    {QT_TRANSLATE_NOOP("morrowfen", "Input"), clPurple, clPurple},
    //: The strip chart's legend: the output quantity.
    {QT_TRANSLATE_NOOP("morrowfen", "Output"), clOlive, clOlive},
    //: The strip chart's legend: the feedback quantity.
    {QT_TRANSLATE_NOOP("morrowfen", "Feedback"), clAqua, clAqua},
    //: The strip chart's legend: the disturbance.
    {QT_TRANSLATE_NOOP("morrowfen", "Disturbance"), clRed, clRed},
}};

void LoopGraph::SetPictureSize(const QSize& size) {
    const int w = size.width(), h = size.height();
    // Stored as QRect(left, top, width, height) of the exclusive rectangles:
    // the bottom row of pixels is not scrolled.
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

// The traces' pen: 4 designed pixels wide.
int PenWidth(double scale) {
    return Scaled(4, scale);
}

QPen Pen(TColor colour, double scale) {
    return QPen(ToQColor(colour), PenWidth(scale), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A signal's offset from the zero line in a row's column, in pixels (clamped
// far beyond the picture: values off it are clipped).
int Offset(const SignalRow& row, int s, double scale) {
    return ToPixel(row.Values[s] * LoopGraph::ScaleForPosition(row.Amplitude) * scale);
}

// The column of `row` with its right edge at `x` (the picture's last column
// when it is drawn), in a picture `h` high.
void DrawColumnAt(QPainter& painter, int x, int h, const SignalRow& row, const SignalRow* previous,
                  double scale) {
    const int mid = h / 2;
    painter.setPen(Pen(clWhite, scale));
    painter.drawLine(x, 0, x, h - 1);
    for (int s = 0; s < kSignals; ++s) {
        if (!row.Plotted[s]) continue;
        painter.setPen(Pen(kSignalStyles[s].Trace, scale));
        painter.drawLine(x - 1, mid - (previous ? Offset(*previous, s, scale) : 0), x,
                         mid - Offset(row, s, scale));
    }
    const int tick = Scaled(5, scale);
    if (row.TickMark) {
        painter.setPen(Pen(clBlack, scale));
        painter.drawLine(x, mid + tick, x, mid - tick);
    }
    painter.setPen(Pen(clBlack, scale));
    painter.drawLine(x - 1, mid, x, mid);
}

// Whether a column draws anything on the bottom row of pixels besides its
// white edge: the round pen reaches half its width past a line.
bool ReachesBottomRow(const SignalRow& row, const SignalRow* previous, int h, double scale) {
    const int mid = h / 2;
    int lowest = row.TickMark ? mid + Scaled(5, scale) : mid;
    for (int s = 0; s < kSignals; ++s) {
        if (!row.Plotted[s]) continue;
        lowest = std::max({lowest, mid - Offset(row, s, scale),
                           mid - (previous ? Offset(*previous, s, scale) : 0)});
    }
    return lowest + (PenWidth(scale) + 1) / 2 >= h - 1;
}

}  // namespace

void LoopGraph::DrawColumn(QImage& picture, const SignalRow& row, const SignalRow* previous) const {
    const QSize size = LogicalSize(picture);
    Scroll(picture, ScrollSource, ScrollDestination);
    QPainter painter(&picture);
    DrawColumnAt(painter, size.width() - 1, size.height(), row, previous, Scale);
}

void LoopGraph::Redraw(QImage& picture, const SignalHistory& rows) const {
    picture.fill(Qt::white);
    const QSize size = LogicalSize(picture);
    const int w = size.width(), h = size.height();
    const std::size_t n = rows.Size();
    if (n == 0 || w < 1 || h < 1) return;
    const auto previous = [&rows](std::size_t i) {
        return i > 0 && !rows[i].FromRest ? &rows[i - 1] : nullptr;
    };
    QPainter painter(&picture);
    // Above the bottom row each step scrolls the picture: a column drawn
    // `back` steps before the newest stands `back` pixels left of where it
    // was drawn, without what lay beyond the picture's edge then. Those
    // further back have scrolled out.
    for (std::size_t i = n - std::min(n, std::size_t(w) + PenWidth(Scale)); i < n; ++i) {
        const int back = int(n - 1 - i);
        painter.setClipRect(QRect(-back, 0, w, h - 1));
        DrawColumnAt(painter, w - 1 - back, h, rows[i], previous(i), Scale);
    }
    // The bottom row stays where every column drew it; each one's white edge
    // covers what the one before drew there but its traces' left ends.
    painter.setClipRect(QRect(0, h - 1, w, 1));
    for (std::size_t i = 0; i < n; ++i)
        if (i + 1 == n || ReachesBottomRow(rows[i], previous(i), h, Scale))
            DrawColumnAt(painter, w - 1, h, rows[i], previous(i), Scale);
}

}  // namespace morrowfen
