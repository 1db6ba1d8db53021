/*
 * Compares the state of two SingleLoop objects and returns a gtest assertion result, so a test can
 * wrap it in EXPECT_TRUE and see where they part. Settings, signals, pause state, delay line,
 * generator and history all pass through one comparer, which gives the final verdict. Both loops
 * are taken by const reference and stay unchanged. A field added to SingleLoop is compared only
 * once it has a line here.
 */
#pragma once
// Window tests compare the window's loop with one run alone, field by field.

#include <gtest/gtest.h>

#include "ReplayScript.h"
#include "SingleLoop.h"

namespace morrowfen {

// The first field in which two loops differ, or success.
inline ::testing::AssertionResult SameLoop(const SingleLoop& a, const SingleLoop& b) {
    testsupport::FieldComparer field;
    field("Reference", a.Reference, b.Reference);
    field("Perception", a.Perception, b.Perception);
    field("Error", a.Error, b.Error);
    field("InputQuantity", a.InputQuantity, b.InputQuantity);
    field("OutputQuantity", a.OutputQuantity, b.OutputQuantity);
    field("FeedbackQuantity", a.FeedbackQuantity, b.FeedbackQuantity);
    field("Disturbance", a.Disturbance, b.Disturbance);
    field("ManualDisturbance", a.ManualDisturbance, b.ManualDisturbance);
    field("InputGainFactor", a.InputGainFactor, b.InputGainFactor);
    field("DelaySteps", a.DelaySteps, b.DelaySteps);
    field("OutputGainFactor", a.OutputGainFactor, b.OutputGainFactor);
    field("TimeConstant", a.TimeConstant, b.TimeConstant);
    field("FeedbackGain", a.FeedbackGain, b.FeedbackGain);
    field("StepLength", a.StepLength, b.StepLength);
    field("NormalSpeed", a.NormalSpeed, b.NormalSpeed);
    field("AutoDisturbance", a.AutoDisturbance, b.AutoDisturbance);
    field("Paused", a.Paused, b.Paused);
    field("PauseRequested", a.PauseRequested, b.PauseRequested);
    field("TickCount", a.TickCount, b.TickCount);
    field("TickMark", a.TickMark, b.TickMark);
    field("AutoLags", a.AutoLags, b.AutoLags);
    // The position matters as well as the contents: equal entries with different write indexes
    // would diverge on later steps.
    field("Delay write index", a.Delay.WriteIndex(), b.Delay.WriteIndex());
    field("Delay entries", a.Delay.Entries(), b.Delay.Entries());
    // The generators are at the same place if their next draws agree.
    shell::Uniform ra = a.Random, rb = b.Random;
    // Draws come from the copies, so comparing does not advance either loop's generator.
    for (int i = 0; i < 4; ++i) field("next draw", ra.Next(), rb.Next());
    field("StepsTaken", a.StepsTaken, b.StepsTaken);
    field("SlowStepsElapsed", a.SlowStepsElapsed, b.SlowStepsElapsed);
    field("History size", a.History.Size(), b.History.Size());
    // The newest row exists only in a history that isn't empty. Unequal sizes have already been
    // recorded above.
    if (a.History.Size() > 0 && b.History.Size() > 0) {
        const SignalRow &x = a.History.Newest(), &y = b.History.Newest();
        field("newest row's step", x.Step, y.Step);
        field("newest row's time", x.Time, y.Time);
        field("newest row's signals", x.Values, y.Values);
    }
    return field.Result();
}

}  // namespace morrowfen
