// Sleeps to absolute deadlines 60 times a second and reports how late the
// wakeups came ("[seconds] [--load N]"): the floor under every pacing figure
// taken on this machine at the same time.
#include <QCoreApplication>
#include <cstdio>

#include "PacingProbe.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const auto options = benchsupport::ParseProbeOptions(argc, argv);
    const benchsupport::Jitter late = benchsupport::RunWakeProbe(options.seconds, 60);
    std::printf("Sleeper wakeups over %.2f s\n", options.seconds);
    std::printf("  overshoot          p50 %.1f us, p99 %.1f us, max %.1f us\n", late.p50, late.p99,
                late.max);
    return 0;
}
