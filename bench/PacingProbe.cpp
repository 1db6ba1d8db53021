#include "PacingProbe.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

namespace benchsupport {

namespace {

double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

double NowSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<size_t>(p * double(values.size() - 1));
    return values[index];
}

}  // namespace

PacingReport RunPacingProbe(shell::DemoWindow& window, double seconds) {
    shell::PacedLoop& loop = window.Loop();
    std::vector<double> starts;
    starts.reserve(static_cast<size_t>(seconds * loop.StepsPerSecond() * 1.2) + 16);
    auto tick = loop.SimulationTick;
    loop.SimulationTick = [&starts, tick] {
        starts.push_back(NowSeconds());
        tick();
    };

    window.showMaximized();
    // Let the window settle (first-call setup, first paints) before measuring.
    const double settle = 0.5;
    double cpuStart = 0, wallStart = 0;
    size_t firstIndex = 0;
    QTimer::singleShot(int(settle * 1000), [&] {
        cpuStart = CpuSeconds();
        wallStart = NowSeconds();
        firstIndex = starts.size();
    });
    QTimer::singleShot(int((settle + seconds) * 1000), [] { QApplication::quit(); });
    QApplication::exec();
    const double wall = NowSeconds() - wallStart;
    const double cpu = CpuSeconds() - cpuStart;
    loop.SimulationTick = tick;

    PacingReport report;
    report.seconds = wall;
    report.targetRate = loop.StepsPerSecond();
    report.steps = long(starts.size() - firstIndex);
    // The rate from the tick starts themselves, so the edges of the window
    // (a part of a period at each end) do not count as lost steps.
    if (starts.size() > firstIndex + 1) {
        const double span = starts.back() - starts[firstIndex];
        report.stepsPerSecond = span > 0 ? double(starts.size() - firstIndex - 1) / span : 0;
    }
    report.cpuPerWall = wall > 0 ? cpu / wall : 0;
    const double period = 1.0 / report.targetRate;
    std::vector<double> jitter;
    for (size_t i = firstIndex + 1; i < starts.size(); ++i)
        jitter.push_back(std::fabs(starts[i] - starts[i - 1] - period) * 1e6);
    report.jitterP50Us = Percentile(jitter, 0.50);
    report.jitterP99Us = Percentile(jitter, 0.99);
    return report;
}

void PrintPacingReport(const QString& name, const PacingReport& r) {
    std::printf("%s pacing over %.2f s\n", qPrintable(name), r.seconds);
    std::printf("  steps per second   %.2f of %.0f (ratio %.4f)\n", r.stepsPerSecond, r.targetRate,
                r.stepsPerSecond / r.targetRate);
    std::printf("  tick-start jitter  p50 %.1f us, p99 %.1f us\n", r.jitterP50Us, r.jitterP99Us);
    std::printf("  CPU per wall s     %.3f\n", r.cpuPerWall);
}

}  // namespace benchsupport
