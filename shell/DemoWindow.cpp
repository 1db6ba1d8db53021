#include "DemoWindow.h"

#include <QScreen>

#include "QtLoopServices.h"

namespace shell {

namespace {
const LoopServices* g_services = nullptr;
}

void DemoWindow::UseServices(const LoopServices* services) { g_services = services; }

DemoWindow::DemoWindow(QWidget* parent) : QWidget(parent) {}

DemoWindow::~DemoWindow() {
    if (idle_) idle_->Uninstall();
}

void DemoWindow::StartLoop(LoopConfig config) {
    Clock* clock = nullptr;
    EventPump* pump = nullptr;
    QtEventPump* qtPump = nullptr;
    if (g_services) {
        clock = g_services->clock;
        pump = g_services->pump;
        installIdle_ = g_services->InstallIdle;
    }
    if (!clock) {
        realClock_ = std::make_unique<SteadyClock>();
        clock = realClock_.get();
    }
    if (!pump) {
        realPump_ = std::make_unique<QtEventPump>(*clock);
        pump = realPump_.get();
        qtPump = realPump_.get();
    }
    loop_ = std::make_unique<PacedLoop>(config, *clock, *pump);
    loop_->FirstCallSetup = [this] { FirstCallSetup(); };
    loop_->SimulationTick = [this] { SimulationTick(); };
    loop_->IsPaused = [this] { return IsPaused(); };
    idle_ = std::make_unique<IdleDriver>(*loop_, qtPump);
}

void DemoWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Without a window manager a maximize request is ignored; the window then
    // takes the work area itself, so its first call still sees its final size.
    if (isWindow() && (windowState() & Qt::WindowMaximized) && screen()) {
        const QRect area = screen()->availableGeometry();
        if (frameGeometry().size() != area.size()) setGeometry(area);
    }
    // The first idle call relies on the window having its final size, so the
    // handler is armed only once the window is on screen.
    if (idle_ && installIdle_) idle_->Install();
}

}  // namespace shell
