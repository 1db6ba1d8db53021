// The block diagram's connecting lines and arrowheads, drawn once into the
// picture from the controls' geometry.
#include "Diagram.h"

#include <QPainter>
#include <algorithm>
#include <initializer_list>

#include "DesignScale.h"
#include "NumberFormat.h"
#include "Widgets.h"

namespace galdony {

using namespace shell;

const Array1to3<TColor> kLineColours{{clYellow, clRed, clGreen}};

double DiagramScale(double designScale) {
    constexpr double kLinesSetAt = 1.25;
    return std::max(1.0, designScale / kLinesSetAt);
}

namespace {

// Edges of a control in its box's coordinates (Right and Bottom are Left +
// Width and Top + Height, one past the last pixel).
int Left(const QRect& r) {
    return r.x();
}
int Top(const QRect& r) {
    return r.y();
}
int Right(const QRect& r) {
    return r.x() + r.width();
}
int Bottom(const QRect& r) {
    return r.y() + r.height();
}
int CentreX(const QRect& r) {
    return r.x() + r.width() / 2;
}
int MiddleY(const QRect& r) {
    return r.y() + r.height() / 2;
}

}  // namespace

namespace {

// Draws lines and arrowheads in picture coordinates: control coordinates
// minus the picture's origin in the diagram box. Lines are 2 px wide at a
// diagram scale of 1 and grow with it.
class DiagramPen {
  public:
    DiagramPen(QImage& picture, QPoint origin, double scale)
        : painter_(&picture), origin_(origin), width_(Scaled(2, scale)) {}

    void Colour(TColor colour) {
        painter_.setPen(QPen(Q(colour), width_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter_.setBrush(Q(colour));
    }
    // A line through the given control-coordinate points.
    void Line(std::initializer_list<QPoint> points) {
        QPolygon line;
        for (const QPoint& p : points) line << p - origin_;
        painter_.drawPolyline(line);
    }
    // Tip (x, y), length c: c = 15 points up, c = -15 down.
    void VerticalArrow(int x, int y, int c) {
        const int r = ToPixel(0.35 * c);
        Triangle(QPoint(x, y), QPoint(x - r, y + c), QPoint(x + r, y + c));
    }
    // Tip (x, y), length c: c = 15 points right.
    void HorizontalArrow(int x, int y, int c) {
        const int r = ToPixel(0.35 * c);
        Triangle(QPoint(x, y), QPoint(x - c, y + r), QPoint(x - c, y - r));
    }

  private:
    void Triangle(QPoint a, QPoint b, QPoint c) {
        const QPoint points[] = {a - origin_, b - origin_, c - origin_};
        painter_.drawPolygon(points, 3);
    }
    QPainter painter_;
    QPoint origin_;
    int width_;
};

}  // namespace

void DrawDiagram(QImage& picture, const DiagramGeometry& g) {
    if (picture.isNull()) return;
    picture.fill(Q(clMoneyGreen));
    DiagramPen pen(picture, g.PictureOrigin, g.Scale);
    // Lengths at the diagram's scale: an arrowhead, a fan's drop, the drop
    // to an output weight's arrowhead, and the lines' heights in a variable.
    const auto at = [&g](int designed) { return Scaled(designed, g.Scale); };
    const int head = at(15), fanDrop = at(kFanDrop), outDrop = at(20);
    // A value box's centre is Left + hw.
    const int hw = g.ValueBox.width() / 2;
    const int hh = g.ValueBox.height() / 2;
    auto boxX = [hw](const QRect& box) { return Left(box) + hw; };

    for (int k = 1; k <= 3; ++k) {
        pen.Colour(kLineColours[k]);
        const QRect& comp = g.CompPanels[k];
        const int compX = CentreX(comp), compY = MiddleY(comp);
        // Reference into the comparator.
        pen.Line({{compX, Bottom(g.RBoxes[k])}, {compX, Top(comp)}});
        pen.VerticalArrow(compX, Bottom(g.RBoxes[k]), head);
        // Perception from the input block into the comparator's left side.
        pen.Line({{CentreX(g.InPanels[k]), Top(g.InPanels[k])},
                  {CentreX(g.InPanels[k]), compY},
                  {Left(comp), compY}});
        pen.HorizontalArrow(Left(comp), compY, head);
        // Error from the comparator's right side down into the output block.
        const int outX = CentreX(g.OutPanels[k]), outTop = Top(g.OutPanels[1]);
        pen.Line({{Right(comp), compY}, {outX, compY}, {outX, outTop}});
        pen.VerticalArrow(outX, outTop, -head);
        // Input fan: the weighted variables up into the Qi box.
        const int qiX = boxX(g.QiBoxes[k]), qiY = Bottom(g.QiBoxes[k]);
        pen.VerticalArrow(qiX, qiY, head);
        for (int j = 1; j <= 3; ++j) {
            const QRect& weight = g.InWeightBoxes[k][j];
            pen.Line({{qiX, j == 2 ? qiY : qiY + fanDrop}, {boxX(weight), Top(weight)}});
        }
        // Output fan: the output down to its three weights.
        const int qoX = boxX(g.QoBoxes[k]), qoY = Bottom(g.QoBoxes[k]);
        pen.VerticalArrow(qoX, qoY + fanDrop, -head);
        for (int j = 1; j <= 3; ++j) {
            const QRect& weight = g.OutWeightBoxes[k][j];
            pen.Line({{qoX, j == 2 ? qoY : qoY + fanDrop}, {boxX(weight), Top(weight)}});
        }
    }

    // Each system's weights to and from the variables, entering each variable
    // at its own height so the lines stay apart, then its disturbance.
    for (int k = 1; k <= 3; ++k) {
        const int o = at(3 + 13 * (k - 1)), oOut = at(3 + 13 * (k - 1) + 5);
        pen.Colour(kLineColours[k]);
        for (int j = 1; j <= 3; ++j) {
            const QRect& weight = g.InWeightBoxes[k][j];
            const QRect& ev = g.EVPanels[j];
            const int x = boxX(weight), y = Bottom(weight);
            if (k == 1)
                pen.Line({{x, y}, {x, Top(ev)}});
            else
                pen.Line({{x, y}, {x, Top(ev) + o}, {Right(ev), Top(ev) + o}});
            pen.VerticalArrow(x, y, head);
        }
        for (int j = 1; j <= 3; ++j) {
            const QRect& weight = g.OutWeightBoxes[k][j];
            const QRect& ev = g.EVPanels[j];
            const int x = boxX(weight), y = Bottom(weight);
            pen.Line({{x, y}, {x, Top(ev) + oOut}, {Right(ev), Top(ev) + oOut}});
            pen.VerticalArrow(x, y + outDrop, -head);
        }
        pen.Colour(clBlack);
        const QRect& d = g.DBoxes[k];
        const QRect& evBox = g.EVBoxes[k];
        pen.Line(
            {{Left(d), Top(d) + hh}, {boxX(evBox), Top(d) + hh}, {boxX(evBox), Bottom(evBox)}});
        pen.VerticalArrow(boxX(evBox), Bottom(evBox), head);
    }
}

}  // namespace galdony
