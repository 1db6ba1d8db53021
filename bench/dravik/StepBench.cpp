// One Dravik model step, the model's tick, and one tick of the window (the
// model's tick and, every 300th tick, a frame), the latter reported as a
// fraction of its 1/6000 s period.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>

#include "BenchSupport.h"
#include "MainForm.h"
#include "Pendulum.h"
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

}  // namespace
