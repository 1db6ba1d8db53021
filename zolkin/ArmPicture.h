#pragma once
// One frame of the arm drawn into a picture: the posed arm and target under
// the view angles, with the two red wrist lines beneath the faces. Drawing
// reads the arm as the last PoseArm left it and changes nothing.

#include <QImage>

#include "FloatArmTrk.h"

namespace zolkin {

// Draws the posed arm into Bitmap (grey background), the wrist lines
// `lineWidth` pixels wide (1 in the design, more at a larger lettering size).
void DrawArm(const ArmModel& Arm, QImage& Bitmap, int lineWidth = 1);

}  // namespace zolkin
