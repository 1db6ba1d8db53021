// The three systems on their shared environmental variables: exact values of
// the first steps, the output limit, new weights drawn while running, and the
// start, inputs and requests the window hands its tick.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "FirstDifference.h"
#include "ThreeSystems.h"

using galdony::SliderValue;
using galdony::ThreeSystems;

namespace {

// Hands out the given draws in order, then repeats the last one.
struct Draws {
    // Must hold at least one value: with none, size() - 1 wraps round to a huge index and the read
    // runs out of range.
    std::vector<double> values;
    std::size_t next = 0;
    // The post-increment moves on at every call, while min pins the index to the last element, so
    // a caller that asks for more draws than were listed still gets a number.
    double operator()() { return values[std::min(next++, values.size() - 1)]; }
};

// Weights of three unit vectors pointing different ways.
ThreeSystems WithWeights() {
    ThreeSystems m;
    Draws draws{{0.9, 0.6, 0.2, 0.1, 0.8, 0.7, 0.45, 0.3, 0.95}};
    // std::ref hands over this one Draws object, so its position is kept even if the callee copies
    // its argument.
    m.NewWeights(std::ref(draws));
    return m;
}

double Length(const galdony::Array1to3<double>& w) {
    return std::sqrt(w[1] * w[1] + w[2] * w[2] + w[3] * w[3]);
}

}  // namespace

TEST(NewWeights, ScalesEachSystemsDrawsToUnitLengthAndCopiesThemOut) {
    ThreeSystems m = WithWeights();
    // The nine draws of WithWeights, three to a system, each mapped by 2 * draw - 1 from 0..1 to
    // -1..1: 0.9, 0.6, 0.2 become 0.8, 0.2, -0.6. Changing the draws there means changing this
    // table too.
    const double raw[3][3] = {{0.8, 0.2, -0.6}, {-0.8, 0.6, 0.4}, {-0.1, -0.4, 0.9}};
    for (int k = 1; k <= 3; ++k) {
        const double* r = raw[k - 1];
        // For system 1 the length is sqrt(0.64 + 0.04 + 0.36), about 1.0198, so its first weight
        // comes to about 0.784.
        const double s = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
        for (int j = 1; j <= 3; ++j) {
            EXPECT_NEAR(m.Systems[k].InWeights[j], r[j - 1] / s, 1e-15) << k << "," << j;
            EXPECT_EQ(m.Systems[k].OutWeights[j], m.Systems[k].InWeights[j]);
        }
        EXPECT_NEAR(Length(m.Systems[k].InWeights), 1.0, 1e-15);
    }
}

TEST(NewWeights, DrawsASystemAgainWhenAllThreeDrawsGiveZero) {
    ThreeSystems m;
    // A draw of 0.5 maps to 0 and 0.0 maps to -1. System 1 uses up six draws, a zero triple and
    // then (-1, 0, 0); system 2 takes the next three for (0, -1, 0) and system 3 the last three
    // for (0, 0, -1).
    Draws draws{{0.5, 0.5, 0.5, 0.0, 0.5, 0.5, 0.5, 0.0, 0.5, 0.5, 0.5, 0.0}};
    m.NewWeights(std::ref(draws));
    // System 1 draws again and gets (-1, 0, 0) rather than 0/0.
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= 3; ++j)
            EXPECT_EQ(m.Systems[k].InWeights[j], j == k ? -1.0 : 0.0) << k << "," << j;
}

// Exact comparison is right here: sums and products of zeros have no rounding, so a result other
// than zero would mean that a step adds something of its own.
TEST(StepSystems, FromRestWithEverySliderAtZeroEverythingStaysExactlyZero) {
    ThreeSystems m = WithWeights();
    for (int step = 0; step < 600; ++step) StepSystems(m);
    for (int k = 1; k <= 3; ++k) {
        const auto& s = m.Systems[k];
        EXPECT_EQ(s.P, 0.0);
        EXPECT_EQ(s.E, 0.0);
        EXPECT_EQ(s.Qo, 0.0);
        EXPECT_EQ(m.EV[k], 0.0);
    }
}

TEST(StepSystems, ReferenceOneActsThroughTheVariablesOneStepLater) {
    ThreeSystems m = WithWeights();
    m.SetReference(1, SliderValue(100));
    ASSERT_EQ(m.Systems[1].R, 1.0);
    const auto& w1 = m.Systems[1].InWeights;

    // Perceptions are taken from the variables as the previous step left them, still 0 here, so
    // the error is the whole reference of 1. The output and the variables then change within this
    // same step.
    StepSystems(m);
    EXPECT_EQ(m.Systems[1].P, 0.0);
    EXPECT_EQ(m.Systems[1].E, 1.0);
    EXPECT_NEAR(m.Systems[1].Qo, 2.0 / 3, 1e-15);
    EXPECT_EQ(m.Systems[2].Qo, 0.0);
    EXPECT_EQ(m.Systems[3].Qo, 0.0);
    // Only system 1 has an output so far, so each variable is that output times one of its
    // weights.
    for (int j = 1; j <= 3; ++j) EXPECT_NEAR(m.EV[j], 2.0 / 3 * w1[j], 1e-15) << j;

    StepSystems(m);
    EXPECT_NEAR(m.Systems[1].P, 2.0 / 3, 1e-15);  // its own weights have length 1
    EXPECT_NEAR(m.Systems[1].E, 1.0 / 3, 1e-15);
    for (int k = 2; k <= 3; ++k) {
        const auto& s = m.Systems[k];
        double seen = 0;
        // The dot product of both weight vectors says how much of system 1's output this system
        // perceives. It is not zero for these draws, which the checks below rely on.
        for (int j = 1; j <= 3; ++j) seen += s.InWeights[j] * m.Systems[1].InWeights[j];
        EXPECT_NEAR(s.P, 2.0 / 3 * seen, 1e-15) << k;
        EXPECT_NE(s.P, 0.0);
        EXPECT_NE(s.Qo, 0.0);
    }
}

// The variables start at 0, so after one step the perception is exactly the disturbance. In the
// second case the slider at -999 gives P = -9.99 and E = 1.5 + 9.99 = 11.49.
TEST(StepSystems, ADisturbanceReachesOnlyItsOwnPerceptionInTheSameStep) {
    const struct {
        int k;
        int reference, disturbance;  // slider positions
    } cases[] = {{1, 0, 250}, {2, 150, -999}, {3, -300, 999}};
    for (const auto& c : cases) {
        ThreeSystems m = WithWeights();
        m.SetReference(c.k, SliderValue(c.reference));
        m.SetDisturbance(c.k, SliderValue(c.disturbance));
        StepSystems(m);
        const double d = c.disturbance / 100.0;
        EXPECT_EQ(m.Systems[c.k].P, d) << c.k;
        EXPECT_EQ(m.Systems[c.k].E, c.reference / 100.0 - d) << c.k;
        for (int other = 1; other <= 3; ++other)
            if (other != c.k) {
                EXPECT_EQ(m.Systems[other].P, 0.0) << c.k << " " << other;
            }
        double ev = 0;  // the variables hold the outputs alone, never the disturbance
        // The other two systems have no output yet, so EV[j] is Qo times weight j; multiplying by
        // the weights again and summing gives Qo times the squared length, which is 1.
        for (int j = 1; j <= 3; ++j) ev += m.EV[j] * m.Systems[c.k].OutWeights[j];
        EXPECT_NEAR(ev, m.Systems[c.k].Qo, 1e-12);
    }
}

TEST(StepSystems, ConflictingSystemsAreHeldAtExactlyTheOutputLimit) {
    // Systems 1 and 2 see the same sum and want opposite values of it: their
    // outputs run apart until both are held at the limit.
    ThreeSystems m;
    for (int j = 1; j <= 3; ++j) {
        // The weights are set by hand as unit vectors, since NewWeights would not give two systems
        // the same one. The comparison converts to 1.0 or 0.0.
        m.Systems[1].InWeights[j] = m.Systems[1].OutWeights[j] = (j == 1);
        m.Systems[2].InWeights[j] = m.Systems[2].OutWeights[j] = (j == 1);
        m.Systems[3].InWeights[j] = m.Systems[3].OutWeights[j] = (j == 3);
    }
    m.SetReference(1, SliderValue(500));
    m.SetReference(2, SliderValue(-500));
    int held = 0;
    for (int step = 0; step < 1200; ++step) {
        StepSystems(m);
        ASSERT_LE(std::fabs(m.Systems[1].Qo), ThreeSystems::OutputLimit);
        ASSERT_LE(std::fabs(m.Systems[2].Qo), ThreeSystems::OutputLimit);
        // The limit is compared exactly because a held output is set to it, not merely brought
        // near. At 2000 and -2000 the outputs cancel in EV 1, so system 1 perceives 0 and its
        // error stays at 5.
        if (m.Systems[1].Qo == 2000) {
            ++held;
            EXPECT_EQ(m.Systems[2].Qo, -2000.0);
            EXPECT_GT(m.Systems[1].E, 0.0);  // a steady error remains
            EXPECT_EQ(m.EV[1], 0.0);
        }
    }
    // Without this count the checks inside the if could be skipped on every step and the test
    // would still pass.
    EXPECT_GT(held, 500);
    // Reversing the conflict brings both back inside at once.
    m.SetReference(1, SliderValue(-500));
    m.SetReference(2, SliderValue(500));
    StepSystems(m);
    EXPECT_LT(m.Systems[1].Qo, 2000.0);
    EXPECT_GT(m.Systems[2].Qo, -2000.0);
}

TEST(StepSystems, ExtremeSlidersOnRandomWeightsStayWithinTheLimit) {
    // Weights from the program's generator at fixed seeds, so that a failure replays.
    for (const std::uint32_t seed : {1u, 7u, 2024u, 31337u, 4000000000u}) {
        SCOPED_TRACE(seed);
        ThreeSystems m = galdony::Start(seed);
        const int positions[] = {999, -999, 999};
        for (int k = 1; k <= 3; ++k) {
            m.SetReference(k, SliderValue(positions[k - 1]));
            // The disturbance goes to the opposite end from the reference, so from rest the first
            // error is the largest the sliders allow: 9.99 + 9.99 = 19.98.
            m.SetDisturbance(k, SliderValue(-positions[k - 1]));
        }
        for (int step = 0; step < 6000; ++step) {
            StepSystems(m);
            for (int k = 1; k <= 3; ++k) {
                ASSERT_TRUE(std::isfinite(m.Systems[k].P));
                ASSERT_LE(std::fabs(m.Systems[k].Qo), ThreeSystems::OutputLimit);
                // No weight of a unit vector exceeds 1 in size, so three outputs of at most 2000
                // can bring a variable to 6000 at the most.
                ASSERT_LE(std::fabs(m.EV[k]), 3 * ThreeSystems::OutputLimit);
            }
        }
    }
}

TEST(NewWeights, WhileRunningKeepsOutputsAndTheNextStepUsesTheNewWeights) {
    ThreeSystems m = WithWeights();
    m.SetReference(1, SliderValue(999));
    m.SetReference(2, SliderValue(-700));
    m.SetDisturbance(3, SliderValue(400));
    for (int step = 0; step < 120; ++step) StepSystems(m);
    // A copy by value, so that it keeps the old weights and variables while m goes on.
    const ThreeSystems before = m;

    Draws draws{{0.05, 0.95, 0.5, 0.3, 0.3, 0.9, 0.99, 0.01, 0.2}};
    m.NewWeights(std::ref(draws));
    for (int k = 1; k <= 3; ++k) {
        const auto &s = m.Systems[k], &b = before.Systems[k];
        EXPECT_EQ(s.Qo, b.Qo);
        EXPECT_EQ(s.P, b.P);
        EXPECT_EQ(s.R, b.R);
        EXPECT_EQ(s.D, b.D);
        EXPECT_EQ(m.EV[k], before.EV[k]);
        EXPECT_NE(s.InWeights[1], b.InWeights[1]);
    }
    StepSystems(m);
    for (int k = 1; k <= 3; ++k) {
        const auto& s = m.Systems[k];
        double p = 0;
        // The comparison below is exact, so the terms are added in this order with the disturbance
        // last; another order could round differently. The variables come from before, because the
        // step has already overwritten those in m.
        for (int j = 1; j <= 3; ++j) p = s.InWeights[j] * before.EV[j] + p;
        EXPECT_EQ(s.P, p + s.D) << k;
    }
}

TEST(Start, RestsWithTheFirstWeightsOfItsSeed) {
    const ThreeSystems started = galdony::Start(2024);
    EXPECT_EQ(shell::FirstDifference(started, galdony::Start(2024)), "");
    EXPECT_NE(started.Systems[1].InWeights, galdony::Start(2025).Systems[1].InWeights);
    // Nothing but the weights (and the generator that drew them) left the defaults.
    ThreeSystems resting = started;
    for (int k = 1; k <= 3; ++k) {
        EXPECT_NEAR(Length(started.Systems[k].InWeights), 1.0, 1e-15) << k;
        // Clearing the weights here and the generator below leaves a copy that must equal a
        // default ThreeSystems, so any other field that Start touched would be reported.
        resting.Systems[k].InWeights = resting.Systems[k].OutWeights = {};
    }
    resting.Random = ThreeSystems().Random;
    EXPECT_EQ(shell::FirstDifference(resting, ThreeSystems()), "");
    // The generator stands after those draws: asking for new weights gives the next ones.
    ThreeSystems asked = started;
    Apply(asked, galdony::Requests{.NewWeights = true});
    ThreeSystems drawn = started;
    drawn.NewWeights();
    EXPECT_EQ(shell::FirstDifference(asked, drawn), "");
    EXPECT_NE(asked.Systems[2].InWeights, started.Systems[2].InWeights);
    ThreeSystems unasked = started;
    Apply(unasked, galdony::Requests{});
    EXPECT_EQ(shell::FirstDifference(unasked, started), "");
}

TEST(Tick, AppliesTheInputsBeforeItsStepAndRecordsWhatItShows) {
    ThreeSystems m = galdony::Start(7);
    galdony::Inputs in;
    in.References[1] = SliderValue(100);
    in.Disturbances[3] = SliderValue(-250);
    ThreeSystems twice = m;
    Apply(twice, in);
    // Applying the same inputs again must change nothing: they set the references and disturbances
    // rather than add to them.
    Apply(twice, in);
    ThreeSystems once = m;
    Apply(once, in);
    EXPECT_EQ(shell::FirstDifference(twice, once), "");

    const galdony::TickEvents first = galdony::Tick(m, in);
    EXPECT_EQ(m.Steps, 1);
    EXPECT_EQ(m.Systems[1].E, 1.0);  // the reference acted in this very step
    EXPECT_EQ(m.Systems[3].P, -2.5);
    ASSERT_EQ(m.Record.Size(), 1u);
    EXPECT_EQ(first.Signals, m.Record.Newest());
    EXPECT_EQ(first.Signals.Step, 1);

    // Inputs back at their defaults: the next step has every slider at 0 again.
    ThreeSystems stepped = m;
    // The expected second tick is built by hand from a copy taken after the first: inputs first,
    // then one step. Outputs and variables carry over, so only the sliders return to 0.
    Apply(stepped, galdony::Inputs{});
    StepSystems(stepped);
    const galdony::TickEvents second = galdony::Tick(m, galdony::Inputs{});
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(second.Signals.R[k], 0.0) << k;
        EXPECT_EQ(second.Signals.D[k], 0.0) << k;
        EXPECT_EQ(second.Signals.Qo[k], stepped.Systems[k].Qo) << k;
        EXPECT_EQ(second.Signals.EV[k], stepped.EV[k]) << k;
    }
    EXPECT_EQ(second.Signals.Step, 2);
    EXPECT_EQ(m.Record.Size(), 2u);
}
