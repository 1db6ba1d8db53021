#include "ErrorGraph.h"

#include <QPainter>
#include <cmath>

#include "Canvas.h"
#include "Colors.h"
#include "NumberFormat.h"
#include "Widgets.h"

namespace kelvane {

namespace {

constexpr int kRightMargin = 40;

QFont GraphFont() {
    return shell::PixelFont("MS Sans Serif", 11);
}

}  // namespace

void ErrorGraph::SetSize(QSize logical, qreal ratio) {
    Picture = shell::MakePicture(logical, ratio);
    Picture.fill(Qt::white);
}

int ErrorGraph::Y(double v) const {
    const int H = Size().height();
    return H - 20 - shell::ToPixel(std::log(v) * (H - 40) / std::log(1000.0));
}

void ErrorGraph::DrawErrorFrame() {
    if (Picture.isNull()) return;
    const int W = Size().width(), H = Size().height();
    QPainter p(&Picture);
    p.setFont(GraphFont());
    p.setPen(Qt::black);
    const QString title = "Total RMS Error";
    shell::TextOut(p, (W - shell::TextWidth(p, title)) / 2, 3, title);
    p.setPen(shell::Q(shell::clRed));
    const QString key = "Red ticks indicate reorganizations";
    shell::TextOut(p, (W - shell::TextWidth(p, key)) / 2, H - shell::TextHeight(p) - 3, key);
    for (double decade = 1; decade <= 100; decade *= 10) {
        for (int n = 1; n <= 9; ++n) {
            const int y = Y(n * decade);
            p.setPen(shell::Q(shell::clSilver));
            p.drawLine(0, y, W - kRightMargin, y);
            if (n == 1) {
                p.setPen(Qt::black);
                shell::TextOut(p, W - 35, y - 8, shell::Format("%.1f", decade));
            }
        }
    }
    const int top = Y(1000);
    p.setPen(shell::Q(shell::clSilver));
    p.drawLine(0, top, W - kRightMargin, top);
    p.setPen(Qt::black);
    shell::TextOut(p, W - 35, top - 8, shell::Format("%.1f", 1000.0));
}

void ErrorGraph::ClearErrorGraph() {
    PointCount = 0;
    Picture.fill(Qt::white);
    DrawErrorFrame();
}

QRect ErrorGraph::PlotError(const CycleEndRecord& cycle) {
    if (Picture.isNull()) return {};
    const int x = PointCount / 3;
    const int y = Y(std::sqrt(cycle.GraphMSE));
    QRect changed(x - 2, y - 2, 5, 5);
    {
        QPainter p(&Picture);
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawEllipse(QRect(QPoint(x - 1, y - 1), QPoint(x + 1, y + 1)));
    }
    ++PointCount;
    if (x > Size().width() - kRightMargin) {
        ClearErrorGraph();
        changed = QRect(QPoint(0, 0), Size());
    }
    if (cycle.ReorgTick) {
        QPainter p(&Picture);
        p.setPen(shell::Q(shell::clRed));
        p.drawLine(x, y, x, y - 10);
        changed |= QRect(x - 1, y - 11, 3, 13);
    }
    return changed;
}

}  // namespace kelvane
