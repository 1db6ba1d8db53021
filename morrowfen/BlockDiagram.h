#pragma once
// The static drawing under the block diagram's panels: connecting lines,
// arrowheads, signs, the circle of the controlled quantity and the dashed
// system-environment boundary, placed from the panels' current geometry.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>

namespace morrowfen {

// Where the panels are, in the diagram's coordinates.
struct DiagramGeometry {
    QRect ReferenceAdjustPanel, Comparator, InputBox, OutputBox, FeedbackBox;
    QRect CVCircle, DisturbanceAdjustPanel, BoundaryLabel;
};

enum ArrowDirection { kRight = 0, kLeft = 1, kUp = 2, kDown = 3 };

// Filled black five-point arrowhead with its tip at (x, y); other directions draw nothing.
void DrawArrowHead(QPainter& painter, int x, int y, int direction);

class BlockDiagram {
  public:
    BlockDiagram();
    // Draws the whole diagram into `picture` (filled with the button face first).
    void Draw(QImage& picture, const DiagramGeometry& g);

    // The font the signs are written in: the picture's default at the first
    // drawing, then the boundary's red Arial, which each drawing leaves set.
    QFont SignFont;
    QColor SignColour;
};

}  // namespace morrowfen
