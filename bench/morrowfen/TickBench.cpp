// One Morrowfen tick (model step, counters, graph column on a 1280-pixel-wide
// picture), reported as a fraction of its period.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSlider>
#include <chrono>

#include "BenchSupport.h"
#include "MainForm.h"
#include "Widgets.h"

namespace {

void BM_MorrowfenTick(benchmark::State& state) {
    benchsupport::InstantLoopScope loop;
    morrowfen::TMainForm form;
    benchsupport::ShowAndSetUp(form, QSize(1280 + 153, 800));
    form.SetGraphsClick();
    form.AutoDisturb.SetItemIndex(1);  // runs the group's handler
    form.SetReference->setValue(50);
    form.TakeInputsNow();  // the loop has them before the first tick measured
    state.counters["picture_width"] = form.GraphSpace->Picture.width();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) form.StepLoop();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    benchsupport::ReportFractionOfPeriod(state, elapsed.count(), morrowfen::kStepsPerSecond);
}
BENCHMARK(BM_MorrowfenTick)->Unit(benchmark::kMicrosecond);

}  // namespace
