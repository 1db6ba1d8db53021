// The learning run without a window: the start, the order within a tick, the
// end of a cycle with its floor and counters, and the generator's reseeding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Learning.h"

using namespace kelvane;

namespace {

// A model on fixed seeds after the first call.
ReorgModel Started() {
    ReorgModel m;
    m.Random.Seed(4);
    m.Reseed = [seed = 40u](shell::Uniform& u) mutable { u.Seed(seed++); };
    InitReorgModel(m);
    StartLearning(m);
    return m;
}

// Ticks up to the one before the cycle end.
void ToLastStepOfCycle(ReorgModel& m) {
    for (int i = 0; i < 598; ++i) ASSERT_FALSE(Tick(m, {}));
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
// cycle end.
TEST(Tick, CycleEndComesBeforeTheStepAndItsDecision) {
    ReorgModel m = Started();
    ToLastStepOfCycle(m);
    m.CycleMSE = 1e-9;  // as if the last cycle had almost no error
    const ReorgModel before = m;
    ASSERT_TRUE(Tick(m, {}));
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
    ToLastStepOfCycle(m);
    ASSERT_TRUE(Tick(m, {}));
    EXPECT_TRUE(m.LastCycleEnd.ReorgTick);
    EXPECT_EQ(m.LastCycleEnd.Reorganizations, 0);
    EXPECT_EQ(m.Reorganizations, 1);
}

// The generator is seeded before the first draw and again after every draw
// of input weights, before the window shows them; the draws that follow come
// from the new seed.
TEST(StartLearning, SeedsDrawsReseedsAndStartsTheCounters) {
    ReorgModel m;
    InitReorgModel(m);
    m.Iterations = 5;
    m.Reorganizations = 3;
    m.CycleMSE = 2;
    m.Phase = 1;
    m.Systems[1].OutWeights[2] = 0.5;
    std::vector<std::string> order;
    m.Reseed = [&, seed = 70u](shell::Uniform& u) mutable {
        order.push_back("seed " + std::to_string(seed));
        u.Seed(seed++);
    };
    StartLearning(m, [&] {
        order.push_back("show");
        EXPECT_TRUE(DeterminantInRange(m.DetLow, Determinant(m)));
        EXPECT_EQ(m.Systems[1].OutWeights[2], 0.5);  // the table still shows the old ones
    });
    EXPECT_EQ(order, (std::vector<std::string>{"seed 70", "seed 71", "show"}));
    shell::Uniform seeded(71);
    ReorgModel copy = m;
    EXPECT_EQ(copy.Random.Next(), seeded.Next());

    EXPECT_EQ(m.Iterations, 0);
    EXPECT_EQ(m.Reorganizations, 0);
    EXPECT_EQ(m.CycleMSE, 1000000);
    EXPECT_EQ(m.Phase, 0);
    EXPECT_EQ(m.Systems[1].OutWeights[2], 0);

    // The same seeds draw the same weights.
    ReorgModel again;
    InitReorgModel(again);
    again.Reseed = [seed = 70u](shell::Uniform& u) mutable { u.Seed(seed++); };
    StartLearning(again);
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= 3; ++j)
            EXPECT_EQ(again.Systems[k].InWeights[j], m.Systems[k].InWeights[j]);
}
