// The Fenwold window driven for 600 ticks, with slider moves and a press of
// the Bode button between ticks, against the model run headless with the same
// inputs before the same ticks: the same state after every tick, bit for bit.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSlider>
#include <cstddef>

#include "FenwoldModel.h"
#include "MainForm.h"
#include "ModelCompare.h"
#include "ReplayScript.h"
#include "TestSupport.h"
#include "Widgets.h"

namespace fenwold {
namespace {

// What happens before a tick: a slider moved to a position, or the Bode button.
enum class Control { PositionGain, VelocityGain, Mass, Spring, Damping, Target, BodeButton };
using Input = testsupport::ScriptedInput<TMainForm, FenwoldModel>;
// The model's setter with the slider's scaling, as the headless run applies it.
void ApplyHeadless(FenwoldModel& m, Control what, int position) {
    switch (what) {
        case Control::PositionGain:
            return SetPositionGain(m, PositionGainAt(position));
        case Control::VelocityGain:
            return SetVelocityGain(m, VelocityGainAt(position));
        case Control::Mass:
            return SetLoadMass(m, LoadMassAt(position));
        case Control::Spring:
            return SetSpring(m, SpringAt(position));
        case Control::Damping:
            return SetDamping(m, DampingAt(position));
        case Control::Target:
            return SetTargetSetting(m, TargetSettingAt(position));
        case Control::BodeButton:
            return MeasureBode(m);
    }
}

void ApplyToWindow(TMainForm& form, Control what, int position) {
    QSlider* const tracks[] = {form.PosGainTrack, form.VelGainTrack, form.MassTrack,
                               form.SpringTrack,  form.DampingTrack, form.TargetTrack};
    if (what == Control::BodeButton)
        form.BodeUpDateBtn->click();
    else
        tracks[int(what)]->setValue(position);
}

Input Set(int tick, Control what, int position) {
    return {tick, [=](TMainForm& form) { ApplyToWindow(form, what, position); },
            [=](FenwoldModel& m) { ApplyHeadless(m, what, position); }};
}

const Input kScript[] = {
    Set(3, Control::PositionGain, 40),
    Set(20, Control::VelocityGain, 30),
    Set(45, Control::Mass, 80),
    Set(90, Control::Spring, 120),
    Set(130, Control::Damping, 300),
    Set(170, Control::Target, 7),
    Set(200, Control::BodeButton, 0),
    Set(201, Control::Target, 0),
    Set(260, Control::Mass, 0),
    Set(300, Control::PositionGain, 200),
    Set(300, Control::VelocityGain, 100),
    Set(350, Control::Spring, 250),
    Set(350, Control::Damping, 0),
    Set(400, Control::Mass, 200),
    Set(450, Control::Target, 20),
    Set(470, Control::Target, 20),  // the same position: no change
    Set(520, Control::PositionGain, 10),
    Set(521, Control::VelocityGain, 1),
    Set(560, Control::Target, -13),
    Set(599, Control::Spring, 0),
};

TEST(WindowVsHeadless, SixHundredScriptedTicksLeaveTheSameModel) {
    testsupport::FakeLoopScope scope;
    TMainForm form;
    form.showMaximized();
    testsupport::RunIdleCalls(form.Loop(), scope.clock, 1);  // the first call: no tick

    FenwoldModel headless;
    // The start positions of the six sliders, then the values no slider sets.
    SetPositionGain(headless, PositionGainAt(15));
    SetVelocityGain(headless, VelocityGainAt(12));
    SetLoadMass(headless, LoadMassAt(0));
    SetSpring(headless, SpringAt(0));
    SetDamping(headless, DampingAt(0));
    SetTargetSetting(headless, TargetSettingAt(-20));
    SetFixedValues(headless);
    SetPlotColumns(headless, shell::LogicalSize(form.TimePlotPaint->Picture).width());
    ASSERT_GT(headless.PlotColumns, 500);
    ASSERT_TRUE(SameModel(form.Model(), headless));

    for (int tick = 0; tick < 600; ++tick) {
        testsupport::ApplyDue(kScript, tick, form, headless);
        testsupport::RunIdleCalls(form.Loop(), scope.clock, 1);
        Tick(headless);
        ASSERT_TRUE(SameModel(form.Model(), headless)) << "after tick " << tick;
    }
    // The script reached the corners it meant to: the last target and the Bode curves.
    EXPECT_EQ(form.Model().Load.TargetSetting, 65);
    EXPECT_GT(form.Model().Bode[0][0].Ratio, 0);
}

}  // namespace
}  // namespace fenwold
