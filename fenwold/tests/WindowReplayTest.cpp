// The Fenwold window driven for 600 ticks, with slider moves and a press of
// the Bode button between ticks, against the model run headless with the same
// inputs posted before the same ticks: the same state after every tick, bit for bit.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSlider>
#include <cstddef>

#include "FenwoldModel.h"
#include "FirstDifference.h"
#include "InputMailbox.h"
#include "MainForm.h"
#include "ReplayScript.h"
#include "TestSupport.h"
#include "Widgets.h"

namespace fenwold {
namespace {

// The model alone and what its controls would have posted.
struct Headless {
    FenwoldModel model = Start(0);
    shell::InputMailbox<Inputs, Requests> mailbox;
};

// What happens before a tick: a slider moved to a position, or the Bode button.
enum class Control { PositionGain, VelocityGain, Mass, Spring, Damping, Target, BodeButton };
using Input = testsupport::ScriptedInput<TMainForm, Headless>;

// The slider's scaling into the input it sets, as the headless run posts it.
void ApplyHeadless(Headless& h, Control what, int position) {
    if (what == Control::BodeButton)
        return h.mailbox.Ask([](Requests& asked) { asked.MeasureBode = true; });
    h.mailbox.Change([&](Inputs& in) {
        switch (what) {
            case Control::PositionGain:
                in.PositionGain = PositionGainAt(position);
                break;
            case Control::VelocityGain:
                in.VelocityGain = VelocityGainAt(position);
                break;
            case Control::Mass:
                in.LoadMass = LoadMassAt(position);
                break;
            case Control::Spring:
                in.Spring = SpringAt(position);
                break;
            case Control::Damping:
                in.Damping = DampingAt(position);
                break;
            case Control::Target:
                in.TargetSetting = TargetSettingAt(position);
                break;
            case Control::BodeButton:
                break;
        }
    });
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
            [=](Headless& h) { ApplyHeadless(h, what, position); }};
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

    // The first call posts the sliders' start values and the plot's width.
    Headless headless;
    const int columns = shell::LogicalSize(form.TimePlotPaint->Picture).width();
    ASSERT_GT(columns, 500);
    headless.mailbox.Change([columns](Inputs& in) { in.PlotColumns = columns; });
    ASSERT_EQ(form.Mailbox.Pending(), headless.mailbox.Pending());
    ASSERT_EQ(shell::FirstDifference(form.Model(), headless.model), "");

    for (int tick = 0; tick < 600; ++tick) {
        testsupport::ApplyDue(kScript, tick, form, headless);
        testsupport::RunIdleCalls(form.Loop(), scope.clock, 1);
        const Inputs in = shell::DeliverTo(headless.model, headless.mailbox, &Start);
        Tick(headless.model, in);
        ASSERT_EQ(shell::FirstDifference(form.Model(), headless.model), "")
            << "after tick " << tick;
    }
    // The script reached the corners it meant to: the last target and the Bode curves.
    EXPECT_EQ(form.Model().Load.TargetSetting, 65);
    EXPECT_GT(form.Model().Bode[0][0].Ratio, 0);
}

}  // namespace
}  // namespace fenwold
