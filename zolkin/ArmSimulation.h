#pragma once
// Everything a tick of the arm demonstration changes, and the tick itself:
// the arm with its target and view, and the control hierarchy that moves it.
// The window draws the posed faces and turns each of its controls into one
// call here; the controls' scalings are written here once, so a run without
// a window uses the same numbers.

#include "ArmControl.h"
#include "FloatArmTrk.h"
#include "PoseRecord.h"
#include "Rounding.h"

namespace zolkin {

// A slider's range and where it stands when the program starts.
struct SliderPositions {
    int Min, Max, Start;
};
inline constexpr SliderPositions kTargetZPositions{200, 320, 250};
inline constexpr SliderPositions kViewYawPositions{-500, 500, -250};
inline constexpr SliderPositions kViewPitchPositions{-500, 500, 0};
inline constexpr SliderPositions kHandPitchPositions{-1000, 1000, 0};
inline constexpr SliderPositions kHandYawPositions{-1000, 1000, 0};
inline constexpr SliderPositions kHandRollPositions{-1000, 1000, -500};
inline constexpr SliderPositions kShoulderRollPositions{-1000, 1000, 0};
inline constexpr SliderPositions kKoPositions{0, 1500, 30};
inline constexpr SliderPositions kKvPositions{0, 3000, 1300};
inline constexpr SliderPositions kKdPositions{0, 200, 0};

// Slider position to radians: the view angles and the hand's pitch and yaw
// (a thousand steps to half a turn), and the hand and shoulder rolls (half that).
double AngleForPosition(int p);
double RollForPosition(int p);
// The target's distance along the arm's rest axis, in arm units.
constexpr int TargetZForPosition(int p) {
    return p;
}

// The gains from their slider positions, and the positions that stand for them.
constexpr double KoForPosition(int p) {
    return p * 0.01;
}
constexpr double KvForPosition(int p) {
    return p * 0.1;
}
constexpr double KdForPosition(int p) {
    return p * 0.05;
}
inline int KoPosition(double Ko) {
    return int(shell::RoundHalfEven(Ko * 100));
}
inline int KvPosition(double Kv) {
    return int(shell::RoundHalfEven(Kv * 10));
}
inline int KdPosition(double Kd) {
    return int(shell::RoundHalfEven(Kd * 20));
}

struct ArmSimulation {
    ArmModel Arm;
    ArmControl Control;
    long long Steps = 0;  // control steps taken since the start
    PoseRecord Record;    // the poses of the last minute of steps

    // Before the first tick: the joints at rest with their masses, the
    // default gains and the step length. Touches neither the target, the
    // view nor the slider references.
    void Start() { InitArm(Control); }

    // The target: TargetZ along the arm's rest axis; a drag at (x, y) in a
    // panel of width x height puts the target's Y and Z (TargetY, TargetX) at
    // the panel's centre minus the point, so dragging right brings it nearer
    // and dragging up raises it. A point outside the panel changes nothing.
    void SetTargetZ(int z) { Arm.TargetZ = z; }
    void DragTarget(int x, int y, int panelWidth, int panelHeight);
    // The keyboard's drag: from the point of the panel that stands for the
    // target's Y and Z now, `dx` and `dy` pixels on (kept inside the panel),
    // as if the pointer were dragged there.
    void MoveTargetBy(int dx, int dy, int panelWidth, int panelHeight);

    // View angles and the references of the hand and shoulder, in radians.
    void SetViewYaw(double radians) { Arm.ViewYaw = radians; }
    void SetViewPitch(double radians) { Arm.ViewPitch = radians; }
    void SetHandPitch(double radians) { Control.HandPitchR = radians; }
    void SetHandYaw(double radians) { Control.HandYawR = radians; }
    void SetHandRoll(double radians) { Control.HandRollR = radians; }
    void SetShoulderRoll(double radians) { Control.ShoulderRollR = radians; }

    void SetKo(double Ko) { Control.Ko = Ko; }
    void SetKv(double Kv) { Control.Kv = Kv; }
    void SetKd(double Kd) { Control.Kd = Kd; }
    // Ko 0.3, Kv 130, Kd 0; the arm stays where it is.
    void SetDefaultGains() { zolkin::SetDefaultGains(Control); }

    // The scale of the picture the faces are projected for.
    void SetPictureWidth(int width) { InitArmGraphics(Arm, DrawScaleForWidth(width)); }

    friend bool operator==(const ArmSimulation&, const ArmSimulation&) = default;
};

// One tick: the arm is posed with the joint angles of the last step and
// senses its points, the pose is recorded, then the control steps from what
// it sensed. The faces stay posed as sensed, so a picture drawn after the
// tick shows the joint angles of the step before.
void Tick(ArmSimulation& model);

}  // namespace zolkin
