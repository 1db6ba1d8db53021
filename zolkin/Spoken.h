#pragma once
// What a screen reader says for Zolkin's pictures and sliders, read from the
// model or from what the controls posted: positions in arm units, angles in
// degrees.

#include <QString>

#include "ArmSimulation.h"

namespace zolkin {

// The arm picture: where the hand and the target are and how far apart.
QString ArmPictureDescription(const ArmModel& arm);
// The view's two turns, beside the caption of the vertical view slider.
QString ViewDescription(const Inputs& in);
// The target area: the target's X and Y as the drag sets them.
QString TargetAreaDescription(const Inputs& in);
// An angle in radians as degrees with one decimal ("-45.0 degrees").
QString DegreesText(double radians);
// A position along an axis in arm units ("250 units").
QString UnitsText(double units);
// The distance between hand and target, to a tenth of a unit ("0.6 units").
QString DistanceText(double units);

}  // namespace zolkin
