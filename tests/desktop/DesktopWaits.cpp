#include "DesktopWaits.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <utility>

#include "DemoWindow.h"

namespace desktoptest {

// Polls `done` every `everyMs` without an event loop (before the
// application, or while it waits on a server) until it holds, `running`
// stops holding, or testsupport::kGiveUpMs pass; returns `done()`.
bool PollUntil(const std::function<bool()>& done, const std::function<bool()>& running,
               int everyMs) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (!running() || waited.elapsed() > testsupport::kGiveUpMs) return done();
        QThread::msleep(everyMs);
    }
    return true;
}

namespace {

// AfterFramesTaken's watch on the window's update requests.
class FramesTaken : public QObject {
  public:
    FramesTaken(QWindow& window, int frames, std::function<void()> then)
        : QObject(&window), window_(window), left_(frames + 1), then_(std::move(then)) {
        window.installEventFilter(this);
        window.requestUpdate();
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::UpdateRequest || left_ == 0) return false;
        // Once the window has drawn this frame, on the next turn of the loop.
        QTimer::singleShot(0, this, [this, last = --left_ == 0] {
            if (!last) return window_.requestUpdate();
            window_.removeEventFilter(this);
            deleteLater();
            then_();
        });
        return false;
    }

  private:
    QWindow& window_;
    int left_;
    std::function<void()> then_;
};

}  // namespace

void AfterFramesTaken(QWindow& window, int frames, std::function<void()> then) {
    new FramesTaken(window, frames, std::move(then));
}

bool RunUntilDrawn(QWidget& window) {
    const auto exposed = [&] {
        return window.windowHandle() && window.windowHandle()->isExposed();
    };
    if (!testsupport::RunEventsUntil(exposed)) return false;
    auto drawn = std::make_shared<bool>(false);
    AfterFramesTaken(*window.windowHandle(), 1, [drawn] { *drawn = true; });
    return testsupport::RunEventsUntil([&] { return *drawn; });
}

bool RunTicks(shell::DemoWindow& window, int ticks) {
    const auto lastTick = [&] {
        auto lock = window.LockModel();
        return window.Loop().LastTick;
    };
    shell::Ticks seen = lastTick();
    int taken = 0;
    return testsupport::RunEventsUntil([&] {
        const shell::Ticks now = lastTick();
        if (now != seen) ++taken;
        seen = now;
        return taken >= ticks;
    });
}

}  // namespace desktoptest
