#include "TwoLevelLoad.h"

namespace fenwold {

void StepTwoLevel(TwoLevelLoad& s) {
    const double dt = s.StepTime;
    // The force here is the one computed at the end of the previous step.
    s.Acceleration = (s.Force - s.Damping * s.Velocity - s.Spring * s.Position) / s.TotalMass;
    s.PreviousPosition = s.Position;
    s.Position = s.Position + (s.Velocity + 0.5 * s.Acceleration * dt) * dt;
    s.Velocity = s.Velocity + s.Acceleration * dt;
    // The controller never sees v itself, only the change of position over one step.
    s.MeasuredVelocity = (s.Position - s.PreviousPosition) / dt;
    s.PositionError = s.PositionReference - (s.Position - s.Target);
    s.VelocityError = s.PositionGain * s.PositionError - s.MeasuredVelocity;
    s.Force = s.VelocityGain * s.VelocityError;
}

void ResetLoadState(TwoLevelLoad& s) {
    s.Position = 0;
    s.Velocity = 0;
    s.Acceleration = 0;
    s.PositionReference = 0;
    s.Target = 0;
    s.BaseMass = 0.2;
    s.TotalMass = s.LoadMass + s.BaseMass;
}

}  // namespace fenwold
