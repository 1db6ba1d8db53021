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

// How far below a Qi or Qo box the outer lines of its fan start (pixels).
inline constexpr int kFanDrop = 20;

// Colours of the three systems' lines (system 3's lines are darker than its panels).
extern const Array1to3<shell::TColor> kLineColours;

// Where the diagram's controls stand, in the coordinates of the box that holds
// them, by system k (or variable j), 1 to 3.
struct DiagramGeometry {
    QPoint PictureOrigin;  // where the picture's (0, 0) lies in the box
    QSize ValueBox;        // every value box has this size
    Array1to3<QRect> RBoxes, QiBoxes, QoBoxes, EVBoxes, DBoxes;
    Array1to3<QRect> CompPanels, InPanels, OutPanels, EVPanels;
    Array1to3<Array1to3<QRect>> InWeightBoxes, OutWeightBoxes;  // [system][variable]
};

// Fills the picture with money green and draws every connecting line and
// arrowhead of the three systems; a null picture is left alone.
void DrawDiagram(QImage& picture, const DiagramGeometry& g);

}  // namespace galdony
