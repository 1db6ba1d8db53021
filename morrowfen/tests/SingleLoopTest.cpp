// The loop model: exact steps, delay, limits, speeds and every slider extreme.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "LoopGraph.h"
#include "NumberFormat.h"
#include "SingleLoop.h"
#include "Uniform.h"

using morrowfen::SingleLoop;
using morrowfen::StepLoop;

namespace {
SingleLoop Fresh(int delaySteps = 8) {
    SingleLoop loop;
    loop.Init(delaySteps);
    return loop;
}
}  // namespace

TEST(SingleLoop, RestStaysExactlyZero) {
    SingleLoop loop = Fresh();
    for (int i = 0; i < 5000; ++i) StepLoop(loop, 0.0);
    for (double v : morrowfen::SignalValues(loop)) EXPECT_EQ(v, 0.0);
}

TEST(SingleLoop, FirstStepsFollowTheOrderOfUpdates) {
    SingleLoop loop = Fresh(0);
    loop.Reference = 1.0;
    StepLoop(loop, 0.0);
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
    StepLoop(loop, 0.0);
    EXPECT_EQ(loop.Error, -1000.0);

    SingleLoop up = Fresh(0);
    up.OutputQuantity = 9999.9;
    up.FeedbackGain = 0;
    up.Reference = 15;
    up.InputGainFactor = 0.01;
    up.TimeConstant = 1;
    StepLoop(up, 0.0);
    up.Reference = 1500;  // beyond any slider: the error limit applies first
    StepLoop(up, 0.0);
    EXPECT_EQ(up.Error, 1000.0);
    for (int i = 0; i < 2000; ++i) StepLoop(up, 0.0);
    EXPECT_EQ(up.OutputQuantity, 10000.0);
}

TEST(SingleLoop, ZeroOutputGainDecaysWithTheTimeConstant) {
    SingleLoop loop = Fresh(0);
    loop.OutputGainFactor = 0;
    loop.TimeConstant = 1.0;
    loop.OutputQuantity = 100;
    StepLoop(loop, 0.0);
    EXPECT_DOUBLE_EQ(loop.OutputQuantity, 100 + (0 - 100) * (1.0 / 60) / 1.0);
    for (int i = 0; i < 60 * 10; ++i) StepLoop(loop, 0.0);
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
        for (int i = 0; i < 60 * 600; ++i) StepLoop(loop, 0.0);
        EXPECT_EQ(std::fabs(loop.OutputQuantity), 10000.0);
        EXPECT_EQ(loop.OutputQuantity > 0, reference > 0);
    }
}

TEST(SingleLoop, PauseBeginsOnlyAtATickMarkAndResumesAtOnce) {
    SingleLoop loop = Fresh();
    loop.TickMarkDrawn();  // no request: a tick mark alone never pauses
    EXPECT_FALSE(loop.Paused);
    EXPECT_FALSE(loop.OffersResume());
    loop.PressPause();
    loop.PressPause();  // asking again keeps the one request
    EXPECT_FALSE(loop.Paused);
    EXPECT_TRUE(loop.PauseRequested);
    EXPECT_TRUE(loop.OffersResume());
    loop.TickMarkDrawn();
    EXPECT_TRUE(loop.Paused);
    EXPECT_FALSE(loop.PauseRequested);
    EXPECT_TRUE(loop.OffersResume());
    loop.PressPause();
    EXPECT_FALSE(loop.Paused);
    EXPECT_FALSE(loop.PauseRequested);
    EXPECT_FALSE(loop.OffersResume());
    loop.PressPause();
    loop.CancelPauseRequest();
    loop.TickMarkDrawn();
    EXPECT_FALSE(loop.Paused);
}

TEST(SingleLoop, AutomaticDisturbanceIsTheSameOnEveryRunSmoothAndBounded) {
    // The window's generator at its fixed start seed: these first values are
    // what every run shows (a clock seed would change them).
    shell::Uniform random;
    SingleLoop a = Fresh();
    a.Random = random.AsFunction();
    a.AutoDisturbance = true;
    const double first[] = {0x1.75017f6bc63d1p-9, 0x1.8a292b77b3e28p-7, 0x1.858d848191082p-6,
                            0x1.553b0d604e7d2p-5, 0x1.1038a66eb8661p-4};
    double largest = 0, previous = 0;
    for (int i = 0; i < 60 * 120; ++i) {
        StepLoop(a, 0.0);
        if (i < 5) {
            EXPECT_EQ(a.Disturbance, first[i]) << "step " << i;
        }
        largest = std::max(largest, std::fabs(a.Disturbance));
        EXPECT_LT(std::fabs(a.Disturbance - previous), 10.0);  // a smoothed signal
        previous = a.Disturbance;
    }
    EXPECT_GT(largest, 1.0);
    EXPECT_LT(largest, 500.0);
    // Init keeps the lags: the signal continues where it was.
    a.Init(8);
    a.AutoDisturbance = true;
    StepLoop(a, 0.0);
    EXPECT_LT(std::fabs(a.Disturbance - previous), 10.0);
}

// Every combination of slider end positions, positive feedback included. Each
// test is one reference, disturbance (NaN marks the automatic one) and speed;
// inside it, the 32 corners of the five parameter sliders.
using Extremes = std::tuple<double, double, bool>;

class SliderExtremes : public ::testing::TestWithParam<Extremes> {};

TEST_P(SliderExtremes, StayFiniteForTenMinutes) {
    const auto [r, d, normal] = GetParam();
    const double maxScale = morrowfen::LoopGraph::ScaleForPosition(1);
    for (int corner = 0; corner < 32; ++corner) {
        const double ig = corner & 1 ? 2.0 : 0.01;
        const int delay = corner & 2 ? 60 : 0;
        const double og = corner & 4 ? 100 : 0;
        const double tc = corner & 8 ? 33.0 : 1.0;
        const double fg = corner & 16 ? 2.5 : -0.25;
        shell::Uniform random;
        SingleLoop loop = Fresh(delay);
        loop.Random = random.AsFunction();
        loop.SetSpeed(normal);
        loop.Reference = r;
        loop.AutoDisturbance = std::isnan(d);
        loop.InputGainFactor = ig;
        loop.OutputGainFactor = og;
        loop.TimeConstant = tc;
        loop.FeedbackGain = fg;
        bool sane = true;
        for (int i = 0; i < 60 * 600; ++i) {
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
