#pragma once
// The coloured lines and arrowheads that join the controls of Galdony's block
// diagram, drawn into a picture from where the controls stand.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "Colors.h"
#include "ThreeSystems.h"

namespace galdony {

// How far below a Qi or Qo box the outer lines of its fan start (pixels, at
// a diagram scale of 1).
inline constexpr int kFanDrop = 20;

// The scale of what the diagram places and draws by itself (its lines,
// arrowheads, fan drops and the small gaps beside its captions) at the
// window's design scale. These were set for the diagram as a 1280-pixel-wide
// screen shows it, 1.25 of its design: they keep those sizes up to that
// scale and grow in proportion beyond it.
double DiagramScale(double designScale);

// Colours of the three systems' lines (system 3's lines are darker than its panels).
extern const Array1to3<shell::TColor> kLineColours;

// Where the diagram's controls stand, in the coordinates of the box that holds
// them, by system k (or variable j), 1 to 3.
struct DiagramGeometry {
    QPoint PictureOrigin;  // where the picture's (0, 0) lies in the box
    double Scale = 1.0;    // the diagram scale the lines are drawn at (DiagramScale)
    QSize ValueBox;        // every value box has this size
    Array1to3<QRect> RBoxes, QiBoxes, QoBoxes, EVBoxes, DBoxes;
    Array1to3<QRect> CompPanels, InPanels, OutPanels, EVPanels;
    Array1to3<Array1to3<QRect>> InWeightBoxes, OutWeightBoxes;  // [system][variable]
};

// Fills the picture with money green and draws every connecting line and
// arrowhead of the three systems; a null picture is left alone.
void DrawDiagram(QImage& picture, const DiagramGeometry& g);

}  // namespace galdony
