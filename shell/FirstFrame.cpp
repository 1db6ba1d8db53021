#include "FirstFrame.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace shell {

namespace {

// Watches a window for its next paint and calls once, on the next turn of the
// event loop after it (or at the latest time), then goes.
class NextFrameWatch : public QObject {
  public:
    NextFrameWatch(QWidget& window, std::function<void()> then, int latestMs)
        : QObject(&window), then_(std::move(then)) {
        window.installEventFilter(this);
        QTimer::singleShot(latestMs, this, [this] { Call(); });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { Call(); });
        }
        return false;
    }

  private:
    void Call() {
        if (!then_) return;
        auto then = std::exchange(then_, nullptr);
        deleteLater();
        then();
    }

    std::function<void()> then_;
};

}  // namespace

void AfterNextFrame(QWidget& window, std::function<void()> then, int latestMs) {
    new NextFrameWatch(window, std::move(then), latestMs);
}

void SetIconAfterFirstFrame(QWidget& window, const QString& iconPath) {
    AfterNextFrame(window, [iconPath] { QApplication::setWindowIcon(QIcon(iconPath)); });
}

}  // namespace shell
