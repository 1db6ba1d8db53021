// Where the diagram's controls go, from the diagram box's size, and the
// geometry the drawing of the lines reads from them.
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include "BlockPanel.h"
#include "Diagram.h"
#include "MainForm.h"
#include "Widgets.h"

namespace galdony {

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

DiagramGeometry TMainForm::CurrentGeometry() const {
    DiagramGeometry g;
    g.PictureOrigin = PictureOrigin();
    g.ValueBox = REdits[1]->size();
    for (int k = 1; k <= 3; ++k) {
        g.RBoxes[k] = REdits[k]->geometry();
        g.QiBoxes[k] = QiEdits[k]->geometry();
        g.QoBoxes[k] = QoEdits[k]->geometry();
        g.EVBoxes[k] = EVEdits[k]->geometry();
        g.DBoxes[k] = DEdits[k]->geometry();
        g.CompPanels[k] = CompPanels[k]->geometry();
        g.InPanels[k] = InPanels[k]->geometry();
        g.OutPanels[k] = OutPanels[k]->geometry();
        g.EVPanels[k] = EVPanels[k]->geometry();
        for (int j = 1; j <= 3; ++j) {
            g.InWeightBoxes[k][j] = InWeightEdits[k][j]->geometry();
            g.OutWeightBoxes[k][j] = OutWeightEdits[k][j]->geometry();
        }
    }
    return g;
}

void TMainForm::DrawDiagram() {
    galdony::DrawDiagram(DiagramPaint->Picture, CurrentGeometry());
}

}  // namespace galdony
