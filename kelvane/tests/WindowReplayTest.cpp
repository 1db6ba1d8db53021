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
#include <string>
#include <vector>

#include "FirstDifference.h"
#include "Learning.h"
#include "MainForm.h"
#include "ReplayScript.h"
#include "TestSupport.h"

using namespace kelvane;

namespace {

constexpr std::uint32_t kSeed = 1000;

// The model alone, with what the controls would give it.
struct Headless {
    ReorgModel m = Start(kSeed);
    Inputs inputs;
    bool paused = false;
    int cycleEnds = 0;
    int globalDecisions = 0;  // cycle ends whose decision is taken in Global mode

    void Tick() {
        if (paused) return;
        if (!kelvane::Tick(m, inputs).CycleEnd) return;
        ++cycleEnds;
        if (m.GlobalMode) ++globalDecisions;
    }
};

// Happens before its tick (1 = the first step).
using Input = testsupport::ScriptedInput<TMainForm, Headless>;

const std::function<void(Headless&)> kDisplayOnly = [](Headless&) {};

}  // namespace

TEST(WindowVsHeadless, ScriptedRunAgreesAfterEveryTick) {
    testsupport::FakeLoopScope scope;
    TMainForm w;
    testsupport::StartFrom(w, kSeed);
    w.showMaximized();
    QApplication::processEvents();
    Headless h;

    const std::vector<Input> script = {
        // Slow, already chosen: nothing happens
        {60, [](TMainForm& w) { w.SpeedRadio.Items[1]->click(); }, kDisplayOnly},
        // X-Axis slider
        {100, [](TMainForm& w) { w.SetRefX->setValue(60); },
         [](Headless& h) { h.inputs.Mouse.X = 60; }},
        // Mouse Control
        {150, [](TMainForm& w) { w.PatternRadio.Items[2]->click(); },
         [](Headless& h) { h.inputs.Pattern = RefPattern::Mouse; }},
        // Y-Axis slider past its end
        {200, [](TMainForm& w) { w.SetRefY->setValue(-300); },
         [](Headless& h) { h.inputs.Mouse.Y = -125; }},
        // Global
        {260, [](TMainForm& w) { w.ReorgRadio.Items[1]->click(); },
         [](Headless& h) { h.inputs.GlobalMode = true; }},
        // Pause
        {300, [](TMainForm& w) { w.PauseBtn->click(); }, [](Headless& h) { h.paused = true; }},
        // Continue
        {340, [](TMainForm& w) { w.PauseBtn->click(); }, [](Headless& h) { h.paused = false; }},
        // Fast
        {420, [](TMainForm& w) { w.SpeedRadio.Items[0]->click(); },
         [](Headless& h) { h.inputs.Fast = true; }},
        // Cross Axes
        {500, [](TMainForm& w) { w.PatternRadio.Items[1]->click(); },
         [](Headless& h) { h.inputs.Pattern = RefPattern::CrossAxes; }},
        // Lissajous
        {1500, [](TMainForm& w) { w.PatternRadio.Items[0]->click(); },
         [](Headless& h) { h.inputs.Pattern = RefPattern::Lissajous; }},
        // Weights: Reorg
        {1600, [](TMainForm& w) { w.WeightRadio.Items[1]->click(); }, kDisplayOnly},
        // Slow, which ends the cycle at once
        {1700, [](TMainForm& w) { w.SpeedRadio.Items[1]->click(); },
         [](Headless& h) {
             h.inputs.Fast = false;
             EndCycleForSlow(h.m);
         }},
        // Determinant range 0.80 to 0.89
        {1800, [](TMainForm& w) { w.DetTrackBar->setValue(8); },
         [](Headless& h) { h.inputs.DetLow = DetLowFromPosition(8); }},
        // Get New Weights
        {1850, [](TMainForm& w) { w.WeightsBtn->click(); },
         [](Headless& h) { Apply(h.m, Requests{.NewInputWeights = true}); }},
        // View turned, shrunk and reset (which leaves the size): the model
        // keeps the view its dots are drawn in
        {1900,
         [](TMainForm& w) {
             w.RotateX->setValue(90);
             w.ChangeSize->setValue(3000);
             w.ResetViewBtn->click();
         },
         [](Headless& h) { h.inputs.View.SizeOffset = 3000; }},
        // Local
        {2000, [](TMainForm& w) { w.ReorgRadio.Items[0]->click(); },
         [](Headless& h) { h.inputs.GlobalMode = false; }},
        // Fast
        {2100, [](TMainForm& w) { w.SpeedRadio.Items[0]->click(); },
         [](Headless& h) { h.inputs.Fast = true; }},
        // Mouse Control with Z-Axis
        {2200,
         [](TMainForm& w) {
             w.SetRefZ->setValue(-90);
             w.PatternRadio.Items[2]->click();
         },
         [](Headless& h) {
             h.inputs.Mouse.Z = -90;
             h.inputs.Pattern = RefPattern::Mouse;
         }},
        // Lissajous
        {3000, [](TMainForm& w) { w.PatternRadio.Items[0]->click(); },
         [](Headless& h) { h.inputs.Pattern = RefPattern::Lissajous; }},
    };

    // The first idle call sets up and takes no step.
    testsupport::RunIdleCalls(w.Loop(), scope.clock, 1);
    ASSERT_EQ(shell::FirstDifference(w.Model, h.m), "") << "after the first call";
    constexpr int kTicks = 6000;
    int applied = 0;
    for (int tick = 1; tick <= kTicks; ++tick) {
        applied += testsupport::ApplyDue(script, tick, w, h);
        testsupport::RunIdleCalls(w.Loop(), scope.clock, 1);
        h.Tick();
        ASSERT_EQ(shell::FirstDifference(w.Model, h.m), "") << "after tick " << tick;
    }
    EXPECT_EQ(applied, int(script.size()));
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
