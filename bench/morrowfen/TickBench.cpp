// One Morrowfen tick (model step, counters, graph column on a 1280-pixel-wide
// picture), reported as a fraction of its 1/60 s period.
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

void BM_MorrowfenTick(benchmark::State& state) {
    FakeClock clock;
    NoEvents pump;
    shell::LoopServices services{&clock, &pump, false};
    shell::DemoWindow::UseServices(&services);
    morrowfen::TMainForm form;
    form.setGeometry(0, 0, 1280 + 153, 800);
    form.show();
    QApplication::processEvents();
    bool done;
    form.Loop().IdleHandler(done);  // first-call setup
    form.SetGraphsClick();
    form.AutoDisturb.SetItemIndex(1);
    form.AutoDisturbClick();
    form.SetReference->setValue(50);
    state.counters["picture_width"] = form.GraphSpace->Picture.width();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) form.StepLoop();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.counters["fraction_of_period"] = elapsed.count() / double(state.iterations()) * 60.0;
    shell::DemoWindow::UseServices(nullptr);
}
BENCHMARK(BM_MorrowfenTick)->Unit(benchmark::kMicrosecond);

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
