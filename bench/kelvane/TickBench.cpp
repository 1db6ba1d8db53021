// One Kelvane tick at the fast speed (pattern, step, its dots recorded for the
// screen and, in its share of the window's showing, drawn into the picture; a
// cycle end every 599th, which hands the finished picture and the cycle's
// record over), as a fraction of 1/60,000 s; a cycle end with what the
// window's thread then shows of it; one model step; the model's whole tick;
// and going back in time over a full history.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRadioButton>
#include <chrono>
#include <cstdint>
#include <memory>

#include "BenchSupport.h"
#include "Learning.h"
#include "MainForm.h"

namespace {

// The model on the heap, where the window keeps it: with its generator it
// spans several kilobytes, and on this function's stack the step's timing
// varied with where the frame happened to fall.
std::unique_ptr<kelvane::ReorgModel> NewModel() {
    auto m = std::make_unique<kelvane::ReorgModel>();
    m->Random.Seed(1);
    return m;
}

void BM_StepReorgModel(benchmark::State& state) {
    const auto owner = NewModel();
    kelvane::ReorgModel& m = *owner;
    kelvane::InitReorgModel(m);
    const shell::UniformFn uniform = m.Random.AsFunction();
    for (auto _ : state) {
        kelvane::AdvanceReferences(m, kelvane::RefPattern::Lissajous, {});
        kelvane::StepReorgModel(m, uniform);
        benchmark::DoNotOptimize(m.EV[1]);
    }
}
BENCHMARK(BM_StepReorgModel)->Unit(benchmark::kNanosecond);

// The model's tick as a headless run calls it, cycle ends included.
void BM_ModelTick(benchmark::State& state) {
    const auto owner = std::make_unique<kelvane::ReorgModel>(kelvane::Start(2));
    kelvane::ReorgModel& m = *owner;
    const kelvane::Inputs in;
    for (auto _ : state) {
        kelvane::Tick(m, in);
        benchmark::DoNotOptimize(m.EV[1]);
    }
}
BENCHMARK(BM_ModelTick)->Unit(benchmark::kNanosecond);

// The window's thread shows what the ticks left 60 times a second: at
// 60,000 ticks a second, after every thousandth tick.
constexpr long kTicksPerShow = 1000;

// The window maximised on a 1280 x 800 screen, at the fast speed: each tick
// with its share of the showing, so its dots are drawn as they were when the
// tick drew them itself (the share also holds each cycle end's table, graph
// point and counters, which the window's thread drew then too).
void BM_KelvaneFastTick(benchmark::State& state) {
    benchsupport::InstantLoopScope loop;
    kelvane::TMainForm form;
    benchsupport::ShowAndSetUp(form, QSize(1280, 800));
    form.SpeedRadio.Items[0]->click();
    form.TakeInputsNow();
    state.counters["picture_width"] = form.ThreeD.Picture.width();
    long ticks = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        form.Loop().SimulationTick();
        if (++ticks % kTicksPerShow == 0) form.ShowTicks();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    benchsupport::ReportFractionOfPeriod(state, elapsed.count(), kelvane::TMainForm::kFastRate);
}
BENCHMARK(BM_KelvaneFastTick)->Unit(benchmark::kNanosecond);

// The same ticks as the stepping thread takes them alone: the showing is
// left out of the time, as it runs on the window's thread.
void BM_KelvaneFastTickSteppingSide(benchmark::State& state) {
    benchsupport::InstantLoopScope loop;
    kelvane::TMainForm form;
    benchsupport::ShowAndSetUp(form, QSize(1280, 800));
    form.SpeedRadio.Items[0]->click();
    form.TakeInputsNow();
    long ticks = 0;
    std::chrono::duration<double> shown{0};
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        form.Loop().SimulationTick();
        if (++ticks % kTicksPerShow == 0) {
            const auto showing = std::chrono::steady_clock::now();
            state.PauseTiming();
            form.ShowTicks();
            state.ResumeTiming();
            shown += std::chrono::steady_clock::now() - showing;
        }
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    benchsupport::ReportFractionOfPeriod(state, (elapsed - shown).count(),
                                         kelvane::TMainForm::kFastRate);
}
BENCHMARK(BM_KelvaneFastTickSteppingSide)->Unit(benchmark::kNanosecond);

// A cycle end (the tick's side: its frame posted) and what the window's
// thread shows of it (the cube, the picture handed over and cleared, the
// table, counters, one graph point), with the repaint it asks for.
void BM_KelvaneEndOfCycle(benchmark::State& state, bool repaint) {
    benchsupport::InstantLoopScope loop;
    kelvane::TMainForm form;
    benchsupport::ShowAndSetUp(form, QSize(1280, 800));
    form.SpeedRadio.Items[0]->click();
    form.TakeInputsNow();
    for (int i = 0; i < 599 * 20; ++i) {
        form.Loop().SimulationTick();
        if (i % 1000 == 0) form.ShowTicks();
    }
    form.ShowTicks();
    for (auto _ : state) {
        // A learning step between displays, so the numbers change.
        for (int i = 0; i < 5; ++i) form.Loop().SimulationTick();
        kelvane::EndCycle(form.Model);
        form.RecordTick({.CycleEnd = true}, false);
        form.ShowTicks();
        if (repaint) QApplication::processEvents();
    }
}
BENCHMARK_CAPTURE(BM_KelvaneEndOfCycle, display, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KelvaneEndOfCycle, with_repaint, true)->Unit(benchmark::kMicrosecond);

// Going back in time at the fast speed, once the history holds its whole
// span (60 s at Fast): each to a moment just before a kept copy of the model,
// the most ticks to recompute (the moment, then the 3-D pictures from the
// cycle before the last), with every picture drawn again. Also reports what
// the history holds in memory then.
void BM_KelvaneGoingBackAtFast(benchmark::State& state) {
    benchsupport::InstantLoopScope loop;
    kelvane::TMainForm form;
    benchsupport::ShowAndSetUp(form, QSize(1280, 800));
    form.SpeedRadio.Items[0]->click();
    form.TakeInputsNow();
    const shell::HistoryConfig config = kelvane::TMainForm::kHistory;
    const std::int64_t ticks = config.Span + 2 * config.KeepEvery;
    for (std::int64_t i = 1; i <= ticks; ++i) {
        form.Loop().SimulationTick();
        if (i % kTicksPerShow == 0) form.ShowTicks();
    }
    form.ShowTicks();
    const shell::TimelineControl& history = *form.Timeline();
    state.counters["history_MB"] = double(history.MemoryBytes()) / (1 << 20);
    state.counters["span_s"] = double(history.Newest() - history.Oldest()) / 60000;
    const std::int64_t first = history.Oldest() / config.KeepEvery + 2;
    const std::int64_t last = history.Newest() / config.KeepEvery;
    std::int64_t keep = first;
    for (auto _ : state) {
        form.GoBackTo(keep * config.KeepEvery - 1);
        keep = keep == last ? first : keep + 1;
    }
}
BENCHMARK(BM_KelvaneGoingBackAtFast)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
