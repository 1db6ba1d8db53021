/*
 * Checks whether two models agree in their load, their last run and their Bode points, and reports
 * the outcome as a GoogleTest result that can stand inside EXPECT_TRUE. One comparer is handed the
 * fields in turn, with a name, and an index for array entries, to identify a difference. A field
 * added to the model needs a line here too, or a difference in it goes unnoticed.
 */
#pragma once
// Two Fenwold models compared field by field, for the window tests.

#include <gtest/gtest.h>

#include <cstddef>

#include "FenwoldModel.h"
#include "ReplayScript.h"

namespace fenwold {

// The first field in which two models differ, or success.
inline ::testing::AssertionResult SameModel(const FenwoldModel& a, const FenwoldModel& b) {
    testsupport::FieldComparer field;
    const TwoLevelLoad &l = a.Load, &k = b.Load;
    field("Position", l.Position, k.Position);
    field("PreviousPosition", l.PreviousPosition, k.PreviousPosition);
    field("Velocity", l.Velocity, k.Velocity);
    field("MeasuredVelocity", l.MeasuredVelocity, k.MeasuredVelocity);
    field("Acceleration", l.Acceleration, k.Acceleration);
    field("Target", l.Target, k.Target);
    field("PositionReference", l.PositionReference, k.PositionReference);
    field("PositionError", l.PositionError, k.PositionError);
    field("VelocityError", l.VelocityError, k.VelocityError);
    field("Force", l.Force, k.Force);
    field("PositionGain", l.PositionGain, k.PositionGain);
    field("VelocityGain", l.VelocityGain, k.VelocityGain);
    field("BaseMass", l.BaseMass, k.BaseMass);
    field("LoadMass", l.LoadMass, k.LoadMass);
    field("Spring", l.Spring, k.Spring);
    field("Damping", l.Damping, k.Damping);
    field("TargetSetting", l.TargetSetting, k.TargetSetting);
    field("StepTime", l.StepTime, k.StepTime);
    field("PlotColumns", a.PlotColumns, b.PlotColumns);
    field("Run.size", a.Run.size(), b.Run.size());
    // The sizes are compared first, and a difference there keeps this loop from starting, so the
    // shorter run is never read past its end.
    for (size_t c = 0; c < a.Run.size() && field.Same(); ++c) {
        field.Element("Run.Target", c, a.Run[c].Target, b.Run[c].Target);
        field.Element("Run.Position", c, a.Run[c].Position, b.Run[c].Position);
        field.Element("Run.Velocity", c, a.Run[c].Velocity, b.Run[c].Velocity);
        field.Element("Run.Force", c, a.Run[c].Force, b.Run[c].Force);
    }
    for (int k = 0; k < 3; ++k) {
        for (int f = 0; f < kBodeFrequencies; ++f) {
            const BodePoint &p = a.Bode[k][f], &q = b.Bode[k][f];
            // The three curves are numbered as one list: frequency 3 of case 2 is entry 2 *
            // kBodeFrequencies + 3.
            const auto i = static_cast<std::size_t>(k * kBodeFrequencies + f);
            field.Element("Bode.Frequency", i, p.Frequency, q.Frequency);
            field.Element("Bode.Ratio", i, p.Ratio, q.Ratio);
            field.Element("Bode.Phase", i, p.Phase, q.Phase);
        }
    }
    field("BodeMeasured", a.BodeMeasured, b.BodeMeasured);
    return field.Result();
}

}  // namespace fenwold
