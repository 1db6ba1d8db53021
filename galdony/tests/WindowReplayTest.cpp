// Galdony's window driven tick by tick with scripted slider moves and "Change"
// presses, against the model run alone with the same inputs and requests
// before the same ticks and from the same seed: the two must agree value for
// value after every tick.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSlider>
#include <cmath>

#include "FirstDifference.h"
#include "MainForm.h"
#include "ReplayScript.h"
#include "TestSupport.h"

using galdony::SliderValue;
using galdony::ThreeSystems;
using galdony::TMainForm;

namespace {

// The model run alone, with the inputs its sliders would hand each tick.
struct Alone {
    ThreeSystems Model;
    galdony::Inputs In;
};

// Happens before its tick (1 = the first step).
using Input = testsupport::ScriptedInput<TMainForm, Alone>;

Input Reference(int tick, int k, int position) {
    return {tick, [=](TMainForm& w) { w.RefTrackBars[k]->setValue(position); },
            [=](Alone& a) { a.In.References[k] = SliderValue(position); }};
}

Input Disturbance(int tick, int k, int position) {
    return {tick, [=](TMainForm& w) { w.DTrackBars[k]->setValue(position); },
            [=](Alone& a) { a.In.Disturbances[k] = SliderValue(position); }};
}

Input Change(int tick) {
    return {tick, [](TMainForm& w) { w.NewWeightsBtn->click(); },
            [](Alone& a) { Apply(a.Model, galdony::Requests{.NewWeights = true}); }};
}

}  // namespace

TEST(GaldonyReplay, WindowAndModelAloneAgreeForEveryTickOfAScriptedRun) {
    // A seed whose first weights let this script drive outputs to their limit.
    constexpr std::uint32_t kSeed = 6148;
    const Input script[] = {
        // The first call drew weights from the clock's seed; both start again from one seed.
        {1, [](TMainForm& w) { testsupport::StartFrom(w, kSeed); },
         [](Alone& a) { a.Model = galdony::Start(kSeed); }},
        Reference(1, 1, 500),
        Reference(20, 2, -500),  // in conflict with system 1
        Disturbance(45, 3, 999),
        Reference(80, 3, 250),
        Change(120),
        Disturbance(121, 1, -999),
        Reference(160, 1, 999),
        Reference(161, 2, -999),
        Change(200),
        Change(201),  // twice in a row
        Disturbance(240, 2, 300),
        Reference(300, 2, 0),
        Disturbance(301, 3, -999),
        Change(360),
        Reference(420, 1, -1),
        Disturbance(480, 1, 0),
        Change(540),
        Reference(541, 3, -999),
    };
    constexpr int kTicks = 620;

    testsupport::FakeLoopScope scope;
    TMainForm form;
    form.showMaximized();
    QApplication::processEvents();
    testsupport::RunIdleCalls(form.Loop(), scope.clock, 1);  // the first call takes no step
    Alone alone;

    int held = 0;
    for (int tick = 1; tick <= kTicks; ++tick) {
        testsupport::ApplyDue(script, tick, form, alone);
        testsupport::RunIdleCalls(form.Loop(), scope.clock, 1);
        galdony::Tick(alone.Model, alone.In);
        for (int k = 1; k <= 3; ++k)
            held += std::fabs(alone.Model.Systems[k].Qo) == ThreeSystems::OutputLimit;
        ASSERT_EQ(shell::FirstDifference(form.Model, alone.Model), "") << "after tick " << tick;
    }
    // The script did reach the output limit, where the arithmetic is clamped.
    EXPECT_GT(held, 0);
    EXPECT_EQ(form.DTrackBars[3]->value(), -999);
}
