#include "ErrorGraph.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

#include "Canvas.h"
#include "Colors.h"
#include "NumberFormat.h"
#include "Widgets.h"

namespace kelvane {

namespace {

constexpr int kRightMargin = 40;
// The key line stands this far above the bottom edge, and at least this far
// from either side.
constexpr int kKeyMargin = 3;

QFont GraphFont() {
    return shell::PixelFont("MS Sans Serif", 11);
}

const QString kKey = "Red ticks indicate reorganizations";

}  // namespace

int ErrorGraph::SmallestWidth() {
    return QFontMetrics(GraphFont()).horizontalAdvance(kKey) + 2 * kKeyMargin;
}

void ErrorGraph::SetSize(QSize logical, qreal ratio) {
    Picture = shell::MakePicture(logical, ratio);
    Picture.fill(Qt::white);
    marks_.clear();
}

void ErrorGraph::Resize(QSize logical, qreal ratio) {
    Picture = shell::MakePicture(logical, ratio);
    Picture.fill(Qt::white);
    DrawErrorFrame();
    for (const Mark& mark : marks_) DrawMark(mark);
}

void ErrorGraph::DrawMark(const Mark& mark) {
    const int y = Y(mark.Rms);
    QPainter p(&Picture);
    if (mark.Point) {
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawEllipse(QRect(QPoint(mark.X - 1, y - 1), QPoint(mark.X + 1, y + 1)));
    }
    if (mark.Tick) {
        p.setPen(shell::Q(shell::clRed));
        p.drawLine(mark.X, y, mark.X, y - 10);
    }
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
    shell::TextOut(p, (W - shell::TextWidth(p, kKey)) / 2, H - shell::TextHeight(p) - kKeyMargin,
                   kKey);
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
    marks_.clear();
    Picture.fill(Qt::white);
    DrawErrorFrame();
}

int ErrorGraph::PointsPerPage() const {
    // Point p of a page (from 0) stands at p / 3; the first with p / 3 >
    // W - margin clears the graph.
    const int last = Size().width() - kRightMargin;
    return last < 0 ? 1 : 3 * (last + 1) + 1;
}

void ErrorGraph::ShowPoints(const CycleHistory& points) {
    ClearErrorGraph();
    if (Picture.isNull() || points.Size() == 0) return;
    const int perPage = PointsPerPage();
    // Points are numbered from 1 since the graph was cleared by new weights:
    // every perPage-th cleared it again after being plotted.
    const int newest = points.Newest().CycleEnd;
    const int oldest = points[0].CycleEnd;
    const int cleared = newest / perPage * perPage;
    std::size_t first = 0;
    if (cleared >= oldest) {
        first = static_cast<std::size_t>(cleared - oldest);
        const CyclePoint& ending = points[first];
        if (ending.ReorgTick) {
            marks_.push_back({(perPage - 1) / 3, std::sqrt(ending.GraphMSE), false, true});
            DrawMark(marks_.back());
        }
        ++first;
    }
    if (first >= points.Size()) return;
    // A page whose start the record no longer holds is drawn from its oldest point kept.
    PointCount = (points[first].CycleEnd - 1) % perPage;
    for (std::size_t i = first; i < points.Size(); ++i) {
        CycleEndRecord cycle;
        cycle.GraphMSE = points[i].GraphMSE;
        cycle.ReorgTick = points[i].ReorgTick;
        PlotError(cycle);
    }
}

QRect ErrorGraph::PlotError(const CycleEndRecord& cycle) {
    if (Picture.isNull()) return {};
    const int x = PointCount / 3;
    const double rms = std::sqrt(cycle.GraphMSE);
    const int y = Y(rms);
    QRect changed(x - 2, y - 2, 5, 5);
    marks_.push_back({x, rms, true, false});
    DrawMark(marks_.back());
    ++PointCount;
    if (x > Size().width() - kRightMargin) {
        ClearErrorGraph();
        changed = QRect(QPoint(0, 0), Size());
    }
    if (cycle.ReorgTick) {
        // After a clearing the tick stands alone on the new graph.
        if (marks_.empty())
            marks_.push_back({x, rms, false, true});
        else
            marks_.back().Tick = true;
        DrawMark({x, rms, false, true});
        changed |= QRect(x - 1, y - 11, 3, 13);
    }
    return changed;
}

}  // namespace kelvane
