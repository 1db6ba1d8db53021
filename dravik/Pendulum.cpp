#include "Pendulum.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace dravik {

void InitPendulum(PendulumModel& m) {
    const double theta0 = 0;  // start angle from upright
    m.StepCount = 0;
    m.ControlOn = true;
    m.Bob.X = RodLength * std::sin(theta0);
    m.Bob.Y = RodLength * std::cos(theta0);
    m.Bob.VX = 0;
    m.Bob.VY = 0;
    m.Bob.Mass = 1.0;
    m.Cart.X = 0;
    m.Cart.Y = 0;
    m.Cart.VX = 0;
    m.Cart.VY = 0;
    m.Cart.Mass = 0.5;
}

void InitControllers(PendulumModel& m) {
    // Perception needs no reset, since StepControllers overwrites it before use.
    for (ControlRec* c :
         {&m.BobPosSys, &m.BobVelSys, &m.BobOffsetSys, &m.CartPosSys, &m.CartVelSys}) {
        c->Reference = 0;
        c->Error = 0;
        c->Output = 0;
    }
}

void StepPhysics(PendulumModel& m) {
    BodyRec& bob = m.Bob;
    BodyRec& cart = m.Cart;
    m.Dx = bob.X - cart.X;
    m.Dy = bob.Y - cart.Y;
    m.Dist = std::sqrt(m.Dx * m.Dx + m.Dy * m.Dy);
    // Positive when the rod is compressed, pushing the bob away from the cart: 0.000001 m too
    // short gives 10 N.
    m.Tension = (RodLength - m.Dist) * RodStiffness;
    bob.FX = m.Tension * m.Dx / m.Dist + m.ExtForce;
    bob.FY = m.Tension * m.Dy / m.Dist - bob.Mass * Gravity;
    bob.VX = bob.VX + bob.FX / bob.Mass * PhysicsDt;
    bob.X = bob.X + (0.5 * bob.FX * PhysicsDt / bob.Mass + bob.VX) * PhysicsDt;
    bob.VY = bob.VY + bob.FY / bob.Mass * PhysicsDt;
    bob.Y = bob.Y + (0.5 * bob.FY * PhysicsDt / bob.Mass + bob.VY) * PhysicsDt;
    // The cart takes the bob's whole horizontal force back; the track carries
    // the vertical one. The controller's force is the previous step's output.
    cart.FX = -bob.FX;
    if (m.ControlOn) cart.FX += m.CartVelSys.Output;
    cart.VX = cart.VX + cart.FX / cart.Mass * PhysicsDt;
    cart.X = cart.X + (0.5 * cart.FX / cart.Mass * PhysicsDt + cart.VX) * PhysicsDt;
}

void StepControllers(PendulumModel& m) {
    ControlRec& bobPos = m.BobPosSys;
    bobPos.Perception = m.Bob.X;
    // PixelsPerMetre is a double, so fractions survive: 50 pixels give 0.25 m.
    bobPos.Reference = m.MouseRefX / PixelsPerMetre;
    bobPos.Error = bobPos.Reference - bobPos.Perception;
    bobPos.Output = 2 * bobPos.Error;

    // Leaky integrator, time constant 0.1 s, gain 0.5; its output is the lean.
    ControlRec& bobVel = m.BobVelSys;
    bobVel.Perception = m.Bob.VX;
    bobVel.Reference = bobPos.Output;
    bobVel.Error = bobVel.Reference - bobVel.Perception;
    // Closes 0.001 of the gap to half the error per step: from 0 with error 0.2, the output
    // becomes 0.0001 and heads for 0.1.
    bobVel.Output = bobVel.Output + (0.5 * bobVel.Error - bobVel.Output) * 10 * PhysicsDt;
    // The stored output itself is clamped, so no excess builds up that would delay the lean's
    // return.
    if (bobVel.Output > BobVelLimit) bobVel.Output = BobVelLimit;
    if (bobVel.Output < -BobVelLimit) bobVel.Output = -BobVelLimit;

    // Negative gain: a lean too small sends the cart back under the bob.
    ControlRec& offset = m.BobOffsetSys;
    offset.Perception = m.Bob.X - m.Cart.X;
    offset.Reference = bobVel.Output;
    offset.Error = offset.Reference - offset.Perception;
    // With 0.1 m of lean wanted and none present, the output is -5: the cart heads left, leaving
    // the bob leaning right.
    offset.Output = -50 * offset.Error;

    ControlRec& cartPos = m.CartPosSys;
    cartPos.Perception = m.Cart.X;
    cartPos.Reference = offset.Output;
    cartPos.Error = cartPos.Reference - cartPos.Perception;
    cartPos.Output = 50 * cartPos.Error;

    // Moves halfway to 100 x its error each step: the force on the cart.
    ControlRec& cartVel = m.CartVelSys;
    cartVel.Perception = m.Cart.VX;
    cartVel.Reference = cartPos.Output;
    cartVel.Error = cartVel.Reference - cartVel.Perception;
    cartVel.Output = cartVel.Output + (100 * cartVel.Error - cartVel.Output) / 2;
}

void StepModel(PendulumModel& m) {
    StepPhysics(m);
    if (m.ControlOn) StepControllers(m);
}

void ToggleControl(PendulumModel& m) {
    m.ControlOn = !m.ControlOn;
    m.ControlSwitched = true;
}

void ToggleForce(PendulumModel& m) {
    m.ExtForce = m.ExtForce == 0 ? 1.0 : 0.0;
}

void StartImpulse(PendulumModel& m) {
    // Keeps a steady push or a running impulse from being overwritten.
    if (m.ExtForce != 0) return;
    m.ExtForce = 2.0;
    m.ImpulseTimer = m.ImpulseLength;
}

void ImpulseCountdown(PendulumModel& m) {
    // Tested before the decrement, so a timer set to 500 gives 500 physics steps with the push.
    if (m.ImpulseTimer == 1) m.ExtForce = 0;
    if (m.ImpulseTimer > 0) --m.ImpulseTimer;
}

void ResetModel(PendulumModel& m) {
    InitPendulum(m);
    m.ImpulseLength = DefaultImpulseLength;
    m.MouseRefX = 0;
    m.ControlOn = true;
    m.ControlSwitched = true;
    m.ExtForce = 0;
    InitControllers(m);
    // The window clears the pendulum picture: every marker with it.
    m.Markers.Cleared = m.TicksElapsed;
    m.Markers.OldestShown = -1;
}

PendulumModel Start(std::uint32_t) {
    PendulumModel m;
    InitPendulum(m);
    return m;
}

void Apply(PendulumModel& m, const Inputs& in) {
    m.MouseRefX = std::clamp(in.MouseRefX, -FarthestMouseRef, FarthestMouseRef);
    // Below the shortest, a length of 0 or less would never end the push and
    // would mark a new start on every tick.
    m.ImpulseLength = std::clamp(in.ImpulseLength, ShortestImpulse, LongestImpulse);
    // A wider graph would wrap so rarely that StepCount could overflow.
    m.GraphWidth = std::clamp(in.GraphWidth, 0, WidestPicture);
}

void Apply(PendulumModel& m, const Requests& requests) {
    for (const Press press : requests.Presses) {
        switch (press) {
            case Press::Control:
                ToggleControl(m);
                break;
            case Press::Force:
                ToggleForce(m);
                break;
            case Press::Impulse:
                StartImpulse(m);
                break;
            case Press::Reset:
                ResetModel(m);
                break;
        }
        ++m.PressesTaken;
    }
}

TickEvents Tick(PendulumModel& m, const Inputs& in) {
    Apply(m, in);
    TickEvents events;
    StepModel(m);
    ++m.TicksElapsed;
    if (m.StepCount % StepsPerFrame == 0) {
        events.Frame = true;
        m.GraphHistory.Add({m.TicksElapsed, double(m.TicksElapsed) * PhysicsDt,
                            m.BobPosSys.Reference, m.Bob.X, m.Cart.X, m.Bob.Y});
        events.GraphColumn = m.GraphX;
        ++m.GraphX;
        // ">=" rather than "==": a resize can leave GraphX beyond a narrower graph.
        if (m.GraphX >= m.GraphWidth) {
            events.GraphWrapped = true;
            m.GraphX = 0;
            m.StepCount = 0;
        }
    }
    // Read before the countdown moves the timer on.
    events.ImpulseStarts = m.ImpulseTimer == m.ImpulseLength;
    events.ImpulseEnds = m.ImpulseTimer == 1;
    MarkerRecord& markers = m.Markers;
    if (events.ImpulseStarts) {
        if (markers.OldestShown < 0) markers.OldestShown = m.TicksElapsed;
        markers.Drawn = m.TicksElapsed;
        markers.DrawnBobX = m.Bob.X;
        markers.DrawnBobY = m.Bob.Y;
    }
    // Only the latest marker is erased; one drawn before it stays.
    if (events.ImpulseEnds && markers.OldestShown == markers.Drawn) markers.OldestShown = -1;
    ImpulseCountdown(m);
    ++m.StepCount;
    return events;
}

}  // namespace dravik
