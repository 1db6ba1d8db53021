// The real idle machinery (steady clock, Qt event processing, aboutToBlock):
// a click handled inside the wait opens a modal window, and the simulation
// keeps stepping under it without the idle calls nesting ever deeper; an
// event that comes while the wait blocks for events is handled at once.
#include <gtest/gtest.h>

#include <QDialog>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <thread>

#include "DemoWindow.h"
#include "QtLoopServices.h"
#include "TestSupport.h"

namespace {

class CountingWindow : public shell::DemoWindow {
  public:
    explicit CountingWindow(double rate) {
        Button = new QPushButton("About", this);
        Modal = new QDialog(this);
        StartLoop({rate, shell::WaitEvents::Inside, shell::WaitEnd::AtLeast});
    }
    QPushButton* Button;
    QDialog* Modal;
    long Ticks = 0;
    // How far below the first tick's stack frame any later tick ran, in bytes.
    std::intptr_t DeepestNesting = 0;
    // Runs at the end of every tick.
    std::function<void()> AfterTick;

  protected:
    void FirstCallSetup() override {}
    void SimulationTick() override {
        const char here = 0;
        const auto address = reinterpret_cast<std::intptr_t>(&here);
        if (Ticks++ == 0) base_ = address;
        DeepestNesting = std::max(DeepestNesting, base_ - address);
        if (AfterTick) AfterTick();
    }

  private:
    std::intptr_t base_ = 0;
};

class RealIdleLoop : public ::testing::TestWithParam<double> {};

// The ticks themselves move the test on (open, close, end), and nothing else
// comes but the one give-up timer: a loop that stepped only when some event
// woke it (a frozen modal loop, an outer wait left blocked after the window
// closed) gets a handful of ticks and no more, and the test gives up.
TEST_P(RealIdleLoop, ModalWindowOpenedInsideTheWaitKeepsTheSimulationStepping) {
    const double rate = GetParam();
    // A tenth of a second of steps (at least 15) under and after the modal
    // window.
    const long steps = std::max(15L, static_cast<long>(rate / 10));
    CountingWindow window(rate);
    long ticksAtOpen = -1, ticksAtClose = -1;
    QObject::connect(window.Button, &QPushButton::clicked, [&] {
        ticksAtOpen = window.Ticks;
        window.Modal->exec();
        ticksAtClose = window.Ticks;
    });
    QEventLoop loop;
    window.AfterTick = [&] {
        const long ticks = window.Ticks;
        // Posted from a tick of the running loop, the click is handled in the
        // wait that follows it.
        if (ticks == 3) QTimer::singleShot(0, window.Button, &QPushButton::click);
        if (ticksAtOpen >= 0 && ticksAtClose < 0 && ticks == ticksAtOpen + steps)
            QTimer::singleShot(0, window.Modal, &QDialog::accept);
        if (ticksAtClose >= 0 && ticks == ticksAtClose + steps) loop.quit();
    };
    bool gaveUp = false;
    QTimer::singleShot(testsupport::kGiveUpMs, &loop, [&] {
        gaveUp = true;
        window.Modal->reject();
        loop.quit();
    });
    window.show();
    loop.exec();
    window.AfterTick = nullptr;

    ASSERT_FALSE(gaveUp) << window.Ticks << " ticks; the modal window opened at tick "
                         << ticksAtOpen << " and closed at tick " << ticksAtClose;
    // Steps under the modal window, and at once after it closed.
    EXPECT_GE(ticksAtClose - ticksAtOpen, steps);
    EXPECT_GE(window.Ticks - ticksAtClose, steps);
    // One modal loop deep: a few frames, not an idle call nested in each tick.
    EXPECT_LT(window.DeepestNesting, 64 * 1024);
    window.close();
}

INSTANTIATE_TEST_SUITE_P(Rates, RealIdleLoop, ::testing::Values(60.0, 6000.0),
                         [](const auto& info) { return "At" + std::to_string(int(info.param)); });

// Blocked for events, as a wait that handles events inside it blocks (for a
// quarter of a second in Fenwold's), the real pump dispatches an event that
// another thread posts and returns with it, not at the end of the block. The
// block here is a minute: only a pump that let the event wait comes near it.
TEST(QtEventPump, ABlockEndsWithTheEventThatArrives) {
    shell::SteadyClock clock;
    shell::QtEventPump pump(clock);
    QObject receiver;
    bool dispatched = false;
    std::thread poster([&receiver, &dispatched] {
        QMetaObject::invokeMethod(
            &receiver, [&dispatched] { dispatched = true; }, Qt::QueuedConnection);
    });
    const shell::Ticks block = 60 * clock.Frequency();
    const shell::Ticks start = clock.Now();
    // Another event of the application may end a block first: block again.
    while (!dispatched && clock.Now() - start < block)
        pump.WaitForEvents(block - (clock.Now() - start));
    poster.join();
    EXPECT_TRUE(dispatched);
    EXPECT_LT(clock.Now() - start, block);
}

}  // namespace
