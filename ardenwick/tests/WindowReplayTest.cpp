// Ardenwick's window against its model alone. The real window runs a script
// of Control Pad moves, Start, Abort, Fit Model and the model window's
// controls at fixed steps: practice, an aborted run, a whole recorded run,
// its analysis and a fit. A headless model with the same seed is handed the
// same inputs and requests through a mailbox of its own at the same steps;
// after every step the two are equal.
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

#include "FirstDifference.h"
#include "MainForm.h"
#include "ModelingForm.h"
#include "NumberFormat.h"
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

struct WindowVsHeadless : ::testing::Test {
    testsupport::FakeLoopScope scope;
    std::unique_ptr<TMainForm> owner = std::make_unique<TMainForm>(kSeed);
    TMainForm& form = *owner;
    TModelingForm& fit = *form.ModelingForm;
    std::unique_ptr<ObjectRun> headless = std::make_unique<ObjectRun>(Start(kSeed));
    RunMailbox mail;
    std::vector<Action> script = Script();
    std::size_t next = 0;
    std::vector<StepEvent> events;  // of the headless model, one per step
    bool failed = false;

    void SetUp() override {
        form.showMaximized();
        QApplication::processEvents();
        // The first call hands over the fresh start; the steps come after it.
        testsupport::RunIdleCalls(form.Loop(), scope.clock, 1);
        // What the windows' sizes give the model.
        const QSize box = form.ObjectPaint->Picture.deviceIndependentSize().toSize();
        const int display = fit.ModelPaint->Picture.deviceIndependentSize().toSize().height();
        mail.Change([&](Inputs& in) {
            in.ObjectBoxWidth = box.width();
            in.ObjectBoxHeight = box.height();
            in.FitDisplayHeight = display;
        });
    }

    void Apply(const Action& a) {
        switch (a.act) {
            case Act::Pad:
                form.MouseTrack->setValue(a.value);
                mail.Change([&](Inputs& in) { in.Mouse = a.value; });
                break;
            case Act::Start:
                form.StartBtn->click();
                mail.Ask([](Requests& r) { r.Start = true; });
                break;
            case Act::Abort:
                form.ResetBtn->click();
                mail.Ask([](Requests& r) { r.Abort = true; });
                break;
            case Act::Gain:
                fit.GainUpDown->setValue(a.value);
                mail.Ask([&](Requests& r) { r.ModelGain = GainFromUpDown(a.value); });
                break;
            case Act::Ref:
                fit.RefUpDown->setValue(a.value);
                mail.Ask([&](Requests& r) { r.ModelRef = a.value; });
                break;
            case Act::Choose:
                fit.Characteristic.Items[static_cast<std::size_t>(a.value)]->click();
                mail.Ask([&](Requests& r) { r.Characteristic = a.value; });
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
        mail.Change([](Inputs& in) { in.FitWindowOpen = true; });
        form.ModelBtn->click();  // returns once the window is closed
        mail.Change([](Inputs& in) { in.FitWindowOpen = false; });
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
                    // The button hands its request over at once.
                    mail.Ask([](Requests& r) { r.FitModel = true; });
                    shell::DeliverTo(*headless, mail, &Start);
                    if (headless->Answered.Fit == FitOpening::Refused) {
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
            const Inputs inputs = shell::DeliverTo(*headless, mail, &Start);
            events.push_back(Tick(*headless, inputs).Step);
            const std::string difference = shell::FirstDifference(*form.Run, *headless);
            if (!difference.empty()) {
                ADD_FAILURE() << "after step " << step
                              << " the window and the model alone differ in " << difference;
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
