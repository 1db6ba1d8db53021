// The analysis of a run and the model fit: correlations and the choice rule,
// the integrating model and its RMS error, and whole runs by a simulated
// person who holds one characteristic.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "ModelFit.h"
#include "RunAnalysis.h"
#include "RunInputs.h"

using namespace ardenwick;

namespace {

Series Wave(double amplitude, double period, double phase = 0) {
    Series s{};
    for (int i = 0; i < kSamples; ++i)
        s[i] = std::round(amplitude * std::sin(2 * M_PI * i / period + phase));
    return s;
}

Series Negated(const Series& s) {
    Series n{};
    for (int i = 0; i < kSamples; ++i) n[i] = -s[i];
    return n;
}

TEST(Correlation, PearsonOfRecordedSeries) {
    const Series a = Wave(500, 900), b = Wave(300, 700, 1.0);
    EXPECT_NEAR(Correlation(a, a), 1.0, 1e-12);
    EXPECT_NEAR(Correlation(a, Negated(a)), -1.0, 1e-12);
    EXPECT_NEAR(Correlation(a, b), Correlation(b, a), 1e-15);
    EXPECT_LT(std::abs(Correlation(Wave(500, 3600), Wave(500, 3600, M_PI / 2))), 0.01);
    Series flat{};
    flat.fill(250);
    EXPECT_EQ(Correlation(a, flat), 0.0);  // a series that did not vary
    EXPECT_EQ(Correlation(flat, a), 0.0);
}

RecordedRun RunOf(const Series& d1, const Series& d2, const Series& d3, const Series& mouse) {
    RecordedRun r;
    r.Dist1Data = d1;
    r.Dist2Data = d2;
    r.Dist3Data = d3;
    r.MouseData = mouse;
    for (int i = 0; i < kSamples; ++i) {
        r.PositionData[i] = std::clamp(std::round((mouse[i] + d1[i]) * 1.5), -1000.0, 1000.0);
        r.AxisData[i] = mouse[i] + d2[i];
        r.ShapeData[i] = mouse[i] + d3[i];
    }
    return r;
}

TEST(Choice, SliderNeverMovedChoosesNothing) {
    const Series still{};
    const Correlations c =
        ComputeCorrelations(RunOf(Wave(500, 900), Wave(400, 1300), Wave(300, 2000), still));
    EXPECT_EQ(c.CorrDist1Mouse, 0.0);
    EXPECT_EQ(c.CorrDist2Mouse, 0.0);
    EXPECT_EQ(c.CorrDist3Mouse, 0.0);
    EXPECT_EQ(c.CorrPosMouse, 0.0);
    EXPECT_NEAR(c.CorrPosDist, 1.0, 1e-3);
    EXPECT_EQ(ChooseCharacteristic(c), -1);
}

TEST(Choice, PerfectCancellationOfThePositionDisturbance) {
    const Series d1 = Wave(500, 900);
    const Correlations c =
        ComputeCorrelations(RunOf(d1, Wave(400, 1300, 0.3), Wave(300, 2000, 2.0), Negated(d1)));
    EXPECT_NEAR(c.CorrDist1Mouse, -1.0, 1e-12);
    EXPECT_EQ(c.CorrPosDist, 0.0);  // the position stayed at 0
    EXPECT_EQ(ChooseCharacteristic(c), 0);
}

TEST(Choice, MostNegativeDisturbanceSliderValueWinsTiesToTheEarlier) {
    struct Case {
        double d1, d2, d3;
        int chosen;
    };
    const Case cases[] = {
        {-0.5, -0.5, -0.1, 0}, {-0.1, -0.7, -0.7, 1}, {-0.6, -0.2, -0.6, 0}, {0.2, 0.1, -1e-4, 2},
        {0.0, 0.3, 0.0, -1},   {0.9, 0.8, 0.7, -1},   {-0.3, -0.31, 0.0, 1},
    };
    for (const Case& k : cases) {
        Correlations c;
        c.CorrDist1Mouse = k.d1;
        c.CorrDist2Mouse = k.d2;
        c.CorrDist3Mouse = k.d3;
        EXPECT_EQ(ChooseCharacteristic(c), k.chosen) << k.d1 << " " << k.d2 << " " << k.d3;
    }
}

TEST(ModelFit, ConstantDisturbanceGivesTheClosedForm) {
    Series d{};
    d.fill(300);
    for (double gain : {0.1, 1.0, 10.0}) {
        ModelParams p;
        p.ModelGain = gain;
        Series m{};
        ComputeModel(d, p, 200, m);
        for (int i : {0, 1, 59, 600, 3599}) {
            const double expected = -300 * (1 - std::pow(1 - gain / 60, i + 1));
            EXPECT_NEAR(m[i], expected, 1e-9 * 300) << gain << " " << i;
        }
    }
}

TEST(ModelFit, ReferenceIsInPixelsOfTheDisplay) {
    Series d{};
    ModelParams p;
    p.ModelGain = 10;
    p.ModelRef = 20;
    Series m{};
    ComputeModel(d, p, 240, m);  // one pixel is 10 units
    EXPECT_NEAR(m[3599], 200, 1e-6);
    ComputeModel(d, p, 0, m);  // a display with no height counts as one pixel high
    EXPECT_TRUE(std::isfinite(m[3599]));
    EXPECT_NEAR(m[3599], 48000, 1e-3);
}

TEST(ModelFit, RmsErrorInPercentOfTheSlidersRange) {
    Series mouse{}, model{};
    // Slider that never moved: range 1, result 100 x RMS of the model.
    model.fill(3);
    EXPECT_NEAR(RmsErrorPercent(mouse, model), 300, 1e-9);
    // Slider between 100 and 300: measured from its middle, 200.
    for (int i = 0; i < kSamples; ++i) mouse[i] = i % 2 ? 300 : 100;
    model.fill(0);
    EXPECT_NEAR(RmsErrorPercent(mouse, model), 100 * 100.0 / 200, 1e-9);
    for (int i = 0; i < kSamples; ++i) model[i] = mouse[i] - 200;
    EXPECT_EQ(RmsErrorPercent(mouse, model), 0.0);
}

// A person who holds characteristic `held` moves the slider against the
// disturbance of that characteristic as it was seen in the last step. The
// step after the last sample analyses the run.
int ChoiceOfAPersonHolding(int held, std::uint32_t seed) {
    auto run = std::make_unique<ObjectRun>(Start(seed));
    run->StartRun();
    Inputs in;
    int seen = 0;
    for (int step = 0; step < 180 + kSamples; ++step) {
        in.Mouse = std::clamp(-seen, -600, 600);
        Tick(*run, in);
        seen = held == 0 ? run->Dist1 : held == 1 ? run->Dist2 : run->Dist3;
    }
    EXPECT_EQ(run->RunState, rsPlotting);
    EXPECT_EQ(Tick(*run, in).Step, StepEvent::Analysed);
    EXPECT_EQ(run->RunState, rsAnalysed);
    const Correlations& c = run->Corr;
    const double own[] = {c.CorrDist1Mouse, c.CorrDist2Mouse, c.CorrDist3Mouse};
    EXPECT_LT(own[held], -0.99);
    EXPECT_EQ(run->ChosenCharacteristic, run->AnalysisChoice);
    return run->AnalysisChoice;
}

TEST(SimulatedPerson, TheAnalysisFindsTheHeldCharacteristic) {
    for (std::uint32_t seed : {1u, 2u, 3u})
        for (int held = 0; held < 3; ++held)
            EXPECT_EQ(ChoiceOfAPersonHolding(held, seed), held) << "seed " << seed;
}

}  // namespace
