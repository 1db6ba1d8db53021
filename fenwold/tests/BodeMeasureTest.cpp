// The Bode measurement over the three loads: against the analytic response of
// the discrete loop, every gain corner, the three loads side by side and the
// measurement shared out between threads.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <numbers>

#include "BodeMeasure.h"
#include "FirstDifference.h"

namespace fenwold {
namespace {

TwoLevelLoad Gains(double positionGain, double velocityGain) {
    TwoLevelLoad s;
    s.PositionGain = positionGain;
    s.VelocityGain = velocityGain;
    return s;
}

TEST(MeasureBodeCase, SpringLoadAtStartGainsHasLowFrequencyRatioNearTheGainProduct) {
    TwoLevelLoad s = Gains(1.5, 60);
    const BodeCurve curve = MeasureBodeCase(s, kBodeCases[0]);
    EXPECT_NEAR(curve[0].Ratio, 90, 2);
    EXPECT_NEAR(20 * std::log10(curve[0].Ratio), 39, 0.5);
    EXPECT_NEAR(curve[0].Frequency * 2 * std::numbers::pi, 0.1, 1e-12);
    EXPECT_NEAR(curve[12].Frequency * 2 * std::numbers::pi, 13, 1e-9);
    // The case's load stays in place: spring only, base mass only.
    EXPECT_EQ(s.Spring, 250);
    EXPECT_EQ(s.Damping, 0);
    EXPECT_DOUBLE_EQ(s.TotalMass(), 0.2);
}

// Against the plain loop of one case at a time: every curve, and the state
// the last case leaves.
TEST(MeasureBodeCases, SideBySideGivesExactlyWhatEachCaseGivesAlone) {
    TwoLevelLoad together = Gains(3.7, 85);
    const std::array<BodeCurve, 3> curves = MeasureBodeCases(together);
    for (size_t c = 0; c < kBodeCases.size(); ++c) {
        SCOPED_TRACE(kBodeCases[c].Title);
        TwoLevelLoad alone = Gains(3.7, 85);
        EXPECT_EQ(shell::FirstDifference(curves[c], MeasureBodeCase(alone, kBodeCases[c])), "");
        if (c + 1 == kBodeCases.size()) {
            EXPECT_EQ(shell::FirstDifference(together, alone), "");
        }
    }
}

// Shared out between threads, the measurement gives to the bit what it gives
// on the calling thread alone, and leaves the same state in the load; also
// from a load that a time-plot run left in motion.
TEST(MeasureBodeCases, AnyNumberOfThreadsGivesTheOneThreadResultAndState) {
    TwoLevelLoad moving = Gains(3.7, 85);
    moving.Position = 12.5;
    moving.PreviousPosition = 12;
    moving.Velocity = -3;
    moving.Force = 40;
    moving.Target = 100;
    for (const TwoLevelLoad& start : {Gains(1.5, 60), moving}) {
        TwoLevelLoad alone = start;
        const std::array<BodeCurve, 3> reference = MeasureBodeCases(alone, 1);
        for (unsigned threads : {2u, 3u, 16u}) {
            SCOPED_TRACE(testing::Message() << "gains " << start.PositionGain << ", "
                                            << start.VelocityGain << " on " << threads);
            TwoLevelLoad shared = start;
            const std::array<BodeCurve, 3> curves = MeasureBodeCases(shared, threads);
            EXPECT_EQ(shell::FirstDifference(curves, reference), "");
            EXPECT_EQ(shell::FirstDifference(shared, alone), "");
        }
    }
}

// The window's measurement puts the sliders' load back and keeps the rest of
// the state the last case left, on one thread or several.
TEST(MeasureBodePlots, RestoresTheLoadAndKeepsTheLastCaseState) {
    TwoLevelLoad start = Gains(2, 40);
    SetLoad(start, {3.5, 4, 17});
    TwoLevelLoad alone = start, shared = start;
    const std::array<BodeCurve, 3> reference = MeasureBodePlots(alone, 1);
    const std::array<BodeCurve, 3> curves = MeasureBodePlots(shared, 2);
    EXPECT_EQ(shell::FirstDifference(curves, reference), "");
    EXPECT_EQ(shell::FirstDifference(shared, alone), "");
    EXPECT_EQ(alone.Damping, 3.5);
    EXPECT_EQ(alone.LoadMass, 4);
    EXPECT_EQ(alone.Spring, 17);
}

// The response of the same discrete-time loop, worked out in z: the load
// (one Euler step of StepTwoLevel, driven by the previous step's force) is
// P(z) = X/F, the controller F = Kv (Kp E - (1 - 1/z) X / dt), so the force
// over the position error is H = Kv Kp / (1 + Kv (1 - 1/z) P / dt), z = e^(jw dt).
std::complex<double> AnalyticForceOverError(const TwoLevelLoad& s, const BodeCase& c, double w) {
    const double dt = s.StepTime, m = s.BaseMass + c.LoadMass;
    const std::complex<double> q = std::exp(std::complex<double>(0, -w * dt));  // 1/z
    const std::complex<double> g = dt * dt * 0.5 * (1.0 + q) / ((1.0 - q) * (1.0 - q));
    const std::complex<double> p = g * q / (m + q * c.Damping * dt / (1.0 - q) + q * c.Spring * g);
    return s.VelocityGain * s.PositionGain / (1.0 + s.VelocityGain * (1.0 - q) * p / dt);
}

// The measured curves at the start gains against that response. Degrees are
// the force's lag behind the error. The phase is rounded to whole degrees
// (0.5) and each crossing is found at the first step past it (up to
// 360 f dt = 0.4 degrees at 13 rad/s): 1 degree in all. The ratio is the rms
// over all eight cycles, start transient included: within 0.01 dB of the
// steady response where the transient dies in the first cycle, and up to the
// stated margin where it does not (most, 1.14 dB, for the double-integral
// load at 0.1 rad/s, whose error is small against its starting force).
TEST(MeasureBodeCases, MatchTheAnalyticResponseOfTheDiscreteLoop) {
    const struct {
        int loadCase, frequencyIndex;
        double radiansPerSecond, decibels, degrees, decibelTolerance;
    } cases[] = {
        {0, 0, 0.1, 39.082, 1.375, 0.01},     {0, 6, 1.1402, 38.770, 15.318, 0.01},
        {0, 12, 13.0, 27.613, 74.362, 0.3},   {1, 0, 0.1, 35.002, -0.005, 0.01},
        {1, 6, 1.1402, 35.002, -0.055, 0.01}, {1, 12, 13.0, 35.004, -0.628, 0.01},
        {2, 0, 0.1, 9.624, -88.075, 1.2},     {2, 6, 1.1402, 30.173, -69.029, 0.15},
        {2, 12, 13.0, 38.876, -12.888, 0.1},
    };
    TwoLevelLoad s = Gains(1.5, 60);
    const std::array<BodeCurve, 3> curves = MeasureBodeCases(s);
    for (const auto& c : cases) {
        const BodeCase& load = kBodeCases[c.loadCase];
        const BodePoint& p = curves[c.loadCase][c.frequencyIndex];
        SCOPED_TRACE(testing::Message() << load.Title << " at " << c.radiansPerSecond << " rad/s");
        const double w = 2 * std::numbers::pi * p.Frequency;
        ASSERT_NEAR(w, c.radiansPerSecond, 1e-4);
        // The table is the analytic response, to three decimals.
        const std::complex<double> h = AnalyticForceOverError(s, load, w);
        ASSERT_NEAR(20 * std::log10(std::abs(h)), c.decibels, 0.001);
        ASSERT_NEAR(-std::arg(h) * 180 / std::numbers::pi, c.degrees, 0.001);
        EXPECT_NEAR(20 * std::log10(p.Ratio), c.decibels, c.decibelTolerance);
        EXPECT_NEAR(p.Phase, c.degrees, 1.0);
    }
}

// Every corner of the two gains (the Bode plots depend on nothing else): finite,
// positive ratios and phases from -360 to 180 for every load and frequency.
TEST(MeasureBodeCases, EveryGainCornerGivesFiniteRatiosAndPhasesInRange) {
    for (double positionGain : {1.0, 20.0}) {
        for (double velocityGain : {5.0, 500.0}) {
            TwoLevelLoad s = Gains(positionGain, velocityGain);
            const std::array<BodeCurve, 3> curves = MeasureBodeCases(s);
            for (size_t c = 0; c < curves.size(); ++c) {
                for (const BodePoint& p : curves[c]) {
                    SCOPED_TRACE(testing::Message() << positionGain << " " << velocityGain << " "
                                                    << kBodeCases[c].Title << " f=" << p.Frequency);
                    EXPECT_TRUE(std::isfinite(p.Ratio));
                    EXPECT_GT(p.Ratio, 0);
                    EXPECT_GT(p.Phase, -360);
                    EXPECT_LE(p.Phase, 180);
                }
            }
        }
    }
}

}  // namespace
}  // namespace fenwold
