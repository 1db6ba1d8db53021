// The paced loop driven by a fake counter: schedule, first call, pause and
// where events are processed.
#include <gtest/gtest.h>

#include <vector>

#include "PacedLoop.h"
#include "TestSupport.h"

using shell::LoopConfig;
using shell::PacedLoop;
using shell::WaitEnd;
using shell::WaitEvents;
using testsupport::FakeClock;
using testsupport::FakePump;

namespace {

struct Probe {
    int setups = 0;
    int ticks = 0;
    bool paused = false;
    void Attach(PacedLoop& loop) {
        loop.FirstCallSetup = [this] { ++setups; };
        loop.SimulationTick = [this] { ++ticks; };
        loop.IsPaused = [this] { return paused; };
    }
};

// 1 MHz fake counter at 1000 steps a second: a period of 1000 counts; the
// schedule tests spin only, so every pass of the wait is visible.
constexpr double kRate = 1000;
constexpr bool kSpinOnly = true;

}  // namespace

TEST(PacedLoop, FirstCallSetsUpWithoutStepAndWaitsFromCreation) {
    FakeClock clock;
    clock.now = 5000;
    FakePump pump(clock);
    PacedLoop loop({kRate, WaitEvents::None, WaitEnd::AtLeast, kSpinOnly}, clock, pump);
    EXPECT_EQ(loop.LastTick, 5000);
    EXPECT_EQ(loop.LoopState, 0);
    Probe probe;
    probe.Attach(loop);
    clock.AutoAdvance = 100;
    bool done = true;
    loop.IdleHandler(done);
    EXPECT_FALSE(done);
    EXPECT_EQ(probe.setups, 1);
    EXPECT_EQ(probe.ticks, 0);
    EXPECT_EQ(loop.LoopState, 1);
    // The first wait runs from the value read at creation: it ends at the
    // first read at or past 5000 + 1000.
    EXPECT_EQ(loop.LastTick, 6000);
    loop.IdleHandler(done);
    EXPECT_EQ(probe.ticks, 1);
    EXPECT_EQ(probe.setups, 1);
    EXPECT_EQ(loop.LastTick, 7000);
}

TEST(PacedLoop, SlowTickIsFollowedAtOnceWithoutBurst) {
    FakeClock clock;
    FakePump pump(clock);
    PacedLoop loop({kRate, WaitEvents::None, WaitEnd::AtLeast, kSpinOnly}, clock, pump);
    Probe probe;
    probe.Attach(loop);
    clock.AutoAdvance = 10;
    bool done;
    loop.IdleHandler(done);  // setup; LastTick = 1000
    ASSERT_EQ(loop.LastTick, 1000);
    // A tick that takes 3.5 periods: its wait ends on the first read.
    loop.SimulationTick = [&] { clock.now += 3500; };
    const int readsBefore = clock.reads;
    loop.IdleHandler(done);
    EXPECT_EQ(clock.reads - readsBefore, 1);
    EXPECT_EQ(loop.LastTick, 1010 + 3500);
    // Back to normal ticks: each next wait is a full period from the last end,
    // so the lost periods are not made up.
    probe.Attach(loop);
    std::vector<shell::Ticks> ends;
    for (int i = 0; i < 3; ++i) {
        loop.IdleHandler(done);
        ends.push_back(loop.LastTick);
    }
    EXPECT_EQ(ends[0], 4510 + 1000);
    EXPECT_EQ(ends[1], 4510 + 2000);
    EXPECT_EQ(ends[2], 4510 + 3000);
}

TEST(PacedLoop, PausedDemoStillWaitsAndAnswersEvents) {
    FakeClock clock;
    FakePump pump(clock);
    PacedLoop loop({kRate, WaitEvents::Inside, WaitEnd::AtLeast, kSpinOnly}, clock, pump);
    Probe probe;
    probe.Attach(loop);
    clock.AutoAdvance = 250;
    bool done;
    loop.IdleHandler(done);
    probe.paused = true;
    const shell::Ticks before = loop.LastTick;
    const int processedBefore = pump.processed;
    loop.IdleHandler(done);
    EXPECT_EQ(probe.ticks, 0);
    EXPECT_EQ(loop.LastTick - before, 1000);
    EXPECT_EQ(pump.processed - processedBefore, 4);
    probe.paused = false;
    loop.IdleHandler(done);
    EXPECT_EQ(probe.ticks, 1);
}

TEST(PacedLoop, EventsInsideAfterOrNotAtAll) {
    struct Case {
        WaitEvents events;
        int expectedProcessed;  // over one wait of four passes
    };
    for (const Case c :
         {Case{WaitEvents::Inside, 5}, Case{WaitEvents::After, 1}, Case{WaitEvents::None, 0}}) {
        FakeClock clock;
        FakePump pump(clock);
        PacedLoop loop({kRate, c.events, WaitEnd::AtLeast, kSpinOnly}, clock, pump);
        clock.AutoAdvance = 250;  // reads at 0 (creation), 250, 500, 750, 1000
        loop.WaitForPeriod();
        EXPECT_EQ(pump.processed, c.expectedProcessed) << int(c.events);
        EXPECT_EQ(loop.LastTick, 1000);
    }
}

TEST(PacedLoop, CounterIsReadBeforeEventsAreProcessed) {
    FakeClock clock;
    FakePump pump(clock);
    PacedLoop loop({kRate, WaitEvents::Inside, WaitEnd::AtLeast, kSpinOnly}, clock, pump);
    clock.AutoAdvance = 400;
    // Events that take time after the read do not shorten that pass's elapsed.
    pump.OnProcess = [&] { clock.now += 50; };
    loop.WaitForPeriod();
    EXPECT_EQ(loop.LastTick, 1350);  // reads at 0, 450, 900 and 1350
    EXPECT_EQ(clock.now, 1350 + 400 + 50);
}

TEST(PacedLoop, EndConditionAtLeastOrGreater) {
    for (const auto& [end, expected] :
         {std::pair{WaitEnd::AtLeast, 1000}, std::pair{WaitEnd::Greater, 1100}}) {
        FakeClock clock;
        FakePump pump(clock);
        PacedLoop loop({kRate, WaitEvents::None, end, kSpinOnly}, clock, pump);
        clock.AutoAdvance = 100;
        loop.WaitForPeriod();
        EXPECT_EQ(loop.LastTick, expected);
    }
}

// The wait sleeps most of the period and spins only the learned margin
// before the deadline, whatever the rate; the schedule stays exact.
TEST(PacedLoop, WaitSleepsUntilTheMarginBeforeTheDeadline) {
    for (const auto& [rate, events] :
         {std::pair{60.0, WaitEvents::None}, std::pair{60.0, WaitEvents::Inside},
          std::pair{6000.0, WaitEvents::Inside}}) {
        SCOPED_TRACE(rate);
        FakeClock clock;  // 1 MHz
        FakePump pump(clock);
        PacedLoop loop({rate, events, WaitEnd::AtLeast}, clock, pump);
        const auto period = static_cast<shell::Ticks>(1e6 / rate);
        clock.AutoAdvance = 1;
        for (int i = 1; i <= 3; ++i) {
            const shell::Ticks start = loop.LastTick;
            loop.WaitForPeriod();
            EXPECT_GE(loop.LastTick - start, period);
            EXPECT_LE(loop.LastTick - start, period + 1);
        }
        EXPECT_GE(clock.sleeps, 3);
        // Reads after the last sleep: the spin over the margin, one count a read.
        EXPECT_LE(clock.reads, 3 * (loop.Wake().Margin() + 10));
    }
    // At 60,000 a second the period is shorter than any margin: the wait spins.
    FakeClock clock;
    FakePump pump(clock);
    PacedLoop fast({60000, WaitEvents::None, WaitEnd::AtLeast}, clock, pump);
    clock.AutoAdvance = 1;
    fast.WaitForPeriod();
    EXPECT_EQ(clock.sleeps, 0);
}

namespace {

// A 60-a-second loop on the fake counter, and a run of waits in it that each
// end no later than a late wakeup makes them.
struct MarginFixture {
    FakeClock clock;
    FakePump pump{clock};
    PacedLoop loop{{60, WaitEvents::None, WaitEnd::AtLeast}, clock, pump};
    MarginFixture() { clock.AutoAdvance = 1; }
    void Waits(int n) {
        for (int i = 0; i < n; ++i) {
            const shell::Ticks start = loop.LastTick;
            loop.WaitForPeriod();
            EXPECT_LE(loop.LastTick - start, 16667 + clock.LateBy + 1);
        }
    }
    shell::Ticks Margin() const { return loop.Wake().Margin(); }
};

}  // namespace

// A late wakeup raises the margin at once; once wakeups come on time again
// for a whole window of them, it falls back.
TEST(PacedLoop, LearnedMarginGrowsWithLateWakeupsAndShrinksBack) {
    MarginFixture f;
    f.Waits(shell::WakeMargin::kWindow);
    const shell::Ticks quiet = f.Margin();
    EXPECT_LE(quiet, 30);  // on-time wakeups: the allowance alone (20 us) and a read or two

    f.clock.LateBy = 400;  // the sleeper woken 0.4 ms late
    f.Waits(1);
    EXPECT_GE(f.Margin(), 400);
    // With the margin learned, the late wakeup no longer makes the wait late.
    const shell::Ticks start = f.loop.LastTick;
    f.loop.WaitForPeriod();
    EXPECT_LE(f.loop.LastTick - start, 16667 + 1);

    f.clock.LateBy = 0;
    f.Waits(shell::WakeMargin::kWindow + 1);
    EXPECT_EQ(f.Margin(), quiet);
}

// Once a spin has been preempted (a busy machine), a lone wakeup milliseconds
// late is no longer followed with a long spin, while a run of late ones still
// is; after a long stretch without preemption, the margin follows every
// wakeup again.
TEST(PacedLoop, AfterAPreemptedSpinTheMarginLeavesOutRareLateWakeups) {
    MarginFixture f;
    f.Waits(shell::WakeMargin::kWindow);
    const shell::Ticks quiet = f.Margin();

    f.clock.PreemptNextSpinBy = 3000;
    f.loop.WaitForPeriod();  // ends 3 ms late
    EXPECT_TRUE(f.loop.Wake().Busy());
    EXPECT_EQ(f.Margin(), quiet);

    f.clock.LateBy = 3000;
    f.Waits(1);
    f.clock.LateBy = 0;
    f.Waits(1);
    EXPECT_EQ(f.Margin(), quiet);

    f.clock.LateBy = 400;
    f.Waits(shell::WakeMargin::kOutliers + 1);
    EXPECT_GE(f.Margin(), 400);

    f.clock.LateBy = 0;
    f.Waits(static_cast<int>(shell::WakeMargin::kBusySeconds * 60) + 1);
    EXPECT_FALSE(f.loop.Wake().Busy());
    EXPECT_EQ(f.Margin(), quiet);
    f.clock.LateBy = 3000;
    f.Waits(1);
    EXPECT_EQ(f.Margin(), shell::Ticks(shell::WakeMargin::kMaxSeconds * 1e6));
}

TEST(PacedLoop, SlowMotionStretchesOnlyThePacingAndKeepsTheWindowAnswering) {
    for (int divisor : {1, 2, 4, 10}) {
        SCOPED_TRACE(divisor);
        FakeClock clock;
        FakePump pump(clock);
        PacedLoop loop({kRate, WaitEvents::None, WaitEnd::AtLeast, kSpinOnly}, clock, pump);
        Probe probe;
        probe.Attach(loop);
        loop.SetSlowMotion(divisor);
        EXPECT_EQ(loop.PacedRate(), kRate / divisor);
        clock.AutoAdvance = 250;
        bool done;
        loop.IdleHandler(done);
        const shell::Ticks start = loop.LastTick;
        for (int i = 0; i < 3; ++i) loop.IdleHandler(done);
        EXPECT_EQ(probe.ticks, 3);  // one tick per idle call, as at real time
        EXPECT_EQ(loop.LastTick - start, 3 * 1000 * divisor);
        // Slowed, a window that handles no events in its wait still answers
        // inside the longer one; at real time its pacing is as it was.
        if (divisor == 1)
            EXPECT_EQ(pump.processed, 0);
        else
            EXPECT_GE(pump.processed, 3 * (4 * divisor - 1));
    }
}

TEST(PacedLoop, EachRequestedStepTakesOneTickWhilePaused) {
    FakeClock clock;
    FakePump pump(clock);
    PacedLoop loop({kRate, WaitEvents::Inside, WaitEnd::AtLeast, kSpinOnly}, clock, pump);
    Probe probe;
    probe.Attach(loop);
    int steps = 0, calls = 0;
    loop.SingleStep = [&] { ++steps; };
    loop.AfterEachCall = [&] { ++calls; };
    clock.AutoAdvance = 250;
    bool done;
    loop.IdleHandler(done);
    probe.paused = true;
    loop.RequestSingleStep();
    loop.RequestSingleStep();
    const shell::Ticks start = loop.LastTick;
    for (int i = 0; i < 4; ++i) loop.IdleHandler(done);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(probe.ticks, 0);
    EXPECT_EQ(calls, 5);                     // every call, stepped or not
    EXPECT_EQ(loop.LastTick - start, 4000);  // every call still waits its period
    // Dropped requests take no step.
    loop.RequestSingleStep();
    loop.DropStepRequests();
    loop.IdleHandler(done);
    EXPECT_EQ(steps, 2);
}

TEST(PacedLoop, PausedWaitBlocksForEventsToTheDeadlineWithoutSpinning) {
    for (const auto events : {WaitEvents::None, WaitEvents::Inside}) {
        FakeClock clock;
        FakePump pump(clock);
        PacedLoop loop({60, events, WaitEnd::AtLeast}, clock, pump);
        Probe probe;
        probe.Attach(loop);
        probe.paused = true;
        clock.AutoAdvance = 1;
        bool done;
        loop.IdleHandler(done);
        const int readsBefore = clock.reads;
        const shell::Ticks start = loop.LastTick;
        loop.IdleHandler(done);
        EXPECT_GE(loop.LastTick - start, 16667);
        EXPECT_LE(loop.LastTick - start, 16667 + 5);
        // Blocked for events right up to the deadline: one block, a few
        // reads, no sleep and no spin over the wake-up margin.
        EXPECT_LE(clock.reads - readsBefore, 4);
        EXPECT_EQ(pump.waits, 2);  // the first call's wait and this one
        EXPECT_EQ(clock.sleeps, 0);
    }
}

// A real-time thread must block in every wait: at 60,000 a second, where a
// wait would only spin, and after a tick longer than the period, where the
// wait is already past its deadline.
TEST(PacedLoop, SleepingEveryPeriodBlocksInEveryWaitEvenWhenLate) {
    FakeClock clock;  // 1 MHz: a period of 16 counts
    FakePump pump(clock);
    PacedLoop fast({60000, WaitEvents::None, WaitEnd::AtLeast}, clock, pump);
    fast.SetSleepEveryPeriod(true);
    clock.AutoAdvance = 1;
    fast.WaitForPeriod();
    EXPECT_EQ(clock.sleeps, 1);
    clock.now += 50;  // the tick took three periods
    const shell::Ticks lateStart = clock.now;
    fast.WaitForPeriod();
    EXPECT_EQ(clock.sleeps, 2);
    EXPECT_GE(fast.LastTick, lateStart);
    fast.SetSleepEveryPeriod(false);
    fast.WaitForPeriod();
    EXPECT_EQ(clock.sleeps, 2);
}
