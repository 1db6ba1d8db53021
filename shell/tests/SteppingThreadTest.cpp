// A loop on a thread of its own (real clock, real thread): input given under
// the model lock reaches the very next tick, the ticks go on under a modal
// window, and stopping joins the thread with nothing left running. Also run
// under ThreadSanitizer, where any access outside the lock is a failure.
#include <gtest/gtest.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <map>
#include <vector>

#include "DemoWindow.h"
#include "SteppingThread.h"
#include "TestSupport.h"

using testsupport::kGiveUpMs;
using testsupport::RunEventsUntil;

namespace {

class ThreadedWindow : public shell::DemoWindow {
  public:
    explicit ThreadedWindow(double rate) {
        StartLoop({rate, shell::WaitEvents::Inside, shell::WaitEnd::AtLeast, false,
                   /*OwnThread=*/true, /*RealTime=*/true});
    }
    ~ThreadedWindow() override { StopLoop(); }

    // What the ticks share with the window's thread (under the lock).
    long Ticks = 0;
    int Input = 0;
    int lastSeen_ = 0;
    // Each new input the ticks saw, and how many ticks had run before the one that saw it.
    std::map<int, long> SeenAfter;
    // Ticks recorded for the window's thread and drawn by ShowTicks.
    std::vector<long> Unshown;
    long Shown = 0, ShowCalls = 0;

  protected:
    void FirstCallSetup() override {}
    void SimulationTick() override {
        if (Input != lastSeen_) SeenAfter[Input] = Ticks;
        lastSeen_ = Input;
        ++Ticks;
        if (Ticks % 10 == 0) Unshown.push_back(Ticks);
    }
    void ShowTicks() override {
        std::vector<long> batch;
        {
            auto lock = LockModel();
            batch.swap(Unshown);
        }
        ++ShowCalls;
        for (long tick : batch) {
            // Recorded in order, every tenth one, none skipped.
            EXPECT_EQ(tick, Shown + 10);
            Shown = tick;
        }
    }
};

void Wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

long TicksOf(const ThreadedWindow& w) {
    auto lock = w.LockModel();
    return w.Ticks;
}

}  // namespace

TEST(SteppingThread, InputGivenUnderTheLockReachesTheNextTick) {
    ThreadedWindow window(6000);
    ASSERT_NE(window.Stepping(), nullptr);
    window.show();
    ASSERT_TRUE(RunEventsUntil([&] { return TicksOf(window) >= 100; }));
    std::map<int, long> ticksAtInput;
    for (int input = 1; input <= 30; ++input) {
        {
            auto lock = window.LockModel();
            window.Input = input;
            ticksAtInput[input] = window.Ticks;
        }
        // A tick runs before the next input replaces this one.
        ASSERT_TRUE(RunEventsUntil([&] { return TicksOf(window) > ticksAtInput[input]; }));
    }
    window.StopLoop();
    EXPECT_FALSE(window.Stepping()->Running());
    // Every input was seen, by the first tick after it was given.
    ASSERT_EQ(window.SeenAfter.size(), ticksAtInput.size());
    for (const auto& [input, ticksBefore] : window.SeenAfter) {
        SCOPED_TRACE(input);
        EXPECT_EQ(ticksBefore, ticksAtInput.at(input));
    }
    // Stopping showed what the last ticks recorded.
    EXPECT_EQ(window.Shown, window.Ticks / 10 * 10);
}

TEST(SteppingThread, TicksGoOnUnderAModalWindowAndStopWhenTheWindowHides) {
    ThreadedWindow window(1000);
    window.show();
    ASSERT_TRUE(RunEventsUntil([&] { return TicksOf(window) >= 10; }));
    QDialog modal(&window);
    const long atOpen = TicksOf(window);
    const long showsAtOpen = window.ShowCalls;
    // The modal window closes once the ticks, and the window's showing of
    // them, have gone on under it (or when the test gives up).
    const auto steppedOn = [&] {
        return TicksOf(window) - atOpen > 100 && window.ShowCalls - showsAtOpen > 5;
    };
    QElapsedTimer open;
    QTimer ask;
    ask.setInterval(1);
    QObject::connect(&ask, &QTimer::timeout, &modal, [&] {
        if (steppedOn() || open.elapsed() >= kGiveUpMs) modal.accept();
    });
    open.start();
    ask.start();
    modal.exec();
    ask.stop();
    EXPECT_GT(TicksOf(window) - atOpen, 100);
    EXPECT_GT(window.ShowCalls - showsAtOpen, 5);
    window.hide();
    EXPECT_FALSE(window.Stepping()->Running());
    const long afterHide = TicksOf(window);
    // Nothing starts the stopped thread again meanwhile.
    Wait(50);
    EXPECT_EQ(TicksOf(window), afterHide);
    // Shown again, it steps on.
    window.show();
    EXPECT_TRUE(RunEventsUntil([&] { return TicksOf(window) > afterHide; }));
}
