// One Zolkin tick (the inputs taken, the arm posed and sensed, the control
// step, the arm drawn into the picture of the maximized 1280 x 800 window and
// the copy to the screen), reported as a fraction of its 1/60 s period; its
// parts; and going back in the window's kept past.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>

#include "ArmSimulation.h"
#include "BenchSupport.h"
#include "MainForm.h"
#include "Widgets.h"

namespace {

// Moves the target between two places every two seconds so the arm keeps
// moving, posted as a drag would post it.
void SwingTarget(zolkin::TMainForm& form, long step) {
    form.Mailbox.Change([step](zolkin::Inputs& in) {
        in.TargetY = (step / 120) % 2 ? 80 : -80;
        in.TargetX = (step / 120) % 3 ? 60 : -60;
    });
}

void RunTicks(benchmark::State& state, bool repaint) {
    benchsupport::InstantLoopScope loop;
    zolkin::TMainForm form;
    benchsupport::ShowAndSetUp(form, QSize(1280, 800));
    QApplication::processEvents();
    long step = 0;
    bool done = false;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        SwingTarget(form, step++);
        form.Loop().IdleHandler(done);  // one tick: inputs, pose, step, draw, copy request
        if (repaint) QApplication::processEvents();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    benchsupport::ReportFractionOfPeriod(state, elapsed.count(), 60.0);
    state.counters["picture_width"] = form.ArmPaintBox->width();
}

void BM_ZolkinTick(benchmark::State& state) {
    RunTicks(state, false);
}
void BM_ZolkinTickWithRepaint(benchmark::State& state) {
    RunTicks(state, true);
}
BENCHMARK(BM_ZolkinTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZolkinTickWithRepaint)->Unit(benchmark::kMicrosecond);

// The geometry alone: build, pose, measure, view, project, sort (no raster).
void BM_ZolkinPoseArm(benchmark::State& state) {
    zolkin::ArmModel arm;
    zolkin::InitArmGraphics(arm, zolkin::DrawScaleForWidth(1062));
    arm.JointAngle = {0.1, 0.4, -0.3, 1.1, -0.5, 0.2, 0.1};
    for (auto _ : state) {
        zolkin::PoseArm(arm);
        benchmark::DoNotOptimize(arm.HandPoint);
    }
}
BENCHMARK(BM_ZolkinPoseArm)->Unit(benchmark::kMicrosecond);

// The control step alone.
void BM_ZolkinStepArm(benchmark::State& state) {
    zolkin::ArmModel arm;
    zolkin::ArmControl control;
    zolkin::InitArmGraphics(arm, 1.5);
    zolkin::InitArm(control);
    zolkin::PoseArm(arm);
    for (auto _ : state) {
        zolkin::StepArm(control, arm);
        benchmark::DoNotOptimize(arm.JointAngle);
    }
}
BENCHMARK(BM_ZolkinStepArm)->Unit(benchmark::kMicrosecond);

// Going back to a moment of a full history (a minute and more of a moving
// arm): the model recomputed from the nearest kept copy, the moments taken
// in turn across the whole kept past. Reports the memory the history takes,
// how far back it reaches and the slowest recomputation met.
void BM_ZolkinGoBack(benchmark::State& state) {
    benchsupport::InstantLoopScope loop;
    zolkin::TMainForm form;
    benchsupport::ShowAndSetUp(form, QSize(1280, 800));
    shell::TimelineControl& history = *form.Timeline();
    bool done = false;
    for (long step = 0; step < 62 * 60 + 240; ++step) {
        SwingTarget(form, step);
        form.Loop().IdleHandler(done);
    }
    const std::int64_t oldest = history.Oldest(), newest = history.Newest();
    std::int64_t moment = newest;
    double worst = 0;
    for (auto _ : state) {
        moment = moment - 13 < oldest ? moment - 13 + (newest - oldest) : moment - 13;
        const auto start = std::chrono::steady_clock::now();
        {
            auto lock = form.LockModel();
            history.GoTo(moment);
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        worst = std::max(worst, took.count());
    }
    form.GoBackTo(newest);
    state.counters["history_MB"] = double(history.MemoryBytes()) / (1 << 20);
    state.counters["kept_seconds"] = double(newest - oldest) / 60;
    state.counters["worst_ms"] = worst * 1000;
}
BENCHMARK(BM_ZolkinGoBack)->Unit(benchmark::kMillisecond);

}  // namespace
