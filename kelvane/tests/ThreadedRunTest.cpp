// Kelvane's window with its real loop, ticking at "Fast" on a thread of its
// own while the window's thread moves the controls and draws the frames the
// ticks post. Every control change must reach the model by the second tick
// after its handler returned (the tick under way may have taken its inputs
// already); the model must then be that of a headless run fed the same inputs
// before the same ticks; and the screen must show what the model's own
// records say: the last finished cycle's 3-D picture, an error graph of every
// cycle end, the last counters. Also run under ThreadSanitizer: the controls
// are moved without the test taking the model lock, and the window's thread
// then leaves the ticks alone for a while, so a handler or a drawing that
// reaches into what the ticks touch races visibly.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>
#include <vector>

#include "ErrorGraph.h"
#include "FirstDifference.h"
#include "Learning.h"
#include "MainForm.h"
#include "NumberFormat.h"
#include "TestSupport.h"
#include "ThreeDView.h"
#include "Widgets.h"

namespace kelvane {
namespace {

using testsupport::kGiveUpMs;

// The window logging, on the stepping side, the inputs each tick used (an
// entry whenever they differ from the previous tick's) and the ticks before
// which new input weights were drawn, and counting its ticks.
class LoggedWindow : public TMainForm {
  public:
    ~LoggedWindow() override { StopLoop(); }
    struct Used {
        long Tick;
        Inputs In;
    };
    std::vector<Used> Log;         // read once the loop has stopped
    std::vector<long> NewWeights;  // the ticks they came before
    // Read by the test while the loop runs: a relaxed count orders nothing,
    // so reading it hides no race from the sanitizer.
    std::atomic<long> Ticks{0};

  protected:
    void TakeInputs() override {
        const int draws = Model.InputWeightDraws;
        TMainForm::TakeInputs();
        if (Model.InputWeightDraws != draws)
            NewWeights.push_back(Ticks.load(std::memory_order_relaxed) + 1);
    }
    void SimulationTick() override {
        const long tick = Ticks.load(std::memory_order_relaxed) + 1;
        if (Log.empty() || !(Log.back().In == LastInputs())) Log.push_back({tick, LastInputs()});
        TMainForm::SimulationTick();
        Ticks.store(tick, std::memory_order_relaxed);
    }
};

// The model alone with the 3-D picture drawn as the window draws it.
struct Headless {
    ReorgModel m = Start(1000);
    Inputs inputs;
    ThreeDView view;
    QImage finished;  // the picture of the last cycle to end

    Headless(QSize size, qreal ratio) {
        view.SetSize(size, ratio);
        view.DrawCube();
    }
    void NewWeights() {
        Apply(m, inputs);
        Apply(m, Requests{.NewInputWeights = true});
        view.SetView(inputs.View);
        view.DrawCube();
    }
    void Tick() {
        view.SetView(inputs.View);
        if (kelvane::Tick(m, inputs).CycleEnd) {
            view.DrawCube();
            finished = view.Picture.copy();
            view.Clear();
        }
        view.PlotDots(DotsOf(m));
    }
};

// A control moved by the test, and what it leaves the inputs giving the ticks.
using Action = std::function<void(LoggedWindow&, Inputs&)>;

}  // namespace

TEST(KelvaneThreadedRun, FastRunWithControlsMovedMatchesItsRecordsAndAHeadlessRun) {
    LoggedWindow w;
    testsupport::StartFrom(w, 1000);
    w.NewWeights.clear();            // the start's draw, before the first tick
    w.SpeedRadio.Items[0]->click();  // Fast
    Inputs inputs;
    inputs.Fast = true;

    const std::vector<Action> script = {
        [](LoggedWindow& w, Inputs& in) {
            w.SetRefX->setValue(60);
            in.Mouse.X = 60;
        },
        [](LoggedWindow& w, Inputs& in) {
            w.PatternRadio.Items[2]->click();
            in.Pattern = RefPattern::Mouse;
        },
        [](LoggedWindow& w, Inputs& in) {
            w.SetRefY->setValue(-300);  // past its end
            in.Mouse.Y = -125;
        },
        [](LoggedWindow& w, Inputs& in) {
            w.RotateX->setValue(45);
            in.View.RotateX = 45;
        },
        [](LoggedWindow& w, Inputs&) { w.WeightsBtn->click(); },
        [](LoggedWindow& w, Inputs& in) {
            w.PatternRadio.Items[1]->click();
            in.Pattern = RefPattern::CrossAxes;
        },
        [](LoggedWindow& w, Inputs& in) {
            w.ChangeSize->setValue(800);
            in.View.SizeOffset = 800;
        },
        [](LoggedWindow& w, Inputs& in) {
            w.SetRefZ->setValue(125);
            in.Mouse.Z = 125;
        },
        [](LoggedWindow& w, Inputs& in) {
            w.PatternRadio.Items[0]->click();
            in.Pattern = RefPattern::Lissajous;
        },
        [](LoggedWindow& w, Inputs& in) {
            w.SetRefX->setValue(-5);
            in.Mouse.X = -5;
        },
        [](LoggedWindow&, Inputs&) {},  // runs on to the end
    };
    constexpr std::size_t kNewWeightsAction = 4;
    // Each action comes at least this many ticks after the previous one,
    // however fast the machine (or a sanitizer) lets the thread tick.
    constexpr long kTicksApart = 3000;
    // The ticks each change is left to, with the window's thread idle.
    constexpr long kTicksLeftToThemselves = 100;
    // What each action left the controls giving the ticks, and the ticks
    // done before it began (`before`) and by the time its handler returned.
    struct Applied {
        long before, after;
        Inputs inputs;
    };
    std::vector<Applied> applied;
    QSize viewSize;
    qreal viewRatio = 1;

    w.showMaximized();
    ASSERT_NE(w.Stepping(), nullptr);
    const auto ticks = [&w] { return w.Ticks.load(std::memory_order_relaxed); };
    QEventLoop events;
    QTimer poll;
    poll.setInterval(5);
    long lastAt = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The picture lives on this thread alone.
        if (viewSize.isEmpty() && ticks() > 0) {
            viewSize = w.ThreeD.Size();
            viewRatio = w.ThreeD.Picture.devicePixelRatio();
        }
        if (ticks() < lastAt + kTicksApart) return;
        if (applied.size() == script.size()) return events.quit();
        Applied done{};
        done.before = ticks();
        script[applied.size()](w, inputs);
        done.after = ticks();
        done.inputs = inputs;
        applied.push_back(done);
        lastAt = done.after;
        // The window's thread leaves the ticks alone until they have run on
        // past the change.
        QElapsedTimer left;
        left.start();
        while (ticks() < done.after + kTicksLeftToThemselves && left.elapsed() < kGiveUpMs)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    poll.start();
    bool timedOut = false;
    QTimer::singleShot(2 * kGiveUpMs, &events, [&] {
        timedOut = true;
        events.quit();
    });
    events.exec();
    w.StopLoop();
    ASSERT_FALSE(timedOut) << "the thread took only " << ticks() << " ticks";

    // Each change reached the model by the second tick after its handler returned.
    for (std::size_t i = 0; i + 1 < applied.size(); ++i) {
        if (i == kNewWeightsAction) continue;  // changes no input
        const Applied& a = applied[i];
        bool reached = false;
        for (const LoggedWindow::Used& used : w.Log)
            reached = reached ||
                      (used.Tick > a.before && used.Tick <= a.after + 2 && used.In == a.inputs);
        EXPECT_TRUE(reached) << "action " << i;
    }
    ASSERT_EQ(w.NewWeights.size(), 1u);
    EXPECT_GT(w.NewWeights[0], applied[kNewWeightsAction].before);
    EXPECT_LE(w.NewWeights[0], applied[kNewWeightsAction].after + 2);

    Headless h(viewSize, viewRatio);
    std::size_t nextUsed = 0;
    for (long tick = 1; tick <= ticks(); ++tick) {
        for (; nextUsed < w.Log.size() && w.Log[nextUsed].Tick == tick; ++nextUsed)
            h.inputs = w.Log[nextUsed].In;
        if (tick == w.NewWeights[0]) h.NewWeights();
        h.Tick();
    }
    EXPECT_EQ(nextUsed, w.Log.size());
    ASSERT_EQ(shell::FirstDifference(w.Model, h.m), "");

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
