#include "ArmSimulation.h"

#include <numbers>

namespace zolkin {

double AngleForPosition(int p) {
    return p * std::numbers::pi / 1000;
}

double RollForPosition(int p) {
    return p * 0.5 * std::numbers::pi / 1000;
}

void ArmSimulation::DragTarget(int x, int y, int panelWidth, int panelHeight) {
    if (x < 0 || x >= panelWidth || y < 0 || y >= panelHeight) return;
    Arm.TargetX = panelWidth / 2 - x;
    Arm.TargetY = panelHeight / 2 - y;
}

void Tick(ArmSimulation& model) {
    PoseArm(model.Arm);
    StepArm(model.Control, model.Arm);
}

}  // namespace zolkin
