// Morrowfen's window driven tick by tick with scripted slider moves, radio
// choices and buttons, against the model run alone with the inputs and
// requests the same controls stand for, delivered before the same ticks: the
// two must agree value for value after every tick.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <functional>

#include "FirstDifference.h"
#include "MainForm.h"
#include "ReplayScript.h"
#include "TestSupport.h"

using morrowfen::Inputs;
using morrowfen::Requests;
using morrowfen::SingleLoop;
using morrowfen::TMainForm;

namespace {

// The loop run alone, with what its controls would have posted.
struct Alone {
    SingleLoop Loop = morrowfen::Start(morrowfen::kFixedSeed);
    Inputs In;
    Requests Asked;

    // One idle call of the window: the delivery, then the tick.
    void Tick() {
        Apply(Loop, In);
        Apply(Loop, Asked);
        Asked = {};
        morrowfen::Tick(Loop, In);
    }
};

// Happens before its tick (1 = the first step).
using Input = testsupport::ScriptedInput<TMainForm, Alone>;

Input Slide(int tick, QSlider* TMainForm::*slider, int position,
            std::function<void(Inputs&, int position)> model) {
    return {tick, [=](TMainForm& w) { (w.*slider)->setValue(position); },
            [=](Alone& a) {
                if (model) model(a.In, position);
            }};
}

Input Choose(int tick, shell::RadioGroup TMainForm::*group, int item,
             std::function<void(Inputs&)> model) {
    return {tick, [=](TMainForm& w) { (w.*group).Items[item]->click(); },
            [=](Alone& a) {
                if (model) model(a.In);
            }};
}

Input Press(int tick, QPushButton* TMainForm::*button, std::function<void(Alone&)> model) {
    return {tick, [=](TMainForm& w) { (w.*button)->click(); }, std::move(model)};
}

using namespace morrowfen;

void Reference(Inputs& in, int p) {
    in.Reference = ReferenceForPosition(p);
}
void Disturbance(Inputs& in, int p) {
    in.ManualDisturbance = DisturbanceForPosition(p);
}
void InputGain(Inputs& in, int p) {
    in.InputGain = InputGainForPosition(p);
}
void Delay(Inputs& in, int p) {
    in.DelaySteps = DelayStepsForPosition(p);
}
void OutputGain(Inputs& in, int p) {
    in.OutputGain = OutputGainForPosition(p);
}
void TimeConstant(Inputs& in, int p) {
    in.TimeConstant = TimeConstantForPosition(p);
}
void FeedbackGain(Inputs& in, int p) {
    in.FeedbackGain = FeedbackGainForPosition(p);
}
void Amplitude(Inputs& in, int p) {
    in.Amplitude = p;
}
void Automatic(Inputs& in) {
    in.AutoDisturbance = true;
}
void Manual(Inputs& in) {
    in.AutoDisturbance = false;
}
void Normal(Inputs& in) {
    in.NormalSpeed = true;
}
void Slow(Inputs& in) {
    in.NormalSpeed = false;
}

void Pause(Alone& a) {
    ++a.Asked.PausePresses;
}
// The Reset button: its request, and the sliders and speed it moves.
void Reset(Alone& a) {
    a.Asked = {.Reset = true};
    InputGain(a.In, kResetPositions.InputGain);
    Delay(a.In, kResetPositions.Delay);
    OutputGain(a.In, kResetPositions.OutputGain);
    TimeConstant(a.In, kResetPositions.TimeConstant);
    FeedbackGain(a.In, kResetPositions.FeedbackGain);
    Reference(a.In, kResetReferencePosition);
    Normal(a.In);
}
// The tick after Auto Disturbance "Off": the slider, moved to the value the
// loop took over, has posted it.
Input SliderFollows(int tick) {
    return {tick, nullptr, [](Alone& a) {
                a.In.ManualDisturbance = DisturbanceForPosition(a.Loop.ManualDisturbancePosition());
            }};
}

}  // namespace

TEST(MorrowfenReplay, WindowAndModelAloneAgreeForEveryTickOfAScriptedRun) {
    const Input script[] = {
        Slide(5, &TMainForm::SetReference, 80, Reference),
        Choose(12, &TMainForm::ShowSliders, 0, nullptr),
        Slide(20, &TMainForm::SetDisturbance, -45, Disturbance),
        Slide(33, &TMainForm::SetInputGain, 150, InputGain),
        Slide(41, &TMainForm::SetInOutDelay, 20, Delay),
        Press(47, &TMainForm::SetGraphs, nullptr),
        Choose(60, &TMainForm::SetSpeed, 1, Slow),
        Choose(75, &TMainForm::AutoDisturb, 1, Automatic),
        Slide(90, &TMainForm::SetScale, 2, Amplitude),
        Press(101, &TMainForm::PauseButton, Pause),  // pauses at the mark after tick 120
        Slide(130, &TMainForm::SetOutputGain, 60, OutputGain),
        Slide(131, &TMainForm::SetOutputTC, 120, TimeConstant),
        Press(150, &TMainForm::PauseButton, Pause),  // resumes
        Slide(151, &TMainForm::SetFeedbackGain, 7, FeedbackGain),
        // The slider takes over from the automatic value, to the nearest whole unit.
        Choose(190, &TMainForm::AutoDisturb, 0, Manual),
        SliderFollows(191),
        Choose(220, &TMainForm::SetSpeed, 0, Normal),
        Slide(221, &TMainForm::SetReference, -150, Reference),
        Press(250, &TMainForm::PauseButton, Pause),  // still pending at the reset
        Press(262, &TMainForm::ResetButton, Reset),
        Slide(290, &TMainForm::SetFeedbackGain, -1, FeedbackGain),  // positive feedback
        Slide(291, &TMainForm::SetReference, 150, Reference),
        Choose(320, &TMainForm::AutoDisturb, 1, Automatic),
        Choose(340, &TMainForm::SetSpeed, 1, Slow),
        Press(360, &TMainForm::ResetButton, Reset),  // automatic and slow at the reset
        Slide(361, &TMainForm::SetInOutDelay, 60, Delay),
        Choose(400, &TMainForm::AutoDisturb, 0, Manual),
        SliderFollows(401),
        Slide(401, &TMainForm::SetDisturbance, 150, Disturbance),
        Choose(420, &TMainForm::ShowSliders, 1, nullptr),
        Slide(421, &TMainForm::SetInputGain, 1, InputGain),  // moved while hidden
        Press(450, &TMainForm::PauseButton, Pause),
        Slide(500, &TMainForm::SetReference, 30, Reference),  // while paused
        Press(520, &TMainForm::PauseButton, Pause),
        Press(530, &TMainForm::SetGraphs, nullptr),
        Slide(560, &TMainForm::SetOutputTC, 10, TimeConstant),
        Slide(561, &TMainForm::SetOutputGain, 0, OutputGain),
    };
    constexpr int kTicks = 660;

    testsupport::FakeLoopScope scope;
    TMainForm form;
    form.showMaximized();
    QApplication::processEvents();
    testsupport::RunIdleCalls(form.Loop(), scope.clock, 1);  // the first call takes no step
    Alone alone;
    ASSERT_EQ(shell::FirstDifference(form.Model, alone.Loop), "");

    int paused = 0;
    for (int tick = 1; tick <= kTicks; ++tick) {
        testsupport::ApplyDue(script, tick, form, alone);
        testsupport::RunIdleCalls(form.Loop(), scope.clock, 1);
        alone.Tick();
        paused += alone.Loop.Paused;
        ASSERT_EQ(shell::FirstDifference(form.Model, alone.Loop), "") << "after tick " << tick;
    }
    // The script did reach what it meant to: two pauses, and a run again at the end.
    EXPECT_GT(paused, 60);
    EXPECT_FALSE(form.Model.Paused);
    EXPECT_EQ(form.PauseButton->text(), "Pause");
}
