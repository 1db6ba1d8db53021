// Kelvane's window with its real loop, ticking at "Fast" on a thread of its
// own while the window's thread moves the controls, describes the pictures
// and draws what the ticks recorded. Every control change must reach the
// first tick after its handler returns; the model must then be that of a
// headless run fed the same inputs before the same ticks; and the screen
// must show what the model's own records say: the last finished cycle's 3-D
// picture, an error graph of every cycle end, the last counters. Also run
// under ThreadSanitizer: the controls are moved without the test taking the
// model lock, and the window's thread then leaves the lock to the ticks for
// a while, so a handler that acts outside the lock races visibly.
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
#include <mutex>
#include <thread>
#include <vector>

#include "ErrorGraph.h"
#include "Learning.h"
#include "MainForm.h"
#include "ModelCompare.h"
#include "NumberFormat.h"
#include "TestSupport.h"
#include "ThreeDView.h"
#include "Widgets.h"

namespace kelvane {
namespace {

using testsupport::kGiveUpMs;

bool SameInputs(const TickInputs& a, const TickInputs& b) {
    return a.Pattern == b.Pattern && a.Mouse.X == b.Mouse.X && a.Mouse.Y == b.Mouse.Y &&
           a.Mouse.Z == b.Mouse.Z;
}

bool SameView(const View3D& a, const View3D& b) {
    return a.cx == b.cx && a.sx == b.sx && a.cy == b.cy && a.sy == b.sy && a.cz == b.cz &&
           a.sz == b.sz && a.EyeDistance == b.EyeDistance && a.SizeOffset == b.SizeOffset &&
           a.CX == b.CX && a.CY == b.CY;
}

// The window logging, in each tick, what it used of the controls (an entry
// whenever that differs from the previous tick's) and counting its ticks.
class LoggedWindow : public TMainForm {
  public:
    ~LoggedWindow() override { StopLoop(); }
    struct Used {
        long Tick;
        TickInputs Inputs;
        View3D View;
    };
    std::vector<Used> Log;  // under the model lock
    // Read by the test without the lock: a relaxed count orders nothing, so
    // reading it hides no race from the sanitizer.
    std::atomic<long> Ticks{0};

  protected:
    void SimulationTick() override {
        const long tick = Ticks.load(std::memory_order_relaxed) + 1;
        if (Log.empty() || !SameInputs(Log.back().Inputs, Inputs()) ||
            !SameView(Log.back().View, ThreeD.View))
            Log.push_back({tick, Inputs(), ThreeD.View});
        TMainForm::SimulationTick();
        Ticks.store(tick, std::memory_order_relaxed);
    }
};

// The model alone with the 3-D picture drawn as the window draws it.
struct Headless {
    ReorgModel m;
    TickInputs inputs;
    ThreeDView view;
    QImage finished;  // the picture of the last cycle to end

    Headless(QSize size, qreal ratio) {
        FixedSeeds(m);
        InitReorgModel(m);
        StartLearning(m);
        view.SetSize(size, ratio);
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

// A control moved by the test. Most are moved without the model lock, and
// what they set is then looked for in the ticks' log; new weights change the
// model, so they are drawn under the lock, where the tick they act on is
// known, and the headless run draws them before the same tick.
struct Action {
    std::function<void(LoggedWindow&, TickInputs&)> onWindow;
    std::function<void(Headless&)> underLock = nullptr;  // null: moved without the lock
};

}  // namespace

TEST(KelvaneThreadedRun, FastRunWithControlsMovedMatchesItsRecordsAndAHeadlessRun) {
    LoggedWindow w;
    FixedSeeds(w.Model);
    w.SpeedRadio.Items[0]->click();  // Fast
    ASSERT_TRUE(w.FastSpeed);

    const std::vector<Action> script = {
        {[](LoggedWindow& w, TickInputs& in) {
            w.SetRefX->setValue(60);
            in.Mouse.X = 60;
        }},
        {[](LoggedWindow& w, TickInputs& in) {
            w.PatternRadio.Items[2]->click();
            in.Pattern = RefPattern::Mouse;
        }},
        {[](LoggedWindow& w, TickInputs& in) {
            w.SetRefY->setValue(-300);  // past its end
            in.Mouse.Y = -125;
        }},
        {[](LoggedWindow& w, TickInputs&) { w.RotateX->setValue(45); }},
        {[](LoggedWindow& w, TickInputs&) { w.WeightsBtn->click(); },
         [](Headless& h) {
             NewInputWeights(h.m, [&h] { h.view.DrawCube(); });
             h.view.View.EyeDistance = 1000;
         }},
        {[](LoggedWindow& w, TickInputs& in) {
            w.PatternRadio.Items[1]->click();
            in.Pattern = RefPattern::CrossAxes;
        }},
        {[](LoggedWindow& w, TickInputs&) { w.ChangeSize->setValue(800); }},
        {[](LoggedWindow& w, TickInputs& in) {
            w.SetRefZ->setValue(125);
            in.Mouse.Z = 125;
        }},
        {[](LoggedWindow& w, TickInputs& in) {
            w.PatternRadio.Items[0]->click();
            in.Pattern = RefPattern::Lissajous;
        }},
        {[](LoggedWindow& w, TickInputs& in) {
            w.SetRefX->setValue(-5);
            in.Mouse.X = -5;
        }},
        {[](LoggedWindow&, TickInputs&) {}},  // runs on to the end
    };
    // Each action comes at least this many ticks after the previous one,
    // however fast the machine (or a sanitizer) lets the thread tick.
    constexpr long kTicksApart = 3000;
    // The ticks each change is left to, with the lock theirs alone.
    constexpr long kTicksLeftToThemselves = 100;
    // What each action left the controls giving the ticks, and the ticks
    // done before it began (`before`) and by the time its handler returned.
    struct Applied {
        long before, after;
        TickInputs inputs;
        View3D view;
    };
    std::vector<Applied> applied;
    TickInputs inputs;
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
        if (viewSize.isEmpty() && ticks() > 0) {
            auto lock = w.LockModel();
            viewSize = w.ThreeD.Size();
            viewRatio = w.ThreeD.Picture.devicePixelRatio();
        }
        if (ticks() < lastAt + kTicksApart) return;
        if (applied.size() == script.size()) return events.quit();
        const Action& action = script[applied.size()];
        Applied done{};
        {
            std::unique_lock<std::recursive_mutex> lock;
            if (action.underLock) lock = w.LockModel();
            done.before = ticks();
            action.onWindow(w, inputs);
            done.after = ticks();
        }
        done.inputs = inputs;
        done.view = w.ThreeD.View;  // only this thread changes it
        applied.push_back(done);
        lastAt = done.after;
        // Only the ticks take the lock for a while: the window's thread
        // leaves it to them until they have run on past the change.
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

    // Each change reached the first tick after its handler returned.
    for (std::size_t i = 0; i < applied.size(); ++i) {
        const Applied& a = applied[i];
        bool reached = false;
        for (const LoggedWindow::Used& used : w.Log)
            reached = reached || (used.Tick > a.before && used.Tick <= a.after + 1 &&
                                  SameInputs(used.Inputs, a.inputs) && SameView(used.View, a.view));
        // The empty last action and new weights change nothing the log shows.
        const bool logged = i + 1 < applied.size() && !script[i].underLock;
        if (logged) {
            EXPECT_TRUE(reached) << "action " << i;
        }
    }

    Headless h(viewSize, viewRatio);
    std::size_t nextAction = 0, nextUsed = 0;
    for (long tick = 1; tick <= ticks(); ++tick) {
        for (; nextUsed < w.Log.size() && w.Log[nextUsed].Tick == tick; ++nextUsed) {
            h.inputs = w.Log[nextUsed].Inputs;
            h.view.View = w.Log[nextUsed].View;
        }
        for (; nextAction < applied.size() && applied[nextAction].before + 1 <= tick; ++nextAction)
            if (script[nextAction].underLock) {
                ASSERT_EQ(applied[nextAction].before + 1, tick);
                script[nextAction].underLock(h);
            }
        h.Tick();
    }
    EXPECT_EQ(nextUsed, w.Log.size());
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
