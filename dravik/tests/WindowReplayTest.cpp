// The Dravik window driven through a whole sweep of its time graph, with
// reference drags, the Control and Force switches, impulses, the impulse
// length and Reset at fixed ticks, against the model ticked headless with the
// same inputs before the same ticks: the same state after every tick, bit for bit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <bit>
#include <cstdint>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "MainForm.h"
#include "Pendulum.h"
#include "TestSupport.h"
#include "Widgets.h"

namespace dravik {
namespace {

struct Value {
    const char* Name;
    double Number;
    const char* Field = "";  // of a control system
};

std::vector<Value> Values(const PendulumModel& m) {
    std::vector<Value> v = {
        {"Bob.X", m.Bob.X},
        {"Bob.Y", m.Bob.Y},
        {"Bob.FX", m.Bob.FX},
        {"Bob.FY", m.Bob.FY},
        {"Bob.VX", m.Bob.VX},
        {"Bob.VY", m.Bob.VY},
        {"Bob.Mass", m.Bob.Mass},
        {"Cart.X", m.Cart.X},
        {"Cart.Y", m.Cart.Y},
        {"Cart.FX", m.Cart.FX},
        {"Cart.FY", m.Cart.FY},
        {"Cart.VX", m.Cart.VX},
        {"Cart.VY", m.Cart.VY},
        {"Cart.Mass", m.Cart.Mass},
        {"Dx", m.Dx},
        {"Dy", m.Dy},
        {"Dist", m.Dist},
        {"Tension", m.Tension},
        {"ExtForce", m.ExtForce},
        {"ControlOn", double(m.ControlOn)},
        {"MouseRefX", double(m.MouseRefX)},
        {"ImpulseLength", double(m.ImpulseLength)},
        {"ImpulseTimer", double(m.ImpulseTimer)},
        {"StepCount", double(m.StepCount)},
        {"GraphX", double(m.GraphX)},
        {"GraphWidth", double(m.GraphWidth)},
    };
    const struct {
        const char* name;
        const ControlRec& system;
    } systems[] = {{"BobPosSys", m.BobPosSys},
                   {"BobVelSys", m.BobVelSys},
                   {"BobOffsetSys", m.BobOffsetSys},
                   {"CartPosSys", m.CartPosSys},
                   {"CartVelSys", m.CartVelSys}};
    for (const auto& s : systems) {
        v.insert(v.end(), {{s.name, s.system.Perception, ".Perception"},
                           {s.name, s.system.Reference, ".Reference"},
                           {s.name, s.system.Error, ".Error"},
                           {s.name, s.system.Output, ".Output"}});
    }
    return v;
}

// "" when both models hold the same bits everywhere, else the first difference.
std::string FirstDifference(const PendulumModel& window, const PendulumModel& headless) {
    const std::vector<Value> a = Values(window), b = Values(headless);
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::bit_cast<std::uint64_t>(a[i].Number) == std::bit_cast<std::uint64_t>(b[i].Number))
            continue;
        std::ostringstream out;
        out.precision(17);
        out << a[i].Name << a[i].Field << ": window " << a[i].Number << ", headless "
            << b[i].Number;
        return out.str();
    }
    return "";
}

// What the user does before a tick.
enum class Control { Drag, DragWithoutButton, ControlSwitch, ForceSwitch, Impulse, Length, Reset };
struct Step {
    int Tick;
    Control What;
    int Value;  // drag: pixels right of the display's centre; length: steps
};

const Step kScript[] = {
    {0, Control::Drag, 120},
    {150, Control::DragWithoutButton, -300},  // moves the mouse, changes nothing
    {400, Control::Impulse, 0},
    {450, Control::Length, 1500},  // during the impulse: the next one is longer
    {460, Control::Impulse, 0},    // refused while one runs
    {700, Control::Impulse, 0},
    {1000, Control::ForceSwitch, 0},  // on during the impulse, which then ends it
    {2500, Control::ForceSwitch, 0},
    {2501, Control::ForceSwitch, 0},
    {3000, Control::ControlSwitch, 0},
    {3300, Control::Drag, -150},  // the reference stays frozen while control is off
    {3900, Control::ControlSwitch, 0},
    {5000, Control::Length, 100},
    {5000, Control::Impulse, 0},
    {8000, Control::Reset, 0},
    {8000, Control::Drag, 60},
    {12000, Control::ForceSwitch, 0},
    {12000, Control::Impulse, 0},  // refused under the steady force
    {30000, Control::ForceSwitch, 0},
    {30300, Control::Length, 3000},
    {30300, Control::Impulse, 0},
    {90000, Control::Drag, -200},
    {150000, Control::Reset, 0},
    {200000, Control::Drag, 200},
};

struct DravikWindowVsHeadless : ::testing::Test {
    testsupport::FakeLoopScope scope;
    TMainForm form;

    void SetUp() override {
        form.showMaximized();
        QApplication::processEvents();
    }
    void Drag(Qt::MouseButtons buttons, int x) {
        const QPointF local(x, 100);
        QMouseEvent move(QEvent::MouseMove, local, form.Display->mapToGlobal(local), Qt::NoButton,
                         buttons, Qt::NoModifier);
        QApplication::sendEvent(form.Display, &move);
    }
    void ApplyToWindow(const Step& s) {
        const int mid = form.Pictures.MidX;
        switch (s.What) {
            case Control::Drag:
                return Drag(Qt::LeftButton, mid + s.Value);
            case Control::DragWithoutButton:
                return Drag(Qt::NoButton, mid + s.Value);
            case Control::ControlSwitch:
                return form.ControlTogBtn->click();
            case Control::ForceSwitch:
                return form.ForceTogBtn->click();
            case Control::Impulse:
                return form.ImpulseBtn->click();
            case Control::Length:
                return form.SpinEditImpL->setValue(s.Value);
            case Control::Reset:
                return form.ResetBtn->click();
        }
    }
};

void ApplyHeadless(PendulumModel& m, const Step& s) {
    switch (s.What) {
        case Control::Drag:
            return SetMouseReference(m, s.Value);
        case Control::DragWithoutButton:
            return;
        case Control::ControlSwitch:
            return ToggleControl(m);
        case Control::ForceSwitch:
            return ToggleForce(m);
        case Control::Impulse:
            return StartImpulse(m);
        case Control::Length:
            return SetImpulseLength(m, s.Value);
        case Control::Reset:
            return ResetModel(m);
    }
}

TEST_F(DravikWindowVsHeadless, AWholeSweepOfTheGraphLeavesTheSameModel) {
    testsupport::RunIdleCalls(form.Loop(), scope.clock, 1);  // the first call: no step
    PendulumModel headless;
    InitPendulum(headless);
    SetGraphWidth(headless, form.Pictures.GraphWidth());
    ASSERT_GT(headless.GraphWidth, 500);
    ASSERT_EQ(FirstDifference(form.Model, headless), "");

    // One sweep of the graph and a little more: the wrap is part of the run.
    const int ticks = headless.GraphWidth * StepsPerFrame + 1500;
    ASSERT_GT(ticks, kScript[std::size(kScript) - 1].Tick);
    const Step* next = std::begin(kScript);
    bool wrapped = false;
    for (int tick = 0; tick < ticks; ++tick) {
        for (; next != std::end(kScript) && next->Tick == tick; ++next) {
            ApplyToWindow(*next);
            ApplyHeadless(headless, *next);
        }
        testsupport::RunIdleCalls(form.Loop(), scope.clock, 1);
        wrapped |= Tick(headless).GraphWrapped;
        ASSERT_EQ(FirstDifference(form.Model, headless), "") << "after tick " << tick;
    }
    EXPECT_TRUE(wrapped);
    EXPECT_EQ(next, std::end(kScript));
    EXPECT_EQ(form.Model.MouseRefX, 200);
}

}  // namespace
}  // namespace dravik
