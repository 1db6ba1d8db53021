#include "QtLoopServices.h"

#include <sched.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <ctime>

namespace shell {

Ticks SteadyClock::Now() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

namespace {

// The kernel's scheduling attributes of a thread (the sched_setattr call's
// argument; glibc has no wrapper for it on every system we build on).
struct SchedulingAttributes {
    std::uint32_t size = sizeof(SchedulingAttributes);
    std::uint32_t policy = 0;
    std::uint64_t flags = 0;
    std::int32_t nice = 0;
    std::uint32_t priority = 0;
    std::uint64_t runtime = 0;  // for an ordinary thread: the slice it asks for, ns
    std::uint64_t deadline = 0;
    std::uint64_t period = 0;
};

// Asks the scheduler to give this ordinary thread short slices. Its share of
// the processor stays what its nice value gives, but a thread with a short
// slice that wakes from a sleep is run at once instead of after a busy
// process's whole slice: with two CPU-bound processes on two cores, wakeups
// came up to 4 ms late without it and within tenths of a millisecond with it.
// Kernels that know no such request leave the thread as it was. True when
// the kernel took the request.
bool AskForShortSlices() {
    SchedulingAttributes attributes;
    if (syscall(SYS_sched_getattr, 0, &attributes, sizeof attributes, 0) != 0) return false;
    if (attributes.policy != SCHED_OTHER) return false;  // leave batch, idle and real-time alone
    constexpr std::uint64_t kShortestSliceNs = 100'000;
    attributes.size = sizeof attributes;
    attributes.flags = 0;
    attributes.runtime = kShortestSliceNs;
    return syscall(SYS_sched_setattr, 0, &attributes, 0) == 0;
}

}  // namespace

SteadyClock::SteadyClock() : shortSlices_(PrepareThisThread()) {}

bool SteadyClock::PrepareThisThread() {
    // Timer slack lets the kernel defer a wakeup to batch it with others
    // (50 us by default); the wait needs its wakeups on time.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    return AskForShortSlices();
}

void SteadyClock::SleepUntil(Ticks deadline) {
    if (deadline <= 0) return;
    // steady_clock is CLOCK_MONOTONIC on Linux, so the deadline is absolute there.
    const timespec ts{static_cast<time_t>(deadline / 1'000'000'000),
                      static_cast<long>(deadline % 1'000'000'000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
}

QtEventPump::QtEventPump(Clock& clock) : clock_(clock) {}

void QtEventPump::ProcessPendingEvents() {
    QCoreApplication::processEvents();
}

void QtEventPump::WaitForEvents(Ticks counts) {
    // Whole milliseconds, rounded up: a wait that blocks right up to its
    // deadline must not wake just before it and spin out the remainder.
    const qint64 ms = (counts * 1000 + clock_.Frequency() - 1) / clock_.Frequency();
    if (counts <= 0) return;
    // A timer of this call's own: a modal window opened by an event handled
    // here runs idle calls, and so waits, nested inside this one; a shared
    // timer stopped by such a nested wait would leave this one blocked until
    // some unrelated event came.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(static_cast<int>(ms));
    ownBlockPending_ = true;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ownBlockPending_ = false;
}

bool QtEventPump::TakeOwnBlockingNotice() {
    const bool own = ownBlockPending_;
    ownBlockPending_ = false;
    return own;
}

IdleDriver::IdleDriver(PacedLoop& loop, QtEventPump* pump, QObject* parent)
    : QObject(parent), loop_(loop), pump_(pump) {}

IdleDriver::~IdleDriver() {
    Uninstall();
}

void IdleDriver::Install() {
    if (installed_) return;
    dispatcher_ = QAbstractEventDispatcher::instance(QThread::currentThread());
    if (!dispatcher_) return;
    connection_ = connect(dispatcher_, &QAbstractEventDispatcher::aboutToBlock, this,
                          &IdleDriver::OnAboutToBlock, Qt::DirectConnection);
    installed_ = true;
    dispatcher_->wakeUp();
}

void IdleDriver::Uninstall() {
    if (!installed_) return;
    disconnect(connection_);
    installed_ = false;
}

void IdleDriver::OnAboutToBlock() {
    // The blocking call inside our own wait announces itself once; ignore just
    // that notice. Any other (a modal window's loop) is a genuine idle call.
    if (pump_ && pump_->TakeOwnBlockingNotice()) return;
    bool done = true;
    loop_.IdleHandler(done);
    if (!done && installed_) dispatcher_->wakeUp();  // installed_ implies a dispatcher
}

}  // namespace shell
