#include "PacingProbe.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

#include "QtLoopServices.h"
#include "SteppingThread.h"

namespace benchsupport {

namespace {

// CPU seconds of the process (CLOCK_PROCESS_CPUTIME_ID) or of the calling
// thread (CLOCK_THREAD_CPUTIME_ID).
double CpuSeconds(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

double NowSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Times the calling thread was switched out while it could have run on.
long ThreadPreemptions() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nivcsw;
}

// The N of "--load N", or 0.
int LoadOption() {
    const QStringList args = QCoreApplication::arguments();
    const qsizetype at = args.indexOf("--load");
    return at >= 0 && at + 1 < args.size() ? std::max(0, args[at + 1].toInt()) : 0;
}

// CPU-bound child processes, as when a student compiles beside the demonstration.
class BusyProcesses {
  public:
    explicit BusyProcesses(int count) {
        for (int i = 0; i < count; ++i) {
            const pid_t pid = fork();
            if (pid == 0) {
                volatile unsigned long spin = 0;
                for (;;) spin = spin + 1;
            }
            if (pid > 0) children_.push_back(pid);
        }
    }
    ~BusyProcesses() {
        for (pid_t pid : children_) kill(pid, SIGKILL);
        for (pid_t pid : children_) waitpid(pid, nullptr, 0);
    }

  private:
    std::vector<pid_t> children_;
};

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<size_t>(p * double(values.size() - 1));
    return values[index];
}

// The median, 99th percentile and largest of `values`.
Jitter Summarise(const std::vector<double>& values) {
    return {Percentile(values, 0.50), Percentile(values, 0.99), Percentile(values, 1.0)};
}

Jitter JitterOf(const std::vector<double>& times, size_t first, double period) {
    std::vector<double> deviations;
    for (size_t i = first + 1; i < times.size(); ++i)
        deviations.push_back(std::fabs(times[i] - times[i - 1] - period) * 1e6);
    return Summarise(deviations);
}

}  // namespace

ProbeOptions ParseProbeOptions(int argc, char** argv, double defaultSeconds) {
    ProbeOptions options;
    options.seconds = defaultSeconds;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == "--baseline") {
            options.baseline = true;
        } else if (arg == "--load" || arg == "--slow-motion") {
            ++i;  // its count is read by RunPacingProbe
        } else if (const double s = arg.toDouble(); s > 0) {
            options.seconds = s;
        }
    }
    return options;
}

void RunBaseline(const shell::DemoWindow& like, double seconds) {
    BareWindow bare(like.Loop().Config());
    PrintPacingReport("Bare window", RunPacingProbe(bare, seconds));
}

PacingReport RunPacingProbe(shell::DemoWindow& window, double seconds) {
    shell::PacedLoop& loop = window.Loop();
    std::vector<double> starts;
    starts.reserve(static_cast<size_t>(seconds * loop.StepsPerSecond() * 1.2) + 16);
    auto tick = loop.SimulationTick;
    // The ticks' own CPU time is measured where that costs little beside a tick.
    const bool timeTicks = loop.StepsPerSecond() <= 10000;
    double tickCpu = 0;
    std::vector<double> waitEnds;  // the end of the wait before each tick
    waitEnds.reserve(starts.capacity());
    // Preemptions of the thread that ticks, read now and then in its tick.
    long tickThreadPreemptions = 0;
    long ticksTaken = 0;
    loop.SimulationTick = [&starts, &waitEnds, &loop, &tickCpu, &tickThreadPreemptions, &ticksTaken,
                           tick, timeTicks] {
        if (ticksTaken++ % 256 == 0) tickThreadPreemptions = ThreadPreemptions();
        starts.push_back(NowSeconds());
        waitEnds.push_back(double(loop.LastTick) / double(loop.CounterFrequency));
        if (!timeTicks) return tick();
        const double before = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        tick();
        tickCpu += CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - before;
    };
    const int busy = LoadOption();
    BusyProcesses load(busy);
    // "--slow-motion D": slow motion at 1/D; "--paused": the simulation paused from
    // the start (the cost of a paused window standing in a lecture).
    const QStringList args = QCoreApplication::arguments();
    const qsizetype slowAt = args.indexOf("--slow-motion");
    if (slowAt >= 0 && slowAt + 1 < args.size()) loop.SetSlowMotion(args[slowAt + 1].toInt());
    const bool paused = args.contains("--paused");

    window.showMaximized();
    if (paused && !window.IsPaused()) window.TogglePause();
    // Let the window settle (first-call setup, first paints; a pause that
    // waits for the program's next second) before measuring.
    const double settle = paused ? 2.5 : 1.0;
    double cpuStart = 0, wallStart = 0;
    size_t firstIndex = 0;
    double tickCpuStart = 0;
    long preemptionsStart = 0;
    // What the ticks record is read under the model lock: with a loop on a
    // thread of its own, they go on meanwhile.
    const bool ownThread = window.Stepping() != nullptr;
    QTimer::singleShot(int(settle * 1000), [&] {
        auto lock = window.LockModel();
        preemptionsStart = ownThread ? tickThreadPreemptions : ThreadPreemptions();
        cpuStart = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        tickCpuStart = tickCpu;
        wallStart = NowSeconds();
        firstIndex = starts.size();
    });
    QTimer::singleShot(int((settle + seconds) * 1000), [] { QApplication::quit(); });
    QApplication::exec();
    window.StopLoop();
    const double wall = NowSeconds() - wallStart;
    const double cpu = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
    const long preemptions =
        (ownThread ? tickThreadPreemptions : ThreadPreemptions()) - preemptionsStart;
    loop.SimulationTick = tick;

    PacingReport report;
    report.seconds = wall;
    report.targetRate = loop.PacedRate();
    report.paused = window.IsPaused();
    report.priority = ownThread ? shell::GrantName(window.Stepping()->Grant()) : "";
    report.steps = long(starts.size() - firstIndex);
    // The rate from the ends of the waits before the ticks (one tick each), so
    // the edges of the window (a part of a period at each end) do not count as
    // lost steps, nor does the time a program spends painting between a wait
    // and its tick (milliseconds, against a 0.1 % tolerance over five seconds).
    if (waitEnds.size() > firstIndex + 1) {
        const double span = waitEnds.back() - waitEnds[firstIndex];
        report.stepsPerSecond = span > 0 ? double(waitEnds.size() - firstIndex - 1) / span : 0;
    }
    report.cpuPerWall = wall > 0 ? cpu / wall : 0;
    report.tickCpuPerWall = wall > 0 && timeTicks ? (tickCpu - tickCpuStart) / wall : 0;
    report.busyProcesses = busy;
    report.preemptionsPerSecond = wall > 0 ? double(preemptions) / wall : 0;
    const double period = 1.0 / report.targetRate;
    report.tickStart = JitterOf(starts, firstIndex, period);
    report.waitEnd = JitterOf(waitEnds, firstIndex, period);
    return report;
}

Jitter RunWakeProbe(double seconds, double stepsPerSecond) {
    BusyProcesses load(LoadOption());
    shell::SteadyClock clock;
    const auto period = static_cast<shell::Ticks>(double(clock.Frequency()) / stepsPerSecond);
    std::vector<double> overshoots;
    shell::Ticks deadline = clock.Now() + period;
    const shell::Ticks end = deadline + static_cast<shell::Ticks>(seconds * 1e9);
    while (deadline < end) {
        clock.SleepUntil(deadline);
        const shell::Ticks woke = clock.Now();
        overshoots.push_back(double(woke - deadline) * 1e-3);
        deadline = woke + period;
    }
    return Summarise(overshoots);
}

void PrintPacingReport(const QString& name, const PacingReport& r) {
    std::printf("%s pacing over %.2f s with %d busy processes%s\n", qPrintable(name), r.seconds,
                r.busyProcesses, r.paused ? ", paused" : "");
    std::printf("  steps per second   %.2f of %.0f (ratio %.4f)\n", r.stepsPerSecond, r.targetRate,
                r.stepsPerSecond / r.targetRate);
    std::printf("  wait-end jitter    p50 %.1f us, p99 %.1f us, max %.1f us\n", r.waitEnd.p50,
                r.waitEnd.p99, r.waitEnd.max);
    std::printf("  tick-start jitter  p50 %.1f us, p99 %.1f us, max %.1f us\n", r.tickStart.p50,
                r.tickStart.p99, r.tickStart.max);
    std::printf("  preempted          %.1f times a second\n", r.preemptionsPerSecond);
    if (*r.priority) std::printf("  ticks on a thread  of their own, at %s\n", r.priority);
    std::printf("  CPU per wall s     %.3f (ticks %.3f, the rest %.3f)\n", r.cpuPerWall,
                r.tickCpuPerWall, r.cpuPerWall - r.tickCpuPerWall);
}

}  // namespace benchsupport
