// Kelvane's window with its real loop, ticking at "Fast" on a thread of its
// own while the window's thread moves the controls, describes the pictures
// and draws what the ticks recorded. Afterwards the model must be that of a
// headless run fed the same inputs before the same ticks, every tick must
// have used exactly the inputs the controls had set before it, and the
// screen must show what the model's own records say: the last finished
// cycle's 3-D picture, an error graph of every cycle end, the last counters.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>
#include <vector>

#include "ErrorGraph.h"
#include "Learning.h"
#include "MainForm.h"
#include "ModelCompare.h"
#include "NumberFormat.h"
#include "ThreeDView.h"
#include "Widgets.h"

namespace kelvane {
namespace {

bool SameInputs(const TickInputs& a, const TickInputs& b) {
    return a.Pattern == b.Pattern && a.Mouse.X == b.Mouse.X && a.Mouse.Y == b.Mouse.Y &&
           a.Mouse.Z == b.Mouse.Z;
}

// The window counting its ticks and logging the inputs each one used (a new
// entry whenever they differ from the previous tick's), in the tick itself,
// under the model lock.
class LoggedWindow : public TMainForm {
  public:
    ~LoggedWindow() override { StopLoop(); }
    struct Used {
        long Tick;
        TickInputs Inputs;
    };
    long Ticks = 0;
    std::vector<Used> InputsUsed;

  protected:
    void SimulationTick() override {
        ++Ticks;
        if (InputsUsed.empty() || !SameInputs(InputsUsed.back().Inputs, Inputs()))
            InputsUsed.push_back({Ticks, Inputs()});
        TMainForm::SimulationTick();
    }
};

// The model alone with the 3-D picture drawn as the window draws it.
struct Headless {
    ReorgModel m;
    TickInputs inputs;
    ThreeDView view;
    QImage finished;  // the picture of the last cycle to end

    Headless(QSize size, qreal ratio, const View3D& startView) {
        FixedSeeds(m);
        InitReorgModel(m);
        StartLearning(m);
        view.SetSize(size, ratio);
        view.View = startView;
        view.DrawCube();
    }
    void Tick() {
        if (kelvane::Tick(m, inputs)) {
            view.DrawCube();
            finished = view.Picture.copy();
            view.Clear();
        }
        view.PlotDots(m);
    }
};

struct Action {
    std::function<void(LoggedWindow&)> onWindow;
    std::function<void(Headless&)> onHeadless;
};

}  // namespace

TEST(KelvaneThreadedRun, FastRunWithControlsMovedMatchesItsRecordsAndAHeadlessRun) {
    LoggedWindow w;
    FixedSeeds(w.Model);
    w.SpeedRadio.Items[0]->click();  // Fast
    ASSERT_TRUE(w.FastSpeed);

    const std::vector<Action> script = {
        {[](LoggedWindow& w) { w.SetRefX->setValue(60); },
         [](Headless& h) { h.inputs.Mouse.X = 60; }},
        {[](LoggedWindow& w) { w.PatternRadio.Items[2]->click(); },
         [](Headless& h) { h.inputs.Pattern = RefPattern::Mouse; }},
        {[](LoggedWindow& w) { w.SetRefY->setValue(-110); },
         [](Headless& h) { h.inputs.Mouse.Y = -110; }},
        {[](LoggedWindow& w) { w.RotateX->setValue(45); },
         [](Headless& h) { h.view.View.SetRotateX(45); }},
        {[](LoggedWindow& w) { w.WeightsBtn->click(); },
         [](Headless& h) {
             NewInputWeights(h.m, [&h] { h.view.DrawCube(); });
             h.view.View.EyeDistance = 1000;
         }},
        {[](LoggedWindow& w) { w.PatternRadio.Items[1]->click(); },
         [](Headless& h) { h.inputs.Pattern = RefPattern::CrossAxes; }},
        {[](LoggedWindow& w) { w.SetRefZ->setValue(125); },
         [](Headless& h) { h.inputs.Mouse.Z = 125; }},
        {[](LoggedWindow& w) { w.PatternRadio.Items[0]->click(); },
         [](Headless& h) { h.inputs.Pattern = RefPattern::Lissajous; }},
        {[](LoggedWindow& w) { w.SetRefX->setValue(-5); },
         [](Headless& h) { h.inputs.Mouse.X = -5; }},
        {[](LoggedWindow&) {}, [](Headless&) {}},  // runs on to the end
    };
    // Each action comes at least this many ticks after the previous one,
    // however fast the machine (or a sanitizer) lets the thread tick.
    constexpr long kTicksApart = 3000;
    struct Applied {
        long DueTick;  // the first tick it acts on
        std::size_t Index;
    };
    std::vector<Applied> applied;
    QSize viewSize;
    qreal viewRatio = 1;
    View3D startView;

    w.showMaximized();
    ASSERT_NE(w.Stepping(), nullptr);
    QEventLoop events;
    QTimer poll;
    poll.setInterval(5);
    long lastAt = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        {
            // Under the model lock, between two ticks: the action acts on the next.
            auto lock = w.LockModel();
            if (applied.empty() && viewSize.isEmpty() && w.Ticks > 0) {
                viewSize = w.ThreeD.Size();
                viewRatio = w.ThreeD.Picture.devicePixelRatio();
                startView = w.ThreeD.View;
            }
            if (w.Ticks < lastAt + kTicksApart) return;
            if (applied.size() == script.size()) return events.quit();
            script[applied.size()].onWindow(w);
            applied.push_back({w.Ticks + 1, applied.size()});
            lastAt = w.Ticks;
        }
        // The window's thread held up as by a long repaint: several cycle
        // ends wait for the next showing.
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    });
    poll.start();
    bool timedOut = false;
    QTimer::singleShot(60'000, &events, [&] {
        timedOut = true;
        events.quit();
    });
    events.exec();
    w.StopLoop();
    ASSERT_FALSE(timedOut) << "the thread took only " << w.Ticks << " ticks";

    Headless h(viewSize, viewRatio, startView);
    std::size_t nextAction = 0, nextUsed = 0;
    for (long tick = 1; tick <= w.Ticks; ++tick) {
        while (nextAction < applied.size() && applied[nextAction].DueTick == tick)
            script[applied[nextAction++].Index].onHeadless(h);
        while (nextUsed + 1 < w.InputsUsed.size() && w.InputsUsed[nextUsed + 1].Tick <= tick)
            ++nextUsed;
        ASSERT_TRUE(SameInputs(w.InputsUsed[nextUsed].Inputs, h.inputs)) << "tick " << tick;
        h.Tick();
    }
    EXPECT_EQ(nextAction, applied.size());
    ASSERT_TRUE(SameModel(w.Model, h.m));

    // The run went through new weights and cycle ends after them.
    const ReorgModel& m = w.Model;
    ASSERT_GE(m.History.Size(), 2u);
    EXPECT_EQ(int(m.History.Size()), m.Iterations);
    // The shown 3-D picture is the last finished cycle, whole and alone.
    EXPECT_TRUE(w.ThreeDPaintBox->Picture == h.finished);
    // The error graph has every cycle end's point since the new weights.
    ErrorGraph graph;
    graph.SetSize(w.Errors.Size(), w.Errors.Picture.devicePixelRatio());
    graph.DrawErrorFrame();
    for (std::size_t i = 0; i < m.History.Size(); ++i) {
        CycleEndRecord cycle;
        cycle.GraphMSE = m.History[i].GraphMSE;
        cycle.ReorgTick = m.History[i].ReorgTick;
        graph.PlotError(cycle);
    }
    EXPECT_EQ(w.Errors.PointCount, graph.PointCount);
    EXPECT_TRUE(w.Errors.Picture == graph.Picture);
    // The counters show the last cycle end.
    const CycleEndRecord& last = m.LastCycleEnd;
    EXPECT_EQ(w.RmsEdit->text(), shell::Format("%8.2f", std::sqrt(last.CycleMSE)));
    EXPECT_EQ(w.IterationsEdit->text(), shell::Format("%8d", last.Iterations));
    EXPECT_EQ(w.ReorgCountEdit->text(), shell::Format("%8d", last.Reorganizations));
}

}  // namespace kelvane
