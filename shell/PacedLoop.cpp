#include "PacedLoop.h"

namespace shell {

PacedLoop::PacedLoop(LoopConfig config, Clock& clock, EventPump& pump)
    : config_(config), clock_(clock), pump_(pump) {
    CounterFrequency = clock_.Frequency();
    LastTick = clock_.Now();
}

void PacedLoop::IdleHandler(bool& done) {
    done = false;
    if (LoopState == 0) {
        if (FirstCallSetup) FirstCallSetup();
        LoopState = 1;
    } else if (!(IsPaused && IsPaused())) {
        if (SimulationTick) SimulationTick();
    }
    WaitForPeriod();
}

bool PacedLoop::EndReached(Ticks elapsed, double period) const {
    const double e = static_cast<double>(elapsed);
    return config_.End == WaitEnd::AtLeast ? e >= period : e > period;
}

void PacedLoop::WaitForPeriod() {
    const double period = static_cast<double>(CounterFrequency) / config_.StepsPerSecond;
    const bool mayRest = config_.StepsPerSecond <= kRestBelowRate;
    const double spinMargin = kSpinMarginSeconds * static_cast<double>(CounterFrequency);
    Ticks now = 0;
    for (;;) {
        // The counter is read before events are processed, so elapsed is
        // measured just before the last event processing of the wait.
        now = clock_.Now();
        if (config_.Events == WaitEvents::Inside) pump_.ProcessPendingEvents();
        const Ticks elapsed = now - LastTick;
        if (EndReached(elapsed, period)) break;
        const double remaining = period - static_cast<double>(elapsed);
        if (mayRest && remaining > 2 * spinMargin) {
            const auto rest = static_cast<Ticks>(remaining - spinMargin);
            if (config_.Events == WaitEvents::Inside)
                pump_.WaitForEvents(rest);
            else
                clock_.Sleep(rest);
        }
    }
    LastTick = now;
    if (config_.Events == WaitEvents::After) pump_.ProcessPendingEvents();
}

}  // namespace shell
