/*
 * Runs the arm one control step at a time and turns drags, key moves and slider values into its
 * inputs. Start builds a model that Tick then advances: inputs go in through Apply, the arm is
 * posed, that pose is recorded, and the control works out the next joint angles from it. PoseShown
 * rebuilds the recorded pose on a copy.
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

void DragTarget(Inputs& in, int x, int y, int panelWidth, int panelHeight) {
    if (x < 0 || x >= panelWidth || y < 0 || y >= panelHeight) return;
    in.TargetX = panelWidth / 2 - x;
    in.TargetY = panelHeight / 2 - y;
}

void MoveTargetBy(Inputs& in, int dx, int dy, int panelWidth, int panelHeight) {
    // An empty panel would give clamp an upper bound of -1, below its lower bound, which is
    // undefined.
    if (panelWidth <= 0 || panelHeight <= 0) return;
    // Undoes DragTarget's subtraction to find the pointer: in a panel 200 wide, TargetX 30 stands
    // at 70, and dx 4 gives 74, so TargetX becomes 26.
    const int x = std::clamp(panelWidth / 2 - in.TargetX + dx, 0, panelWidth - 1);
    const int y = std::clamp(panelHeight / 2 - in.TargetY + dy, 0, panelHeight - 1);
    DragTarget(in, x, y, panelWidth, panelHeight);
}

ArmSimulation Start(std::uint32_t) {
    ArmSimulation model;
    InitArmGraphics(model.Arm, DrawScaleForWidth(kDesignPictureWidth));
    InitArm(model.Control);
    Apply(model, Inputs{});
    return model;
}

namespace {

// `value` held between the values of the slider's two ends; a value the
// slider gives is always inside them (the scalings rise) and stays as it is.
template <typename T, typename Scale>
T Held(T value, SliderPositions positions, Scale scale) {
    return std::clamp<T>(value, scale(positions.Min), scale(positions.Max));
}

int Position(int p) {
    return p;
}

}  // namespace

void Apply(ArmSimulation& model, const Inputs& in) {
    ArmModel& arm = model.Arm;
    arm.TargetX = Held(in.TargetX, kTargetXYPositions, Position);
    arm.TargetY = Held(in.TargetY, kTargetXYPositions, Position);
    arm.TargetZ = Held(in.TargetZ, kTargetZPositions, TargetZForPosition);
    arm.ViewYaw = Held(in.ViewYaw, kViewYawPositions, AngleForPosition);
    arm.ViewPitch = Held(in.ViewPitch, kViewPitchPositions, AngleForPosition);
    // Start set the rest of the drawing unit; only the scale follows the picture.
    arm.Graphics.DrawScale = DrawScaleForWidth(std::clamp(in.PictureWidth, 0, kWidestPicture));
    ArmControl& c = model.Control;
    c.HandPitchR = Held(in.HandPitch, kHandPitchPositions, AngleForPosition);
    c.HandYawR = Held(in.HandYaw, kHandYawPositions, AngleForPosition);
    c.HandRollR = Held(in.HandRoll, kHandRollPositions, RollForPosition);
    c.ShoulderRollR = Held(in.ShoulderRoll, kShoulderRollPositions, RollForPosition);
    c.Ko = Held(in.Ko, kKoPositions, KoForPosition);
    c.Kv = Held(in.Kv, kKvPositions, KvForPosition);
    c.Kd = Held(in.Kd, kKdPositions, KdForPosition);
}

TickEvents Tick(ArmSimulation& model, const Inputs& in) {
    Apply(model, in);
    PoseArm(model.Arm);
    const TickEvents events{model.Steps};
    // Recorded before StepArm and the increment, so the step number, angles and sensed points
    // belong to one pose; the first tick records step 0.
    model.Record.Add(
        {model.Steps, model.Arm.JointAngle, model.Arm.HandPoint, model.Arm.TargetPoint});
    StepArm(model.Control, model.Arm);
    ++model.Steps;
    return events;
}

ArmModel PoseShown(const ArmSimulation& model) {
    ArmModel shown = model.Arm;
    // StepArm has already moved the model's angles past the drawn pose, so the recorded ones
    // replace them in the copy.
    shown.JointAngle = model.Record.Newest().JointAngle;
    PoseArm(shown);
    return shown;
}

}  // namespace zolkin
