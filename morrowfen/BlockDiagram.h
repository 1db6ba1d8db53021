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

// Filled black five-point arrowhead with its tip at (x, y), its designed size
// times `scale`; other directions draw nothing.
void DrawArrowHead(QPainter& painter, int x, int y, int direction, double scale = 1.0);

class BlockDiagram {
  public:
    BlockDiagram();
    // Draws the whole diagram into `picture` (filled with the button face
    // first), its lines, marks and lettering at `scale` of their design.
    void Draw(QImage& picture, const DiagramGeometry& g, double scale = 1.0);

    // The font the signs are written in, as designed (drawn at the scale):
    // the picture's default at the first drawing, then the boundary's red
    // Arial, which each drawing leaves set.
    QFont SignFont;
    QColor SignColour;
};

}  // namespace morrowfen
