// The block diagram of the three systems: where every control goes, and the
// coloured lines and arrowheads that join them, drawn once into the picture.
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSlider>

#include "BlockPanel.h"
#include "MainForm.h"
#include "NumberFormat.h"
#include "Widgets.h"

namespace galdony {

using namespace shell;

const Array1to3<TColor> kLineColours{{clYellow, clRed, clGreen}};

namespace {

// Edges of a control in its parent's coordinates (Right and Bottom are Left +
// Width and Top + Height, one past the last pixel).
int Left(const QWidget* w) {
    return w->x();
}
int Top(const QWidget* w) {
    return w->y();
}
int Right(const QWidget* w) {
    return w->x() + w->width();
}
int Bottom(const QWidget* w) {
    return w->y() + w->height();
}
int CentreX(const QWidget* w) {
    return w->x() + w->width() / 2;
}
int MiddleY(const QWidget* w) {
    return w->y() + w->height() / 2;
}

void Place(QWidget* w, int left, int top) {
    w->move(left, top);
}
// Left = x - Width div 2.
void CentreOn(QWidget* w, int x, int top) {
    w->move(x - w->width() / 2, top);
}

}  // namespace

void TMainForm::ArrangeDiagram(int clientWidth, int clientHeight) {
    const int u = clientHeight / 32;
    const int w = clientWidth / 3;
    for (int k = 1; k <= 3; ++k) {
        const int c = w / 2 + (k - 1) * w;
        // Reference slider with its caption above and its R box below.
        CentreOn(RefTrackBars[k], c, 2 * u);
        CentreOn(RefLabels[k], c, Top(RefTrackBars[k]) - RefLabels[k]->height());
        CentreOn(REdits[k], c, Bottom(RefTrackBars[k]));
        Place(RLabels[k], Right(REdits[k]) + 5, Top(REdits[k]) + 5);
        // Comparator between the input and output blocks.
        CentreOn(CompPanels[k], c, 7 * u);
        Place(InPanels[k], Left(CompPanels[k]) - InPanels[k]->width(), 9 * u);
        Place(OutPanels[k], Right(CompPanels[k]), 9 * u);
        CentreOn(QiEdits[k], CentreX(InPanels[k]), Bottom(InPanels[k]));
        CentreOn(QoEdits[k], CentreX(OutPanels[k]), Bottom(OutPanels[k]));
        // Perception and error boxes above the blocks, with their labels.
        Place(PEdits[k], Left(QiEdits[k]), Top(CompPanels[k]) - PEdits[k]->height());
        Place(PLabels[k], Left(PEdits[k]) - PLabels[k]->width(), Top(PEdits[k]) + 5);
        Place(EEdits[k], Left(QoEdits[k]), Top(PEdits[k]));
        Place(ELabels[k], Right(EEdits[k]) + 5, Top(PLabels[k]));
        Place(QiLabels[k], Left(PLabels[k]), Top(QiEdits[k]) + 5);
        Place(QoLabels[k], Left(ELabels[k]), Top(QiLabels[k]));
        // Weight boxes in rows of three around the Qi and Qo boxes.
        for (auto [weights, anchor] : {std::pair{&InWeightEdits[k], QiEdits[k]},
                                       std::pair{&OutWeightEdits[k], QoEdits[k]}}) {
            auto& row = *weights;
            Place(row[2], Left(anchor), 14 * u);
            Place(row[1], Left(row[2]) - row[1]->width(), 14 * u);
            Place(row[3], Right(row[2]), 14 * u);
        }
        // The variables stand under system 1's input weights.
        Place(EVPanels[k], Left(InWeightEdits[1][k]), Top(EVPanels[k]));
        Place(EVEdits[k], Left(InWeightEdits[1][k]), Top(EVEdits[k]));
    }
    // A falling staircase of variables, each with its box below it.
    for (int j = 1; j <= 3; ++j) {
        Place(EVPanels[j], Left(EVPanels[j]), (15 + 2 * j) * u);
        Place(EVEdits[j], Left(EVEdits[j]), Bottom(EVPanels[j]));
    }
    CentreOn(DTrackBars[1], CentreX(InWeightEdits[1][3]), 30 * u);
    CentreOn(DTrackBars[2], CentreX(OutWeightEdits[1][3]), 28 * u);
    CentreOn(DTrackBars[3], CentreX(InWeightEdits[2][3]), 26 * u);
    for (int j = 1; j <= 3; ++j) {
        const int x = CentreX(DTrackBars[j]);
        CentreOn(DEdits[j], x, Top(DTrackBars[j]) - DEdits[j]->height());
        Place(DLabels[j], Right(DEdits[j]) + 5, Top(DEdits[j]) + 5);
        CentreOn(DistLabels[j], x, Bottom(DTrackBars[j]));
    }
}

namespace {

// Draws lines and arrowheads in picture coordinates: control coordinates
// minus the picture's origin in the diagram box.
class DiagramPen {
  public:
    DiagramPen(QImage& picture, QPoint origin) : painter_(&picture), origin_(origin) {}

    void Colour(TColor colour) {
        painter_.setPen(QPen(Q(colour), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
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
    QPainter& Painter() { return painter_; }

  private:
    void Triangle(QPoint a, QPoint b, QPoint c) {
        const QPoint points[] = {a - origin_, b - origin_, c - origin_};
        painter_.drawPolygon(points, 3);
    }
    QPainter painter_;
    QPoint origin_;
};

}  // namespace

void TMainForm::DrawDiagram() {
    QImage& picture = DiagramPaint->Picture;
    if (picture.isNull()) return;
    picture.fill(Q(clMoneyGreen));
    DiagramPen pen(picture, PictureOrigin());
    // Every edit box has the size of system 1's R box; its centre is Left + hw.
    const int hw = REdits[1]->width() / 2;
    const int hh = REdits[1]->height() / 2;
    auto boxX = [hw](const QWidget* box) { return Left(box) + hw; };

    for (int k = 1; k <= 3; ++k) {
        pen.Colour(kLineColours[k]);
        const QWidget* comp = CompPanels[k];
        const int compX = CentreX(comp), compY = MiddleY(comp);
        // Reference into the comparator.
        pen.Line({{compX, Bottom(REdits[k])}, {compX, Top(comp)}});
        pen.VerticalArrow(compX, Bottom(REdits[k]), 15);
        // Perception from the input block into the comparator's left side.
        pen.Line({{CentreX(InPanels[k]), Top(InPanels[k])},
                  {CentreX(InPanels[k]), compY},
                  {Left(comp), compY}});
        pen.HorizontalArrow(Left(comp), compY, 15);
        // Error from the comparator's right side down into the output block.
        const int outX = CentreX(OutPanels[k]), outTop = Top(OutPanels[1]);
        pen.Line({{Right(comp), compY}, {outX, compY}, {outX, outTop}});
        pen.VerticalArrow(outX, outTop, -15);
        // Input fan: the weighted variables up into the Qi box.
        const int qiX = boxX(QiEdits[k]), qiY = Bottom(QiEdits[k]);
        pen.VerticalArrow(qiX, qiY, 15);
        for (int j = 1; j <= 3; ++j) {
            const QWidget* weight = InWeightEdits[k][j];
            pen.Line({{qiX, j == 2 ? qiY : qiY + 20}, {boxX(weight), Top(weight)}});
        }
        // Output fan: the output down to its three weights.
        const int qoX = boxX(QoEdits[k]), qoY = Bottom(QoEdits[k]);
        pen.VerticalArrow(qoX, qoY + 20, -15);
        for (int j = 1; j <= 3; ++j) {
            const QWidget* weight = OutWeightEdits[k][j];
            pen.Line({{qoX, j == 2 ? qoY : qoY + 20}, {boxX(weight), Top(weight)}});
        }
    }

    // Each system's weights to and from the variables, entering each variable
    // at its own height so the lines stay apart, then its disturbance.
    for (int k = 1, o = 3; k <= 3; ++k, o += 13) {
        pen.Colour(kLineColours[k]);
        for (int j = 1; j <= 3; ++j) {
            const QWidget* weight = InWeightEdits[k][j];
            const QWidget* ev = EVPanels[j];
            const int x = boxX(weight), y = Bottom(weight);
            if (k == 1)
                pen.Line({{x, y}, {x, Top(ev)}});
            else
                pen.Line({{x, y}, {x, Top(ev) + o}, {Right(ev), Top(ev) + o}});
            pen.VerticalArrow(x, y, 15);
        }
        for (int j = 1; j <= 3; ++j) {
            const QWidget* weight = OutWeightEdits[k][j];
            const QWidget* ev = EVPanels[j];
            const int x = boxX(weight), y = Bottom(weight);
            pen.Line({{x, y}, {x, Top(ev) + o + 5}, {Right(ev), Top(ev) + o + 5}});
            pen.VerticalArrow(x, y + 20, -15);
        }
        pen.Colour(clBlack);
        const QWidget* d = DEdits[k];
        const QWidget* evBox = EVEdits[k];
        pen.Line(
            {{Left(d), Top(d) + hh}, {boxX(evBox), Top(d) + hh}, {boxX(evBox), Bottom(evBox)}});
        pen.VerticalArrow(boxX(evBox), Bottom(evBox), 15);
    }
    pen.Painter().setBrush(Q(clMoneyGreen));
}

}  // namespace galdony
