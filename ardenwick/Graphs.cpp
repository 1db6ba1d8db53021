#include "Graphs.h"

#include <array>

#include "NumberFormat.h"

namespace ardenwick {

QPen GraphPen(shell::TColor colour) {
    return QPen(shell::ToQColor(colour), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

int PlotY(double v, int H, double Scale) {
    return H / 2 - shell::ToPixel(H * v / Scale);
}

void PlotSeries(QPainter& painter, shell::TColor colour, const Series& Data, QSize size,
                double Scale) {
    const int W = size.width(), H = size.height();
    static thread_local std::array<QPoint, kSamples + 1> points;
    points[0] = QPoint(0, PlotY(Data[0], H, Scale));
    for (int i = 1; i <= kSamples; ++i)
        points[static_cast<std::size_t>(i)] =
            QPoint(static_cast<int>(std::int64_t{i} * W / kSamples),
                   PlotY(Data[static_cast<std::size_t>(i - 1)], H, Scale));
    painter.setPen(GraphPen(colour));
    painter.drawPolyline(points.data(), kSamples + 1);
}

}  // namespace ardenwick
