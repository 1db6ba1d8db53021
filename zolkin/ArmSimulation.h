#pragma once
// Everything a tick of the arm demonstration changes, and the tick itself:
// the arm with its target and view, and the control hierarchy that moves it.
// The window posts what its controls say as `Inputs`, in the model's units;
// the controls' scalings are written here once, so a run without a window
// uses the same numbers.

#include <cstdint>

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
// The target's X and Y as a drag sets them (arm units, one per pixel): the
// range holds whatever a drag panel on a screen up to 8K wide can give.
inline constexpr SliderPositions kTargetXYPositions{-2000, 2000, 0};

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

// The picture width the arm is designed for: 1.5 pixels per arm unit.
inline constexpr int kDesignPictureWidth = 713;
// The widest picture Apply takes from the layout, in pixels.
inline constexpr int kWidestPicture = 16384;

// Everything a tick takes from the window; the defaults are the controls'
// start positions.
struct Inputs {
    // The target: X and Y from the drag panel, Z along the arm's rest axis.
    int TargetX = kTargetXYPositions.Start, TargetY = kTargetXYPositions.Start;
    int TargetZ = TargetZForPosition(kTargetZPositions.Start);
    // The view's turns about the vertical and the horizontal axis (radians).
    double ViewYaw = AngleForPosition(kViewYawPositions.Start);
    double ViewPitch = AngleForPosition(kViewPitchPositions.Start);
    // The references of the hand's orientation and the shoulder's roll (radians).
    double HandPitch = AngleForPosition(kHandPitchPositions.Start);
    double HandYaw = AngleForPosition(kHandYawPositions.Start);
    double HandRoll = RollForPosition(kHandRollPositions.Start);
    double ShoulderRoll = RollForPosition(kShoulderRollPositions.Start);
    double Ko = KoForPosition(kKoPositions.Start);
    double Kv = KvForPosition(kKvPositions.Start);
    double Kd = KdForPosition(kKdPositions.Start);
    // The width in pixels of the picture the faces are projected for.
    int PictureWidth = kDesignPictureWidth;

    friend bool operator==(const Inputs&, const Inputs&) = default;
};

// Zolkin has no one-shot action: its Reset to Defaults moves the gains' sliders.
struct Requests {
    friend bool operator==(const Requests&, const Requests&) = default;
};

// The target's X and Y from a drag at (x, y) in a panel of width x height:
// the panel's centre minus the point, so dragging right brings the target
// nearer and dragging up raises it. A point outside the panel changes nothing.
void DragTarget(Inputs& in, int x, int y, int panelWidth, int panelHeight);
// The keyboard's drag: from the point of the panel that stands for the
// target's X and Y now, `dx` and `dy` pixels on (kept inside the panel), as
// if the pointer were dragged there.
void MoveTargetBy(Inputs& in, int dx, int dy, int panelWidth, int panelHeight);

struct ArmSimulation {
    ArmModel Arm;
    ArmControl Control;
    long long Steps = 0;  // control steps taken since the start
    PoseRecord Record;    // the poses of the last minute of steps

    friend bool operator==(const ArmSimulation&, const ArmSimulation&) = default;
};

// The state right after start-up (there is no randomness: the seed changes
// nothing): the drawing unit set for the arm, the joints at rest with their
// masses, the default gains and the step length, and the controls' start
// values applied.
ArmSimulation Start(std::uint32_t seed);

// The controls' values into the model: the target, the view, the hand's and
// shoulder's references, the gains and the picture's scale. Each is held to
// what its control gives (a recording edited by hand may hold any number),
// the picture's width to 0..kWidestPicture. Applying the same inputs again
// changes nothing.
void Apply(ArmSimulation& model, const Inputs& in);
inline void Apply(ArmSimulation&, const Requests&) {}

// What a tick leaves for the window to draw: the faces are posed for the
// pose recorded this tick.
struct TickEvents {
    long long PosedStep = 0;  // steps taken before that pose
    friend bool operator==(const TickEvents&, const TickEvents&) = default;
};

// One tick: the inputs applied, the arm posed with the joint angles of the
// last step and its points sensed, the pose recorded, then the control steps
// from what it sensed. The faces stay posed as sensed, so a picture drawn
// after the tick shows the joint angles of the step before.
TickEvents Tick(ArmSimulation& model, const Inputs& in);

// The standing arm as a paused picture shows it: the last recorded pose
// posed again under the model's view and target (after at least one tick).
ArmModel PoseShown(const ArmSimulation& model);

}  // namespace zolkin
