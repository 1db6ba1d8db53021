// The two-level controller and load: one step's order of updates, the reset,
// the step responses the time plot shows, the model's tick and inputs no
// window gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "FenwoldModel.h"
#include "FirstDifference.h"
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

// A load that was moving, with masses and reference disturbed, once reset moves
// exactly as a fresh load at rest driven by the same leftover force: the reset
// puts everything that drives the next steps back to rest but keeps the force.
TEST(ResetLoadState, ResetLoadMovesAsAFreshOneWithTheSameLeftoverForce) {
    for (const double force : {0.0, 40.0, -2500.0}) {
        SCOPED_TRACE(force);
        TwoLevelLoad used;
        used.Spring = 30;
        used.Damping = 2;
        used.LoadMass = 1.5;
        used.TargetSetting = 60;
        std::vector<PlotColumn> run;
        RunStepResponse(used, 200, run);  // leaves the load moving towards 60
        used.BaseMass = 3;
        used.PositionReference = 7;
        used.Force = force;
        ResetLoadState(used);

        TwoLevelLoad fresh;
        fresh.Spring = 30;
        fresh.Damping = 2;
        fresh.LoadMass = 1.5;
        fresh.Force = force;
        for (int step = 0; step < 400; ++step) {
            StepTwoLevel(used);
            StepTwoLevel(fresh);
            ASSERT_EQ(used.Position, fresh.Position) << step;
            ASSERT_EQ(used.Velocity, fresh.Velocity) << step;
            ASSERT_EQ(used.Force, fresh.Force) << step;
        }
        // With no force left over, a reset load is an exact equilibrium.
        if (force == 0) {
            EXPECT_EQ(used.Position, 0);
        } else {
            EXPECT_NE(used.Position, 0);
        }
    }
}

// Column-by-column values of one run of an 827-pixel plot (about 4.1 s).
struct Traces {
    std::vector<double> target, position, velocity, force;
};

Traces Simulate(TwoLevelLoad s) {
    std::vector<PlotColumn> columns;
    RunStepResponse(s, 827, columns);
    Traces run;
    for (const PlotColumn& c : columns) {
        run.target.push_back(c.Target);
        run.position.push_back(c.Position);
        run.velocity.push_back(c.Velocity);
        run.force.push_back(c.Force);
    }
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

TEST(Tick, RunsTheSameWhateverForceWasLeftOverAndNothingWithoutAPlot) {
    FenwoldModel m = Start(0);
    Inputs in{.LoadMass = 5, .Spring = 250};
    EXPECT_FALSE(Tick(m, in).RunSimulated);
    EXPECT_TRUE(m.Run.empty()) << "no run before the plot has a width";
    EXPECT_EQ(m.Load.Position, 0);
    EXPECT_EQ(m.Load.Spring, 250) << "the inputs are applied even without a run";

    in.PlotColumns = 400;
    EXPECT_TRUE(Tick(m, in).RunSimulated);
    const std::vector<PlotColumn> first = m.Run;
    ASSERT_EQ(first.size(), 400u);
    m.Load.Force = 50000;  // as if a Bode measurement had just ended
    Tick(m, in);
    EXPECT_EQ(shell::FirstDifference(m.Run, first), "");
    // The run ends where the plot's last column does: 10 x 399 + 1 steps.
    EXPECT_EQ(m.Run.back().Position, m.Load.Position);
    EXPECT_EQ(m.Run.back().Target, 100);
}

// A delivery's two halves: the inputs (applied twice, the same model) and a
// request (the default asks for nothing; the Bode button measures with the
// gains the inputs set and keeps their load).
TEST(Apply, InputsAreIdempotentAndOnlyTheBodeRequestMeasures) {
    const Inputs in{.PositionGain = 2,
                    .VelocityGain = 40,
                    .LoadMass = 4,
                    .Spring = 17,
                    .Damping = 3.5,
                    .TargetSetting = -35,
                    .PlotColumns = 300};
    FenwoldModel once = Start(0);
    Apply(once, in);
    FenwoldModel twice = once;
    Apply(twice, in);
    EXPECT_EQ(shell::FirstDifference(twice, once), "");
    EXPECT_EQ(once.Load.TargetSetting, -35);
    EXPECT_EQ(once.PlotColumns, 300);

    Apply(twice, Requests{});
    EXPECT_EQ(shell::FirstDifference(twice, once), "");

    Apply(twice, Requests{.MeasureBode = true});
    TwoLevelLoad alone = once.Load;
    EXPECT_EQ(shell::FirstDifference(twice.Bode, MeasureBodePlots(alone)), "");
    EXPECT_EQ(shell::FirstDifference(twice.Load, alone), "");
    EXPECT_TRUE(twice.BodeMeasured);
    EXPECT_EQ(LoadOf(twice.Load).Spring, 17);
}

// The start is the sliders' start values on a load at rest, whatever the
// seed: the window's first delivery of untouched controls changes nothing.
TEST(Start, IsTheLoadAtRestWithTheSlidersStartValues) {
    const FenwoldModel start = Start(0);
    EXPECT_EQ(shell::FirstDifference(Start(12345), start), "");
    FenwoldModel delivered = start;
    Apply(delivered, Inputs{});
    EXPECT_EQ(shell::FirstDifference(delivered, start), "");
    EXPECT_EQ(start.Load.PositionGain, 1.5);
    EXPECT_EQ(start.Load.VelocityGain, 60);
    EXPECT_EQ(start.Load.TargetSetting, 100);
    EXPECT_EQ(start.Load.StepTime, 0.0005);
    EXPECT_DOUBLE_EQ(start.Load.TotalMass(), 0.2);
    EXPECT_TRUE(start.Run.empty());
    EXPECT_FALSE(start.BodeMeasured);
}

// The inputs at slider positions (position gain, velocity gain, mass,
// spring, damping, target) and a plot width.
Inputs AtPositions(const std::array<int, 6>& p, int columns) {
    return {PositionGainAt(p[0]), VelocityGainAt(p[1]),  LoadMassAt(p[2]), SpringAt(p[3]),
            DampingAt(p[4]),      TargetSettingAt(p[5]), columns};
}

// A recording edited by hand may hold any number: Apply holds every input to
// what its slider or the layout gives, so the time plot keeps a sane width
// and every trace and Bode point the window draws stays a number.
TEST(Apply, ValuesNoControlGivesAreHeldToTheirRanges) {
    constexpr double lowest = std::numeric_limits<double>::lowest();
    constexpr double highest = std::numeric_limits<double>::max();
    constexpr int most = kMostPlotColumns;
    const std::array<int, 6> bottom{kPositionGainRange.Min, kVelocityGainRange.Min,
                                    kLoadMassRange.Min,     kSpringRange.Min,
                                    kDampingRange.Min,      kTargetRange.Max};
    const std::array<int, 6> top{kPositionGainRange.Max, kVelocityGainRange.Max, kLoadMassRange.Max,
                                 kSpringRange.Max,       kDampingRange.Max,      kTargetRange.Min};
    // One position past each end (the target's scaling falls as its position rises).
    std::array<int, 6> below = bottom, above = top;
    for (int k = 0; k < 6; ++k) {
        below[k] += k == 5 ? 1 : -1;
        above[k] += k == 5 ? -1 : 1;
    }
    Inputs noMass = AtPositions(bottom, most);
    noMass.LoadMass = -TwoLevelLoad{}.BaseMass;  // the total would be 0
    const struct {
        const char* what;
        Inputs given, held;
    } cases[] = {
        {"lowest",
         {lowest, lowest, lowest, lowest, lowest, lowest, std::numeric_limits<int>::min()},
         AtPositions(bottom, 0)},
        {"highest",
         {highest, highest, highest, highest, highest, highest, std::numeric_limits<int>::max()},
         AtPositions(top, most)},
        {"just below", AtPositions(below, most + 1), AtPositions(bottom, most)},
        {"just above", AtPositions(above, -1), AtPositions(top, 0)},
        {"no mass", noMass, AtPositions(bottom, most)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Held before any tick: an unheld width would allocate without end.
        FenwoldModel m = Start(0), held = Start(0);
        Apply(m, c.given);
        Apply(held, c.held);
        ASSERT_EQ(shell::FirstDifference(m, held), "");
        for (int i = 0; i < 200; ++i) Tick(m, c.given);
        Apply(m, Requests{.MeasureBode = true});

        EXPECT_EQ(m.Run.size(), static_cast<std::size_t>(c.held.PlotColumns));
        for (const PlotColumn& p : m.Run)
            for (const double v : {p.Target, p.Position, p.Velocity, p.Force})
                ASSERT_TRUE(std::isfinite(v)) << v;
        for (const BodeCurve& curve : m.Bode)
            for (const BodePoint& p : curve) ASSERT_TRUE(std::isfinite(p.Ratio)) << p.Ratio;
    }
}

}  // namespace
}  // namespace fenwold
