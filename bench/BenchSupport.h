#pragma once
// What the tick benchmarks share: a loop whose waits end at once, so a window
// can be stepped as fast as its tick allows, and the report of a tick's cost
// as a fraction of its period.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRect>

#include "DemoWindow.h"

namespace benchsupport {

// A counter that is always past any period: every read moves it one second.
class InstantClock final : public shell::Clock {
  public:
    shell::Ticks Frequency() const override { return 1'000'000'000; }
    shell::Ticks Now() override { return now_ += 1'000'000'000; }
    void SleepUntil(shell::Ticks) override {}

  private:
    shell::Ticks now_ = 0;
};

// Event processing that does nothing.
class NoEvents final : public shell::EventPump {
  public:
    void ProcessPendingEvents() override {}
    void WaitForEvents(shell::Ticks) override {}
};

// Windows created while this lives use the instant clock, process no events
// in their waits and install no idle handler.
class InstantLoopScope {
  public:
    InstantLoopScope() { shell::DemoWindow::UseServices(&services_); }
    ~InstantLoopScope() { shell::DemoWindow::UseServices(nullptr); }
    InstantLoopScope(const InstantLoopScope&) = delete;
    InstantLoopScope& operator=(const InstantLoopScope&) = delete;

  private:
    InstantClock clock_;
    NoEvents pump_;
    shell::LoopServices services_{&clock_, &pump_, false};
};

// Shows `window` at `size`, lets it take that size and runs its first idle
// call (the first-call setup), so the next idle call is a tick.
inline void ShowAndSetUp(shell::DemoWindow& window, const QSize& size) {
    window.setGeometry(QRect(QPoint(0, 0), size));
    window.show();
    QApplication::processEvents();
    bool done;
    window.Loop().IdleHandler(done);
}

// Reports the time per iteration as a fraction of a period of 1 / stepsPerSecond.
inline void ReportFractionOfPeriod(benchmark::State& state, double elapsedSeconds,
                                   double stepsPerSecond) {
    state.counters["fraction_of_period"] =
        elapsedSeconds / double(state.iterations()) * stepsPerSecond;
}

}  // namespace benchsupport
