// One Galdony tick (a step of the three systems and the refresh of all
// twenty-one value boxes), reported as a fraction of its 1/60 s period; and
// the same with the repaint of the boxes the event loop does between ticks.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSlider>
#include <chrono>

#include "MainForm.h"
#include "Widgets.h"

namespace {

class FakeClock final : public shell::Clock {
  public:
    shell::Ticks Frequency() const override { return 1'000'000'000; }
    shell::Ticks Now() override { return now += 20'000'000; }  // always past the period
    void Sleep(shell::Ticks) override {}
    shell::Ticks now = 0;
};

class NoEvents final : public shell::EventPump {
  public:
    void ProcessPendingEvents() override {}
    void WaitForEvents(shell::Ticks) override {}
};

// The window at 1280 x 800 after its first call, with the systems in conflict
// so that every box changes on every step.
void RunTicks(benchmark::State& state, bool repaint) {
    FakeClock clock;
    NoEvents pump;
    shell::LoopServices services{&clock, &pump, false};
    shell::DemoWindow::UseServices(&services);
    {
        galdony::TMainForm form;
        form.setGeometry(0, 0, 1280, 800);
        form.show();
        QApplication::processEvents();
        bool done;
        form.Loop().IdleHandler(done);  // first-call setup
        form.RefTrackBars[1]->setValue(999);
        form.RefTrackBars[2]->setValue(-999);
        form.DTrackBars[3]->setValue(500);
        QApplication::processEvents();
        long step = 0;
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : state) {
            // A slowly swinging disturbance keeps the values moving after the
            // outputs reach their limits.
            form.Model.Systems[3].D = (step++ % 600) / 60.0 - 5;
            form.Model.StepSystems();
            form.ShowValues();
            if (repaint) QApplication::processEvents();
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.counters["fraction_of_period"] = elapsed.count() / double(state.iterations()) * 60.0;
    }
    shell::DemoWindow::UseServices(nullptr);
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

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    shell::InitApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
