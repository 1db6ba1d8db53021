#pragma once
// A paced loop run on a thread of its own. The window's thread does the
// loop's first call (its setup lays the window out) and then starts this
// thread, which takes every later idle call: each tick under the window's
// model lock, each wait unlocked. The window's thread meanwhile handles
// input and draws what the ticks recorded, so neither costs a step.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "PacedLoop.h"
#include "RealtimePriority.h"

namespace shell {

// The event pump of a loop on its own thread: it has no events to process
// (the window's thread has them), and its waits for events are plain sleeps
// that Stop cuts short.
class ThreadWaitPump final : public EventPump {
  public:
    explicit ThreadWaitPump(Clock& clock) : clock_(clock) {}
    void ProcessPendingEvents() override {}
    // Sleeps for `counts` of the clock, and for at least a millisecond (as
    // the event loop's shortest time-out), unless stopped.
    void WaitForEvents(Ticks counts) override;
    void Stop();
    void Restart();

  private:
    Clock& clock_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopped_ = false;
};

class SteppingThread {
  public:
    // `loop` must use `pump` and the model lock the window holds; with
    // `realTime` the thread asks for real-time priority and then sleeps in
    // every wait.
    SteppingThread(PacedLoop& loop, ThreadWaitPump& pump, std::recursive_mutex& modelLock,
                   bool realTime);
    ~SteppingThread();

    // Starts the thread after the loop's first call: it waits one period,
    // then ticks on. Does nothing while it runs.
    void Start();
    // Ends the thread after its current tick or wait and joins it.
    void Stop();
    bool Running() const { return thread_.joinable(); }
    // How the thread's priority was granted (None until it has asked).
    RealtimeGrant Grant() const { return grant_.load(); }

  private:
    void Run();

    PacedLoop& loop_;
    ThreadWaitPump& pump_;
    std::recursive_mutex& modelLock_;
    const bool realTime_;
    std::atomic<bool> stop_{false};
    std::atomic<RealtimeGrant> grant_{RealtimeGrant::None};
    std::thread thread_;
};

}  // namespace shell
