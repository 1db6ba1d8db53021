#include "RealtimePriority.h"

#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <algorithm>
#include <atomic>

namespace shell {

namespace {

// How long a real-time thread may run without blocking: a soft limit that
// signals the process, then a hard one the kernel enforces by ending it.
// RealtimeKit's usual ceiling is 200 ms.
constexpr rlim_t kRunWithoutBlockingSoftUs = 100'000;
constexpr rlim_t kRunWithoutBlockingHardUs = 200'000;

// The thread that holds real-time priority (its kernel id), 0 for none.
std::atomic<pid_t> g_realtimeThread{0};

void PutBackToOrdinary(pid_t thread) {
    sched_param param{};
    param.sched_priority = 0;
    syscall(SYS_sched_setscheduler, thread, SCHED_OTHER, &param);
}

// SIGXCPU: the real-time thread ran past the soft limit without blocking. A
// bug, not a load: it goes back to ordinary scheduling, and the program runs
// on at ordinary priority.
void OnRunWithoutBlocking(int) {
    const pid_t thread = g_realtimeThread.exchange(0);
    if (thread != 0) PutBackToOrdinary(thread);
}

// Caps the run without blocking (never raising a tighter cap already set)
// and installs the handler that drops the priority at the soft limit; the
// handler it replaces goes to `previous`.
bool CapRunWithoutBlocking(struct sigaction& previous) {
    rlimit limit{};
    if (getrlimit(RLIMIT_RTTIME, &limit) != 0) return false;
    limit.rlim_cur = std::min(limit.rlim_cur, kRunWithoutBlockingSoftUs);
    limit.rlim_max = std::min(limit.rlim_max, kRunWithoutBlockingHardUs);
    limit.rlim_cur = std::min(limit.rlim_cur, limit.rlim_max);
    if (setrlimit(RLIMIT_RTTIME, &limit) != 0) return false;
    struct sigaction action {};
    action.sa_handler = OnRunWithoutBlocking;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGXCPU, &action, &previous) == 0;
}

bool AskDirectly() {
    sched_param param{};
    param.sched_priority = kRealtimePriority;
    // Children started from this thread begin at ordinary priority.
    return sched_setscheduler(0, SCHED_FIFO | SCHED_RESET_ON_FORK, &param) == 0;
}

// RealtimeKit's MakeThreadRealtime for this thread, with a short time-out:
// a desktop without the service answers at once with an error.
bool AskRealtimeKit(pid_t thread) {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        "org.freedesktop.RealtimeKit1", "/org/freedesktop/RealtimeKit1",
        "org.freedesktop.RealtimeKit1", "MakeThreadRealtime");
    call << static_cast<qulonglong>(thread) << static_cast<uint>(kRealtimePriority);
    constexpr int kTimeoutMs = 1000;
    return bus.call(call, QDBus::Block, kTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

}  // namespace

RealtimeGrant RequestRealtimePriority() {
    struct sigaction previous {};
    if (!CapRunWithoutBlocking(previous)) return RealtimeGrant::None;
    const auto thread = static_cast<pid_t>(syscall(SYS_gettid));
    // Set before asking, so that the handler knows the thread from its first
    // real-time moment.
    g_realtimeThread = thread;
    if (AskDirectly()) return RealtimeGrant::Direct;
    if (AskRealtimeKit(thread)) return RealtimeGrant::RealtimeKit;
    g_realtimeThread = 0;
    sigaction(SIGXCPU, &previous, nullptr);
    return RealtimeGrant::None;
}

void DropRealtimePriority() {
    const auto thread = static_cast<pid_t>(syscall(SYS_gettid));
    pid_t expected = thread;
    if (g_realtimeThread.compare_exchange_strong(expected, 0)) PutBackToOrdinary(thread);
}

const char* GrantName(RealtimeGrant grant) {
    switch (grant) {
        case RealtimeGrant::Direct:
            return "real-time priority";
        case RealtimeGrant::RealtimeKit:
            return "real-time priority from RealtimeKit";
        case RealtimeGrant::None:
            break;
    }
    return "ordinary priority";
}

}  // namespace shell
