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

// 1 MHz fake counter at 1000 steps a second: a period of 1000 counts, fast
// enough that the wait spins (no resting), so every pass is visible.
constexpr double kRate = 1000;

}  // namespace

TEST(PacedLoop, FirstCallSetsUpWithoutStepAndWaitsFromCreation) {
    FakeClock clock;
    clock.now = 5000;
    FakePump pump(clock);
    PacedLoop loop({kRate, WaitEvents::None, WaitEnd::AtLeast}, clock, pump);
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
    PacedLoop loop({kRate, WaitEvents::None, WaitEnd::AtLeast}, clock, pump);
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
    PacedLoop loop({kRate, WaitEvents::Inside, WaitEnd::AtLeast}, clock, pump);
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
    for (const Case c : {Case{WaitEvents::Inside, 5}, Case{WaitEvents::After, 1},
                         Case{WaitEvents::None, 0}}) {
        FakeClock clock;
        FakePump pump(clock);
        PacedLoop loop({kRate, c.events, WaitEnd::AtLeast}, clock, pump);
        clock.AutoAdvance = 250;  // reads at 0 (creation), 250, 500, 750, 1000
        loop.WaitForPeriod();
        EXPECT_EQ(pump.processed, c.expectedProcessed) << int(c.events);
        EXPECT_EQ(loop.LastTick, 1000);
    }
}

TEST(PacedLoop, CounterIsReadBeforeEventsAreProcessed) {
    FakeClock clock;
    FakePump pump(clock);
    PacedLoop loop({kRate, WaitEvents::Inside, WaitEnd::AtLeast}, clock, pump);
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
        PacedLoop loop({kRate, WaitEvents::None, end}, clock, pump);
        clock.AutoAdvance = 100;
        loop.WaitForPeriod();
        EXPECT_EQ(loop.LastTick, expected);
    }
}

TEST(PacedLoop, SlowRatesRestUntilShortlyBeforeTheDeadline) {
    FakeClock clock;  // 1 MHz: a 60/s period is 16667 counts, the spin margin 1500
    FakePump pump(clock);
    PacedLoop none({60, WaitEvents::None, WaitEnd::AtLeast}, clock, pump);
    clock.AutoAdvance = 10;
    none.WaitForPeriod();
    EXPECT_EQ(clock.sleeps, 1);
    EXPECT_EQ(pump.waits, 0);
    EXPECT_GE(none.LastTick, 16667);
    EXPECT_LT(none.LastTick, 16667 + 10);

    PacedLoop inside({60, WaitEvents::Inside, WaitEnd::AtLeast}, clock, pump);
    const shell::Ticks start = inside.LastTick;
    inside.WaitForPeriod();
    EXPECT_EQ(pump.waits, 1);
    EXPECT_GE(inside.LastTick - start, 16667);
    EXPECT_LT(inside.LastTick - start, 16667 + 10);

    // At 6000 a second the wait only spins.
    PacedLoop fast({6000, WaitEvents::Inside, WaitEnd::AtLeast}, clock, pump);
    fast.WaitForPeriod();
    EXPECT_EQ(pump.waits, 1);
    EXPECT_EQ(clock.sleeps, 1);
}
