// The learning run without a window: the start, the inputs and requests
// (what no control gives held to the controls' ranges), the order within a
// tick, the end of a cycle with its floor and counters, and the generator's
// reseeding.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "FirstDifference.h"
#include "Learning.h"

using namespace kelvane;

namespace {

// A model on fixed seeds after the first call.
ReorgModel Started() {
    return Start(40);
}

// Ticks up to the one before the cycle end.
void ToLastStepOfCycle(ReorgModel& m) {
    for (int i = 0; i < 598; ++i) ASSERT_FALSE(Tick(m, {}).CycleEnd);
}

}  // namespace

TEST(EndCycle, RecordsWhatTheDisplaysShowThenRaisesAndCounts) {
    const struct {
        double mse;
        bool reorgTick;
        double raised;
    } cases[] = {
        {1000000, false, 1000000},                         // the start value
        {0.0001, true, 0.001},                             // below the floor: raised
        {0, true, 0.001},          {0.001, false, 0.001},  // at the floor: kept
        {0.0011, true, 0.0011},
    };
    for (const auto& c : cases) {
        ReorgModel m = Started();
        m.CycleMSE = c.mse;
        m.ReorgTick = c.reorgTick;
        m.Iterations = 19;
        m.Reorganizations = 7;
        m.Systems[2].OutWeights[3] = 0.125;
        EndCycle(m);
        const CycleEndRecord& r = m.LastCycleEnd;
        EXPECT_EQ(r.CycleMSE, c.mse);  // the RMS box shows the value before the floor
        EXPECT_EQ(r.GraphMSE, c.raised);
        EXPECT_EQ(m.CycleMSE, c.raised);
        EXPECT_EQ(r.ReorgTick, c.reorgTick);
        EXPECT_EQ(r.Iterations, 19);
        EXPECT_EQ(r.Reorganizations, 7);
        EXPECT_EQ(r.Weights.Iterations, 19);
        EXPECT_EQ(r.Weights.Out[2][3], 0.125);
        EXPECT_EQ(r.Weights.Determinant, Determinant(m));
        EXPECT_EQ(m.Iterations, 20);
        EXPECT_EQ(m.Reorganizations, c.reorgTick ? 8 : 7);
        EXPECT_FALSE(m.ReorgTick);
    }
}

// The cycle end comes between the references and the step: the record holds
// the weights before the step's drift and decision, the raised CycleMSE is the
// drift speed of that one step, and the decision's red tick waits for the next
// cycle end. Each keeps its tick's count since the start, the one before too.
TEST(Tick, CycleEndComesBeforeTheStepAndItsDecision) {
    ReorgModel m = Started();
    EXPECT_EQ(m.Steps, 0);
    ToLastStepOfCycle(m);
    EXPECT_EQ(m.Steps, 598);
    EXPECT_EQ(m.LastCycleEndStep, 0);
    m.CycleMSE = 1e-9;  // as if the last cycle had almost no error
    const ReorgModel before = m;
    ASSERT_TRUE(Tick(m, {}).CycleEnd);
    const CycleEndRecord& r = m.LastCycleEnd;
    EXPECT_EQ(r.CycleMSE, 1e-9);
    EXPECT_EQ(r.Iterations, 0);
    EXPECT_EQ(m.Iterations, 1);
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(r.Weights.Out[k][j], before.Systems[k].OutWeights[j]);
            EXPECT_EQ(r.Weights.Reorg[k][j], before.ReorgWeights[k][j]);
            EXPECT_EQ(m.Systems[k].OutWeights[j], before.ReorgWeights[k][j] * 0.001 * m.DriftRate +
                                                      before.Systems[k].OutWeights[j]);
        }
    // The first decision always reorganizes; it is counted one cycle later.
    EXPECT_TRUE(m.ReorgTick);
    EXPECT_EQ(m.Reorganizations, 0);
    EXPECT_NE(m.ReorgWeights[1][1], before.ReorgWeights[1][1]);
    EXPECT_EQ(m.LastCycleEndStep, 599);
    EXPECT_EQ(m.CycleEndStepBefore, 0);
    ToLastStepOfCycle(m);
    ASSERT_TRUE(Tick(m, {}).CycleEnd);
    EXPECT_EQ(m.LastCycleEndStep, 1198);
    EXPECT_EQ(m.CycleEndStepBefore, 599);
    EXPECT_TRUE(m.LastCycleEnd.ReorgTick);
    EXPECT_EQ(m.LastCycleEnd.Reorganizations, 0);
    EXPECT_EQ(m.Reorganizations, 1);
}

// The generator is seeded with the start's seed before the first draw and
// with the next one after every draw of input weights; the table is recorded
// after the draw, with the output weights it ended.
TEST(StartLearning, SeedsDrawsReseedsAndStartsTheCounters) {
    ReorgModel m;
    InitReorgModel(m);
    m.Iterations = 5;
    m.Reorganizations = 3;
    m.CycleMSE = 2;
    m.Phase = 1;
    m.Systems[1].OutWeights[2] = 0.5;
    m.NextSeed = 70;
    StartLearning(m);
    EXPECT_EQ(m.NextSeed, 72u);
    EXPECT_EQ(m.Random, shell::Uniform(71));
    EXPECT_TRUE(DeterminantInRange(m.DetLow, Determinant(m)));
    EXPECT_EQ(m.DrawnWeights.Out[1][2], 0.5);  // the table still shows the old ones
    EXPECT_EQ(m.DrawnWeights.In[1], m.Systems[1].InWeights);
    EXPECT_EQ(m.InputWeightDraws, 1);

    EXPECT_EQ(m.Iterations, 0);
    EXPECT_EQ(m.Reorganizations, 0);
    EXPECT_EQ(m.CycleMSE, 1000000);
    EXPECT_EQ(m.Phase, 0);
    EXPECT_EQ(m.Systems[1].OutWeights[2], 0);

    // The weights come from the seed alone: Start(70) draws the same ones,
    // another seed others.
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(Start(70).Systems[k].InWeights, m.Systems[k].InWeights);
    EXPECT_NE(Start(71).Systems[1].InWeights, m.Systems[1].InWeights);
}

// A start is a value of its seed, and the controls' start values change
// nothing in it.
TEST(Start, IsTheSameForTheSameSeedAndWhereTheControlsStart) {
    const ReorgModel a = Start(1000);
    EXPECT_EQ(shell::FirstDifference(a, Start(1000)), "");
    EXPECT_NE(shell::FirstDifference(a, Start(1001)), "");
    ReorgModel applied = a;
    Apply(applied, Inputs{});
    Apply(applied, Requests{});
    EXPECT_EQ(shell::FirstDifference(applied, a), "");
}

// The inputs go into the model however often they are applied; choosing Slow
// after Fast ends the current cycle once, at the next tick, with the outputs at 0.
TEST(Apply, InputsAreIdempotentAndSlowAfterFastEndsTheCycleOnce) {
    ReorgModel m = Started();
    Inputs in;
    in.GlobalMode = true;
    in.DetLow = 0.7;
    in.Fast = true;
    in.View.RotateY = -45;
    for (int i = 0; i < 300; ++i) Tick(m, in);
    EXPECT_TRUE(m.GlobalMode);
    EXPECT_EQ(m.View, in.View);  // what the dots were drawn in
    EXPECT_EQ(m.DetLow, 0.7);
    EXPECT_TRUE(m.Fast);
    const ReorgModel fast = m;
    Apply(m, in);
    EXPECT_EQ(shell::FirstDifference(m, fast), "");

    in.Fast = false;
    Apply(m, in);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(m.Systems[k].Qo, 0);
    const ReorgModel slowed = m;
    Apply(m, in);
    EXPECT_EQ(shell::FirstDifference(m, slowed), "");
    EXPECT_TRUE(Tick(m, in).CycleEnd);
    EXPECT_EQ(m.Iterations, fast.Iterations + 1);
    EXPECT_FALSE(Tick(m, in).CycleEnd);
}

// "Get New Weights" draws in the range the inputs gave, and only when asked.
TEST(Apply, NewWeightsAreDrawnWhenAskedInTheAppliedRange) {
    ReorgModel m = Started();
    Inputs in;
    in.DetLow = 0.9;
    for (int i = 0; i < 700; ++i) Tick(m, in);
    ASSERT_EQ(m.Iterations, 1);
    const int draws = m.InputWeightDraws;
    Apply(m, Requests{});
    EXPECT_EQ(m.InputWeightDraws, draws);
    Apply(m, Requests{.NewInputWeights = true});
    EXPECT_EQ(m.InputWeightDraws, draws + 1);
    EXPECT_TRUE(DeterminantInRange(0.9, Determinant(m)));
    EXPECT_EQ(m.Iterations, 0);
}

// A recording edited by hand may hold any number: the references, the
// determinant range and the view are held to their sliders' ranges, so a run
// on the mouse pattern (new weights drawn, two cycles ended) is the one the
// sliders' ends give, and everything the displays show stays finite.
TEST(Apply, ValuesNoControlGivesAreHeldToTheirRanges) {
    // Every number one way (`top`: up) at the sliders' ends, or `past` beyond.
    const auto atEnds = [](bool top, int past) {
        const int sign = top ? 1 : -1;
        const double rotation = sign * (kMostRotation + past);
        Inputs in;
        in.Pattern = RefPattern::Mouse;
        const int mouse = sign * (kMouseRefLimit + past);
        in.Mouse = {mouse, mouse, mouse};
        in.DetLow = DetLowFromPosition(top ? 9 + past : 1 - past);
        in.View = {rotation, rotation, rotation,
                   top ? kMostSizeOffset + past : kLeastSizeOffset - past};
        return in;
    };
    const auto atLimits = [](bool top) {
        const int whole = top ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
        const double real =
            top ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
        Inputs in;
        in.Pattern = RefPattern::Mouse;
        in.Mouse = {whole, whole, whole};
        in.DetLow = real;
        in.View = {real, real, real, real};
        return in;
    };
    const struct {
        const char* what;
        Inputs given, held;
    } cases[] = {
        {"lowest", atLimits(false), atEnds(false, 0)},
        {"highest", atLimits(true), atEnds(true, 0)},
        {"just below", atEnds(false, 1), atEnds(false, 0)},
        {"just above", atEnds(true, 1), atEnds(true, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ReorgModel m = Started(), held = Started();
        Apply(m, c.given);
        Apply(held, c.held);
        // Before new weights are drawn: a range no determinant reaches never ends.
        ASSERT_EQ(shell::FirstDifference(m, held), "");
        for (auto [model, in] : {std::pair{&m, &c.given}, std::pair{&held, &c.held}}) {
            Apply(*model, Requests{.NewInputWeights = true});
            for (int i = 0; i < 1200; ++i) Tick(*model, *in);
        }
        EXPECT_EQ(shell::FirstDifference(m, held), "");
        ASSERT_EQ(m.Iterations, 2);

        const CycleEndRecord& r = m.LastCycleEnd;
        std::vector<double> shown{r.CycleMSE, r.GraphMSE, r.Weights.Determinant};
        for (int k = 1; k <= 3; ++k) {
            const ReorgSystemType& s = m.Systems[k];
            shown.insert(shown.end(), {s.R, s.P, s.E, s.Qo, m.EV[k]});
            for (int j = 1; j <= 3; ++j)
                shown.insert(shown.end(), {r.Weights.In[k][j], r.Weights.Out[k][j]});
        }
        for (std::size_t i = 0; i < m.History.Size(); ++i)
            shown.insert(shown.end(), {m.History[i].CycleMSE, m.History[i].GraphMSE});
        for (const double v : shown) ASSERT_TRUE(std::isfinite(v)) << v;
    }
}
