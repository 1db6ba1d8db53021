// The Bode measurement of all three loads (about nine million steps, drawn
// into three pictures) on every processor and on one, and one tick of a
// 1000-pixel-wide time plot (the run simulated and drawn) reported as a
// fraction of the quarter second between ticks; and going back in the
// window's kept past.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <chrono>

#include "BenchSupport.h"
#include "BodePlots.h"
#include "FenwoldModel.h"
#include "MainForm.h"
#include "TimePlot.h"
#include "Widgets.h"

namespace {

// The start's gains and target on a load at rest.
fenwold::TwoLevelLoad StartSettings() {
    return fenwold::Start(0).Load;
}

// What the Bode button does: the measurement (on every processor), then its
// drawing; and the same measurement on one thread for comparison.
void BM_ComputeBodePlots(benchmark::State& state) {
    fenwold::FenwoldModel model = fenwold::Start(0);
    QImage pictures[3];
    for (QImage& p : pictures) p = QImage(244, 244, QImage::Format_RGB32);
    for (auto _ : state) {
        fenwold::Apply(model, fenwold::Requests{.MeasureBode = true});
        fenwold::DrawBodePlots({&pictures[0], &pictures[1], &pictures[2]}, model.Bode, 13);
        benchmark::DoNotOptimize(pictures[0].constBits());
    }
    state.counters["threads"] = fenwold::BodeThreads();
}
BENCHMARK(BM_ComputeBodePlots)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_ComputeBodePlotsOneThread(benchmark::State& state) {
    fenwold::FenwoldModel model = fenwold::Start(0);
    QImage pictures[3];
    for (QImage& p : pictures) p = QImage(244, 244, QImage::Format_RGB32);
    for (auto _ : state) {
        model.Bode = fenwold::MeasureBodePlots(model.Load, 1);
        fenwold::DrawBodePlots({&pictures[0], &pictures[1], &pictures[2]}, model.Bode, 13);
        benchmark::DoNotOptimize(pictures[0].constBits());
    }
}
BENCHMARK(BM_ComputeBodePlotsOneThread)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The measurement alone, without the drawing: the three cases on `threads`
// threads (0: one per processor, as the window runs them), and one case after
// another on the plain loop for comparison.
void BM_MeasureBodeCases(benchmark::State& state) {
    fenwold::TwoLevelLoad load = StartSettings();
    const unsigned threads = state.range(0) > 0 ? unsigned(state.range(0)) : fenwold::BodeThreads();
    for (auto _ : state) {
        const auto curves = fenwold::MeasureBodeCases(load, threads);
        benchmark::DoNotOptimize(curves[0][0].Ratio);
    }
}
BENCHMARK(BM_MeasureBodeCases)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

// The drawing alone, of a measurement made once.
void BM_DrawBodePlots(benchmark::State& state) {
    fenwold::TwoLevelLoad load = StartSettings();
    const auto curves = fenwold::MeasureBodePlots(load);
    QImage pictures[3];
    for (QImage& p : pictures) p = QImage(244, 244, QImage::Format_RGB32);
    for (auto _ : state) {
        fenwold::DrawBodePlots({&pictures[0], &pictures[1], &pictures[2]}, curves, 13);
        benchmark::DoNotOptimize(pictures[0].constBits());
    }
}
BENCHMARK(BM_DrawBodePlots)->Unit(benchmark::kMillisecond);

void BM_MeasureBodeCasesOneByOne(benchmark::State& state) {
    fenwold::TwoLevelLoad load = StartSettings();
    for (auto _ : state) {
        for (const auto& loadCase : fenwold::kBodeCases) {
            const auto curve = fenwold::MeasureBodeCase(load, loadCase);
            benchmark::DoNotOptimize(curve[0].Ratio);
        }
    }
}
BENCHMARK(BM_MeasureBodeCasesOneByOne)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The window's tick: the run simulated by the model's tick, then drawn.
void BM_RunTimePlot(benchmark::State& state) {
    fenwold::FenwoldModel model = fenwold::Start(0);
    QImage picture(int(state.range(0)), 290, QImage::Format_RGB32);
    const fenwold::Inputs in{.LoadMass = 5, .Spring = 100, .PlotColumns = picture.width()};
    for (auto _ : state) {
        fenwold::Tick(model, in);
        fenwold::DrawTimePlot(model.Run, picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
    state.counters["fraction_of_period"] =
        benchmark::Counter(double(state.iterations()) / 4.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RunTimePlot)->Arg(1000)->Unit(benchmark::kMillisecond);

// Going back to a moment of a full history (minutes of slider moves, with a
// Bode measurement in them): the model put back, the moments taken in turn
// across the whole kept past, and the moment right after the measurement
// among them (it must not be measured again). Reports the memory the
// history takes, how far back it reaches and the slowest going back met.
void BM_FenwoldGoBack(benchmark::State& state) {
    benchsupport::InstantLoopScope loop;
    fenwold::TMainForm form;
    benchsupport::ShowAndSetUp(form, QSize(1280, 800));
    shell::TimelineControl& history = *form.Timeline();
    bool done = false;
    std::int64_t measured = 0;
    for (int tick = 0; tick < 4 * 220; ++tick) {
        if (tick % 20 == 0)
            form.Mailbox.Change([tick](fenwold::Inputs& in) { in.Spring = tick % 300; });
        if (tick == 4 * 150) {
            form.BodeUpDateBtnClick();
            measured = history.Now();
        }
        form.Loop().IdleHandler(done);
    }
    const std::int64_t oldest = history.Oldest(), newest = history.Newest();
    std::int64_t moment = newest;
    double worst = 0;
    for (auto _ : state) {
        moment = moment - 7 < oldest ? moment - 7 + (newest - oldest) : moment - 7;
        const auto start = std::chrono::steady_clock::now();
        {
            auto lock = form.LockModel();
            history.GoTo(moment % 5 == 0 ? measured + 1 : moment);
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        worst = std::max(worst, took.count());
    }
    form.GoBackTo(newest);
    state.counters["history_MB"] = double(history.MemoryBytes()) / (1 << 20);
    state.counters["kept_seconds"] = double(newest - oldest) / 4;
    state.counters["worst_ms"] = worst * 1000;
}
BENCHMARK(BM_FenwoldGoBack)->Unit(benchmark::kMillisecond);

}  // namespace
