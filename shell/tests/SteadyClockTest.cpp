// The real counter's sleeps: the thread that paces a window asks the scheduler
// for short slices, which is what lets its wakeups run ahead of busy processes.
#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "QtLoopServices.h"
#include "TestSupport.h"

namespace {

// The calling thread's current slice as the kernel reports it, or -1.
long long ThreadSliceNs() {
    std::ifstream sched("/proc/thread-self/sched");
    std::string line;
    while (std::getline(sched, line)) {
        if (line.rfind("se.slice", 0) != 0) continue;
        const auto colon = line.find(':');
        return colon == std::string::npos ? -1 : std::stoll(line.substr(colon + 1));
    }
    return -1;
}

// Whether this kernel lets an ordinary thread choose its slice (Linux 6.12 on).
bool KernelTakesSliceRequests() {
    utsname name{};
    int major = 0, minor = 0;
    if (uname(&name) != 0 || std::sscanf(name.release, "%d.%d", &major, &minor) != 2) return false;
    return major > 6 || (major == 6 && minor >= 12);
}

TEST(SteadyClock, AsksTheSchedulerForShortSlices) {
    if (!KernelTakesSliceRequests() || ThreadSliceNs() < 0)
        GTEST_SKIP() << "this kernel has no per-thread slice";
    shell::SteadyClock clock;
    if (!clock.ShortSlices()) GTEST_SKIP() << "the scheduler refused the request here";
    EXPECT_EQ(ThreadSliceNs(), 100'000);
}

// An absolute sleep never ends before its deadline, and one already past
// returns at once: long before a test gives up, where a sleep for the
// deadline's value would last as long as the machine has been up.
TEST(SteadyClock, SleepsToAnAbsoluteDeadline) {
    shell::SteadyClock clock;
    const shell::Ticks deadline = clock.Now() + 2'000'000;
    clock.SleepUntil(deadline);
    EXPECT_GE(clock.Now(), deadline);
    const shell::Ticks before = clock.Now();
    clock.SleepUntil(before - 1'000'000);
    EXPECT_LT(clock.Now() - before, shell::Ticks(testsupport::kGiveUpMs) * 1'000'000);
}

}  // namespace
