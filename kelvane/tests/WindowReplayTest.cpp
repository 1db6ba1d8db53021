// Kelvane's window driven idle call by idle call with scripted control
// changes, against the model run alone with the same inputs before the same
// ticks and the same seeds: the two must agree value for value after every
// call, counters, cycle-end records and generator included.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <functional>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "Learning.h"
#include "MainForm.h"
#include "TestSupport.h"

using namespace kelvane;

namespace {

// Seeds 1000, 1001, ... in turn: the window's clock seeds made repeatable.
void FixedSeeds(ReorgModel& m) {
    m.Reseed = [seed = 1000u](shell::Uniform& u) mutable { u.Seed(seed++); };
}

// The model alone, with what the controls would give it.
struct Headless {
    ReorgModel m;
    TickInputs inputs;
    bool paused = false;
    int cycleEnds = 0;
    int globalDecisions = 0;  // cycle ends whose decision is taken in Global mode

    Headless() {
        FixedSeeds(m);
        InitReorgModel(m);
        StartLearning(m);
    }
    void Tick() {
        if (paused) return;
        if (!kelvane::Tick(m, inputs)) return;
        ++cycleEnds;
        if (m.GlobalMode) ++globalDecisions;
    }
};

// One control event: what the user does in the window, and what the model
// alone is given for it.
struct Input {
    int tick;  // happens before this tick (1 = the first step)
    const char* what;
    std::function<void(TMainForm&)> window;
    std::function<void(Headless&)> model;
};

const std::function<void(Headless&)> kDisplayOnly = [](Headless&) {};

// Collects the first field in which two models differ.
class FirstDifference {
  public:
    template <typename T>
    void operator()(const std::string& name, const T& a, const T& b) {
        if (text_.tellp() == 0 && !(a == b))
            text_ << name << ": " << std::setprecision(17) << a << " vs " << b;
    }
    void Each(const std::string& name, const Array1to3<double>& a, const Array1to3<double>& b) {
        for (int j = 1; j <= 3; ++j) (*this)(name + "[" + std::to_string(j) + "]", a[j], b[j]);
    }
    void Each(const std::string& name, const Array1to3<Array1to3<double>>& a,
              const Array1to3<Array1to3<double>>& b) {
        for (int k = 1; k <= 3; ++k) Each(name + "[" + std::to_string(k) + "]", a[k], b[k]);
    }
    std::string Text() const { return text_.str(); }

  private:
    std::ostringstream text_;
};

::testing::AssertionResult SameModel(const ReorgModel& a, const ReorgModel& b) {
    FirstDifference d;
    for (int k = 1; k <= 3; ++k) {
        const ReorgSystemType &s = a.Systems[k], &t = b.Systems[k];
        const std::string n = "Systems[" + std::to_string(k) + "].";
        d(n + "P", s.P, t.P);
        d(n + "R", s.R, t.R);
        d(n + "E", s.E, t.E);
        d(n + "Qo", s.Qo, t.Qo);
        d(n + "Gain", s.Gain, t.Gain);
        d(n + "SlowFactor", s.SlowFactor, t.SlowFactor);
        d.Each(n + "InWeights", s.InWeights, t.InWeights);
        d.Each(n + "OutWeights", s.OutWeights, t.OutWeights);
    }
    d.Each("ReorgWeights", a.ReorgWeights, b.ReorgWeights);
    d.Each("EV", a.EV, b.EV);
    d("Dt", a.Dt, b.Dt);
    d("Phase", a.Phase, b.Phase);
    d("CycleEnd", a.CycleEnd, b.CycleEnd);
    d("ReorgRequested", a.ReorgRequested, b.ReorgRequested);
    d("SumSq", a.SumSq, b.SumSq);
    d.Each("SystemSumSq", a.SystemSumSq, b.SystemSumSq);
    d("CycleMSE", a.CycleMSE, b.CycleMSE);
    d.Each("PrevError", a.PrevError, b.PrevError);
    d("DriftRate", a.DriftRate, b.DriftRate);
    d("DriftCap", a.DriftCap, b.DriftCap);
    d("GlobalMode", a.GlobalMode, b.GlobalMode);
    d("ReorgTick", a.ReorgTick, b.ReorgTick);
    d("Iterations", a.Iterations, b.Iterations);
    d("Reorganizations", a.Reorganizations, b.Reorganizations);
    d("DetLow", a.DetLow, b.DetLow);
    const CycleEndRecord &r = a.LastCycleEnd, &q = b.LastCycleEnd;
    d("LastCycleEnd.CycleMSE", r.CycleMSE, q.CycleMSE);
    d("LastCycleEnd.GraphMSE", r.GraphMSE, q.GraphMSE);
    d("LastCycleEnd.ReorgTick", r.ReorgTick, q.ReorgTick);
    d("LastCycleEnd.Iterations", r.Iterations, q.Iterations);
    d("LastCycleEnd.Reorganizations", r.Reorganizations, q.Reorganizations);
    d.Each("LastCycleEnd.Weights.In", r.Weights.In, q.Weights.In);
    d.Each("LastCycleEnd.Weights.Reorg", r.Weights.Reorg, q.Weights.Reorg);
    d.Each("LastCycleEnd.Weights.Out", r.Weights.Out, q.Weights.Out);
    d("LastCycleEnd.Weights.Determinant", r.Weights.Determinant, q.Weights.Determinant);
    d("LastCycleEnd.Weights.Iterations", r.Weights.Iterations, q.Weights.Iterations);
    // The generators are in the same state when they draw the same next values.
    shell::Uniform ga = a.Random, gb = b.Random;
    for (int i = 0; i < 3; ++i) d("next draw", ga.Next(), gb.Next());
    if (d.Text().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << d.Text();
}

}  // namespace

TEST(WindowVsHeadless, ScriptedRunAgreesAfterEveryTick) {
    testsupport::FakeLoopScope scope;
    TMainForm w;
    FixedSeeds(w.Model);
    w.showMaximized();
    QApplication::processEvents();
    Headless h;

    const std::vector<Input> script = {
        {60, "Slow, already chosen: nothing happens",
         [](TMainForm& w) { w.SpeedRadio.Items[1]->click(); }, kDisplayOnly},
        {100, "X-Axis slider", [](TMainForm& w) { w.SetRefX->setValue(60); },
         [](Headless& h) { h.inputs.Mouse.X = 60; }},
        {150, "Mouse Control", [](TMainForm& w) { w.PatternRadio.Items[2]->click(); },
         [](Headless& h) { h.inputs.Pattern = RefPattern::Mouse; }},
        {200, "Y-Axis slider past its end", [](TMainForm& w) { w.SetRefY->setValue(-300); },
         [](Headless& h) { h.inputs.Mouse.Y = -125; }},
        {260, "Global", [](TMainForm& w) { w.ReorgRadio.Items[1]->click(); },
         [](Headless& h) { h.m.GlobalMode = true; }},
        {300, "Pause", [](TMainForm& w) { w.PauseBtn->click(); },
         [](Headless& h) { h.paused = true; }},
        {340, "Continue", [](TMainForm& w) { w.PauseBtn->click(); },
         [](Headless& h) { h.paused = false; }},
        {420, "Fast", [](TMainForm& w) { w.SpeedRadio.Items[0]->click(); }, kDisplayOnly},
        {500, "Cross Axes", [](TMainForm& w) { w.PatternRadio.Items[1]->click(); },
         [](Headless& h) { h.inputs.Pattern = RefPattern::CrossAxes; }},
        {1500, "Lissajous", [](TMainForm& w) { w.PatternRadio.Items[0]->click(); },
         [](Headless& h) { h.inputs.Pattern = RefPattern::Lissajous; }},
        {1600, "Weights: Reorg", [](TMainForm& w) { w.WeightRadio.Items[1]->click(); },
         kDisplayOnly},
        {1700, "Slow", [](TMainForm& w) { w.SpeedRadio.Items[1]->click(); },
         [](Headless& h) { EndCycleForSlow(h.m); }},
        {1800, "Determinant range 0.80 to 0.89", [](TMainForm& w) { w.DetTrackBar->setValue(8); },
         [](Headless& h) { h.m.DetLow = DetLowFromPosition(8); }},
        {1850, "Get New Weights", [](TMainForm& w) { w.WeightsBtn->click(); },
         [](Headless& h) { NewInputWeights(h.m); }},
        {1900, "View turned, shrunk and reset",
         [](TMainForm& w) {
             w.RotateX->setValue(90);
             w.ChangeSize->setValue(3000);
             w.ResetViewBtn->click();
         },
         kDisplayOnly},
        {2000, "Local", [](TMainForm& w) { w.ReorgRadio.Items[0]->click(); },
         [](Headless& h) { h.m.GlobalMode = false; }},
        {2100, "Fast", [](TMainForm& w) { w.SpeedRadio.Items[0]->click(); }, kDisplayOnly},
        {2200, "Mouse Control with Z-Axis",
         [](TMainForm& w) {
             w.SetRefZ->setValue(-90);
             w.PatternRadio.Items[2]->click();
         },
         [](Headless& h) {
             h.inputs.Mouse.Z = -90;
             h.inputs.Pattern = RefPattern::Mouse;
         }},
        {3000, "Lissajous", [](TMainForm& w) { w.PatternRadio.Items[0]->click(); },
         [](Headless& h) { h.inputs.Pattern = RefPattern::Lissajous; }},
    };

    // The first idle call sets up and takes no step.
    testsupport::RunIdleCalls(w.Loop(), scope.clock, 1);
    ASSERT_TRUE(SameModel(w.Model, h.m)) << "after the first call";
    constexpr int kTicks = 6000;
    auto next = script.begin();
    for (int tick = 1; tick <= kTicks; ++tick) {
        for (; next != script.end() && next->tick == tick; ++next) {
            next->window(w);
            next->model(h);
        }
        testsupport::RunIdleCalls(w.Loop(), scope.clock, 1);
        h.Tick();
        ASSERT_TRUE(SameModel(w.Model, h.m)) << "after tick " << tick;
    }
    EXPECT_EQ(next, script.end());
    // The run went through what it was meant to: cycle ends in both modes, a
    // new draw of input weights and counted reorganizations after it.
    EXPECT_GE(h.cycleEnds, 8);
    EXPECT_GT(h.globalDecisions, 0);
    EXPECT_GT(h.cycleEnds, h.globalDecisions);
    EXPECT_GT(h.m.Iterations, 3);
    EXPECT_GT(h.m.Reorganizations, 0);
    EXPECT_GE(h.m.DetLow, 0.8);
    EXPECT_GE(Determinant(h.m), 0.8);
}
