#include "ErrorGraph.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <cmath>

#include "Canvas.h"
#include "Colors.h"
#include "DesignScale.h"
#include "NumberFormat.h"
#include "Widgets.h"

namespace kelvane {

namespace {

// Designed sizes: the right margin, where the scale's numbers stand, and the
// margin above and below the scale.
constexpr int kRightMargin = 40, kScaleMargin = 20;
// The key line stands this far above the bottom edge, and at least this far
// from either side.
constexpr int kKeyMargin = 3;
// A point's radius, a red tick's length, and the width of every line.
constexpr int kPointRadius = 1, kTickLength = 10, kLine = 1;

QFont GraphFont(double scale) {
    return shell::PixelFont("MS Sans Serif", shell::Scaled(11, scale));
}

// The key line under the graph, asked for at each use (in the language
// installed by then).
QString Key() {
    //: The error graph's key: what its red marks mean
    return QCoreApplication::translate("kelvane::ErrorGraph", "Red ticks indicate reorganizations");
}

}  // namespace

int ErrorGraph::SmallestWidth(double scale) {
    return QFontMetrics(GraphFont(scale)).horizontalAdvance(Key()) +
           2 * shell::Scaled(kKeyMargin, scale);
}

int ErrorGraph::At(int designed) const {
    return shell::Scaled(designed, Scale);
}

void ErrorGraph::SetSize(QSize logical, qreal ratio) {
    Picture = shell::MakePicture(logical, ratio);
    Picture.fill(Qt::white);
    marks_.clear();
}

// A mark keeps its x in pixels but its error as a value, so a new height moves it through Y while
// a new width leaves it in its column.
void ErrorGraph::Resize(QSize logical, qreal ratio) {
    Picture = shell::MakePicture(logical, ratio);
    Picture.fill(Qt::white);
    DrawErrorFrame();
    for (const Mark& mark : marks_) DrawMark(mark);
}

void ErrorGraph::DrawMark(const Mark& mark) {
    const int y = Y(mark.Rms);
    const int r = At(kPointRadius);
    QPainter p(&Picture);
    if (mark.Point) {
        p.setPen(QPen(Qt::black, At(kLine)));
        p.setBrush(Qt::white);
        p.drawEllipse(QRect(QPoint(mark.X - r, y - r), QPoint(mark.X + r, y + r)));
    }
    if (mark.Tick) {
        p.setPen(QPen(shell::Q(shell::clRed), At(kLine)));
        p.drawLine(mark.X, y, mark.X, y - At(kTickLength));
    }
}

int ErrorGraph::Y(double v) const {
    const int H = Size().height(), margin = At(kScaleMargin);
    return H - margin - shell::ToPixel(std::log(v) * (H - 2 * margin) / std::log(1000.0));
}

void ErrorGraph::DrawErrorFrame() {
    if (Picture.isNull()) return;
    const int W = Size().width(), H = Size().height();
    QPainter p(&Picture);
    p.setFont(GraphFont(Scale));
    p.setPen(Qt::black);
    //: Title of the graph of each cycle's error
    const QString title = QCoreApplication::translate("kelvane::ErrorGraph", "Total RMS Error");
    shell::TextOut(p, (W - shell::TextWidth(p, title)) / 2, At(3), title);
    p.setPen(shell::Q(shell::clRed));
    const QString key = Key();
    shell::TextOut(p, (W - shell::TextWidth(p, key)) / 2, H - shell::TextHeight(p) - At(kKeyMargin),
                   key);
    // The grid ends at the right margin; its numbers stand in the margin,
    // beside their lines.
    const QPen grid(shell::Q(shell::clSilver), At(kLine));
    const int gridEnd = W - At(kRightMargin), numbers = W - At(35), above = At(8);
    for (double decade = 1; decade <= 100; decade *= 10) {
        for (int n = 1; n <= 9; ++n) {
            const int y = Y(n * decade);
            p.setPen(grid);
            p.drawLine(0, y, gridEnd, y);
            if (n == 1) {
                p.setPen(Qt::black);
                shell::TextOut(p, numbers, y - above, shell::Format("%.1f", decade));
            }
        }
    }
    const int top = Y(1000);
    p.setPen(grid);
    p.drawLine(0, top, gridEnd, top);
    p.setPen(Qt::black);
    shell::TextOut(p, numbers, top - above, shell::Format("%.1f", 1000.0));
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
    const int last = Size().width() - At(kRightMargin);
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
    // The point's circle and its pen.
    const int reach = At(kPointRadius) + At(kLine);
    QRect changed(x - reach, y - reach, 2 * reach + 1, 2 * reach + 1);
    marks_.push_back({x, rms, true, false});
    DrawMark(marks_.back());
    ++PointCount;
    if (x > Size().width() - At(kRightMargin)) {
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
        const int line = At(kLine), length = At(kTickLength);
        changed |= QRect(x - line, y - length - line, 2 * line + 1, length + 2 * line + 1);
    }
    return changed;
}

}  // namespace kelvane
