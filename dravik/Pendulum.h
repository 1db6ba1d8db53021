#pragma once
// The cart and inverted pendulum: a point-mass bob on a massless stiff-spring
// rod above a cart on a horizontal track, balanced by a hierarchy of five
// control systems. Units: metres, seconds, kilograms, newtons; x to the
// right, y up, the track at y = 0. Plain state, stepped by forward Euler, and
// the window's tick: one step with the counters that decide when a frame and
// a column of the time graph are drawn.

#include <cstdint>
#include <vector>

#include "RecentRows.h"
#include "Rounding.h"

namespace dravik {

// One moving body: position, net force, velocity and mass.
struct BodyRec {
    double X = 0, Y = 0;
    double FX = 0, FY = 0;
    double VX = 0, VY = 0;
    double Mass = 0;

    friend bool operator==(const BodyRec&, const BodyRec&) = default;
};

// One control system of the hierarchy.
struct ControlRec {
    double Perception = 0;
    double Reference = 0;
    double Error = 0;
    double Output = 0;

    friend bool operator==(const ControlRec&, const ControlRec&) = default;
};

// Fixed constants of the physics.
inline constexpr double PhysicsDt = 0.0001;         // s per step
inline constexpr double RodLength = 1.0;            // m, rest length
inline constexpr double RodStiffness = 10'000'000;  // N/m
inline constexpr double Gravity = 9.8;              // m/s^2, on the bob only
inline constexpr double PixelsPerMetre = 200;       // MouseRefX scale
inline constexpr double BobVelLimit = 0.4;          // m, largest lean asked for
inline constexpr int DefaultImpulseLength = 500;    // steps
inline constexpr int StepsPerFrame = 300;           // a frame on every 300th step
// The Impulse Length box's range, in steps.
inline constexpr int ShortestImpulse = 100, LongestImpulse = 3000;

// One column of the time graph: the tick it was drawn after (counted from
// start), its simulated time and the three traces' positions, and the bob's
// height, so that the frame drawn with the column can be drawn again.
struct GraphRow {
    std::int64_t Tick = 0;
    double Time = 0;       // s
    double Reference = 0;  // m, the bob position reference
    double Bob = 0;        // m, the bob's x
    double Cart = 0;       // m, the cart's x
    double BobY = 0;       // m, the bob's height

    friend bool operator==(const GraphRow&, const GraphRow&) = default;
};
// More columns than the widest time graph a screen lays out (about 3600 on
// a 4K screen at its full resolution), so that the graph since its last wrap
// can always be drawn again from them: over three minutes at 20 a second.
inline constexpr int GraphHistoryColumns = 4096;

// What the pendulum picture shows of the impulse markers, as the ticks draw
// them, in ticks counted as TicksElapsed. An impulse's first step draws a
// marker at the bob and its last step erases the latest marker drawn; a
// marker that another one followed before its erase stays until the picture
// is cleared (by the Reset button, whose press sets Cleared). The window
// draws the picture again from these after going back in time.
struct MarkerRecord {
    std::int64_t Cleared = 0;             // the latest Reset press (0: the start)
    std::int64_t Drawn = -1;              // the latest marker drawn (-1: none)
    double DrawnBobX = 0, DrawnBobY = 0;  // m, where the bob was then
    std::int64_t OldestShown = -1;        // the oldest marker drawn since Cleared and not erased

    friend bool operator==(const MarkerRecord&, const MarkerRecord&) = default;
};

// The whole model: bodies, rod, user inputs and the five control systems
// from the top of the hierarchy down.
struct PendulumModel {
    BodyRec Bob;
    BodyRec Cart;
    double Dx = 0, Dy = 0, Dist = 0, Tension = 0;  // rod from cart to bob
    double ExtForce = 0;  // N on the bob: 0, 1 (steady force) or 2 (impulse)
    bool ControlOn = true;
    int MouseRefX = 0;                         // pixels from the display centre, 200 per metre
    int ImpulseLength = DefaultImpulseLength;  // steps
    int ImpulseTimer = 0;                      // steps of the running impulse still to go
    int StepCount = 0;                         // steps since start, Reset or the last graph wrap
    int GraphX = 0;                            // column of the time graph the next frame draws
    int GraphWidth = 0;                        // columns of the time graph; it wraps at this
    // Ticks since start (Reset and the graph's wraps leave it running), and
    // the latest columns of the time graph as drawn, for export.
    std::int64_t TicksElapsed = 0;
    shell::RecentRows<GraphRow, GraphHistoryColumns> GraphHistory;

    ControlRec BobPosSys;
    ControlRec BobVelSys;
    ControlRec BobOffsetSys;
    ControlRec CartPosSys;
    ControlRec CartVelSys;

    // Button presses applied since start (Requests): a frame that carries it
    // tells the window which of its presses the state it shows has seen.
    int PressesTaken = 0;
    // A Control or Reset press was applied since start: the Control button
    // no longer shows its start caption.
    bool ControlSwitched = false;
    MarkerRecord Markers;

    friend bool operator==(const PendulumModel&, const PendulumModel&) = default;
};

// The state right after start-up: the upright start (no randomness, so the
// seed is not used).
PendulumModel Start(std::uint32_t seed);

// What the window's layout and mouse can hand the model. The widest picture
// is far beyond any screen's (logical pixels). A drag gives the pointer's
// pixel (ToPixel: within kPixelLimit) less the picture's centre, the arrow
// keys a pixel on the picture and the set-ups +-10000; Apply holds a value
// from anywhere else (a hand-edited recording) to these.
inline constexpr int WidestPicture = 16384;
inline constexpr int FarthestMouseRef = int(shell::kPixelLimit) + WidestPicture / 2;

// What a tick takes from the controls, as they stand at start.
struct Inputs {
    int MouseRefX = 0;  // the bob reference: pixels right of the display's centre
    int ImpulseLength = DefaultImpulseLength;  // steps
    int GraphWidth = 0;  // columns of the time graph as laid out (0 before the first layout)

    friend bool operator==(const Inputs&, const Inputs&) = default;
};

// A button of the window, pressed.
enum class Press { Control, Force, Impulse, Reset };
// How many there are, for reading a recording's presses (FieldText.h).
constexpr int EnumCount(Press) {
    return 4;
}

// The buttons pressed since the last delivery, in the order they were pressed
// (a press acts on what the one before it left: an impulse then a force
// switch ends the push, the other way round no impulse starts).
struct Requests {
    std::vector<Press> Presses;

    friend bool operator==(const Requests&, const Requests&) = default;
};

// The controls' values into the model (the same values again change nothing),
// each held to what its control or the layout gives.
void Apply(PendulumModel& m, const Inputs& in);
// Each press in its order: ToggleControl, ToggleForce, StartImpulse, ResetModel.
// Each costs a few operations and allocates nothing, so however long the list
// (a recording's is bounded by its file size) it is taken whole and counted.
void Apply(PendulumModel& m, const Requests& requests);

// Upright start: bob at (0, 1) at rest, cart at 0, control on, StepCount 0.
void InitPendulum(PendulumModel& m);
// Reference, error and output of all five systems to 0.
void InitControllers(PendulumModel& m);
// Rod spring force, gravity and the push on the bob, then the cart's motion.
void StepPhysics(PendulumModel& m);
// The five systems top-down, each using the output just computed above it.
void StepControllers(PendulumModel& m);
// One step: physics, then the controllers when control is on.
void StepModel(PendulumModel& m);
void ToggleControl(PendulumModel& m);
// Steady 1 N push on the bob on or off (off also ends a running impulse).
void ToggleForce(PendulumModel& m);
// A 2 N push for ImpulseLength steps, only while no force acts.
void StartImpulse(PendulumModel& m);
// Once per step after StepModel: ends the push on the impulse's last step.
void ImpulseCountdown(PendulumModel& m);
// The Reset button: upright start, default impulse length, reference 0, no force.
void ResetModel(PendulumModel& m);

// What the pictures show of the model: the bodies' positions and the bob
// position reference, as they were after one tick.
struct PendulumPose {
    double BobX = 0, BobY = 0;
    double CartX = 0, CartY = 0;
    double Reference = 0;  // m, BobPosSys.Reference

    friend bool operator==(const PendulumPose&, const PendulumPose&) = default;
};
inline PendulumPose PoseOf(const PendulumModel& m) {
    return {m.Bob.X, m.Bob.Y, m.Cart.X, m.Cart.Y, m.BobPosSys.Reference};
}
// The pose of the frame a graph column was drawn with (the cart never leaves the track).
inline PendulumPose PoseOf(const GraphRow& row) {
    return {row.Bob, row.BobY, row.Cart, 0, row.Reference};
}

// What the window draws after a tick.
struct TickEvents {
    bool Frame = false;          // the pendulum, reference tick and one graph column
    int GraphColumn = 0;         // where that column goes
    bool GraphWrapped = false;   // the graph is full: cleared, the next column at 0
    bool ImpulseStarts = false;  // the first step of an impulse: the marker appears
    bool ImpulseEnds = false;    // its last step: the marker is erased

    friend bool operator==(const TickEvents&, const TickEvents&) = default;
};

// One tick of the window: the inputs applied, StepModel; on every
// StepsPerFrame-th step a frame with the next graph column (recorded in
// GraphHistory; the graph wraps at its width and restarts the count); the
// impulse markers (Markers); the impulse countdown; the step count.
TickEvents Tick(PendulumModel& m, const Inputs& in);

}  // namespace dravik
