// Ardenwick's steps as fractions of the 1/60 s period: the ordinary step
// (the object rebuilt and drawn), the step that remakes all three disturbance
// tables, the step that analyses a finished run, and the step with the model
// window open; each also with the repaint the event loop does after the wait.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSlider>
#include <chrono>
#include <cmath>
#include <functional>

#include "BenchSupport.h"
#include "MainForm.h"
#include "ModelingForm.h"
#include "Widgets.h"

namespace {

using ardenwick::TMainForm;

// A recorded run as a person holding the axis orientation would leave it.
void FillRun(TMainForm& form) {
    ardenwick::RecordedRun& d = form.Run->Data;
    for (int i = 0; i < ardenwick::kSamples; ++i) {
        const double t = 2 * M_PI * i / ardenwick::kSamples;
        d.Dist1Data[i] = std::round(500 * std::sin(3 * t));
        d.Dist2Data[i] = std::round(450 * std::sin(5 * t + 1));
        d.Dist3Data[i] = std::round(550 * std::sin(2 * t + 2));
        d.MouseData[i] = -d.Dist2Data[i];
        d.PositionData[i] = std::round((d.MouseData[i] + d.Dist1Data[i]) * 1.5);
        d.AxisData[i] = 0;
        d.ShapeData[i] = d.MouseData[i] + d.Dist3Data[i];
    }
}

// Runs `prepare` then one step per iteration on the window at 1280 x 800.
void RunSteps(benchmark::State& state, bool repaint, const std::function<void(TMainForm&)>& before,
              const std::function<void(TMainForm&)>& prepare) {
    benchsupport::InstantLoopScope loop;
    TMainForm form;
    benchsupport::ShowAndSetUp(form, QSize(1280, 800));
    FillRun(form);
    form.MouseTrack->setValue(200);
    if (before) before(form);
    QApplication::processEvents();
    form.TakeInputsNow();  // the Pad's position (and the open model window) for the steps
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        prepare(form);
        form.StepDemo();
        if (repaint) QApplication::processEvents();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    benchsupport::ReportFractionOfPeriod(state, elapsed.count(), TMainForm::kStepsPerSecond);
    if (form.ModelingForm->isVisible()) form.ModelingForm->hide();
}

// Keeps the disturbances away from the end of their tables.
void Ordinary(TMainForm& form) {
    for (ardenwick::TDisturb* d : {&form.Run->Disturb1, &form.Run->Disturb2, &form.Run->Disturb3})
        if (d->Index > 3000) d->Index = 0;
}

// The next value read is the last of each table: all three are remade.
void RemakeTables(TMainForm& form) {
    for (ardenwick::TDisturb* d : {&form.Run->Disturb1, &form.Run->Disturb2, &form.Run->Disturb3})
        d->Index = 3599;
}

void Analyse(TMainForm& form) {
    Ordinary(form);
    form.Run->RunState = ardenwick::rsPlotting;
    form.Run->AnalysisDone = false;
}

void OpenModel(TMainForm& form) {
    form.Run->ChosenCharacteristic = 1;
    form.ModelingForm->show();  // shown without its own loop, so the bench keeps control
    form.Run->RunState = ardenwick::rsAnalysed;
}

void BM_ArdenwickOrdinaryStep(benchmark::State& state) {
    RunSteps(state, state.range(0) != 0, nullptr, Ordinary);
}
void BM_ArdenwickTableRemakeStep(benchmark::State& state) {
    RunSteps(state, state.range(0) != 0, nullptr, RemakeTables);
}
void BM_ArdenwickAnalysisStep(benchmark::State& state) {
    RunSteps(state, state.range(0) != 0, nullptr, Analyse);
}
void BM_ArdenwickModelOpenStep(benchmark::State& state) {
    RunSteps(state, state.range(0) != 0, OpenModel, Ordinary);
}
BENCHMARK(BM_ArdenwickOrdinaryStep)
    ->ArgName("repaint")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArdenwickTableRemakeStep)->ArgName("repaint")->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArdenwickAnalysisStep)
    ->ArgName("repaint")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArdenwickModelOpenStep)
    ->ArgName("repaint")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
