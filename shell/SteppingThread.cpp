/*
 * Runs a paced loop's idle calls on a separate thread that can be stopped in the middle of a pump
 * wait. Start clears both stop flags and launches Run, which settles the thread's priority, waits
 * one period and calls IdleHandler until stop_ is set; Stop sets both flags and joins.
 */
#include "SteppingThread.h"

#include <algorithm>
#include <chrono>

#include "QtLoopServices.h"

namespace shell {

void ThreadWaitPump::WaitForEvents(Ticks counts) {
    // With 1e9 counts a second this is 1,000,000, so a request for 0 counts still sleeps 1 ms.
    const Ticks shortest = clock_.Frequency() / 1000;
    const double seconds = double(std::max(counts, shortest)) / double(clock_.Frequency());
    std::unique_lock lock(mutex_);
    wake_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopped_; });
}

void ThreadWaitPump::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    wake_.notify_all();
}

void ThreadWaitPump::Restart() {
    std::lock_guard lock(mutex_);
    stopped_ = false;
}

SteppingThread::SteppingThread(PacedLoop& loop, ThreadWaitPump& pump,
                               std::recursive_mutex& modelLock, bool realTime)
    : loop_(loop), pump_(pump), modelLock_(modelLock), realTime_(realTime) {}

SteppingThread::~SteppingThread() {
    Stop();
}

void SteppingThread::Start() {
    if (thread_.joinable()) return;
    stop_ = false;
    // Without this, every pump wait after an earlier Stop would return at once.
    pump_.Restart();
    thread_ = std::thread([this] { Run(); });
}

void SteppingThread::Stop() {
    if (!thread_.joinable()) return;
    // Set before the pump wakes the thread, so that Run finds it true at its next loop test.
    stop_ = true;
    pump_.Stop();
    thread_.join();
}

void SteppingThread::Run() {
    SteadyClock::PrepareThisThread();
    if (realTime_) {
        grant_ = RequestRealtimePriority();
        loop_.SetSleepEveryPeriod(grant_ != RealtimeGrant::None);
    }
    // The first call's wait, as the window's own idle call would have ended it.
    double period = 0;
    {
        std::lock_guard lock(modelLock_);
        period = loop_.PeriodCounts();
    }
    loop_.WaitFor(period);
    while (!stop_) {
        bool done = false;
        loop_.IdleHandler(done);
    }
    if (grant_ != RealtimeGrant::None) DropRealtimePriority();
}

}  // namespace shell
