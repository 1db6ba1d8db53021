// Ardenwick's window against its model alone. The real window runs a script
// of Control Pad moves, Start, Abort, Fit Model and the model window's
// controls at fixed steps: practice, an aborted run, a whole recorded run,
// its analysis and a fit. A headless model with the same seed gets the same
// calls at the same steps; after every step the two agree value for value
// (the object, run state and counter, the recorded arrays, the analysis, the
// fitted curve and the disturbances).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "MainForm.h"
#include "ModelingForm.h"
#include "NumberFormat.h"
#include "ReplayScript.h"
#include "TestSupport.h"
#include "Widgets.h"

using namespace ardenwick;

namespace {

constexpr std::uint32_t kSeed = 4711;
constexpr int kSteps = 4100;

enum class Act { Pad, Start, Abort, FitModel, Gain, Ref, Choose, CloseFit };

struct Action {
    int step;  // applied between step - 1 and step
    Act act;
    int value = 0;
};

std::vector<Action> Script() {
    std::vector<Action> script = {
        {5, Act::Pad, -250},    {30, Act::Start},       {100, Act::Pad, 300},
        {150, Act::Abort},      {160, Act::Abort},      {170, Act::FitModel},
        {200, Act::Start},      {250, Act::Start},      {300, Act::FitModel},
        {3990, Act::FitModel},  {3995, Act::Gain, 40},  {4000, Act::Ref, -30},
        {4005, Act::Choose, 2}, {4010, Act::Choose, 0}, {4010, Act::Gain, 100},
        {4020, Act::CloseFit},  {4020, Act::Pad, 600},  {4040, Act::Start},
        {4070, Act::Abort},     {4080, Act::Pad, -600},
    };
    // During the run the Pad follows a slow wave, moved every 9 steps.
    for (int step = 201; step < 3980; step += 9)
        script.push_back({step, Act::Pad, int(std::lround(500 * std::sin(step / 150.0)))});
    std::stable_sort(script.begin(), script.end(),
                     [](const Action& a, const Action& b) { return a.step < b.step; });
    return script;
}

// The first field in which the two models differ, or success.
::testing::AssertionResult SameRun(const ObjectRun& a, const ObjectRun& b) {
    testsupport::FieldComparer field;
    field("MouseValue", a.MouseValue, b.MouseValue);
    field("Dist1", a.Dist1, b.Dist1);
    field("Dist2", a.Dist2, b.Dist2);
    field("Dist3", a.Dist3, b.Dist3);
    field("PositionValue", a.PositionValue, b.PositionValue);
    field("AxisValue", a.AxisValue, b.AxisValue);
    field("ShapeValue", a.ShapeValue, b.ShapeValue);
    field("ObjectBox", std::pair{a.ObjectBoxWidth, a.ObjectBoxHeight},
          std::pair{b.ObjectBoxWidth, b.ObjectBoxHeight});
    field("ObjectColor", a.ObjectColor, b.ObjectColor);
    field("Object.Radii", std::tuple{a.Object.Radii.X, a.Object.Radii.Y, a.Object.Radii.Z},
          std::tuple{b.Object.Radii.X, b.Object.Radii.Y, b.Object.Radii.Z});
    field("Object.TiltAngle", a.Object.TiltAngle, b.Object.TiltAngle);
    field("Object.OffsetX", a.Object.OffsetX, b.Object.OffsetX);
    field("Object.Color", a.Object.Color, b.Object.Color);
    field("RunState", a.RunState, b.RunState);
    field("RunCounter", a.RunCounter, b.RunCounter);
    field("RecordDelay", a.RecordDelay, b.RecordDelay);
    field("ElapsedSeconds", a.ElapsedSeconds, b.ElapsedSeconds);
    field("AnalysisDone", a.AnalysisDone, b.AnalysisDone);
    field("ChosenCharacteristic", a.ChosenCharacteristic, b.ChosenCharacteristic);
    const RecordedRun &d = a.Data, &e = b.Data;
    field("PositionData", d.PositionData, e.PositionData);
    field("AxisData", d.AxisData, e.AxisData);
    field("ShapeData", d.ShapeData, e.ShapeData);
    field("MouseData", d.MouseData, e.MouseData);
    field("Dist1Data", d.Dist1Data, e.Dist1Data);
    field("Dist2Data", d.Dist2Data, e.Dist2Data);
    field("Dist3Data", d.Dist3Data, e.Dist3Data);
    const Correlations &c = a.Corr, &k = b.Corr;
    field(
        "Corr",
        std::array{c.CorrPosDist, c.CorrPosMouse, c.CorrDist1Mouse, c.CorrAxisDist, c.CorrAxisMouse,
                   c.CorrDist2Mouse, c.CorrShapeDist, c.CorrShapeMouse, c.CorrDist3Mouse},
        std::array{k.CorrPosDist, k.CorrPosMouse, k.CorrDist1Mouse, k.CorrAxisDist, k.CorrAxisMouse,
                   k.CorrDist2Mouse, k.CorrShapeDist, k.CorrShapeMouse, k.CorrDist3Mouse});
    field("AnalysisChoice", a.AnalysisChoice, b.AnalysisChoice);
    field("Params", std::tuple{a.Params.ModelGain, a.Params.ModelRef, a.Params.ModelDt},
          std::tuple{b.Params.ModelGain, b.Params.ModelRef, b.Params.ModelDt});
    field("ModelMouse", a.ModelMouse, b.ModelMouse);
    field("RmsError", a.RmsError, b.RmsError);
    field("FitDisplayHeight", a.FitDisplayHeight, b.FitDisplayHeight);
    const TDisturb* ours[] = {&a.Disturb1, &a.Disturb2, &a.Disturb3};
    const TDisturb* theirs[] = {&b.Disturb1, &b.Disturb2, &b.Disturb3};
    for (int n = 0; n < 3; ++n) {
        const std::string name = "Disturb" + std::to_string(n + 1);
        field.Member(name, ".Index", ours[n]->Index, theirs[n]->Index);
        field.Member(name, ".Table", ours[n]->Table, theirs[n]->Table);
        field.Member(name, ".Stages", std::tuple{ours[n]->Stage1, ours[n]->Stage2, ours[n]->Stage3},
                     std::tuple{theirs[n]->Stage1, theirs[n]->Stage2, theirs[n]->Stage3});
    }
    return field.Result();
}

struct WindowVsHeadless : ::testing::Test {
    testsupport::FakeLoopScope scope;
    std::unique_ptr<TMainForm> owner = std::make_unique<TMainForm>();
    TMainForm& form = *owner;
    TModelingForm& fit = *form.ModelingForm;
    std::unique_ptr<ObjectRun> headless = std::make_unique<ObjectRun>();
    bool headlessFitOpen = false;
    std::vector<Action> script = Script();
    std::size_t next = 0;
    std::vector<StepEvent> events;  // of the headless model, one per step
    bool failed = false;

    void SetUp() override {
        form.Run->SetupDemo(kSeed);
        form.showMaximized();
        QApplication::processEvents();
        headless->SetupDemo(kSeed);
        // What the windows' sizes give the model.
        const QSize box = form.ObjectPaint->Picture.deviceIndependentSize().toSize();
        headless->SetObjectBox(box.width(), box.height());
        headless->SetFitDisplayHeight(
            fit.ModelPaint->Picture.deviceIndependentSize().toSize().height());
    }

    void Apply(const Action& a) {
        switch (a.act) {
            case Act::Pad:
                form.MouseTrack->setValue(a.value);
                headless->SetMouse(a.value);
                break;
            case Act::Start:
                form.StartBtn->click();
                headless->Start();
                break;
            case Act::Abort:
                form.ResetBtn->click();
                headless->Abort();
                break;
            case Act::Gain:
                fit.GainUpDown->setValue(a.value);
                headless->SetModelGain(GainFromUpDown(a.value));
                break;
            case Act::Ref:
                fit.RefUpDown->setValue(a.value);
                headless->SetModelRef(a.value);
                break;
            case Act::Choose:
                fit.Characteristic.Items[static_cast<std::size_t>(a.value)]->click();
                headless->SetChosenCharacteristic(a.value);
                break;
            case Act::FitModel:
            case Act::CloseFit:
                break;
        }
    }

    // Opens the model window by its button and drives the steps while it is
    // open, up to the script's CloseFit; returns the step reached.
    int DriveInFitWindow(int step) {
        bool ran = false;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &fit, [&] {
            ran = true;
            step = Drive(step);
            fit.reject();
        });
        timer.start(0);
        headlessFitOpen = true;
        form.ModelBtn->click();  // returns once the window is closed
        headlessFitOpen = false;
        if (!ran) {
            ADD_FAILURE() << "the model window did not open at step " << step;
            failed = true;
        }
        return step;
    }

    // Runs the script from `step`, one step of the window and of the headless
    // model after the actions of that step, comparing them after each.
    // Returns at the end or at a CloseFit (the window is closed by its caller).
    int Drive(int step) {
        while (step < kSteps && !failed) {
            while (next < script.size() && script[next].step == step) {
                const Action a = script[next++];
                if (a.act == Act::CloseFit) return step;
                if (a.act == Act::FitModel) {
                    if (headless->OpenModelFit() == FitOpening::Refused) {
                        form.ModelBtn->click();  // nothing opens
                        continue;
                    }
                    step = DriveInFitWindow(step);
                    if (failed) return step;
                    continue;
                }
                Apply(a);
            }
            testsupport::RunIdleCalls(form.Loop(), scope.clock, 1);
            events.push_back(headless->Tick({headlessFitOpen}));
            const ::testing::AssertionResult same = SameRun(*form.Run, *headless);
            if (!same) {
                ADD_FAILURE() << "after step " << step
                              << " the window and the model alone differ in " << same.message();
                failed = true;
            }
            ++step;
        }
        return step;
    }

    int Count(StepEvent e) const { return int(std::count(events.begin(), events.end(), e)); }
};

TEST_F(WindowVsHeadless, ScriptedStepsGiveTheSameModelValueForValue) {
    EXPECT_EQ(Drive(0), kSteps);
    ASSERT_FALSE(failed);
    EXPECT_EQ(next, script.size());
    // The script went through every part of a run.
    EXPECT_EQ(int(events.size()), kSteps);
    EXPECT_EQ(Count(StepEvent::RecordingBegan), 1);
    EXPECT_EQ(Count(StepEvent::RunComplete), 1);
    EXPECT_EQ(Count(StepEvent::Analysed), 1);
    EXPECT_EQ(Count(StepEvent::FitRefreshed), 4020 - 3990);
    EXPECT_EQ(headless->RunState, rsPractice);
    EXPECT_NE(headless->Corr.CorrDist1Mouse, 0.0);
    EXPECT_EQ(headless->Params.ModelGain, 10.0);
    EXPECT_EQ(headless->ChosenCharacteristic, 0);
    // And the window shows the model's values.
    EXPECT_EQ(form.ETcounter->text(),
              shell::Format("%3d", static_cast<int>(headless->ElapsedSeconds)));
    EXPECT_EQ(form.HDCorrM->text(), shell::Format("%4.2f", headless->Corr.CorrDist1Mouse));
    EXPECT_EQ(fit.Characteristic.ItemIndex(), 0);
    EXPECT_EQ(fit.RmsBox->text(), shell::Format("%10.2f", headless->RmsError));
}

}  // namespace
