// Morrowfen's window driven tick by tick with scripted slider moves, radio
// choices and buttons, against the model run alone with the same calls before
// the same ticks: the two must agree value for value after every tick.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <functional>

#include "MainForm.h"
#include "ReplayScript.h"
#include "SameLoop.h"
#include "TestSupport.h"

using morrowfen::SameLoop;
using morrowfen::SingleLoop;
using morrowfen::TMainForm;

namespace {

// Happens before its tick (1 = the first step).
using Input = testsupport::ScriptedInput<TMainForm, SingleLoop>;

Input Slide(int tick, QSlider* TMainForm::*slider, int position,
            void (*model)(SingleLoop&, int position)) {
    return {tick, [=](TMainForm& w) { (w.*slider)->setValue(position); },
            [=](SingleLoop& m) { model(m, position); }};
}

Input Choose(int tick, shell::RadioGroup TMainForm::*group, int item,
             std::function<void(SingleLoop&)> model) {
    return {tick, [=](TMainForm& w) { (w.*group).Items[item]->click(); }, std::move(model)};
}

Input Press(int tick, QPushButton* TMainForm::*button, std::function<void(SingleLoop&)> model) {
    return {tick, [=](TMainForm& w) { (w.*button)->click(); }, std::move(model)};
}

void Nothing(SingleLoop&) {}

using namespace morrowfen;

void Reference(SingleLoop& m, int p) {
    m.SetReference(ReferenceForPosition(p));
}
void Disturbance(SingleLoop& m, int p) {
    m.SetManualDisturbance(DisturbanceForPosition(p));
}
void InputGain(SingleLoop& m, int p) {
    m.SetInputGain(InputGainForPosition(p));
}
void Delay(SingleLoop& m, int p) {
    m.SetDelaySteps(DelayStepsForPosition(p));
}
void OutputGain(SingleLoop& m, int p) {
    m.SetOutputGain(OutputGainForPosition(p));
}
void TimeConstant(SingleLoop& m, int p) {
    m.SetTimeConstant(TimeConstantForPosition(p));
}
void FeedbackGain(SingleLoop& m, int p) {
    m.SetFeedbackGain(FeedbackGainForPosition(p));
}
void NoModel(SingleLoop&, int) {}

void Pause(SingleLoop& m) {
    m.PressPause();
}
void Reset(SingleLoop& m) {
    m.Reset();
}

}  // namespace

TEST(MorrowfenReplay, WindowAndModelAloneAgreeForEveryTickOfAScriptedRun) {
    const Input script[] = {
        Slide(5, &TMainForm::SetReference, 80, Reference),
        Choose(12, &TMainForm::ShowSliders, 0, Nothing),
        Slide(20, &TMainForm::SetDisturbance, -45, Disturbance),
        Slide(33, &TMainForm::SetInputGain, 150, InputGain),
        Slide(41, &TMainForm::SetInOutDelay, 20, Delay),
        Press(47, &TMainForm::SetGraphs, Nothing),
        Choose(60, &TMainForm::SetSpeed, 1, [](SingleLoop& m) { m.SetSpeed(false); }),
        Choose(75, &TMainForm::AutoDisturb, 1, [](SingleLoop& m) { m.SetAutoDisturbance(true); }),
        Slide(90, &TMainForm::SetScale, 2, NoModel),
        Press(101, &TMainForm::PauseButton, Pause),  // pauses at the mark after tick 120
        Slide(130, &TMainForm::SetOutputGain, 60, OutputGain),
        Slide(131, &TMainForm::SetOutputTC, 120, TimeConstant),
        Press(150, &TMainForm::PauseButton, Pause),  // resumes
        Slide(151, &TMainForm::SetFeedbackGain, 7, FeedbackGain),
        // The slider takes over from the automatic value, to the nearest whole unit.
        Choose(190, &TMainForm::AutoDisturb, 0, [](SingleLoop& m) { m.SetAutoDisturbance(false); }),
        Choose(220, &TMainForm::SetSpeed, 0, [](SingleLoop& m) { m.SetSpeed(true); }),
        Slide(221, &TMainForm::SetReference, -150, Reference),
        Press(250, &TMainForm::PauseButton, Pause),  // still pending at the reset
        Press(262, &TMainForm::ResetButton, Reset),
        Slide(290, &TMainForm::SetFeedbackGain, -1, FeedbackGain),  // positive feedback
        Slide(291, &TMainForm::SetReference, 150, Reference),
        Choose(320, &TMainForm::AutoDisturb, 1, [](SingleLoop& m) { m.SetAutoDisturbance(true); }),
        Choose(340, &TMainForm::SetSpeed, 1, [](SingleLoop& m) { m.SetSpeed(false); }),
        Press(360, &TMainForm::ResetButton, Reset),  // automatic and slow at the reset
        Slide(361, &TMainForm::SetInOutDelay, 60, Delay),
        Choose(400, &TMainForm::AutoDisturb, 0, [](SingleLoop& m) { m.SetAutoDisturbance(false); }),
        Slide(401, &TMainForm::SetDisturbance, 150, Disturbance),
        Choose(420, &TMainForm::ShowSliders, 1, Nothing),
        Slide(421, &TMainForm::SetInputGain, 1, InputGain),  // moved while hidden
        Press(450, &TMainForm::PauseButton, Pause),
        Slide(500, &TMainForm::SetReference, 30, Reference),  // while paused
        Press(520, &TMainForm::PauseButton, Pause),
        Press(530, &TMainForm::SetGraphs, Nothing),
        Slide(560, &TMainForm::SetOutputTC, 10, TimeConstant),
        Slide(561, &TMainForm::SetOutputGain, 0, OutputGain),
    };
    constexpr int kTicks = 660;

    testsupport::FakeLoopScope scope;
    TMainForm form;
    form.showMaximized();
    QApplication::processEvents();
    testsupport::RunIdleCalls(form.Loop(), scope.clock, 1);  // the first call takes no step
    SingleLoop alone;
    ASSERT_TRUE(SameLoop(form.Model, alone));

    int paused = 0;
    for (int tick = 1; tick <= kTicks; ++tick) {
        testsupport::ApplyDue(script, tick, form, alone);
        testsupport::RunIdleCalls(form.Loop(), scope.clock, 1);
        morrowfen::Tick(alone);
        paused += alone.Paused;
        ASSERT_TRUE(SameLoop(form.Model, alone)) << "after tick " << tick;
    }
    // The script did reach what it meant to: two pauses, and a run again at the end.
    EXPECT_GT(paused, 60);
    EXPECT_FALSE(form.Model.Paused);
    EXPECT_EQ(form.PauseButton->text(), "Pause");
}
