// The loop model: exact steps, delay, limits, speeds and every slider extreme.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "LoopGraph.h"
#include "NumberFormat.h"
#include "SingleLoop.h"

using morrowfen::SingleLoop;

namespace {
SingleLoop Fresh(int delaySteps = 8) {
    SingleLoop loop;
    loop.Init(delaySteps);
    return loop;
}
}  // namespace

TEST(SingleLoop, RestStaysExactlyZero) {
    SingleLoop loop = Fresh();
    for (int i = 0; i < 5000; ++i) loop.Step(0.0);
    for (double v : morrowfen::SignalValues(loop)) EXPECT_EQ(v, 0.0);
}

TEST(SingleLoop, FirstStepsFollowTheOrderOfUpdates) {
    SingleLoop loop = Fresh(0);
    loop.Reference = 1.0;
    loop.Step(0.0);
    EXPECT_EQ(loop.Error, 1.0);
    const double q1 = 0 + (100 * 1.0 - 0) * (1.0 / 60) / 33;
    EXPECT_DOUBLE_EQ(loop.OutputQuantity, q1);
    loop.Step(2.0);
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
            loop.Step(i * 0.01);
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
    loop.Step(0.0);
    EXPECT_EQ(loop.Error, -1000.0);

    SingleLoop up = Fresh(0);
    up.OutputQuantity = 9999.9;
    up.FeedbackGain = 0;
    up.Reference = 15;
    up.InputGainFactor = 0.01;
    up.TimeConstant = 1;
    up.Step(0.0);
    up.Reference = 1500;  // beyond any slider: the error limit applies first
    up.Step(0.0);
    EXPECT_EQ(up.Error, 1000.0);
    for (int i = 0; i < 2000; ++i) up.Step(0.0);
    EXPECT_EQ(up.OutputQuantity, 10000.0);
}

TEST(SingleLoop, ZeroOutputGainDecaysWithTheTimeConstant) {
    SingleLoop loop = Fresh(0);
    loop.OutputGainFactor = 0;
    loop.TimeConstant = 1.0;
    loop.OutputQuantity = 100;
    loop.Step(0.0);
    EXPECT_DOUBLE_EQ(loop.OutputQuantity, 100 + (0 - 100) * (1.0 / 60) / 1.0);
    for (int i = 0; i < 60 * 10; ++i) loop.Step(0.0);
    EXPECT_NEAR(loop.OutputQuantity, 100 * std::exp(-10.0), 0.01);
}

TEST(SingleLoop, NegativeFeedbackGainRunsAwayToTheOutputLimit) {
    for (double reference : {1.0, -1.0}) {
        SingleLoop loop = Fresh();
        loop.FeedbackGain = -0.25;
        loop.Reference = reference;
        for (int i = 0; i < 60 * 600; ++i) loop.Step(0.0);
        EXPECT_EQ(std::fabs(loop.OutputQuantity), 10000.0);
        EXPECT_EQ(loop.OutputQuantity > 0, reference > 0);
    }
}

TEST(SingleLoop, AutomaticDisturbanceIsRepeatableSmoothAndBounded) {
    SingleLoop a = Fresh(), b = Fresh();
    a.AutoDisturbance = b.AutoDisturbance = true;
    double largest = 0, previous = 0;
    for (int i = 0; i < 60 * 120; ++i) {
        a.Step(0.0);
        b.Step(0.0);
        ASSERT_EQ(a.Disturbance, b.Disturbance);
        largest = std::max(largest, std::fabs(a.Disturbance));
        EXPECT_LT(std::fabs(a.Disturbance - previous), 10.0);  // a smoothed signal
        previous = a.Disturbance;
    }
    EXPECT_GT(largest, 1.0);
    EXPECT_LT(largest, 500.0);
    // Init keeps the lags: the signal continues where it was.
    a.Init(8);
    a.AutoDisturbance = true;
    a.Step(0.0);
    EXPECT_LT(std::fabs(a.Disturbance - previous), 10.0);
}

TEST(SingleLoop, EverySliderExtremeStaysFiniteForTenMinutes) {
    // Every combination of slider end positions, positive feedback included.
    const double references[] = {-15, 15};
    const double disturbances[] = {-15, 15, NAN};  // NaN marks the automatic disturbance
    const double inputGains[] = {0.01, 2.0};
    const int delays[] = {0, 60};
    const double outputGains[] = {0, 100};
    const double timeConstants[] = {1.0, 33.0};
    const double feedbackGains[] = {-0.25, 2.5};
    const double maxScale = morrowfen::LoopGraph::ScaleForPosition(1);
    for (double r : references)
        for (double d : disturbances)
            for (double ig : inputGains)
                for (int delay : delays)
                    for (double og : outputGains)
                        for (double tc : timeConstants)
                            for (double fg : feedbackGains)
                                for (bool normal : {true, false}) {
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
                                        loop.Step(d);
                                        // Finite, and far inside what a pixel offset may be.
                                        for (double v : morrowfen::SignalValues(loop))
                                            sane &= std::fabs(v * maxScale) < shell::kPixelLimit;
                                        sane &= std::fabs(loop.Error) <= 1000.0 &&
                                                std::fabs(loop.OutputQuantity) <= 10000.0;
                                    }
                                    ASSERT_TRUE(sane) << r << " " << d << " " << ig << " "
                                                      << delay << " " << og << " " << tc << " "
                                                      << fg << " " << normal;
                                }
}
