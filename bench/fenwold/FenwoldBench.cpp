// The Bode measurement of all three loads (about nine million steps, drawn
// into three pictures) on every processor and on one, and one tick of a
// 1000-pixel-wide time plot (the run simulated and drawn) reported as a
// fraction of the quarter second between ticks.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "BenchSupport.h"
#include "BodePlots.h"
#include "FenwoldModel.h"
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

}  // namespace
