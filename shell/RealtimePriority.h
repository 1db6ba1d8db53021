#pragma once
// A modest real-time priority for a pacing thread, where the system grants
// it: directly (root, or a real-time limit in the user's resource limits), or
// through RealtimeKit, the desktop's service for it, over the system bus.
// A thread that gets it runs ahead of every ordinary process, so its wakeups
// come on time beside a busy machine; it must block every period.

namespace shell {

enum class RealtimeGrant { None, Direct, RealtimeKit };

// The priority asked for: low among real-time threads (sound servers ask for
// more), and within RealtimeKit's usual ceiling.
inline constexpr int kRealtimePriority = 10;

// Asks for real-time priority for the calling thread and returns how it was
// granted, or None: the thread stays as it was, silently. Before asking, it
// caps the process's real-time run without blocking (RLIMIT_RTTIME, which
// RealtimeKit requires anyway): a thread that runs that long without
// sleeping is put back to ordinary scheduling instead of freezing a core.
RealtimeGrant RequestRealtimePriority();

// Puts the calling thread back to ordinary scheduling (if it was granted).
void DropRealtimePriority();

const char* GrantName(RealtimeGrant grant);

}  // namespace shell
