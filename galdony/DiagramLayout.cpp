// Where the diagram's controls go, from the diagram box's size, and the
// geometry the drawing of the lines reads from them.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <algorithm>
#include <vector>

#include "BlockPanel.h"
#include "DesignScale.h"
#include "Diagram.h"
#include "MainForm.h"
#include "Widgets.h"

namespace galdony {

using shell::Scaled;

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
// The top of a caption beside a value box: it ends with the box, so that
// its text stands on the box's line and it never reaches the control below.
int CaptionTop(const QWidget* box, const QWidget* caption) {
    return Bottom(box) - caption->height();
}

}  // namespace

DiagramRows TMainForm::RowsFor(int clientHeight) const {
    // Row n stands n units down, a unit being one 32nd of the box. In a box too
    // short for that the unit shrinks until the lowest disturbance and its
    // caption end inside the frame; the rows then start as far down as the
    // references' captions need to clear the box's own caption.
    const QMargins frame = DiagramBox->contentsMargins();
    const int above = RefLabels[1]->height();                             // over row 2
    const int below = DTrackBars[1]->height() + DistLabels[1]->height();  // from row 30
    DiagramRows rows{0, clientHeight / 32};
    for (; rows.Unit > 1; --rows.Unit) {
        rows.Top = std::max(0, frame.top() + above - 2 * rows.Unit);
        if (rows.At(30) + below <= clientHeight - frame.bottom()) break;
    }
    return rows;
}

void TMainForm::ArrangeDiagram(int clientWidth, int clientHeight) {
    // Columns of a third of the box each and rows from its height, but
    // never narrower or shorter than a system's controls need: in a box too
    // small for them (a window held below its smallest size) the diagram
    // runs on past the box's edge rather than one control into the next.
    const DiagramRows rows = RowsFor(std::max(clientHeight, shortestDiagram_));
    const int w = std::max(clientWidth / 3, narrowestColumn_);
    // The gap between a value box and the caption beside it.
    const int gap = Scaled(5, DiagramScale(DesignScale()));
    for (int k = 1; k <= 3; ++k) {
        const int c = w / 2 + (k - 1) * w;
        // Reference slider with its caption above and its R box below.
        CentreOn(RefTrackBars[k], c, rows.At(2));
        CentreOn(RefLabels[k], c, Top(RefTrackBars[k]) - RefLabels[k]->height());
        CentreOn(REdits[k], c, Bottom(RefTrackBars[k]));
        Place(RLabels[k], Right(REdits[k]) + gap, CaptionTop(REdits[k], RLabels[k]));
        // Comparator between the input and output blocks.
        CentreOn(CompPanels[k], c, rows.At(7));
        Place(InPanels[k], Left(CompPanels[k]) - InPanels[k]->width(), rows.At(9));
        Place(OutPanels[k], Right(CompPanels[k]), rows.At(9));
        CentreOn(QiEdits[k], CentreX(InPanels[k]), Bottom(InPanels[k]));
        CentreOn(QoEdits[k], CentreX(OutPanels[k]), Bottom(OutPanels[k]));
        // Perception and error boxes above the blocks, with their labels.
        Place(PEdits[k], Left(QiEdits[k]), Top(CompPanels[k]) - PEdits[k]->height());
        Place(PLabels[k], Left(PEdits[k]) - PLabels[k]->width(), CaptionTop(PEdits[k], PLabels[k]));
        Place(EEdits[k], Left(QoEdits[k]), Top(PEdits[k]));
        Place(ELabels[k], Right(EEdits[k]) + gap, Top(PLabels[k]));
        Place(QiLabels[k], Left(PLabels[k]), CaptionTop(QiEdits[k], QiLabels[k]));
        Place(QoLabels[k], Left(ELabels[k]), Top(QiLabels[k]));
        // Weight boxes in rows of three around the Qi and Qo boxes.
        for (auto [weights, anchor] : {std::pair{&InWeightEdits[k], QiEdits[k]},
                                       std::pair{&OutWeightEdits[k], QoEdits[k]}}) {
            auto& row = *weights;
            Place(row[2], Left(anchor), rows.At(14));
            Place(row[1], Left(row[2]) - row[1]->width(), rows.At(14));
            Place(row[3], Right(row[2]), rows.At(14));
        }
        // The variables stand under system 1's input weights.
        Place(EVPanels[k], Left(InWeightEdits[1][k]), Top(EVPanels[k]));
        Place(EVEdits[k], Left(InWeightEdits[1][k]), Top(EVEdits[k]));
    }
    // A falling staircase of variables, each with its box below it.
    for (int j = 1; j <= 3; ++j) {
        Place(EVPanels[j], Left(EVPanels[j]), rows.At(15 + 2 * j));
        Place(EVEdits[j], Left(EVEdits[j]), Bottom(EVPanels[j]));
    }
    CentreOn(DTrackBars[1], CentreX(InWeightEdits[1][3]), rows.At(30));
    CentreOn(DTrackBars[2], CentreX(OutWeightEdits[1][3]), rows.At(28));
    CentreOn(DTrackBars[3], CentreX(InWeightEdits[2][3]), rows.At(26));
    for (int j = 1; j <= 3; ++j) {
        const int x = CentreX(DTrackBars[j]);
        CentreOn(DEdits[j], x, Top(DTrackBars[j]) - DEdits[j]->height());
        Place(DLabels[j], Right(DEdits[j]) + gap, CaptionTop(DEdits[j], DLabels[j]));
        CentreOn(DistLabels[j], x, Bottom(DTrackBars[j]));
    }
}

void TMainForm::MeasureDiagram() {
    // How far system 2's controls reach left and right of its column centre
    // (the same for every column: the arrangement is the same around each,
    // whatever the columns' spacing).
    narrowestColumn_ = 0;
    shortestDiagram_ = 0;
    const QSize box = DiagramBox->size();
    ArrangeDiagram(box.width(), box.height());
    const int centre = box.width() / 3 / 2 + box.width() / 3;
    int left = 0, right = 0;
    std::vector<QWidget*> column{RefTrackBars[2], RefLabels[2], REdits[2],   RLabels[2],
                                 PEdits[2],       PLabels[2],   EEdits[2],   ELabels[2],
                                 QiEdits[2],      QiLabels[2],  QoEdits[2],  QoLabels[2],
                                 CompPanels[2],   InPanels[2],  OutPanels[2]};
    for (int j = 1; j <= 3; ++j) {
        column.push_back(InWeightEdits[2][j]);
        column.push_back(OutWeightEdits[2][j]);
    }
    for (const QWidget* c : column) {
        left = std::max(left, centre - Left(c));
        right = std::max(right, Right(c) - centre);
    }
    // Neighbouring columns as close as they may come without overlapping,
    // the outer two inside the frame; the smallest window keeps them half a
    // value box apart.
    const QMargins frame = DiagramBox->contentsMargins();
    narrowestColumn_ =
        std::max({left + right, 2 * (left + frame.left()), 2 * (right + frame.right())});
    spacedColumn_ = std::max(narrowestColumn_, left + right + REdits[1]->width() / 2);
    // Rows 9 to 14 hold an INPUT block, its Qi box and the fan's drop to the
    // weight boxes: the unit may not shrink below a fifth of that.
    const int fanDrop = Scaled(kFanDrop, DiagramScale(DesignScale()));
    const int drop = InPanels[1]->height() + QiEdits[1]->height() + fanDrop;
    const int smallestUnit = (drop + 4) / 5;
    int height = 32 * smallestUnit;
    while (RowsFor(height).Unit < smallestUnit) ++height;
    shortestDiagram_ = height;
}

QSize TMainForm::SmallestClientSize() {
    const int controlsHeight = Bottom(WeightsBox) + ControlBox->contentsMargins().bottom();
    return {controlWidth_ + 3 * spacedColumn_, std::max(shortestDiagram_, controlsHeight)};
}

DiagramGeometry TMainForm::CurrentGeometry() const {
    DiagramGeometry g;
    g.PictureOrigin = PictureOrigin();
    g.Scale = DiagramScale(DesignScale());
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
