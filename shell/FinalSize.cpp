#include "FinalSize.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace shell {

namespace {

QRect WorkArea(const QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

bool FillsWorkArea(const QWidget* window) {
    return window->frameGeometry().size() == WorkArea(window).size();
}

bool PlatformHasWindowManager() {
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

void TakeWorkArea(QWidget* window) {
    const QRect area = WorkArea(window);
    if (!area.isEmpty() && window->frameGeometry().size() != area.size()) window->setGeometry(area);
}

// Watches resizes until the window fills the work area, or the time-out ends.
class MaximizeWatch : public QObject {
  public:
    MaximizeWatch(QWidget* window, std::function<void()> ready, NoMaximize fallback)
        : QObject(window), window_(window), ready_(std::move(ready)), fallback_(fallback) {
        window->installEventFilter(this);
        QTimer::singleShot(kMaximizeTimeoutMs, this, [this] { TimedOut(); });
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) &&
            FillsWorkArea(window_))
            // The frame is known a moment after the client size: finish once
            // this event has been handled, from the event loop.
            QTimer::singleShot(0, this, [this] { Finish(); });
        return false;
    }

  private:
    void TimedOut() {
        if (fallback_ == NoMaximize::TakeWorkArea) TakeWorkArea(window_);
        Finish();
    }

    void Finish() {
        if (done_) return;
        done_ = true;
        window_->removeEventFilter(this);
        std::function<void()> ready = std::move(ready_);
        deleteLater();
        if (ready) ready();
    }

    QWidget* window_;
    std::function<void()> ready_;
    NoMaximize fallback_;
    bool done_ = false;
};

}  // namespace

void WhenSizeFinal(QWidget* window, std::function<void()> ready, NoMaximize fallback) {
    const bool maximized = window->isWindow() && (window->windowState() & Qt::WindowMaximized);
    if (!maximized || FillsWorkArea(window)) {
        ready();
        return;
    }
    if (!PlatformHasWindowManager()) {
        if (fallback == NoMaximize::TakeWorkArea) TakeWorkArea(window);
        ready();
        return;
    }
    new MaximizeWatch(window, std::move(ready), fallback);
}

}  // namespace shell
