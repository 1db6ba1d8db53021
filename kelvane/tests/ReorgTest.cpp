// The reorganizing systems without a window: cycle lengths, the drift, the
// leaky output and its limit, the decisions in Local and Global mode, the
// draw of input weights within a determinant range, and a long run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Learning.h"
#include "Reorg.h"
#include "Uniform.h"

using namespace kelvane;

namespace {

constexpr double kPi = std::numbers::pi;

// Gives the listed values in turn, then repeats them; counts the draws.
struct Script {
    std::vector<double> values;
    std::size_t next = 0;
    int draws = 0;
    shell::UniformFn Fn() {
        return [this] {
            ++draws;
            const double v = values[next];
            next = (next + 1) % values.size();
            return v;
        };
    }
};

// A model after creation and the first call, on fixed seeds (created from
// 12345, then the seeds 1, 2, ...), and the controls' inputs.
struct ModelFixture : ::testing::Test {
    ReorgModel m;
    Inputs in;
    shell::UniformFn uniform = m.Random.AsFunction();
    void SetUp() override {
        m = ReorgModel{};
        m.Random.Seed(12345);
        InitReorgModel(m);
        m.NextSeed = 1;
        StartLearning(m);
        in = Inputs{};
    }
    // One tick as the window runs it. Returns CycleEnd.
    bool Tick(RefPattern pattern = RefPattern::Lissajous, MouseRefPositions mouse = {}) {
        in.Pattern = pattern;
        in.Mouse = mouse;
        return kelvane::Tick(m, in).CycleEnd;
    }
    int TicksToCycleEnd(RefPattern pattern) {
        for (int n = 1; n < 10000; ++n)
            if (Tick(pattern)) return n;
        return -1;
    }
};

bool AllFinite(const ReorgModel& m) {
    std::vector<double> v{m.Phase, m.SumSq, m.CycleMSE};
    for (int k = 1; k <= 3; ++k) {
        const ReorgSystemType& s = m.Systems[k];
        for (double x : {s.P, s.R, s.E, s.Qo, m.EV[k], m.PrevError[k], m.SystemSumSq[k]})
            v.push_back(x);
        for (int j = 1; j <= 3; ++j)
            for (double x : {s.InWeights[j], s.OutWeights[j], m.ReorgWeights[k][j]}) v.push_back(x);
    }
    for (double x : v)
        if (!std::isfinite(x)) return false;
    return true;
}

}  // namespace

TEST_F(ModelFixture, CreationSetsTheConstantsAndUnitInputWeights) {
    EXPECT_EQ(m.Dt, 1.0 / 600);
    EXPECT_EQ(m.DriftRate, 0.000002);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(m.Systems[k].Gain, 600);
        EXPECT_EQ(m.Systems[k].SlowFactor, 0.1);
        double length = 0;
        for (int j = 1; j <= 3; ++j) {
            length += m.Systems[k].InWeights[j] * m.Systems[k].InWeights[j];
            EXPECT_EQ(m.Systems[k].OutWeights[j], 0);
            EXPECT_GE(m.ReorgWeights[k][j], -1);
            EXPECT_LT(m.ReorgWeights[k][j], 1);
        }
        EXPECT_NEAR(length, 1, 1e-12);
    }
}

TEST_F(ModelFixture, StepsPerCycleForEachPattern) {
    const struct {
        RefPattern pattern;
        int steps;
    } cases[] = {
        {RefPattern::Lissajous, 599}, {RefPattern::CrossAxes, 1798}, {RefPattern::Mouse, 599}};
    for (const auto& c : cases) {
        m.Phase = 0;
        // The same length cycle after cycle (the phase restarts from 0).
        for (int cycle = 0; cycle < 3; ++cycle)
            EXPECT_EQ(TicksToCycleEnd(c.pattern), c.steps) << int(c.pattern) << " cycle " << cycle;
        EXPECT_EQ(m.Phase, 0);
    }
}

TEST_F(ModelFixture, PatternsSetTheReferencesFromThePhaseBeforeTheIncrement) {
    m.Phase = 0.3;
    LissajousRefs(m);
    EXPECT_EQ(m.Systems[1].R, 125 * std::sin(0.6));
    EXPECT_EQ(m.Systems[2].R, 125 * std::sin(0.3));
    EXPECT_EQ(m.Systems[3].R, 125 * std::cos(0.3));
    EXPECT_DOUBLE_EQ(m.Phase, 0.3 + 2 * kPi / 600);

    // Cross Axes moves one axis at a time; the others keep their values.
    const double r1 = m.Systems[1].R, r3 = m.Systems[3].R;
    m.Phase = 2 * kPi + 0.5;
    CrossAxesRefs(m);
    EXPECT_EQ(m.Systems[1].R, r1);
    EXPECT_EQ(m.Systems[2].R, 125 * std::sin(2 * kPi + 0.5));
    EXPECT_EQ(m.Systems[3].R, r3);

    MouseRefs(m, {-125, 7, 125});
    EXPECT_EQ(m.Systems[1].R, -125);
    EXPECT_EQ(m.Systems[2].R, 7);
    EXPECT_EQ(m.Systems[3].R, 125);
}

TEST_F(ModelFixture, SwitchingPatternsPastTheFirstThirdOfCrossAxes) {
    for (int i = 0; i < 700; ++i) ASSERT_FALSE(Tick(RefPattern::CrossAxes));
    ASSERT_GT(m.Phase, (1 - m.Dt) * 2 * kPi);
    // Lissajous and Mouse end the cycle at once.
    ReorgModel copy = m;
    EXPECT_TRUE(AdvanceReferences(copy, RefPattern::Lissajous, {}));
    copy = m;
    EXPECT_TRUE(AdvanceReferences(copy, RefPattern::Mouse, {}));
    // The other way the cycle runs on to the end of Cross Axes.
    m.Phase = 0;
    for (int i = 0; i < 500; ++i) ASSERT_FALSE(Tick(RefPattern::Lissajous));
    EXPECT_EQ(TicksToCycleEnd(RefPattern::CrossAxes), 1798 - 500);
}

TEST_F(ModelFixture, FirstCycleDriftsAtTheCapThenAtTheLastCycleError) {
    const ReorgModel start = m;
    for (int i = 0; i < 598; ++i) ASSERT_FALSE(Tick());
    // Every step moved each weight by ReorgWeights * 20 * DriftRate.
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= 3; ++j)
            EXPECT_NEAR(m.Systems[k].OutWeights[j], 598 * start.ReorgWeights[k][j] * 20 * 2e-6,
                        1e-12);
    const ReorgModel before = m;
    ASSERT_TRUE(Tick());
    EXPECT_NEAR(m.Systems[1].OutWeights[1], 599 * start.ReorgWeights[1][1] * 4e-5, 1e-12);
    EXPECT_LT(m.CycleMSE, 1000000);
    EXPECT_EQ(m.CycleMSE, (before.SumSq + m.Systems[1].E * m.Systems[1].E +
                           m.Systems[2].E * m.Systems[2].E + m.Systems[3].E * m.Systems[3].E) *
                              m.Dt);
    // The next step drifts by the new reorganization weights at min(CycleMSE, 20).
    const ReorgModel decided = m;
    const double s = std::min(decided.CycleMSE, 20.0);
    Tick();
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= 3; ++j)
            EXPECT_EQ(m.Systems[k].OutWeights[j],
                      decided.ReorgWeights[k][j] * s * 2e-6 + decided.Systems[k].OutWeights[j]);
}

TEST_F(ModelFixture, FirstDecisionAlwaysReorganizesInBothModes) {
    for (bool global : {false, true}) {
        SetUp();
        m.GlobalMode = global;
        Script script{{0.75, 0.25, 0.5}};
        const shell::UniformFn fn = script.Fn();
        // Any error at all is not below the starting PrevError of 0.
        for (int k = 1; k <= 3; ++k) m.Systems[k].R = 1;
        m.ReorgRequested = true;
        StepReorgModel(m, fn);
        EXPECT_TRUE(m.ReorgTick) << global;
        EXPECT_EQ(script.draws, 9) << global;
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(m.ReorgWeights[k][1], 0.5) << global;
        EXPECT_FALSE(m.ReorgRequested);
        EXPECT_EQ(m.SumSq, 0);
    }
}

TEST_F(ModelFixture, DecisionsCompareWithWhatTheOtherModeStored) {
    Script script{{0.75}};  // a redrawn weight becomes 0.5
    const shell::UniformFn fn = script.Fn();
    auto decide = [&](bool global, double s1, double s2, double s3) {
        for (int k = 1; k <= 3; ++k)
            for (int j = 1; j <= 3; ++j) m.ReorgWeights[k][j] = -0.25;
        m.ReorgTick = false;
        m.GlobalMode = global;
        m.SystemSumSq[1] = s1;
        m.SystemSumSq[2] = s2;
        m.SystemSumSq[3] = s3;
        m.SumSq = s1 + s2 + s3;
        Reorganize(m, fn);
    };
    auto tumbled = [&](int k) { return m.ReorgWeights[k][1] == 0.5; };

    decide(false, 100, 200, 300);  // first decision: every system tumbles
    EXPECT_TRUE(tumbled(1) && tumbled(2) && tumbled(3));
    EXPECT_EQ(m.PrevError[1], 100);
    EXPECT_EQ(m.PrevError[3], 300);

    // Global compares the total RMS, sqrt(600 / 600) = 1, with system 1's sum.
    decide(true, 200, 200, 200);
    EXPECT_FALSE(m.ReorgTick);
    EXPECT_EQ(m.PrevError[1], 1);
    EXPECT_EQ(m.CycleMSE, 1);

    // Local again: system 1 against the total RMS of 1, the others against
    // their own sums; an equal error is no improvement.
    decide(false, 50, 150, 300);
    EXPECT_TRUE(m.ReorgTick);
    EXPECT_TRUE(tumbled(1));
    EXPECT_FALSE(tumbled(2));
    EXPECT_TRUE(tumbled(3));

    // Global with a rising total tumbles all three together.
    m.PrevError[1] = 2;
    decide(true, 1200, 600, 600);  // total sqrt(2400 / 600) = 2, equal: no improvement
    EXPECT_TRUE(tumbled(1) && tumbled(2) && tumbled(3));
    decide(true, 600, 300, 300);  // total sqrt(2) < 2
    EXPECT_FALSE(m.ReorgTick);
}

TEST_F(ModelFixture, OutputsWithZeroOutputWeightsActOnNothing) {
    m.DriftRate = 0;  // the output weights stay at 0
    const MouseRefPositions mouse{125, -40, 1};
    const double r[] = {0, 125, -40, 1};
    double qo[4] = {0, 0, 0, 0};
    for (int step = 0; step < 200; ++step) {
        Tick(RefPattern::Mouse, mouse);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(m.EV[k], 0);
            EXPECT_EQ(m.Systems[k].P, 0);
            EXPECT_EQ(m.Systems[k].E, r[k]);
            qo[k] = (600 * r[k] - qo[k]) * 0.1 * (1.0 / 600) + qo[k];
            qo[k] = std::clamp(qo[k], -1000.0, 1000.0);
            ASSERT_EQ(m.Systems[k].Qo, qo[k]) << "step " << step << " system " << k;
        }
    }
    EXPECT_EQ(m.Systems[1].Qo, 1000);  // moving towards 75,000, held at the limit
    EXPECT_NEAR(m.Systems[3].Qo, 600 * (1 - std::pow(1 - 0.1 / 600, 200)), 1e-9);
}

// The leaky output holds at +1000 only while Gain * E stays at or above 1000;
// a smaller error of the same sign lets it sink.
TEST_F(ModelFixture, OutputAtTheLimitStaysOnlyWhileGainTimesErrorReachesIt) {
    m.DriftRate = 0;
    const struct {
        double qo, e, after;
    } cases[] = {
        {1000, 125, 1000},                           // far above the limit
        {1000, 2, 1000},                             // Gain * E = 1200, held
        {1000, 1, (600 - 1000) * 0.1 / 600 + 1000},  // sinks below 1000
        {1000, 0, 1000 - 1000 * 0.1 / 600},          // no error: leaks
        {-1000, -125, -1000},                        // the negative limit
        {-1000, -1, (-600 + 1000) * 0.1 / 600 - 1000},
    };
    for (const auto& c : cases) {
        for (int k = 1; k <= 3; ++k) {
            m.Systems[k].Qo = c.qo;
            m.Systems[k].R = c.e;  // EV are 0, so E = R
        }
        StepReorgModel(m, uniform);
        EXPECT_EQ(m.Systems[2].Qo, c.after) << c.qo << " " << c.e;
    }
}

TEST_F(ModelFixture, SlowEndsTheCycleAtTheNextTickWithThePartialSums) {
    for (RefPattern pattern : {RefPattern::Lissajous, RefPattern::CrossAxes, RefPattern::Mouse}) {
        SetUp();
        for (int i = 0; i < 2 * 599 + 100; ++i) Tick(pattern, {30, 30, 30});
        EndCycleForSlow(m);
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(m.Systems[k].Qo, 0);
        const double partial = m.SumSq;
        ASSERT_GT(partial, 0);
        ASSERT_TRUE(AdvanceReferences(m, pattern, {30, 30, 30})) << int(pattern);
        EXPECT_EQ(m.Phase, 0);
        StepReorgModel(m, uniform);
        double last = 0;
        for (int k = 1; k <= 3; ++k) last += m.Systems[k].E * m.Systems[k].E;
        EXPECT_DOUBLE_EQ(m.CycleMSE, (partial + last) * m.Dt);
        EXPECT_EQ(m.SumSq, 0);
    }
}

TEST(Determinant, ExpandsAlongTheFirstRowWithItsSign) {
    ReorgModel m;
    auto set = [&m](std::initializer_list<double> a) {
        auto it = a.begin();
        for (int k = 1; k <= 3; ++k)
            for (int j = 1; j <= 3; ++j) m.Systems[k].InWeights[j] = *it++;
    };
    set({1, 0, 0, 0, 1, 0, 0, 0, 1});
    EXPECT_EQ(Determinant(m), 1);
    set({0, 1, 0, 1, 0, 0, 0, 0, 1});  // left-handed
    EXPECT_EQ(Determinant(m), -1);
    set({2, -1, 0.5, 3, 4, -2, 1, 0, 5});
    EXPECT_DOUBLE_EQ(Determinant(m), 2 * (20 - 0) - (-1) * (15 + 2) + 0.5 * (0 - 4));

    const struct {
        double low, d;
        bool in;
    } cases[] = {{0.4, 0.4, true},      {0.4, 0.4 + 0.09, false}, {0.4, 0.48999, true},
                 {0.4, 0.39999, false}, {0.9, 0.99, false},       {0.9, 0.9, true},
                 {0.1, 0.195, false},   {0.2, 0.195, false},      {0.4, -0.45, false}};
    for (const auto& c : cases)
        EXPECT_EQ(DeterminantInRange(c.low, c.d), c.in) << c.low << " " << c.d;
}

TEST(NewUnitWeights, DrawsASystemAgainWhenAllThreeAreExactlyHalf) {
    ReorgModel m;
    Script script{{0.5, 0.5, 0.5, 1.0, 0.5, 0.5, 0.5, 0.75, 0.5, 0.5, 0.5, 0.0}};
    NewUnitWeights(m, script.Fn());
    EXPECT_EQ(script.draws, 12);
    EXPECT_EQ(m.Systems[1].InWeights[1], 1);
    EXPECT_EQ(m.Systems[2].InWeights[2], 1);
    EXPECT_EQ(m.Systems[3].InWeights[3], -1);
}

TEST_F(ModelFixture, NewInputWeightsLandInTheRangeAndKeepTheLearningState) {
    for (int low = 1; low <= 9; ++low) {
        m.DetLow = low / 10.0;
        for (int draw = 0; draw < 20; ++draw) {
            NewInputWeights(m);
            const double d = Determinant(m);
            ASSERT_GE(d, m.DetLow);
            ASSERT_LT(d, m.DetLow + 0.09);
        }
    }

    m.DetLow = 0.4;
    for (int i = 0; i < 900; ++i) Tick();
    const ReorgModel before = m;
    ASSERT_GT(before.Iterations, 0);
    ASSERT_NE(before.Systems[1].OutWeights[1], 0);
    NewInputWeights(m);
    // The table is left with the new input weights beside the old output weights.
    const WeightsRecord& table = m.DrawnWeights;
    EXPECT_EQ(m.InputWeightDraws, before.InputWeightDraws + 1);
    EXPECT_EQ(table.Out[1][1], before.Systems[1].OutWeights[1]);
    EXPECT_EQ(table.In[2], m.Systems[2].InWeights);
    EXPECT_EQ(table.Reorg[3], m.ReorgWeights[3]);
    EXPECT_EQ(table.Determinant, Determinant(m));
    EXPECT_EQ(table.Iterations, 0);  // so the table writes its determinant line
    EXPECT_EQ(m.Phase, 0);
    EXPECT_EQ(m.Iterations, 0);
    EXPECT_EQ(m.Reorganizations, 0);
    EXPECT_EQ(m.CycleMSE, before.CycleMSE);
    EXPECT_EQ(m.SumSq, before.SumSq);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(m.PrevError[k], before.PrevError[k]);
        EXPECT_EQ(m.SystemSumSq[k], before.SystemSumSq[k]);
        EXPECT_EQ(m.Systems[k].Qo, before.Systems[k].Qo);
        EXPECT_EQ(m.Systems[k].P, before.Systems[k].P);
        EXPECT_EQ(m.EV[k], before.EV[k]);
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(m.Systems[k].OutWeights[j], 0);
            EXPECT_EQ(m.ReorgWeights[k][j], before.ReorgWeights[k][j]);
        }
    }
}

// Several hundred cycles on a fixed sequence: the error per cycle falls as the
// systems learn, and nothing goes non-finite.
TEST_F(ModelFixture, LongRunLearnsInLocalAndGlobalMode) {
    for (bool global : {false, true}) {
        SetUp();
        in.GlobalMode = global;
        std::vector<double> rms;
        for (int cycle = 0; cycle < 600; ++cycle) {
            ASSERT_EQ(TicksToCycleEnd(RefPattern::Lissajous), 599);
            ASSERT_TRUE(AllFinite(m)) << "cycle " << cycle;
            rms.push_back(std::sqrt(m.CycleMSE));
        }
        auto mean = [&rms](std::size_t from, std::size_t to) {
            double s = 0;
            for (std::size_t i = from; i < to; ++i) s += rms[i];
            return s / double(to - from);
        };
        const double early = mean(1, 21), late = mean(rms.size() - 50, rms.size());
        RecordProperty(global ? "global_late_rms" : "local_late_rms", std::to_string(late));
        EXPECT_LT(late, early / 4)
            << (global ? "Global" : "Local") << " early " << early << " late " << late;
    }
}
