// The Dravik window driven through a whole sweep of its time graph, with
// reference drags, the Control and Force switches, impulses, the impulse
// length and Reset at fixed ticks, against the model ticked headless with the
// same inputs before the same ticks: the same state after every tick, bit for bit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <iterator>

#include "FirstDifference.h"
#include "MainForm.h"
#include "Pendulum.h"
#include "ReplayScript.h"
#include "TestSupport.h"
#include "Widgets.h"

namespace dravik {
namespace {

// What the user does before a tick.
enum class Control { Drag, DragWithoutButton, ControlSwitch, ForceSwitch, Impulse, Length, Reset };

// The model alone, with the controls' values it is ticked with.
struct Headless {
    PendulumModel Model = Start(0);
    Inputs In;
};
using Input = testsupport::ScriptedInput<TMainForm, Headless>;

void Drag(TMainForm& form, Qt::MouseButtons buttons, int x) {
    const QPointF local(x, 100);
    QMouseEvent move(QEvent::MouseMove, local, form.Display->mapToGlobal(local), Qt::NoButton,
                     buttons, Qt::NoModifier);
    QApplication::sendEvent(form.Display, &move);
}

// `value`: for a drag, pixels right of the display's centre; for the length, steps.
void ApplyToWindow(TMainForm& form, Control what, int value) {
    const int mid = form.Pictures.MidX;
    switch (what) {
        case Control::Drag:
            return Drag(form, Qt::LeftButton, mid + value);
        case Control::DragWithoutButton:
            return Drag(form, Qt::NoButton, mid + value);
        case Control::ControlSwitch:
            return form.ControlTogBtn->click();
        case Control::ForceSwitch:
            return form.ForceTogBtn->click();
        case Control::Impulse:
            return form.ImpulseBtn->click();
        case Control::Length:
            return form.SpinEditImpL->setValue(value);
        case Control::Reset:
            return form.ResetBtn->click();
    }
}

// The same on the model at once: a control's value applied, a button's press
// made by the model's own operation.
void ApplyHeadless(Headless& h, Control what, int value) {
    PendulumModel& m = h.Model;
    switch (what) {
        case Control::Drag:
            h.In.MouseRefX = value;
            return Apply(m, h.In);
        case Control::DragWithoutButton:
            return;
        case Control::ControlSwitch:
            ToggleControl(m);
            break;
        case Control::ForceSwitch:
            ToggleForce(m);
            break;
        case Control::Impulse:
            StartImpulse(m);
            break;
        case Control::Length:
            h.In.ImpulseLength = value;
            return Apply(m, h.In);
        case Control::Reset:
            ResetModel(m);
            h.In.MouseRefX = m.MouseRefX;
            h.In.ImpulseLength = m.ImpulseLength;
            break;
    }
    ++m.PressesTaken;
}

Input Do(int tick, Control what, int value) {
    return {tick, [=](TMainForm& form) { ApplyToWindow(form, what, value); },
            [=](Headless& h) { ApplyHeadless(h, what, value); }};
}

const Input kScript[] = {
    Do(0, Control::Drag, 120),
    Do(150, Control::DragWithoutButton, -300),  // moves the mouse, changes nothing
    Do(400, Control::Impulse, 0),
    Do(450, Control::Length, 1500),  // during the impulse: the next one is longer
    Do(460, Control::Impulse, 0),    // refused while one runs
    Do(700, Control::Impulse, 0),
    Do(1000, Control::ForceSwitch, 0),  // on during the impulse, which then ends it
    Do(2500, Control::ForceSwitch, 0),
    Do(2501, Control::ForceSwitch, 0),
    Do(3000, Control::ControlSwitch, 0),
    Do(3300, Control::Drag, -150),  // the reference stays frozen while control is off
    Do(3900, Control::ControlSwitch, 0),
    Do(5000, Control::Length, 100),
    Do(5000, Control::Impulse, 0),
    Do(8000, Control::Reset, 0),
    Do(8000, Control::Drag, 60),
    Do(12000, Control::ForceSwitch, 0),
    Do(12000, Control::Impulse, 0),  // refused under the steady force
    Do(30000, Control::ForceSwitch, 0),
    Do(30300, Control::Length, 3000),
    Do(30300, Control::Impulse, 0),
    Do(90000, Control::Drag, -200),
    Do(150000, Control::Reset, 0),
    Do(200000, Control::Drag, 200),
};

struct DravikWindowVsHeadless : ::testing::Test {
    testsupport::FakeLoopScope scope;
    TMainForm form;

    void SetUp() override {
        form.showMaximized();
        QApplication::processEvents();
    }
};

TEST_F(DravikWindowVsHeadless, AWholeSweepOfTheGraphLeavesTheSameModel) {
    testsupport::RunIdleCalls(form.Loop(), scope.clock, 1);  // the first call: no step
    ASSERT_EQ(shell::FirstDifference(form.Model, Start(0)), "");
    // The graph's width reaches the model with the first step's inputs.
    Headless headless;
    headless.In.GraphWidth = form.Pictures.GraphWidth();
    ASSERT_GT(headless.In.GraphWidth, 500);

    // One sweep of the graph and a little more: the wrap is part of the run.
    const int ticks = headless.In.GraphWidth * StepsPerFrame + 1500;
    ASSERT_GT(ticks, kScript[std::size(kScript) - 1].tick);
    int applied = 0;
    bool wrapped = false;
    for (int tick = 0; tick < ticks; ++tick) {
        applied += testsupport::ApplyDue(kScript, tick, form, headless);
        testsupport::RunIdleCalls(form.Loop(), scope.clock, 1);
        wrapped |= Tick(headless.Model, headless.In).GraphWrapped;
        ASSERT_EQ(shell::FirstDifference(form.Model, headless.Model), "") << "after tick " << tick;
    }
    EXPECT_TRUE(wrapped);
    EXPECT_EQ(applied, int(std::size(kScript)));
    EXPECT_EQ(form.Model.MouseRefX, 200);
}

}  // namespace
}  // namespace dravik
