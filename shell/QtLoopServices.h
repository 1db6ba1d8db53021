#pragma once
// The real services behind PacedLoop: steady_clock as the counter, Qt's event
// processing as the pump, and the dispatcher's aboutToBlock as the idle call.

#include <QObject>
#include <QTimer>

#include "PacedLoop.h"

class QAbstractEventDispatcher;

namespace shell {

// steady_clock in nanoseconds (frequency 1e9). Sleeps to an absolute
// deadline with the thread's timer slack at its smallest and, where the
// kernel allows, short scheduler slices, so its wakeups come on time and, on
// a busy machine, ahead of CPU-bound processes.
class SteadyClock final : public Clock {
  public:
    SteadyClock();
    Ticks Frequency() const override { return 1'000'000'000; }
    Ticks Now() override;
    void SleepUntil(Ticks deadline) override;
    // Whether the scheduler took the request for short slices (see the source).
    bool ShortSlices() const { return shortSlices_; }
    // Tunes the calling thread's sleeps as the constructor tunes its
    // thread's (a loop on a thread of its own calls it there); returns
    // whether short slices were granted.
    static bool PrepareThisThread();

  private:
    bool shortSlices_ = false;
};

// Processes Qt events; WaitForEvents blocks in the event loop with a precise
// single-shot timer as its latest wake-up.
class QtEventPump final : public QObject, public EventPump {
    Q_OBJECT
  public:
    explicit QtEventPump(Clock& clock);
    void ProcessPendingEvents() override;
    void WaitForEvents(Ticks counts) override;

    // True while WaitForEvents is about to block: the one aboutToBlock that the
    // blocking call itself emits must not start a nested idle call.
    bool TakeOwnBlockingNotice();

  private:
    Clock& clock_;
    bool ownBlockPending_ = false;
};

// Calls PacedLoop::IdleHandler whenever the event loop runs out of events,
// including inside modal windows' own loops, and keeps it from blocking while
// the handler leaves done false.
class IdleDriver final : public QObject {
    Q_OBJECT
  public:
    IdleDriver(PacedLoop& loop, QtEventPump* pump, QObject* parent = nullptr);
    ~IdleDriver() override;
    void Install();
    void Uninstall();
    bool Installed() const { return installed_; }

  private:
    void OnAboutToBlock();

    PacedLoop& loop_;
    QtEventPump* pump_;
    QAbstractEventDispatcher* dispatcher_ = nullptr;
    QMetaObject::Connection connection_;
    bool installed_ = false;
};

}  // namespace shell
