#pragma once
// The two-level controller (position loop over velocity loop) and the
// mass-spring-damper load it drives, stepped with forward Euler.

namespace fenwold {

// State and parameters of the controller and its load, all in SI-like units
// (positions in load units, time in seconds).
struct TwoLevelLoad {
    double Position = 0;           // x
    double PreviousPosition = 0;   // x before the latest step
    double Velocity = 0;           // v
    double MeasuredVelocity = 0;   // (x - previous x) / StepTime: what the controller sees
    double Acceleration = 0;       // a of the latest step
    double Target = 0;             // the position the whole system is asked to reach
    double PositionReference = 0;  // constant 0: the loop drives x - Target towards it
    double PositionError = 0;      // Target - x
    double VelocityError = 0;      // PositionGain * PositionError - MeasuredVelocity
    double Force = 0;              // the controller's output, acting on the load

    double PositionGain = 1.5;
    double VelocityGain = 60;
    double BaseMass = 0.2;  // the mass with no load added
    double LoadMass = 0;
    double Spring = 0;           // K
    double Damping = 0;          // B
    double TargetSetting = 100;  // where the target steps to in the time plot
    double StepTime = 0.0005;    // seconds per step

    // M: follows the two masses, so it never has to be kept in step by hand.
    double TotalMass() const { return BaseMass + LoadMass; }

    friend bool operator==(const TwoLevelLoad&, const TwoLevelLoad&) = default;
};

// The load the controller drives: what the sliders set and a Bode case replaces.
struct LoadParameters {
    double Damping = 0;
    double LoadMass = 0;
    double Spring = 0;
};

inline LoadParameters LoadOf(const TwoLevelLoad& s) {
    return {s.Damping, s.LoadMass, s.Spring};
}

inline void SetLoad(TwoLevelLoad& s, const LoadParameters& load) {
    s.Damping = load.Damping;
    s.LoadMass = load.LoadMass;
    s.Spring = load.Spring;
}

// One Euler step: load acceleration from the previous force, then position,
// velocity, measured velocity, the two errors and the new force, in that order.
// Inline because the Bode measurement runs it nine million times.
inline void StepTwoLevel(TwoLevelLoad& s) {
    const double dt = s.StepTime;
    // The force here is the one computed at the end of the previous step.
    s.Acceleration = (s.Force - s.Damping * s.Velocity - s.Spring * s.Position) / s.TotalMass();
    s.PreviousPosition = s.Position;
    s.Position = s.Position + (s.Velocity + 0.5 * s.Acceleration * dt) * dt;
    s.Velocity = s.Velocity + s.Acceleration * dt;
    // The controller never sees v itself, only the change of position over one step.
    s.MeasuredVelocity = (s.Position - s.PreviousPosition) / dt;
    s.PositionError = s.PositionReference - (s.Position - s.Target);
    s.VelocityError = s.PositionGain * s.PositionError - s.MeasuredVelocity;
    s.Force = s.VelocityGain * s.VelocityError;
}

// Puts the load at rest at 0 with target 0 and the base mass at 0.2. Force,
// previous position and measured velocity are left as they are.
void ResetLoadState(TwoLevelLoad& s);

}  // namespace fenwold
