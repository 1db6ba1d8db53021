// The real idle machinery (steady clock, Qt event processing, aboutToBlock):
// a click handled inside the wait opens a modal window, and the simulation
// keeps stepping under it without the idle calls nesting ever deeper.
#include <gtest/gtest.h>

#include <QDialog>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdint>

#include "DemoWindow.h"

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

  protected:
    void FirstCallSetup() override {}
    void SimulationTick() override {
        const char here = 0;
        const auto address = reinterpret_cast<std::intptr_t>(&here);
        if (Ticks++ == 0) base_ = address;
        DeepestNesting = std::max(DeepestNesting, base_ - address);
    }

  private:
    std::intptr_t base_ = 0;
};

class RealIdleLoop : public ::testing::TestWithParam<double> {};

TEST_P(RealIdleLoop, ModalWindowOpenedInsideTheWaitKeepsTheSimulationStepping) {
    const double rate = GetParam();
    CountingWindow window(rate);
    long ticksAtOpen = -1, ticksAtClose = -1, ticksAfter = -1;
    QObject::connect(window.Button, &QPushButton::clicked, [&] {
        ticksAtOpen = window.Ticks;
        QTimer::singleShot(500, window.Modal, &QDialog::accept);
        window.Modal->exec();
        ticksAtClose = window.Ticks;
    });
    window.show();
    // The click comes while the loop runs, so it is handled in the wait.
    QTimer::singleShot(300, window.Button, &QPushButton::click);
    QEventLoop loop;
    QTimer::singleShot(1300, &loop, [&] {
        ticksAfter = window.Ticks;
        loop.quit();
    });
    loop.exec();

    ASSERT_GE(ticksAtOpen, 0);
    ASSERT_GE(ticksAtClose, 0);
    // Half a second under the modal window: at least half its steps (the
    // machine is shared, so the figure is loose; a frozen loop gives none).
    EXPECT_GT(ticksAtClose - ticksAtOpen, static_cast<long>(rate * 0.5 * 0.5));
    // And it goes on at once after the window closes (half a second of steps).
    EXPECT_GT(ticksAfter - ticksAtClose, static_cast<long>(rate * 0.5 * 0.5));
    // One modal loop deep: a few frames, not an idle call nested in each tick.
    EXPECT_LT(window.DeepestNesting, 64 * 1024);
    window.close();
}

INSTANTIATE_TEST_SUITE_P(Rates, RealIdleLoop, ::testing::Values(60.0, 6000.0),
                         [](const auto& info) { return "At" + std::to_string(int(info.param)); });

}  // namespace
