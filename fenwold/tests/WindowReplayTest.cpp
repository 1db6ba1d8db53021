// The Fenwold window driven for 600 ticks, with slider moves and a press of
// the Bode button between ticks, against the model run headless with the same
// inputs before the same ticks: the same state after every tick, bit for bit.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSlider>
#include <bit>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "FenwoldModel.h"
#include "MainForm.h"
#include "TestSupport.h"
#include "Widgets.h"

namespace fenwold {
namespace {

// One value of the model: its name, its index in a recorded array (or -1).
struct Value {
    const char* Name;
    int Index;
    double Number;
};

std::vector<Value> Values(const FenwoldModel& m) {
    const TwoLevelLoad& l = m.Load;
    std::vector<Value> v = {
        {"Position", -1, l.Position},
        {"PreviousPosition", -1, l.PreviousPosition},
        {"Velocity", -1, l.Velocity},
        {"MeasuredVelocity", -1, l.MeasuredVelocity},
        {"Acceleration", -1, l.Acceleration},
        {"Target", -1, l.Target},
        {"PositionReference", -1, l.PositionReference},
        {"PositionError", -1, l.PositionError},
        {"VelocityError", -1, l.VelocityError},
        {"Force", -1, l.Force},
        {"PositionGain", -1, l.PositionGain},
        {"VelocityGain", -1, l.VelocityGain},
        {"BaseMass", -1, l.BaseMass},
        {"LoadMass", -1, l.LoadMass},
        {"Spring", -1, l.Spring},
        {"Damping", -1, l.Damping},
        {"TargetSetting", -1, l.TargetSetting},
        {"StepTime", -1, l.StepTime},
        {"PlotColumns", -1, double(m.PlotColumns)},
        {"Run.size", -1, double(m.Run.size())},
    };
    for (size_t c = 0; c < m.Run.size(); ++c) {
        const int i = int(c);
        v.insert(v.end(), {{"Run.Target", i, m.Run[c].Target},
                           {"Run.Position", i, m.Run[c].Position},
                           {"Run.Velocity", i, m.Run[c].Velocity},
                           {"Run.Force", i, m.Run[c].Force}});
    }
    for (int k = 0; k < 3; ++k) {
        for (int f = 0; f < kBodeFrequencies; ++f) {
            const BodePoint& p = m.Bode[k][f];
            const int i = k * kBodeFrequencies + f;
            v.insert(v.end(), {{"Bode.Frequency", i, p.Frequency},
                               {"Bode.Ratio", i, p.Ratio},
                               {"Bode.Phase", i, double(p.Phase)}});
        }
    }
    return v;
}

// "" when both models hold the same bits everywhere, else the first difference.
std::string FirstDifference(const FenwoldModel& window, const FenwoldModel& headless) {
    const std::vector<Value> a = Values(window), b = Values(headless);
    if (a.size() != b.size()) return "different number of values";
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::bit_cast<std::uint64_t>(a[i].Number) == std::bit_cast<std::uint64_t>(b[i].Number))
            continue;
        std::ostringstream out;
        out.precision(17);
        out << a[i].Name;
        if (a[i].Index >= 0) out << "[" << a[i].Index << "]";
        out << ": window " << a[i].Number << ", headless " << b[i].Number;
        return out.str();
    }
    return "";
}

// What happens before a tick: a slider moved to a position, or the Bode button.
enum class Control { PositionGain, VelocityGain, Mass, Spring, Damping, Target, BodeButton };
struct Step {
    int Tick;
    Control What;
    int Position;
};

const Step kScript[] = {
    {3, Control::PositionGain, 40},    {20, Control::VelocityGain, 30},
    {45, Control::Mass, 80},           {90, Control::Spring, 120},
    {130, Control::Damping, 300},      {170, Control::Target, 7},
    {200, Control::BodeButton, 0},     {201, Control::Target, 0},
    {260, Control::Mass, 0},           {300, Control::PositionGain, 200},
    {300, Control::VelocityGain, 100}, {350, Control::Spring, 250},
    {350, Control::Damping, 0},        {400, Control::Mass, 200},
    {450, Control::Target, 20},        {470, Control::Target, 20},  // the same position: no change
    {520, Control::PositionGain, 10},  {521, Control::VelocityGain, 1},
    {560, Control::Target, -13},       {599, Control::Spring, 0},
};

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
    ASSERT_EQ(FirstDifference(form.Model(), headless), "");

    for (int tick = 0; tick < 600; ++tick) {
        for (const Step& s : kScript) {
            if (s.Tick != tick) continue;
            ApplyToWindow(form, s.What, s.Position);
            ApplyHeadless(headless, s.What, s.Position);
        }
        testsupport::RunIdleCalls(form.Loop(), scope.clock, 1);
        Tick(headless);
        ASSERT_EQ(FirstDifference(form.Model(), headless), "") << "after tick " << tick;
    }
    // The script reached the corners it meant to: the last target and the Bode curves.
    EXPECT_EQ(form.Model().Load.TargetSetting, 65);
    EXPECT_GT(form.Model().Bode[0][0].Ratio, 0);
}

}  // namespace
}  // namespace fenwold
