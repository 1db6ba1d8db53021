// One Galdony tick (a step of the three systems and the refresh of all
// twenty-one value boxes), reported as a fraction of its 1/60 s period; and
// the same with the repaint of the boxes the event loop does between ticks.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSlider>
#include <chrono>

#include "BenchSupport.h"
#include "MainForm.h"
#include "Widgets.h"

namespace {

// The window at 1280 x 800 after its first call, with the systems in conflict
// so that every box changes on every step.
void RunTicks(benchmark::State& state, bool repaint) {
    benchsupport::InstantLoopScope loop;
    {
        galdony::TMainForm form;
        benchsupport::ShowAndSetUp(form, QSize(1280, 800));
        form.RefTrackBars[1]->setValue(999);
        form.RefTrackBars[2]->setValue(-999);
        form.DTrackBars[3]->setValue(500);
        QApplication::processEvents();
        galdony::Inputs inputs = form.Mailbox.Pending();
        long step = 0;
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : state) {
            // A slowly swinging disturbance keeps the values moving after the
            // outputs reach their limits.
            inputs.Disturbances[3] = (step++ % 600) / 60.0 - 5;
            form.ShowValues(galdony::Tick(form.Model, inputs).Signals);
            if (repaint) QApplication::processEvents();
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        benchsupport::ReportFractionOfPeriod(state, elapsed.count(), 60.0);
    }
}

void BM_GaldonyTick(benchmark::State& state) {
    RunTicks(state, false);
}
void BM_GaldonyTickWithRepaint(benchmark::State& state) {
    RunTicks(state, true);
}
BENCHMARK(BM_GaldonyTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GaldonyTickWithRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
