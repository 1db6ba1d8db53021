/*
 * Turns slider positions and drags into model values and runs the tick. The pose is recorded
 * before StepArm, which overwrites the joint angles, so each row pairs angles with the points they
 * produced.
 */
#include "ArmSimulation.h"

#include <algorithm>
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

void ArmSimulation::MoveTargetBy(int dx, int dy, int panelWidth, int panelHeight) {
    // std::clamp requires low <= high, which a panel of size 0 would break.
    if (panelWidth <= 0 || panelHeight <= 0) return;
    // Inverts DragTarget: in a panel 200 wide, TargetX -50 stands for x = 150.
    const int x = std::clamp(panelWidth / 2 - Arm.TargetX + dx, 0, panelWidth - 1);
    const int y = std::clamp(panelHeight / 2 - Arm.TargetY + dy, 0, panelHeight - 1);
    DragTarget(x, y, panelWidth, panelHeight);
}

void Tick(ArmSimulation& model) {
    PoseArm(model.Arm);
    model.Record.Add(
        {model.Steps, model.Arm.JointAngle, model.Arm.HandPoint, model.Arm.TargetPoint});
    StepArm(model.Control, model.Arm);
    ++model.Steps;
}

}  // namespace zolkin
