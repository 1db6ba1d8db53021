#include "PacedLoop.h"

#include <algorithm>
#include <functional>

namespace shell {

WakeMargin::WakeMargin(Ticks frequency)
    : allowance_(static_cast<Ticks>(kAllowanceSeconds * double(frequency))),
      max_(static_cast<Ticks>(kMaxSeconds * double(frequency))),
      margin_(static_cast<Ticks>(kStartSeconds * double(frequency))),
      busyLength_(static_cast<Ticks>(kBusySeconds * double(frequency))) {}

void WakeMargin::Record(Ticks target, Ticks woke) {
    overshoots_[next_] = std::max<Ticks>(0, woke - target);
    next_ = (next_ + 1) % kWindow;
    count_ = std::min(count_ + 1, kWindow);
    busy_ = busy_ && woke < busyUntil_;
    Update();
}

void WakeMargin::RecordPreemptedSpin(Ticks ended) {
    busy_ = true;
    busyUntil_ = ended + busyLength_;
    Update();
}

void WakeMargin::Update() {
    // The latest overshoot, or while busy the (kOutliers + 1)-th latest.
    Ticks sorted[kWindow];
    std::copy(overshoots_, overshoots_ + count_, sorted);
    const int rank = Busy() && count_ > kOutliers ? kOutliers : 0;
    std::nth_element(sorted, sorted + rank, sorted + count_, std::greater<>());
    if (count_ > 0) margin_ = std::min(max_, sorted[rank] + allowance_);
}

PacedLoop::PacedLoop(LoopConfig config, Clock& clock, EventPump& pump)
    : config_(config), wake_(clock.Frequency()), clock_(clock), pump_(pump) {
    CounterFrequency = clock_.Frequency();
    LastTick = clock_.Now();
}

void PacedLoop::IdleHandler(bool& done) {
    done = false;
    // Kept for the wait of an idle call this one runs nested inside (under a
    // modal window opened by an event handled in that wait).
    const bool outerPaused = paused_, outerRelaxed = relaxed_;
    double period = 0;
    {
        std::unique_lock<std::recursive_mutex> lock;
        if (modelLock_) lock = std::unique_lock(*modelLock_);
        if (LoopState == 1 && BeforeEachCall) BeforeEachCall();
        if (LoopState == 0) {
            if (FirstCallSetup) FirstCallSetup();
            LoopState = 1;
        } else if (!(IsPaused && IsPaused())) {
            if (SimulationTick) SimulationTick();
        } else if (stepsRequested_ > 0) {
            --stepsRequested_;
            if (SingleStep)
                SingleStep();
            else if (SimulationTick)
                SimulationTick();
        }
        if (AfterEachCall) AfterEachCall();
        paused_ = LoopState == 1 && IsPaused && IsPaused();
        relaxed_ = paused_ || slowMotion_ > 1;
        period = PeriodCounts();
    }
    WaitFor(period);
    paused_ = outerPaused;
    relaxed_ = outerRelaxed;
}

bool PacedLoop::EndReached(Ticks elapsed, double period) const {
    const double e = static_cast<double>(elapsed);
    return config_.End == WaitEnd::AtLeast ? e >= period : e > period;
}

void PacedLoop::WaitForPeriod() {
    WaitFor(PeriodCounts());
}

void PacedLoop::WaitFor(double period) {
    const WaitEvents events = relaxed_ ? WaitEvents::Inside : config_.Events;
    const double eventBlock = kEventBlockSeconds * static_cast<double>(CounterFrequency);
    const Ticks minSleep =
        static_cast<Ticks>(kMinSleepSeconds * static_cast<double>(CounterFrequency));
    Ticks now = 0;
    Ticks lastWake = -1;  // when the latest sleep of this wait ended
    bool slept = false;   // the wait has blocked at least once
    for (;;) {
        // The counter is read before events are processed, so elapsed is
        // measured just before the last event processing of the wait.
        now = clock_.Now();
        if (events == WaitEvents::Inside) pump_.ProcessPendingEvents();
        const Ticks elapsed = now - LastTick;
        const bool mustSleep = sleepEveryPeriod_ && !slept;
        if (EndReached(elapsed, period) && !mustSleep) break;
        if (config_.SpinOnly) continue;
        // A modal window opened by an event just handled ran idle calls of its
        // own, which moved LastTick past this pass's reading: read again
        // rather than sleep (or block) for the time the window was open.
        if (elapsed < 0) continue;
        // Most of the wait is spent asleep; only the learned margin before
        // the deadline is spun, so the end comes as exactly as a spin gives.
        // The margin is capped at half a period, so that at high rates the
        // wait keeps sleeping part of each period and keeps learning.
        const double margin = paused_ ? 0.0 : std::min(double(wake_.Margin()), period / 2);
        const double spare = period - static_cast<double>(elapsed) - margin;
        if (paused_) {
            // Paused, the wait blocks for events to its deadline, and for at
            // least the event loop's shortest time-out (a millisecond), so a
            // paused program at thousands of steps a second does not spin.
            pump_.WaitForEvents(std::max<Ticks>(1, static_cast<Ticks>(spare)));
            slept = true;
            continue;
        }
        if (spare < static_cast<double>(minSleep)) {
            // Too short to sleep: spun, unless this wait has yet to block. A
            // real-time thread sleeps briefly even when late: it must never
            // hold the processor without blocking.
            if (!mustSleep) continue;
            clock_.SleepUntil(now + minSleep);
            slept = true;
            continue;
        }
        if (events == WaitEvents::Inside && spare > eventBlock + eventBlock / 4) {
            // Blocked in the event loop, input is handled the moment it comes;
            // the last stretch is slept, as the event loop's own time-outs
            // can end a millisecond or two late.
            pump_.WaitForEvents(static_cast<Ticks>(spare - eventBlock));
            slept = true;
            continue;
        }
        const Ticks target = now + static_cast<Ticks>(spare);
        clock_.SleepUntil(target);
        lastWake = clock_.Now();
        slept = true;
        wake_.Record(target, lastWake);
    }
    // Woken in time yet ended well after the deadline: the spin was preempted.
    const Ticks deadline = LastTick + static_cast<Ticks>(period);
    const double overrun = static_cast<double>(now - deadline);
    const bool wokeInTime = lastWake >= 0 && lastWake < deadline;
    if (wokeInTime && overrun > kPreemptedSpinSeconds * static_cast<double>(CounterFrequency))
        wake_.RecordPreemptedSpin(now);
    LastTick = now;
    if (config_.Events == WaitEvents::After) pump_.ProcessPendingEvents();
}

}  // namespace shell
