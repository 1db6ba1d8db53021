// The two-level controller and load: one step's order of updates, the reset,
// and the step responses the time plot shows.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <vector>

#include "TimePlot.h"
#include "TwoLevelLoad.h"

namespace fenwold {
namespace {

TEST(StepTwoLevel, UpdatesInOrderAndControlsMeasuredVelocity) {
    TwoLevelLoad s;
    s.Position = 1;
    s.Velocity = 2;
    s.Force = 10;
    s.Spring = 3;
    s.Damping = 4;
    s.BaseMass = 2;  // M = 2 with no load
    s.Target = 5;
    s.PositionGain = 2;
    s.VelocityGain = 10;
    StepTwoLevel(s);
    // a = (10 - 4*2 - 3*1) / 2 from the old force, velocity and position.
    EXPECT_DOUBLE_EQ(s.Acceleration, -0.5);
    EXPECT_DOUBLE_EQ(s.PreviousPosition, 1);
    EXPECT_DOUBLE_EQ(s.Position, 1.0009999375);
    EXPECT_DOUBLE_EQ(s.Velocity, 1.99975);
    EXPECT_NEAR(s.MeasuredVelocity, 1.999875, 1e-9);
    EXPECT_NEAR(s.PositionError, 3.9990000625, 1e-12);
    // The velocity loop sees the measured velocity, never v itself.
    EXPECT_NEAR(s.VelocityError, 2 * 3.9990000625 - 1.999875, 1e-9);
    EXPECT_NEAR(s.Force, 10 * (2 * 3.9990000625 - 1.999875), 1e-8);
}

TEST(ResetLoadState, RestsTheLoadButKeepsForceAndMeasurement) {
    TwoLevelLoad s;
    s.Position = 3;
    s.Velocity = 4;
    s.Acceleration = 5;
    s.Target = 6;
    s.PositionReference = 7;
    s.BaseMass = 9;
    s.LoadMass = 2.5;
    s.Force = 11;
    s.PreviousPosition = 12;
    s.MeasuredVelocity = 13;
    ResetLoadState(s);
    EXPECT_EQ(s.Position, 0);
    EXPECT_EQ(s.Velocity, 0);
    EXPECT_EQ(s.Acceleration, 0);
    EXPECT_EQ(s.Target, 0);
    EXPECT_EQ(s.PositionReference, 0);
    EXPECT_DOUBLE_EQ(s.TotalMass(), 2.7);
    EXPECT_EQ(s.Force, 11);
    EXPECT_EQ(s.PreviousPosition, 12);
    EXPECT_EQ(s.MeasuredVelocity, 13);
}

// Column-by-column values of one run of an 827-pixel plot (about 4.1 s).
struct Traces {
    std::vector<double> target, position, velocity, force;
};

Traces Simulate(TwoLevelLoad s) {
    Traces run;
    SimulateStepResponse(s, 826, [&](const TwoLevelLoad& state, int) {
        run.target.push_back(state.Target);
        run.position.push_back(state.Position);
        run.velocity.push_back(state.Velocity);
        run.force.push_back(state.Force);
    });
    return run;
}

TwoLevelLoad StartSettings() {
    TwoLevelLoad s;
    s.PositionGain = 1.5;
    s.VelocityGain = 60;
    s.TargetSetting = 100;
    return s;
}

TEST(StepResponse, StartSettingsRiseTowardsTheTargetAfterTheStep) {
    const Traces run = Simulate(StartSettings());
    ASSERT_EQ(run.position.size(), 827u);
    // The target acts from the step after column 30 (0.15 s); nothing moves before.
    for (int c = 0; c <= 30; ++c) EXPECT_EQ(run.position[c], 0) << c;
    EXPECT_EQ(run.target[29], 0);
    EXPECT_EQ(run.target[30], 100);
    EXPECT_GT(run.position[31], 0);
    for (size_t c = 32; c < run.position.size(); ++c)
        ASSERT_GE(run.position[c], run.position[c - 1]) << "rises without overshoot, column " << c;
    EXPECT_NEAR(run.position.back(), 100, 0.5);
    EXPECT_LE(run.position.back(), 100);
}

TEST(StepResponse, TargetAtTheMiddleGivesFlatTraces) {
    TwoLevelLoad s = StartSettings();
    s.TargetSetting = 0;
    s.Spring = 100;
    const Traces run = Simulate(s);
    for (const auto* trace : {&run.target, &run.position, &run.velocity, &run.force})
        EXPECT_TRUE(std::all_of(trace->begin(), trace->end(), [](double v) { return v == 0; }));
}

TEST(StepResponse, StiffSpringWithSmallGainsSettlesShort) {
    TwoLevelLoad s = StartSettings();
    s.Spring = 250;
    s.PositionGain = 1;
    s.VelocityGain = 5;
    const Traces run = Simulate(s);
    // At rest the force Kp Kv (T - x) balances K x: x = 5 / 255 of the target.
    EXPECT_NEAR(run.position.back(), 100.0 * 5 / 255, 0.05);
    EXPECT_NEAR(run.position.back(), run.position[run.position.size() - 100], 0.01);
}

TEST(StepResponse, HeavyMassRisesMoreSlowlyAndOvershootsSlightly) {
    TwoLevelLoad light = StartSettings();
    TwoLevelLoad heavy = StartSettings();
    heavy.LoadMass = 20;
    const Traces lightRun = Simulate(light);
    const Traces heavyRun = Simulate(heavy);
    // Half a second after the step the heavy load lags behind.
    EXPECT_LT(heavyRun.position[130], lightRun.position[130] - 5);
    const double peak = *std::max_element(heavyRun.position.begin(), heavyRun.position.end());
    EXPECT_GT(peak, 101);
    EXPECT_LT(peak, 110);
    EXPECT_NEAR(heavyRun.position.back(), 100, 1);
}

TEST(RunTimePlot, RedrawsTheSamePictureWhateverForceWasLeftOver) {
    TwoLevelLoad s = StartSettings();
    s.Spring = 250;
    s.LoadMass = 5;
    QImage first(400, 200, QImage::Format_RGB32), second(400, 200, QImage::Format_RGB32);
    RunTimePlot(s, first);
    s.Force = 50000;  // as if a Bode measurement had just ended
    RunTimePlot(s, second);
    EXPECT_EQ(first, second);
    // The position trace reaches the picture (red at the columns after the step).
    int red = 0;
    for (int x = 40; x < 400; ++x)
        for (int y = 0; y < 200; ++y) red += (first.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
    EXPECT_GT(red, 100);
}

}  // namespace
}  // namespace fenwold
