// Zolkin's window against its model run alone: 600 ticks with slider moves,
// target drags, arrow keys on the target area and Reset to Defaults at fixed
// ticks. After every tick the window's model equals a model given the same
// inputs before the same ticks, value for value.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

#include "ArmSimulation.h"
#include "DragPanel.h"
#include "FirstDifference.h"
#include "MainForm.h"
#include "ReplayScript.h"
#include "TestSupport.h"
#include "Widgets.h"

using namespace zolkin;

namespace {

// A slider of the window and the input its position stands for.
struct SliderInput {
    QSlider* TMainForm::*Track;
    SliderPositions Range;
    std::function<void(Inputs&, int)> Set;
};

enum Input {
    kTargetZ,
    kViewYaw,
    kViewPitch,
    kPitch,
    kYaw,
    kRoll,
    kShoulder,
    kKo,
    kKv,
    kKd,
    kSliderInputs,
    kDrag = kSliderInputs,
    kArrow,
    kReset
};

const SliderInput kSliders[kSliderInputs] = {
    {&TMainForm::TargetZTrack, kTargetZPositions,
     [](Inputs& in, int p) { in.TargetZ = TargetZForPosition(p); }},
    {&TMainForm::RotateHorizTrack, kViewYawPositions,
     [](Inputs& in, int p) { in.ViewYaw = AngleForPosition(p); }},
    {&TMainForm::RotateVertTrack, kViewPitchPositions,
     [](Inputs& in, int p) { in.ViewPitch = AngleForPosition(p); }},
    {&TMainForm::PitchTrack, kHandPitchPositions,
     [](Inputs& in, int p) { in.HandPitch = AngleForPosition(p); }},
    {&TMainForm::YawTrack, kHandYawPositions,
     [](Inputs& in, int p) { in.HandYaw = AngleForPosition(p); }},
    {&TMainForm::RollTrack, kHandRollPositions,
     [](Inputs& in, int p) { in.HandRoll = RollForPosition(p); }},
    {&TMainForm::ShoulderTrack, kShoulderRollPositions,
     [](Inputs& in, int p) { in.ShoulderRoll = RollForPosition(p); }},
    {&TMainForm::KoTrack, kKoPositions, [](Inputs& in, int p) { in.Ko = KoForPosition(p); }},
    {&TMainForm::KvTrack, kKvPositions, [](Inputs& in, int p) { in.Kv = KvForPosition(p); }},
    {&TMainForm::KdTrack, kKdPositions, [](Inputs& in, int p) { in.Kd = KdForPosition(p); }},
};

// One scripted input, given between tick Tick - 1 and tick Tick: a slider to
// position A, a mouse move over the drag panel to (A, B) with Buttons held,
// arrow key A on the drag panel (with Shift when B is 1), or the Reset to
// Defaults button.
struct Event {
    int Tick;
    Input What;
    int A = 0, B = 0;
    Qt::MouseButtons Buttons = Qt::LeftButton;
};

// The model alone, given the script's inputs as the window's controls would
// post them, and ticked with them.
class Headless {
  public:
    Headless(int pictureWidth, int panelWidth, int panelHeight)
        : panelWidth_(panelWidth), panelHeight_(panelHeight) {
        In.PictureWidth = pictureWidth;
        Apply(Model, In);
    }
    void Give(const Event& e) {
        if (e.What == kReset) {
            In.Ko = kDefaultKo;
            In.Kv = kDefaultKv;
            In.Kd = kDefaultKd;
        } else if (e.What == kDrag) {
            if (e.Buttons & Qt::LeftButton) DragTarget(In, e.A, e.B, panelWidth_, panelHeight_);
        } else if (e.What == kArrow) {
            const int step = e.B ? DragPanel::kShiftStep : DragPanel::kKeyStep;
            const int dx = e.A == Qt::Key_Left ? -step : e.A == Qt::Key_Right ? step : 0;
            const int dy = e.A == Qt::Key_Up ? -step : e.A == Qt::Key_Down ? step : 0;
            MoveTargetBy(In, dx, dy, panelWidth_, panelHeight_);
        } else {
            const SliderInput& s = kSliders[e.What];
            s.Set(In, std::clamp(e.A, s.Range.Min, s.Range.Max));
        }
    }
    void Step() { Tick(Model, In); }

    ArmSimulation Model = Start(0);
    Inputs In;

  private:
    int panelWidth_, panelHeight_;
};

// The window's side of an event.
void GiveWindow(TMainForm& w, const Event& e) {
    if (e.What == kReset) {
        w.GainResetBtn->click();
    } else if (e.What == kDrag) {
        const QPointF at(e.A, e.B);
        QMouseEvent move(QEvent::MouseMove, at, w.TargetPanel->mapToGlobal(at), Qt::NoButton,
                         e.Buttons, Qt::NoModifier);
        QApplication::sendEvent(w.TargetPanel, &move);
    } else if (e.What == kArrow) {
        QKeyEvent press(QEvent::KeyPress, e.A, e.B ? Qt::ShiftModifier : Qt::NoModifier);
        QApplication::sendEvent(w.TargetPanel, &press);
    } else {
        (w.*kSliders[e.What].Track)->setValue(e.A);
    }
}

// The script's events as inputs to the window and to the model alone.
using Scripted = testsupport::ScriptedInput<TMainForm, Headless>;
std::vector<Scripted> ScriptedInputs(const std::vector<Event>& script) {
    std::vector<Scripted> inputs;
    for (const Event& e : script)
        inputs.push_back(
            {e.Tick, [e](TMainForm& w) { GiveWindow(w, e); }, [e](Headless& h) { h.Give(e); }});
    return inputs;
}

class ZolkinReplay : public ::testing::Test {
  protected:
    void SetUp() override {
        scope.pump.OnProcess = [] { QApplication::processEvents(); };
        w = std::make_unique<TMainForm>();
        w->show();
        QApplication::processEvents();
        Idle();  // the first call sets up and takes no step
    }
    void Idle() {
        testsupport::RunIdleCalls(w->Loop(), scope.clock, 1);
        QApplication::processEvents();
    }

    testsupport::FakeLoopScope scope;
    std::unique_ptr<TMainForm> w;
};

}  // namespace

TEST_F(ZolkinReplay, WindowModelEqualsTheModelRunAloneForSixHundredTicks) {
    const int pw = w->TargetPanel->width(), ph = w->TargetPanel->height();
    ASSERT_GT(pw, 100);
    ASSERT_GT(ph, 100);
    const std::vector<Event> script = {
        {10, kDrag, pw / 2 + 40, ph / 2 - 60},
        {40, kTargetZ, 230},
        {70, kViewYaw, 150},
        {71, kViewPitch, -120},
        {100, kPitch, 300},
        {110, kArrow, Qt::Key_Left, 0},
        {111, kArrow, Qt::Key_Up, 1},
        {111, kArrow, Qt::Key_Down, 0},
        {130, kYaw, -200},
        {160, kRoll, 400},
        {190, kShoulder, -300},
        {220, kKo, 600},
        {221, kKv, 900},
        {222, kKd, 40},
        {260, kDrag, 5, 5, Qt::RightButton},  // no left button: nothing moves
        {261, kDrag, -3, 10},                 // outside the panel: nothing moves
        {261, kDrag, pw - 1, 0},
        {300, kReset},
        {330, kTargetZ, 999},  // beyond the slider's end
        {360, kDrag, pw / 2, ph / 2, Qt::LeftButton | Qt::RightButton},
        {400, kPitch, -1000},
        {400, kViewYaw, -500},
        {450, kKv, 50},
        {480, kDrag, 0, ph - 1},
        {482, kArrow, Qt::Key_Left, 1},  // at the panel's edge already: stays
        {483, kArrow, Qt::Key_Up, 1},
        {520, kReset},
        {550, kRoll, -500},
        {580, kViewPitch, 0},
        {580, kYaw, 0},
    };
    const std::vector<Scripted> inputs = ScriptedInputs(script);
    Headless headless(w->ArmPaintBox->width(), pw, ph);
    // The same inputs, each one tick late: the comparison must tell them apart.
    Headless late(w->ArmPaintBox->width(), pw, ph);
    w->TakeInputsNow();  // the maximized picture's width
    ASSERT_EQ(shell::FirstDifference(w->Model, headless.Model), "") << "after the first call";
    bool lateDiffers = false;
    std::size_t applied = 0;
    for (int tick = 1; tick <= 600; ++tick) {
        applied += std::size_t(testsupport::ApplyDue(inputs, tick, *w, headless));
        for (const Scripted& input : inputs)
            if (input.tick + 1 == tick) input.model(late);
        Idle();
        headless.Step();
        late.Step();
        ASSERT_EQ(shell::FirstDifference(w->Model, headless.Model), "") << "after tick " << tick;
        lateDiffers |= !(late.Model == headless.Model);
    }
    EXPECT_EQ(applied, script.size());
    EXPECT_TRUE(lateDiffers);
    // The script moved the target and the arm followed it.
    EXPECT_EQ(w->Model.Arm.TargetPoint.X, 320);
    EXPECT_EQ(w->Model.Arm.TargetPoint.Z, pw / 2);
    EXPECT_EQ(w->Model.Control.Kv, 130);
    EXPECT_NE(w->Model.Arm.JointAngle[0], 0);
}
