#include "FinalSize.h"

#include <QEvent>
#include <QGuiApplication>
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

// Without a window manager nobody else sizes the window: it takes the work area.
void TakeWorkArea(QWidget* window) {
    const QRect area = WorkArea(window);
    if (!area.isEmpty() && window->frameGeometry().size() != area.size()) window->setGeometry(area);
}

// Watches the window's size until the window manager's size has arrived and
// held for a moment, or the time-out ends.
class SizeWatch : public QObject {
  public:
    SizeWatch(QWidget* window, std::function<void()> ready)
        : QObject(window), window_(window), ready_(std::move(ready)), shownSize_(window->size()) {
        window->installEventFilter(this);
        settle_.setSingleShot(true);
        settle_.setInterval(kSizeSettleMs);
        connect(&settle_, &QTimer::timeout, this, [this] { Finish(); });
        QTimer::singleShot(kMaximizeTimeoutMs, this, [this] { Finish(); });
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Resize && event->type() != QEvent::Move &&
            event->type() != QEvent::WindowStateChange)
            return false;
        if (FillsWorkArea(window_)) {
            // Maximized by a stacking window manager. The frame is known a
            // moment after the client size: finish from the event loop.
            QTimer::singleShot(0, this, [this] { Finish(); });
        } else if (window_->size() != shownSize_ || event->type() == QEvent::WindowStateChange) {
            // Sized by a tiling manager or a compositor, which may send
            // more than one size: take the last once it has held.
            settle_.start();
        }
        return false;
    }

  private:
    void Finish() {
        if (done_) return;
        done_ = true;
        settle_.stop();
        window_->removeEventFilter(this);
        std::function<void()> ready = std::move(ready_);
        deleteLater();
        if (ready) ready();
    }

    QWidget* window_;
    std::function<void()> ready_;
    QSize shownSize_;
    QTimer settle_;
    bool done_ = false;
};

}  // namespace

bool PlatformHasWindowManager() {
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

void WhenSizeFinal(QWidget* window, std::function<void()> ready) {
    if (!PlatformHasWindowManager()) {
        if (window->isWindow() && (window->windowState() & Qt::WindowMaximized))
            TakeWorkArea(window);
        ready();
        return;
    }
    const bool maximized = window->isWindow() && (window->windowState() & Qt::WindowMaximized);
    if (!maximized || FillsWorkArea(window)) {
        ready();
        return;
    }
    new SizeWatch(window, std::move(ready));
}

void SetSmallestClientSize(QWidget* window, QSize client) {
    window->setProperty("corvaleSmallestClient", client);
    // In a frame that scrolls (WindowFrame.h) the design keeps its whole size.
    if (!window->isWindow()) {
        window->setMinimumSize(client.expandedTo(QSize(1, 1)));
        return;
    }
    // Room for a title bar and borders, which are not known before the window
    // is first shown.
    constexpr QSize kFrameRoom{16, 64};
    const QRect area = WorkArea(window);
    if (!area.isEmpty()) client = client.boundedTo(area.size() - kFrameRoom);
    window->setMinimumSize(client.expandedTo(QSize(1, 1)));
}

}  // namespace shell
