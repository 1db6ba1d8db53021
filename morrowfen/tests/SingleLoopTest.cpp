// The loop model: exact steps, delay, limits, speeds, ticks with their pause,
// reset, the controls' inputs and requests, and every slider extreme.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "FirstDifference.h"
#include "Rounding.h"
#include "SingleLoop.h"

using morrowfen::Inputs;
using morrowfen::Requests;
using morrowfen::SingleLoop;
using morrowfen::StepLoop;
using morrowfen::TickEvents;

namespace {
SingleLoop Fresh(int delaySteps = 8) {
    SingleLoop loop;
    loop.SetDelaySteps(delaySteps);
    return loop;
}
// One step with the disturbance slider at `manual`.
void StepLoop(SingleLoop& loop, double manual) {
    loop.SetManualDisturbance(manual);
    morrowfen::StepLoop(loop);
}
}  // namespace

TEST(SingleLoop, RestStaysExactlyZero) {
    SingleLoop loop = Fresh();
    for (int i = 0; i < 5000; ++i) StepLoop(loop);
    for (double v : morrowfen::SignalValues(loop)) EXPECT_EQ(v, 0.0);
}

TEST(SingleLoop, FirstStepsFollowTheOrderOfUpdates) {
    SingleLoop loop = Fresh(0);
    loop.Reference = 1.0;
    StepLoop(loop);
    EXPECT_EQ(loop.Error, 1.0);
    const double q1 = 0 + (100 * 1.0 - 0) * (1.0 / 60) / 33;
    EXPECT_DOUBLE_EQ(loop.OutputQuantity, q1);
    StepLoop(loop, 2.0);
    // Feedback uses the previous step's output; no delay, so p follows qi at once.
    EXPECT_DOUBLE_EQ(loop.FeedbackQuantity, q1);
    EXPECT_DOUBLE_EQ(loop.InputQuantity, q1 + 2.0);
    EXPECT_DOUBLE_EQ(loop.Perception, q1 + 2.0);
    EXPECT_DOUBLE_EQ(loop.Error, 1.0 - (q1 + 2.0));
}

TEST(SingleLoop, DelayIsTheSameTimeAtBothSpeeds) {
    struct Case {
        bool normal;
        int delaySlider;
        int lagSteps;
    };
    for (const Case c : {Case{true, 0, 0}, Case{true, 8, 8}, Case{true, 60, 60},
                         Case{false, 60, 600}, Case{false, 4, 40}}) {
        SingleLoop loop = Fresh(c.delaySlider);
        loop.SetSpeed(c.normal);
        loop.OutputGainFactor = 0;  // no output, so qi is the disturbance
        std::vector<double> inputs;
        for (int i = 1; i <= 700; ++i) {
            StepLoop(loop, i * 0.01);
            inputs.push_back(loop.InputQuantity);
            const int k = int(inputs.size()) - 1 - c.lagSteps;
            EXPECT_EQ(loop.Perception, k >= 0 ? inputs[k] : 0.0)
                << "normal " << c.normal << " delay " << c.delaySlider << " step " << i;
        }
    }
}

TEST(SingleLoop, ErrorAndOutputAreHeldAtTheirLimits) {
    SingleLoop loop = Fresh(0);
    loop.OutputQuantity = 10000;
    loop.FeedbackGain = 2.5;
    loop.InputGainFactor = 2.0;
    StepLoop(loop);
    EXPECT_EQ(loop.Error, -1000.0);

    SingleLoop up = Fresh(0);
    up.OutputQuantity = 9999.9;
    up.FeedbackGain = 0;
    up.Reference = 15;
    up.InputGainFactor = 0.01;
    up.TimeConstant = 1;
    StepLoop(up);
    up.Reference = 1500;  // beyond any slider: the error limit applies first
    StepLoop(up);
    EXPECT_EQ(up.Error, 1000.0);
    for (int i = 0; i < 2000; ++i) StepLoop(up);
    EXPECT_EQ(up.OutputQuantity, 10000.0);
}

TEST(SingleLoop, ZeroOutputGainDecaysWithTheTimeConstant) {
    SingleLoop loop = Fresh(0);
    loop.OutputGainFactor = 0;
    loop.TimeConstant = 1.0;
    loop.OutputQuantity = 100;
    StepLoop(loop);
    EXPECT_DOUBLE_EQ(loop.OutputQuantity, 100 + (0 - 100) * (1.0 / 60) / 1.0);
    for (int i = 0; i < 60 * 10; ++i) StepLoop(loop);
    // Euler's decay, (1 - dt/tau) per step for 601 steps: 0.00410. The
    // continuous 100 e^-10 = 0.00454 is 10 % away at dt/tau = 1/60.
    const double euler = 100 * std::pow(1 - 1.0 / 60, 601);
    EXPECT_NEAR(loop.OutputQuantity, euler, 1e-9 * euler);
    EXPECT_NEAR(loop.OutputQuantity / (100 * std::exp(-10.0)), 0.9, 0.02);
}

TEST(SingleLoop, NegativeFeedbackGainRunsAwayToTheOutputLimit) {
    for (double reference : {1.0, -1.0}) {
        SingleLoop loop = Fresh();
        loop.FeedbackGain = -0.25;
        loop.Reference = reference;
        for (int i = 0; i < 60 * 600; ++i) StepLoop(loop);
        EXPECT_EQ(std::fabs(loop.OutputQuantity), 10000.0);
        EXPECT_EQ(loop.OutputQuantity > 0, reference > 0);
    }
}

TEST(SingleLoop, TicksMarkEverySecondAndAPauseBeginsOnlyAtAMark) {
    SingleLoop loop = Fresh();
    Inputs in;
    in.Reference = 5.0;
    int marks = 0;
    for (int i = 1; i <= 150; ++i) {
        const TickEvents events = morrowfen::Tick(loop, in);
        marks += loop.TickMark;
        EXPECT_EQ(loop.TickMark, i % 60 == 0) << "tick " << i;
        EXPECT_EQ(events, (TickEvents{true, i % 60 == 0})) << "tick " << i;
    }
    EXPECT_EQ(marks, 2);
    EXPECT_EQ(loop.TickCount, 30);
    EXPECT_FALSE(loop.Paused);  // a mark alone never pauses

    loop.PressPause();
    loop.PressPause();  // asking again keeps the one request
    EXPECT_TRUE(loop.OffersResume());
    for (int i = 0; i < 29; ++i) morrowfen::Tick(loop, in);
    EXPECT_FALSE(loop.Paused);
    EXPECT_TRUE(loop.PauseRequested);
    morrowfen::Tick(loop, in);  // the mark: the pause begins after this step
    EXPECT_TRUE(loop.TickMark);
    EXPECT_TRUE(loop.Paused);
    EXPECT_FALSE(loop.PauseRequested);
    EXPECT_EQ(loop.TickCount, 0);

    // Paused, a tick changes nothing; the button resumes at once.
    const double output = loop.OutputQuantity;
    for (int i = 0; i < 90; ++i) EXPECT_EQ(morrowfen::Tick(loop, in), TickEvents{});
    EXPECT_EQ(loop.OutputQuantity, output);
    EXPECT_EQ(loop.TickCount, 0);
    EXPECT_TRUE(loop.OffersResume());
    // A single step asked for is a running tick that leaves the loop paused,
    // once: the tick after it stands still again.
    SingleLoop stepped = loop;
    morrowfen::Apply(stepped, Requests{.SingleStep = true});
    EXPECT_EQ(morrowfen::Tick(stepped, in), (TickEvents{true, false}));
    EXPECT_TRUE(stepped.Paused);
    EXPECT_EQ(stepped.TickCount, 1);
    EXPECT_EQ(morrowfen::Tick(stepped, in), TickEvents{});
    EXPECT_EQ(stepped.TickCount, 1);
    loop.PressPause();
    EXPECT_FALSE(loop.OffersResume());
    morrowfen::Tick(loop, in);
    EXPECT_NE(loop.OutputQuantity, output);
    EXPECT_EQ(loop.TickCount, 1);
    stepped.Paused = false;
    EXPECT_EQ(shell::FirstDifference(stepped, loop), "");
}

// Every step's row says how the strip chart draws its column: the chart's
// settings delivered before it, its tick mark, and whether its traces start
// from zero (the first step after the start and after each Reset). A paused
// tick adds no row; a single step does.
TEST(SingleLoop, EachStepsRowSaysHowItsColumnIsDrawn) {
    SingleLoop loop = morrowfen::Start(morrowfen::kFixedSeed);
    Inputs in;
    in.Amplitude = 3;
    in.Plotted = {false, true, false, false, false, false, true};
    for (int i = 0; i < 60; ++i) morrowfen::Tick(loop, in);
    in.Amplitude = 9;
    morrowfen::Tick(loop, in);
    morrowfen::Apply(loop, Requests{.Reset = true, .PausePresses = 1});
    for (int i = 0; i < 60; ++i) morrowfen::Tick(loop, in);  // pauses at the mark
    morrowfen::Tick(loop, in);
    morrowfen::Apply(loop, Requests{.SingleStep = true});
    morrowfen::Tick(loop, in);
    ASSERT_EQ(loop.History.Size(), 122u);
    const struct {
        std::size_t Row;
        int Amplitude;
        bool TickMark, FromRest;
    } cases[] = {{0, 3, false, true},   {1, 3, false, false}, {59, 3, true, false},
                 {60, 9, false, false}, {61, 9, false, true}, {120, 9, true, false},
                 {121, 9, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "row " << c.Row);
        const morrowfen::SignalRow& row = loop.History[c.Row];
        EXPECT_EQ(row.Step, std::int64_t(c.Row) + 1);
        EXPECT_EQ(row.Amplitude, c.Amplitude);
        EXPECT_EQ(row.Plotted, in.Plotted);
        EXPECT_EQ(row.TickMark, c.TickMark);
        EXPECT_EQ(row.FromRest, c.FromRest);
    }
    EXPECT_TRUE(loop.Paused);
}

// What Reset leaves alone is what its controls still show: the disturbance
// slider, the automatic disturbance's switch, lags and generator; and a loop
// that was paused (or about to pause) runs again.
TEST(SingleLoop, ResetRestoresTheDefaultsAndKeepsWhatTheControlsStillShow) {
    struct Case {
        bool automatic;
        int pressAt;  // the tick before which Pause is pressed, or -1
    };
    // Pressed before the mark at tick 60 the loop is paused at the reset,
    // pressed after it the pause is still pending.
    for (const Case c : {Case{false, -1}, Case{true, 45}, Case{false, 65}}) {
        SingleLoop loop = Fresh(60);
        Inputs in;
        in.DelaySteps = 60;
        in.ManualDisturbance = 4.5;
        in.AutoDisturbance = c.automatic;
        in.Reference = -3;
        in.FeedbackGain = 2.5;
        in.OutputGain = 7;
        in.TimeConstant = 1;
        in.InputGain = 0.5;
        in.NormalSpeed = false;
        for (int i = 0; i < 70; ++i) {
            if (i == c.pressAt) loop.PressPause();
            morrowfen::Tick(loop, in);
        }
        ASSERT_EQ(loop.Paused, c.pressAt == 45);
        ASSERT_EQ(loop.PauseRequested, c.pressAt == 65);

        SingleLoop kept = loop;  // what follows the reset, run on from here
        loop.Reset();
        EXPECT_EQ(loop.Reference, 0.0);
        EXPECT_EQ(loop.InputGainFactor, 1.0);
        EXPECT_EQ(loop.DelaySteps, 4);
        EXPECT_EQ(loop.OutputGainFactor, 100.0);
        EXPECT_EQ(loop.TimeConstant, 33.0);
        EXPECT_EQ(loop.FeedbackGain, 1.0);
        EXPECT_EQ(loop.StepLength, 1.0 / 60);
        EXPECT_FALSE(loop.Paused);
        EXPECT_FALSE(loop.PauseRequested);
        EXPECT_EQ(loop.TickCount, 0);
        EXPECT_EQ(loop.OutputQuantity, 0.0);
        EXPECT_EQ(loop.Delay.Entries(), SingleLoop{}.Delay.Entries());
        EXPECT_EQ(loop.AutoDisturbance, c.automatic);
        EXPECT_EQ(loop.AutoLags, kept.AutoLags);

        // The first step after it takes the disturbance from where it was.
        kept.SetSpeed(true);
        StepLoop(loop);
        EXPECT_EQ(loop.Disturbance, c.automatic ? kept.NextAutoDisturbance() : 4.5);
    }
}

// The start is today's loop, generator included, and the controls' start
// positions leave it as it is.
TEST(SingleLoop, StartIsTheFreshLoopAndTheControlsStartValuesKeepIt) {
    const SingleLoop start = morrowfen::Start(morrowfen::kFixedSeed);
    EXPECT_EQ(shell::FirstDifference(start, SingleLoop{}), "");
    SingleLoop applied = start;
    morrowfen::Apply(applied, Inputs{});
    morrowfen::Apply(applied, Requests{});
    EXPECT_EQ(shell::FirstDifference(applied, start), "");
    // Another seed, another automatic disturbance.
    SingleLoop a = start, b = morrowfen::Start(7);
    Inputs automatic;
    automatic.AutoDisturbance = true;
    morrowfen::Tick(a, automatic);
    morrowfen::Tick(b, automatic);
    EXPECT_NE(a.Disturbance, b.Disturbance);
}

// Applying the same inputs again changes nothing, and the value the
// automatic disturbance hands over holds against the slider's older value
// until the slider brings the new one.
TEST(SingleLoop, InputsApplyOnceAndTheTakenOverValueHolds) {
    SingleLoop loop = morrowfen::Start(morrowfen::kFixedSeed);
    Inputs in;
    in.ManualDisturbance = 4.5;
    in.AutoDisturbance = true;
    in.Reference = 2;
    for (int i = 0; i < 200; ++i) morrowfen::Tick(loop, in);
    const int position = loop.TakeOverPosition();
    ASSERT_NE(position, 45);
    in.AutoDisturbance = false;
    morrowfen::Apply(loop, in);
    const SingleLoop once = loop;
    morrowfen::Apply(loop, in);
    EXPECT_EQ(shell::FirstDifference(loop, once), "");
    EXPECT_EQ(loop.ManualDisturbance, position / 10.0);
    EXPECT_EQ(loop.ManualDisturbancePosition(), position);
    morrowfen::Tick(loop, in);
    EXPECT_EQ(loop.Disturbance, position / 10.0);
    in.ManualDisturbance = position / 10.0;  // the slider moved to it
    morrowfen::Tick(loop, in);
    EXPECT_EQ(loop.Disturbance, position / 10.0);
    in.ManualDisturbance = 4.5;  // and on, back to where it was
    morrowfen::Tick(loop, in);
    EXPECT_EQ(loop.Disturbance, 4.5);
}

// A Reset acts before the presses of Pause that came after it.
TEST(SingleLoop, RequestsResetFirstThenEachPress) {
    struct Case {
        bool paused;
        Requests asked;
        bool pausedAfter, requestedAfter;
    };
    const Case cases[] = {
        {true, {}, true, false},          {true, {false, 1}, false, false},  // resumes
        {true, {false, 2}, false, true},   // resumes, then asks again
        {false, {false, 3}, false, true},  // asking again keeps the one request
        {true, {true, 0}, false, false},  {true, {true, 1}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "paused " << c.paused << ", reset " << c.asked.Reset
                                          << ", presses " << c.asked.PausePresses);
        SingleLoop loop = Fresh();
        loop.Paused = c.paused;
        morrowfen::Apply(loop, c.asked);
        EXPECT_EQ(loop.Paused, c.pausedAfter);
        EXPECT_EQ(loop.PauseRequested, c.requestedAfter);
        EXPECT_EQ(loop.DelaySteps, c.asked.Reset ? 4 : 8);
    }
}

TEST(SingleLoop, AutoDisturbanceOffHandsOverToTheSliderAtTheNearestWholeUnit) {
    const struct {
        double automatic;
        int position;
    } cases[] = {{7.63, 80}, {8.2, 80}, {-2.5, -20}, {3.5, 40}, {412.0, 150}, {-15.5, -150}};
    for (const auto& c : cases) {
        SingleLoop loop = Fresh();
        loop.SetAutoDisturbance(true);
        loop.Disturbance = c.automatic;
        EXPECT_EQ(loop.TakeOverPosition(), c.position) << c.automatic;
        loop.SetAutoDisturbance(false);
        EXPECT_FALSE(loop.AutoDisturbance);
        EXPECT_EQ(loop.Disturbance, c.position / 10.0) << c.automatic;
        StepLoop(loop);
        EXPECT_EQ(loop.Disturbance, c.position / 10.0) << c.automatic;
    }
}

TEST(SingleLoop, AutomaticDisturbanceIsTheSameOnEveryRunSmoothAndBounded) {
    // The generator at its fixed start seed: these first values are what
    // every run shows (a clock seed would change them).
    SingleLoop a = Fresh();
    a.SetAutoDisturbance(true);
    const double first[] = {0x1.75017f6bc63d1p-9, 0x1.8a292b77b3e28p-7, 0x1.858d848191082p-6,
                            0x1.553b0d604e7d2p-5, 0x1.1038a66eb8661p-4};
    double largest = 0, previous = 0;
    for (int i = 0; i < 60 * 120; ++i) {
        StepLoop(a);
        if (i < 5) {
            EXPECT_EQ(a.Disturbance, first[i]) << "step " << i;
        }
        largest = std::max(largest, std::fabs(a.Disturbance));
        EXPECT_LT(std::fabs(a.Disturbance - previous), 10.0);  // a smoothed signal
        previous = a.Disturbance;
    }
    EXPECT_GT(largest, 1.0);
    EXPECT_LT(largest, 500.0);
    // Init keeps the lags and the switch: the signal continues where it was.
    a.Init();
    StepLoop(a);
    EXPECT_LT(std::fabs(a.Disturbance - previous), 10.0);
}

// Every combination of slider end positions, positive feedback included. Each
// test is one reference, disturbance (NaN marks the automatic one) and speed;
// inside it, the 32 corners of the five parameter sliders.
using Extremes = std::tuple<double, double, bool>;

class SliderExtremes : public ::testing::TestWithParam<Extremes> {};

TEST_P(SliderExtremes, StayFiniteForTenMinutes) {
    const auto [r, d, normal] = GetParam();
    const double maxScale = 10.0 / 3;  // the graph's, in pixels per unit, at its largest
    for (int corner = 0; corner < 32; ++corner) {
        const double ig = corner & 1 ? 2.0 : 0.01;
        const int delay = corner & 2 ? 60 : 0;
        const double og = corner & 4 ? 100 : 0;
        const double tc = corner & 8 ? 33.0 : 1.0;
        const double fg = corner & 16 ? 2.5 : -0.25;
        SingleLoop loop = Fresh(delay);
        loop.SetSpeed(normal);
        loop.Reference = r;
        loop.AutoDisturbance = std::isnan(d);
        loop.InputGainFactor = ig;
        loop.OutputGainFactor = og;
        loop.TimeConstant = tc;
        loop.FeedbackGain = fg;
        bool sane = true;
        for (int i = 0; i < 60 * 600; ++i) {
            if (loop.AutoDisturbance)
                StepLoop(loop);
            else
                StepLoop(loop, d);
            // Finite, and far inside what a pixel offset may be.
            for (double v : morrowfen::SignalValues(loop))
                sane &= std::fabs(v * maxScale) < shell::kPixelLimit;
            sane &= std::fabs(loop.Error) <= 1000.0 && std::fabs(loop.OutputQuantity) <= 10000.0;
        }
        EXPECT_TRUE(sane) << "input gain " << ig << ", delay " << delay << ", output gain " << og
                          << ", time constant " << tc << ", feedback gain " << fg;
    }
}

// A name such as Reference15_DisturbanceAuto_Slow.
std::string ExtremesName(const ::testing::TestParamInfo<Extremes>& info) {
    const auto [r, d, normal] = info.param;
    auto signedValue = [](double v) {
        return (v < 0 ? "Minus" : "") + std::to_string(int(std::fabs(v)));
    };
    return "Reference" + signedValue(r) + "_Disturbance" +
           (std::isnan(d) ? "Auto" : signedValue(d)) + (normal ? "_Normal" : "_Slow");
}

INSTANTIATE_TEST_SUITE_P(SingleLoop, SliderExtremes,
                         ::testing::Combine(::testing::Values(-15.0, 15.0),
                                            ::testing::Values(-15.0, 15.0, NAN), ::testing::Bool()),
                         ExtremesName);
