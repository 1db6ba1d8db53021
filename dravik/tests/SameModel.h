/*
 * Checks two pendulum models for equality by passing their fields, pair by pair and under readable
 * names, to one comparer, whose verdict is returned at the end. Plain fields go first, then the
 * five control records through a table, then the graph history by its size and newest row. A field
 * added to the model is not checked until it gets a call here.
 */
#pragma once
// Window tests compare the window's model with one ticked alone, field by field.

#include <gtest/gtest.h>

#include "Pendulum.h"
#include "ReplayScript.h"

namespace dravik {

// The first field in which the two models differ, or success.
inline ::testing::AssertionResult SameModel(const PendulumModel& a, const PendulumModel& b) {
    testsupport::FieldComparer field;
    field("Bob.X", a.Bob.X, b.Bob.X);
    field("Bob.Y", a.Bob.Y, b.Bob.Y);
    field("Bob.FX", a.Bob.FX, b.Bob.FX);
    field("Bob.FY", a.Bob.FY, b.Bob.FY);
    field("Bob.VX", a.Bob.VX, b.Bob.VX);
    field("Bob.VY", a.Bob.VY, b.Bob.VY);
    field("Bob.Mass", a.Bob.Mass, b.Bob.Mass);
    field("Cart.X", a.Cart.X, b.Cart.X);
    field("Cart.Y", a.Cart.Y, b.Cart.Y);
    field("Cart.FX", a.Cart.FX, b.Cart.FX);
    field("Cart.FY", a.Cart.FY, b.Cart.FY);
    field("Cart.VX", a.Cart.VX, b.Cart.VX);
    field("Cart.VY", a.Cart.VY, b.Cart.VY);
    field("Cart.Mass", a.Cart.Mass, b.Cart.Mass);
    field("Dx", a.Dx, b.Dx);
    field("Dy", a.Dy, b.Dy);
    field("Dist", a.Dist, b.Dist);
    field("Tension", a.Tension, b.Tension);
    field("ExtForce", a.ExtForce, b.ExtForce);
    field("ControlOn", a.ControlOn, b.ControlOn);
    field("MouseRefX", a.MouseRefX, b.MouseRefX);
    field("ImpulseLength", a.ImpulseLength, b.ImpulseLength);
    field("ImpulseTimer", a.ImpulseTimer, b.ImpulseTimer);
    field("StepCount", a.StepCount, b.StepCount);
    field("GraphX", a.GraphX, b.GraphX);
    field("GraphWidth", a.GraphWidth, b.GraphWidth);
    // Pointers to members let one loop visit the same record in both models; each name ends in a
    // dot because it serves as the prefix of a field name.
    const struct {
        const char* name;
        ControlRec PendulumModel::*system;
    } systems[] = {{"BobPosSys.", &PendulumModel::BobPosSys},
                   {"BobVelSys.", &PendulumModel::BobVelSys},
                   {"BobOffsetSys.", &PendulumModel::BobOffsetSys},
                   {"CartPosSys.", &PendulumModel::CartPosSys},
                   {"CartVelSys.", &PendulumModel::CartVelSys}};
    for (const auto& s : systems) {
        // The dot binds tighter than .*, so this reads as a.*(s.system).
        const ControlRec &x = a.*s.system, &y = b.*s.system;
        field.Member(s.name, "Perception", x.Perception, y.Perception);
        field.Member(s.name, "Reference", x.Reference, y.Reference);
        field.Member(s.name, "Error", x.Error, y.Error);
        field.Member(s.name, "Output", x.Output, y.Output);
    }
    field("TicksElapsed", a.TicksElapsed, b.TicksElapsed);
    field("GraphHistory size", a.GraphHistory.Size(), b.GraphHistory.Size());
    // With sizes 0 and 3 the size call above has already been given the difference, and no row is
    // read from the empty history.
    if (a.GraphHistory.Size() > 0 && b.GraphHistory.Size() > 0) {
        // Older rows are not compared, so a difference there shows only if the models were also
        // compared while that row was newest, as a check after every tick does.
        const GraphRow &x = a.GraphHistory.Newest(), &y = b.GraphHistory.Newest();
        field("newest column's tick", x.Tick, y.Tick);
        field("newest column's time", x.Time, y.Time);
        field("newest column's reference", x.Reference, y.Reference);
        field("newest column's bob", x.Bob, y.Bob);
        field("newest column's cart", x.Cart, y.Cart);
    }
    return field.Result();
}

}  // namespace dravik
