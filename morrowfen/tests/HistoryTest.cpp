// Going back in Morrowfen: the strip chart drawn again from the model's
// history is the chart the steps drew; the window gone back to a moment shows
// what it showed then, across the Reset button, single steps, a pause at a
// mark and a fresh start; a recording with single steps replays exactly.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "FirstDifference.h"
#include "LectureTools.h"
#include "LoopGraph.h"
#include "MainForm.h"
#include "TestSupport.h"
#include "TimeTools.h"
#include "Widgets.h"

using morrowfen::Inputs;
using morrowfen::Requests;
using morrowfen::SingleLoop;
using morrowfen::TMainForm;
using testsupport::FakeLoopScope;
using testsupport::RunIdleCalls;

namespace {

// A model run whose rows give the chart everything it draws: traces run off
// the picture (positive feedback to the output limit) and back, amplitude and
// plotted signals change, a Reset starts the traces from zero, marks every second.
SingleLoop RunOfManyColumns(int steps) {
    SingleLoop loop = morrowfen::Start(morrowfen::kFixedSeed);
    Inputs in;
    in.Reference = 4;
    in.AutoDisturbance = true;
    for (int step = 1; step <= steps; ++step) {
        if (step % 97 == 0) in.Amplitude = 1 + step % 10;
        if (step % 61 == 0) in.Plotted[step % morrowfen::kSignals] ^= true;
        in.FeedbackGain = step % 400 < 150 ? -0.25 : 1.0;
        if (step % 333 == 0) morrowfen::Apply(loop, Requests{.Reset = true});
        morrowfen::Tick(loop, in);
    }
    return loop;
}

}  // namespace

// Column by column on a scrolling picture, or all at once from the record:
// the same pixels, the bottom row (which does not scroll) included, at every
// size and device pixel ratio.
TEST(MorrowfenChart, RedrawnFromTheHistoryIsWhatTheStepsDrew) {
    const struct {
        int Width, Height, Steps;
        qreal Ratio;
    } cases[] = {
        {300, 120, 250, 1},                     // fewer columns than the picture: white on the left
        {300, 120, 1400, 1},                    // many more: the oldest have scrolled out
        {160, 90, 900, 2},   {40, 11, 700, 1},  // so low that the tick marks reach the bottom
        {2, 3, 50, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Width << "x" << c.Height << " at " << c.Ratio << ", "
                                        << c.Steps << " steps");
        const SingleLoop loop = RunOfManyColumns(c.Steps);
        const morrowfen::SignalHistory& rows = loop.History;
        ASSERT_EQ(rows.Size(), std::size_t(c.Steps));
        morrowfen::LoopGraph graph;
        graph.SetPictureSize({c.Width, c.Height});
        QImage live = shell::MakePicture({c.Width, c.Height}, c.Ratio);
        live.fill(Qt::white);
        for (std::size_t i = 0; i < rows.Size(); ++i)
            graph.DrawColumn(live, rows[i], i > 0 && !rows[i].FromRest ? &rows[i - 1] : nullptr);
        QImage redrawn = shell::MakePicture({c.Width, c.Height}, c.Ratio);
        redrawn.fill(Qt::black);
        graph.Redraw(redrawn, rows);
        EXPECT_EQ(redrawn, live);
        // Something was drawn at all: the traces, not only white.
        EXPECT_LT(testsupport::CountPixels(live, live.rect(), 0xFFFFFFFF),
                  live.width() * live.height());
    }
}

namespace {

struct MorrowfenHistory : ::testing::Test {
    FakeLoopScope scope;

    std::unique_ptr<TMainForm> Started() {
        auto window = std::make_unique<TMainForm>();
        window->showMaximized();
        QApplication::processEvents();
        RunIdleCalls(window->Loop(), scope.clock, 1);  // the first call: setup, no step
        return window;
    }
    void Calls(TMainForm& form, int n) { RunIdleCalls(form.Loop(), scope.clock, n); }
    // Asks for the pause and runs to the tick mark where it begins.
    void PauseAtTheNextMark(TMainForm& form) {
        form.Tools()->TogglePause();
        for (int i = 0; i < SingleLoop::kTickMarkEvery && !form.Model.Paused; ++i) Calls(form, 1);
        ASSERT_TRUE(form.Model.Paused);
    }
};

// What the window shows at a moment, and the model then.
struct Shown {
    QImage Window, Chart;
    std::vector<QString> Boxes;
    QString PauseCaption;
    SingleLoop Model;
};

Shown ShownBy(TMainForm& form) {
    Shown shown{form.Tools()->GrabWindow(1),
                form.GraphSpace->Picture.copy(),
                {},
                form.PauseButton->text(),
                form.Model};
    for (const QLineEdit* box : form.findChildren<QLineEdit*>()) shown.Boxes.push_back(box->text());
    return shown;
}

}  // namespace

TEST_F(MorrowfenHistory, GoingBackShowsTheWindowOfThatMoment) {
    const std::unique_ptr<TMainForm> window = Started();
    TMainForm& form = *window;
    // What the user does before a tick, by the tick's number.
    const std::map<int, std::function<void()>> script = {
        {30, [&] { form.SetGraphs->click(); }},
        {40, [&] { form.SetScale->setValue(1); }},
        {50, [&] { form.AutoDisturb.Items[1]->click(); }},
        {70, [&] { form.SetFeedbackGain->setValue(-1); }},  // the output runs off the chart
        {100,
         [&] {
             form.SetVariablesToGraph->item(morrowfen::kError)->setCheckState(Qt::Unchecked);
             form.SetVariablesToGraph->item(morrowfen::kInput)->setCheckState(Qt::Checked);
         }},
        {120, [&] { form.SetOutputGain->setValue(40); }},  // the counter leaves its start text
        {150, [&] { form.ResetButton->click(); }},         // the traces start from zero
        {170, [&] { form.AutoDisturb.Items[0]->click(); }},
        {200, [&] { form.SetSpeed.Items[1]->click(); }},
        {230, [&] { form.PauseButton->click(); }},  // pauses at the mark after tick 270
        {360, [&] { form.Tools()->Reset(); }},      // a fresh start: the chart is cleared
        {380,
         [&] {
             form.SetGraphs->click();
             form.SetReference->setValue(100);
         }},
        {500, [&] { form.SetScale->setValue(8); }},
    };
    const std::set<int> grabbed = {20, 90, 151, 180, 250, 361, 420, 640};
    std::map<std::int64_t, Shown> moments;
    const std::int64_t start = form.History.Now();
    for (int tick = 1; tick <= 700; ++tick) {
        if (const auto due = script.find(tick); due != script.end()) due->second();
        Calls(form, 1);
        if (grabbed.contains(tick)) moments.emplace(form.History.Now(), ShownBy(form));
        if (form.Model.Paused) {
            // Paused at the mark: a slider moves (after the moment's state,
            // which going back shows), two single steps are drawn, then it resumes.
            moments.emplace(form.History.Now(), ShownBy(form));
            form.SetReference->setValue(-60);
            Calls(form, 1);
            for (int step = 0; step < 2; ++step) {
                form.Tools()->Step();
                Calls(form, 1);
                moments.emplace(form.History.Now(), ShownBy(form));
            }
            form.PauseButton->click();
        }
    }
    ASSERT_EQ(form.History.Now() - start, 702);  // 700 ticks and the two single steps
    PauseAtTheNextMark(form);
    const std::int64_t newest = form.History.Now();
    moments.emplace(newest, ShownBy(form));
    ASSERT_GE(moments.size(), 12u);
    ASSERT_LE(form.History.Oldest(), start);

    // Back and forth, in no particular order.
    std::vector<std::int64_t> order;
    for (const auto& [t, shown] : moments) order.push_back(t);
    std::rotate(order.begin(), order.begin() + 5, order.end());
    std::reverse(order.begin(), order.begin() + 4);
    for (const std::int64_t t : order) {
        SCOPED_TRACE(testing::Message() << "tick " << t - start);
        form.GoBackTo(t);
        ASSERT_EQ(form.History.Now(), t);
        const Shown& then = moments.at(t);
        const Shown now = ShownBy(form);
        EXPECT_EQ(shell::FirstDifference(now.Model, then.Model), "");
        EXPECT_EQ(now.Boxes, then.Boxes);
        EXPECT_EQ(now.PauseCaption, then.PauseCaption);
        EXPECT_TRUE(now.Chart == then.Chart);
        EXPECT_TRUE(now.Window == then.Window);
        // Held there, paused or not then: the loop takes no tick.
        EXPECT_TRUE(form.IsPaused());
        Calls(form, 3);
        EXPECT_EQ(form.History.Now(), t);
    }
    // Going on from a moment where the loop ran drops what came after it.
    const std::int64_t running = start + 420;
    form.GoBackTo(running);
    form.Tools()->TogglePause();
    Calls(form, 5);
    EXPECT_EQ(form.History.Now(), running + 5);
    EXPECT_EQ(form.History.Newest(), running + 5);
    EXPECT_FALSE(form.IsPaused());
}

// The single steps of a paused loop are steps the model was asked for, so a
// recording replays them: the replay ends where the recording did, and stops there.
TEST_F(MorrowfenHistory, ARecordingWithSingleStepsReplaysThem) {
    const std::unique_ptr<TMainForm> recorder = Started();
    recorder->Tools()->Time()->ToggleRecording();
    recorder->SetReference->setValue(90);
    Calls(*recorder, 30);
    PauseAtTheNextMark(*recorder);
    for (int step = 0; step < 3; ++step) {
        recorder->Tools()->Step();
        Calls(*recorder, 2);
    }
    recorder->SetReference->setValue(-30);
    Calls(*recorder, 2);
    recorder->Tools()->Step();
    Calls(*recorder, 1);
    recorder->PauseButton->click();
    Calls(*recorder, 40);
    recorder->Tools()->Time()->ToggleRecording();
    QTemporaryDir folder;
    const QString path = folder.filePath("steps.corvale-recording");
    ASSERT_TRUE(recorder->Tools()->Time()->SaveRecordingTo(path));

    const std::unique_ptr<TMainForm> replay = Started();
    ASSERT_TRUE(replay->Tools()->OpenSetupFrom(path));
    ASSERT_TRUE(replay->History.Replaying());
    // Paused along the way, at once (the model's pauses are the recording's).
    Calls(*replay, 10);
    replay->Tools()->TogglePause();
    const std::int64_t held = replay->History.ReplayTick();
    Calls(*replay, 20);
    EXPECT_TRUE(replay->IsPaused());
    EXPECT_EQ(replay->History.ReplayTick(), held);
    replay->Tools()->TogglePause();
    for (int call = 0; call < 400 && replay->History.Replaying(); ++call) Calls(*replay, 1);
    EXPECT_FALSE(replay->History.Replaying());
    EXPECT_EQ(replay->ModelDifference(*recorder), "");
    Calls(*replay, 5);
    EXPECT_TRUE(replay->IsPaused());
    EXPECT_EQ(replay->ModelDifference(*recorder), "");
    EXPECT_TRUE(replay->Tools()->MarkText().contains("Paused"))
        << replay->Tools()->MarkText().toStdString();
}
