#pragma once
// One frame of the arm drawn into a picture: the posed arm and target under
// the view angles, with the two red wrist lines beneath the faces.

#include <QImage>

#include "FloatArmTrk.h"

namespace zolkin {

// Builds, poses, measures and draws one frame into Bitmap (grey background).
void DrawArm(ArmModel& Arm, QImage& Bitmap);

}  // namespace zolkin
