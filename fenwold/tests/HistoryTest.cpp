// Going back in Fenwold's window: the time plot, the Bode plots and every
// value box show at a moment gone back to exactly what they showed then,
// across a Bode measurement and a reset, and going on from there draws what
// an uninterrupted run draws.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <map>
#include <memory>
#include <vector>

#include "LectureTools.h"
#include "MainForm.h"
#include "TestSupport.h"
#include "Widgets.h"

namespace fenwold {
namespace {

// What the window shows: the whole window as the screen has it, the pictures
// and the value boxes' texts.
struct Shown {
    QImage Window, TimePlot;
    std::vector<QImage> Bode;
    std::vector<QString> Boxes;
};

// What a user does before a tick: a slider to a position, or a button.
struct Action {
    int Tick;
    QSlider* TMainForm::*Track;  // null for a button
    int Position;
    enum { Slider, Bode, Reset } What = Slider;
};

class FenwoldHistory : public ::testing::Test {
  protected:
    void SetUp() override {
        w = std::make_unique<TMainForm>();
        w->showMaximized();
        QApplication::processEvents();
        Idle(1);  // the first call lays the window out
    }
    void Idle(int calls) {
        testsupport::RunIdleCalls(w->Loop(), scope.clock, calls);
        QApplication::processEvents();
    }
    Shown Now() const {
        Shown s{w->Tools()->GrabWindow(1), w->TimePlotPaint->Picture.copy(), {}, {}};
        for (const shell::PaintBox* box : w->BodePaint) s.Bode.push_back(box->Picture.copy());
        for (QLineEdit* box : {w->PosGainEdit, w->VelGainEdit, w->MassEdit, w->SpringEdit,
                               w->DampingEdit, w->TargetPosEdit})
            s.Boxes.push_back(box->text());
        return s;
    }
    static void ExpectSame(const Shown& now, const Shown& then, std::int64_t tick) {
        SCOPED_TRACE(testing::Message() << "tick " << tick);
        EXPECT_EQ(now.Boxes, then.Boxes);
        EXPECT_TRUE(now.TimePlot == then.TimePlot);
        for (std::size_t k = 0; k < now.Bode.size(); ++k)
            EXPECT_TRUE(now.Bode[k] == then.Bode[k]) << "Bode plot " << k;
        EXPECT_TRUE(now.Window == then.Window);
    }

    testsupport::FakeLoopScope scope;
    std::unique_ptr<TMainForm> w;
};

TEST_F(FenwoldHistory, GoingBackShowsWhatTheWindowShowedThen) {
    const std::vector<Action> script = {
        {5, &TMainForm::PosGainTrack, 40},  {9, &TMainForm::MassTrack, 120},
        {20, nullptr, 0, Action::Bode},     {31, &TMainForm::TargetTrack, 13},
        {40, &TMainForm::SpringTrack, 300}, {52, nullptr, 0, Action::Reset},
        {60, &TMainForm::VelGainTrack, 30}, {70, &TMainForm::DampingTrack, 50},
        {71, nullptr, 0, Action::Bode},     {90, &TMainForm::PosGainTrack, 5},
    };
    const std::vector<std::int64_t> moments = {3, 19, 20, 21, 35, 51, 52, 53, 72, 100, 110};
    std::map<std::int64_t, Shown> then;
    shell::TimelineControl& history = *w->Timeline();
    const std::int64_t start = history.Now();
    for (std::int64_t t = 1; t <= 110; ++t) {
        for (const Action& a : script) {
            if (a.Tick != t) continue;
            if (a.What == Action::Bode)
                w->BodeUpDateBtn->click();
            else if (a.What == Action::Reset)
                w->Tools()->Reset();
            else
                (w.get()->*a.Track)->setValue(a.Position);
        }
        Idle(1);
        ASSERT_EQ(history.Now(), start + t);
        if (std::find(moments.begin(), moments.end(), t) != moments.end())
            then.emplace(history.Now(), Now());
    }
    // Back and forth among the moments, each shown as it was.
    w->Tools()->TogglePause();
    for (const std::int64_t tick : {53, 3, 100, 20, 72, 19, 52, 21, 35, 51, 100}) {
        w->GoBackTo(start + tick);
        QApplication::processEvents();
        ASSERT_EQ(history.Now(), start + tick);
        ExpectSame(Now(), then.at(start + tick), tick);
    }
    // Going on from a moment after the last change draws what the run drew.
    w->GoBackTo(start + 100);
    w->Tools()->TogglePause();
    Idle(10);
    ExpectSame(Now(), then.at(start + 110), 110);
}

}  // namespace
}  // namespace fenwold
