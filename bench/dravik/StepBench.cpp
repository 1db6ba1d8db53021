// One Dravik model step, the model's tick, and one tick of the window (the
// model's tick and, every 300th tick, a frame), the latter reported as a
// fraction of its 1/6000 s period; and going back in time once every copy of
// the model the history keeps holds the whole record of the graph's columns.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>
#include <chrono>

#include "BenchSupport.h"
#include "LectureTools.h"
#include "MainForm.h"
#include "Pendulum.h"
#include "Timeline.h"
#include "Widgets.h"

namespace {

// The reference `pixels` right of the display's centre, as its control sets
// it, taken by the model before the first measured tick.
void MoveReferenceTo(dravik::TMainForm& form, int pixels) {
    form.Controls().Find("reference")->MoveTo(pixels);
    form.TakeInputsNow();
}

void BM_StepModel(benchmark::State& state) {
    dravik::PendulumModel m = dravik::Start(0);
    m.MouseRefX = 200;  // moving towards 1 m, then balancing there
    for (auto _ : state) {
        dravik::StepModel(m);
        dravik::ImpulseCountdown(m);
        benchmark::DoNotOptimize(m.Cart.X);
    }
}
BENCHMARK(BM_StepModel)->Unit(benchmark::kNanosecond);

// The model's tick: the controls' values, the step with the frame and impulse
// counters, no drawing.
void BM_Tick(benchmark::State& state) {
    dravik::PendulumModel m = dravik::Start(0);
    dravik::Inputs in;
    in.GraphWidth = 995;
    in.MouseRefX = 200;
    for (auto _ : state) {
        const dravik::TickEvents events = dravik::Tick(m, in);
        benchmark::DoNotOptimize(events);
    }
}
BENCHMARK(BM_Tick)->Unit(benchmark::kNanosecond);

// Frames draw into pictures of the size the window has maximised on a
// 1280 x 800 screen.
void BM_DravikTick(benchmark::State& state) {
    benchsupport::InstantLoopScope loop;
    dravik::TMainForm form;
    benchsupport::ShowAndSetUp(form, QSize(1280, 800));
    MoveReferenceTo(form, 150);
    state.counters["display_width"] = form.Pictures.DisplayBitmap.width();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) form.Loop().SimulationTick();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    benchsupport::ReportFractionOfPeriod(state, elapsed.count(),
                                         dravik::TMainForm::kStepsPerSecond);
}
BENCHMARK(BM_DravikTick)->Unit(benchmark::kNanosecond);

// A frame tick alone (every tick made the 300th), against the same period.
void BM_DravikFrameTick(benchmark::State& state) {
    benchsupport::InstantLoopScope loop;
    dravik::TMainForm form;
    benchsupport::ShowAndSetUp(form, QSize(1280, 800));
    MoveReferenceTo(form, 150);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        form.Model.StepCount = 0;
        form.Loop().SimulationTick();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    benchsupport::ReportFractionOfPeriod(state, elapsed.count(),
                                         dravik::TMainForm::kStepsPerSecond);
}
BENCHMARK(BM_DravikFrameTick)->Unit(benchmark::kMicrosecond);

// Going back after four minutes at 6000 ticks a second, the reference moved
// now and then: the memory the kept past takes once every copy holds the
// whole record of the graph's columns, and how long a moment of the last
// minute takes to show (recomputed and drawn again), its worst too. With an
// impulse marker that a second one left standing at the start, the pendulum
// picture is drawn again from the oldest moment kept: the most going back does.
void BM_DravikGoBack(benchmark::State& state) {
    const bool standingMarker = state.range(0) != 0;
    benchsupport::InstantLoopScope loop;
    dravik::TMainForm form;
    benchsupport::ShowAndSetUp(form, QSize(1280, 800));
    const auto call = [&form] {
        bool done = false;
        form.Loop().IdleHandler(done);
    };
    if (standingMarker) {
        form.SpinEditImpL->setValue(1500);
        form.ImpulseBtn->click();
        for (int i = 0; i < 200; ++i) call();
        form.SpinEditImpL->setValue(1000);  // the countdown passes it: a second marker
    }
    shell::TimelineControl& history = *form.Timeline();
    const std::int64_t minute = 60 * std::int64_t(dravik::TMainForm::kStepsPerSecond);
    for (std::int64_t i = 0; history.Now() < 4 * minute; ++i) {
        if (i % 997 == 0) form.Controls().Find("reference")->MoveTo(int((i * 7919) % 601) - 300);
        call();
    }
    form.Tools()->TogglePause();
    call();
    const std::int64_t newest = history.Newest();
    std::int64_t moment = 0;
    double worst = 0;
    for (auto _ : state) {
        const std::int64_t t = newest - (moment * 7919 + 1) % minute;
        ++moment;
        const auto start = std::chrono::steady_clock::now();
        form.GoBackTo(t);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        worst = std::max(worst, took.count());
    }
    state.counters["worst_ms"] = worst * 1e3;
    state.counters["memory_MB"] = double(history.MemoryBytes()) / (1 << 20);
    state.counters["kept_s"] =
        double(history.Newest() - history.Oldest()) / dravik::TMainForm::kStepsPerSecond;
}
BENCHMARK(BM_DravikGoBack)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(25)
    ->Unit(benchmark::kMillisecond);

}  // namespace
