// Going back in Zolkin's window: the arm's picture, the gains' captions and
// the target area's description show at a moment gone back to exactly what
// they showed then, across drags, view turns, Reset to Defaults and a reset
// of the whole simulation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

#include "DragPanel.h"
#include "LectureTools.h"
#include "MainForm.h"
#include "TestSupport.h"
#include "Widgets.h"

namespace zolkin {
namespace {

// What the window shows: the whole window as the screen has it, the arm's
// picture and the texts that follow the model and the controls.
struct Shown {
    QImage Window, Arm;
    QStringList Texts;
};

// What a user does before a tick: a slider to a position, a drag to (A, B)
// on the target area, Reset to Defaults, or the tools' reset.
struct Action {
    int Tick;
    enum { Slider, Drag, GainReset, Reset } What;
    QSlider* TMainForm::*Track = nullptr;
    int A = 0, B = 0;
};

class ZolkinHistory : public ::testing::Test {
  protected:
    void SetUp() override {
        scope.pump.OnProcess = [] { QApplication::processEvents(); };
        w = std::make_unique<TMainForm>();
        w->show();
        QApplication::processEvents();
        Idle(1);  // the first call maximizes and lays the window out
    }
    void Idle(int calls) {
        testsupport::RunIdleCalls(w->Loop(), scope.clock, calls);
        QApplication::processEvents();
    }
    void Do(const Action& a) {
        switch (a.What) {
            case Action::Slider:
                (w.get()->*a.Track)->setValue(a.A);
                break;
            case Action::Drag:
                w->TargetPanelMouseMove(Qt::LeftButton, a.A, a.B);
                break;
            case Action::GainReset:
                w->GainResetBtn->click();
                break;
            case Action::Reset:
                w->Tools()->Reset();
                break;
        }
    }
    Shown Now() const {
        Shown s{w->Tools()->GrabWindow(1), w->ArmPaintBox->Picture.copy(), {}};
        for (const QLabel* label : {w->KoLabel, w->KvLabel, w->KdLabel}) s.Texts << label->text();
        for (const QLabel* label : w->DebugLabels) s.Texts << label->text();
        s.Texts << w->TargetPanel->accessibleDescription();
        return s;
    }

    testsupport::FakeLoopScope scope;
    std::unique_ptr<TMainForm> w;
};

TEST_F(ZolkinHistory, GoingBackShowsWhatTheWindowShowedThen) {
    const int pw = w->TargetPanel->width(), ph = w->TargetPanel->height();
    const std::vector<Action> script = {
        {10, Action::Drag, nullptr, pw / 2 + 40, ph / 2 - 60},
        {40, Action::Slider, &TMainForm::TargetZTrack, 230},
        {70, Action::Slider, &TMainForm::RotateHorizTrack, 150},
        {71, Action::Slider, &TMainForm::RotateVertTrack, -120},
        {100, Action::Slider, &TMainForm::PitchTrack, 300},
        {130, Action::Slider, &TMainForm::KvTrack, 900},
        {150, Action::GainReset},
        {200, Action::Reset},
        {230, Action::Drag, nullptr, 10, ph - 10},
        {260, Action::Slider, &TMainForm::ShoulderTrack, -300},
    };
    const std::vector<int> moments = {1, 9, 10, 70, 71, 72, 130, 150, 199, 200, 201, 230, 300};
    shell::TimelineControl& history = *w->Timeline();
    const std::int64_t start = history.Now();
    std::map<std::int64_t, Shown> then;
    for (int t = 1; t <= 300; ++t) {
        for (const Action& a : script)
            if (a.Tick == t) Do(a);
        Idle(1);
        ASSERT_EQ(history.Now(), start + t);
        if (std::find(moments.begin(), moments.end(), t) != moments.end()) then.emplace(t, Now());
    }
    // Back and forth among the moments, each shown as it was, and the last again.
    w->Tools()->TogglePause();
    for (const int t : {130, 1, 300, 71, 200, 9, 150, 10, 201, 70, 230, 72, 199, 300}) {
        SCOPED_TRACE(testing::Message() << "tick " << t);
        w->GoBackTo(start + t);
        QApplication::processEvents();
        ASSERT_EQ(history.Now(), start + t);
        const Shown now = Now(), &was = then.at(t);
        EXPECT_EQ(now.Texts, was.Texts);
        EXPECT_TRUE(now.Arm == was.Arm);
        EXPECT_TRUE(now.Window == was.Window);
    }
    // Going on from a moment after the last change draws what the run drew.
    w->GoBackTo(start + 270);
    w->Tools()->TogglePause();
    Idle(30);
    const Shown now = Now(), &was = then.at(300);
    EXPECT_EQ(now.Texts, was.Texts);
    EXPECT_TRUE(now.Window == was.Window);
}

}  // namespace
}  // namespace zolkin
