#include "Graphs.h"

#include <algorithm>
#include <array>

#include "DesignScale.h"
#include "NumberFormat.h"

namespace ardenwick {

QPen GraphPen(shell::TColor colour, double drawScale) {
    return QPen(shell::ToQColor(colour), shell::Scaled(2, drawScale), Qt::SolidLine, Qt::SquareCap,
                Qt::BevelJoin);
}

int PlotY(double v, int H, double Scale) {
    return H / 2 - shell::ToPixel(H * v / Scale);
}

void PlotSeries(QPainter& painter, shell::TColor colour, const Series& Data, QSize size,
                double Scale, double drawScale) {
    const int W = size.width(), H = size.height();
    // Narrower than 3600 pixels, several samples share a column. Their lines
    // there cover one vertical span, so each column's run is drawn as entry,
    // lowest, highest and exit only: at most four points a column instead of
    // every sample, which keeps the model display within its step.
    // Drawn on the window's thread only. Not thread_local: every thread the
    // process starts would then clear its own 115 kB copy.
    static std::array<QPoint, 4 * (kSamples + 1)> points;
    std::size_t count = 0;
    auto add = [&](QPoint p) {
        if (count == 0 || points[count - 1] != p) points[count++] = p;
    };
    int column = 0, first = PlotY(Data[0], H, Scale), low = first, high = first, last = first;
    auto flush = [&] {
        const bool down = first <= last;  // towards larger rows
        add(QPoint(column, first));
        add(QPoint(column, down ? low : high));
        add(QPoint(column, down ? high : low));
        add(QPoint(column, last));
    };
    for (int i = 1; i <= kSamples; ++i) {
        const int x = static_cast<int>(std::int64_t{i} * W / kSamples);
        const int y = PlotY(Data[static_cast<std::size_t>(i - 1)], H, Scale);
        if (x != column) {
            flush();
            column = x;
            first = low = high = y;
        }
        low = std::min(low, y);
        high = std::max(high, y);
        last = y;
    }
    flush();
    painter.setPen(GraphPen(colour, drawScale));
    if (count == 1)
        painter.drawPoint(points[0]);
    else
        painter.drawPolyline(points.data(), static_cast<int>(count));
}

}  // namespace ardenwick
