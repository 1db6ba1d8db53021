// Galdony's window driven tick by tick with scripted slider moves and "Change"
// presses, against the model run alone with the same calls before the same
// ticks and the same generator seed: the two must agree value for value after
// every tick.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSlider>
#include <cmath>

#include "MainForm.h"
#include "ReplayScript.h"
#include "TestSupport.h"

using galdony::SliderValue;
using galdony::ThreeSystems;
using galdony::TMainForm;

namespace {

// Happens before its tick (1 = the first step).
using Input = testsupport::ScriptedInput<TMainForm, ThreeSystems>;

Input Reference(int tick, int k, int position) {
    return {tick, [=](TMainForm& w) { w.RefTrackBars[k]->setValue(position); },
            [=](ThreeSystems& m) { m.SetReference(k, SliderValue(position)); }};
}

Input Disturbance(int tick, int k, int position) {
    return {tick, [=](TMainForm& w) { w.DTrackBars[k]->setValue(position); },
            [=](ThreeSystems& m) { m.SetDisturbance(k, SliderValue(position)); }};
}

Input Change(int tick) {
    return {tick, [](TMainForm& w) { w.NewWeightsBtn->click(); },
            [](ThreeSystems& m) { m.NewWeights(); }};
}

// The first field in which two models differ, or success.
::testing::AssertionResult SameSystems(const ThreeSystems& a, const ThreeSystems& b) {
    testsupport::FieldComparer field;
    for (int k = 1; k <= 3; ++k) {
        const auto &s = a.Systems[k], &t = b.Systems[k];
        const std::string n = "Systems[" + std::to_string(k) + "].";
        field(n + "P", s.P, t.P);
        field(n + "R", s.R, t.R);
        field(n + "E", s.E, t.E);
        field(n + "Qo", s.Qo, t.Qo);
        field(n + "D", s.D, t.D);
        field(n + "InWeights", s.InWeights, t.InWeights);
        field(n + "OutWeights", s.OutWeights, t.OutWeights);
        field("EV[" + std::to_string(k) + "]", a.EV[k], b.EV[k]);
    }
    field("Dt", a.Dt, b.Dt);
    // The generators are at the same place if their next draws agree.
    shell::Uniform ra = a.Random, rb = b.Random;
    for (int i = 0; i < 4; ++i) field("next draw", ra.Next(), rb.Next());
    return field.Result();
}

}  // namespace

TEST(GaldonyReplay, WindowAndModelAloneAgreeForEveryTickOfAScriptedRun) {
    // A seed whose weights let this script drive outputs to their limit.
    constexpr std::uint32_t kSeed = 6148;
    const Input script[] = {
        // The first call drew weights from the clock; both start again from one seed.
        {1, [](TMainForm& w) { w.Model.Random.Seed(kSeed); },
         [](ThreeSystems& m) { m.Random.Seed(kSeed); }},
        Change(1),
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
    ThreeSystems alone;

    int held = 0;
    for (int tick = 1; tick <= kTicks; ++tick) {
        testsupport::ApplyDue(script, tick, form, alone);
        testsupport::RunIdleCalls(form.Loop(), scope.clock, 1);
        galdony::Tick(alone);
        for (int k = 1; k <= 3; ++k)
            held += std::fabs(alone.Systems[k].Qo) == ThreeSystems::OutputLimit;
        ASSERT_TRUE(SameSystems(form.Model, alone)) << "after tick " << tick;
    }
    // The script did reach the output limit, where the arithmetic is clamped.
    EXPECT_GT(held, 0);
    EXPECT_EQ(form.DTrackBars[3]->value(), -999);
}
