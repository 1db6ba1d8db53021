#pragma once
// Runs a real demo window under the real idle loop for a while and measures
// how well it holds its rate.

#include <QString>

#include "DemoWindow.h"

namespace benchsupport {

// A demo window that does nothing per tick, paced as `config` says: the
// baseline a program's probe is compared with in the same run.
class BareWindow : public shell::DemoWindow {
  public:
    explicit BareWindow(shell::LoopConfig config) { StartLoop(config); }

  protected:
    void FirstCallSetup() override {}
    void SimulationTick() override {}
};

// |gap between successive times - period| over a run, in microseconds.
struct Jitter {
    double p50 = 0, p99 = 0, max = 0;
};

struct PacingReport {
    double seconds = 0;         // wall time measured
    long steps = 0;             // simulation ticks taken
    double stepsPerSecond = 0;  // achieved rate
    double targetRate = 0;      // the loop's StepsPerSecond
    // When the waits ended (the schedule the loop keeps, LastTick): the
    // pacing's own accuracy.
    Jitter waitEnd;
    // When the ticks began: the above plus whatever the program handles
    // between a wait's end and its next tick (paints, in the programs that
    // process events after the wait or in the application's own loop).
    Jitter tickStart;
    double cpuPerWall = 0;            // process CPU seconds per wall second
    double tickCpuPerWall = 0;        // of that, the ticks themselves (model and drawing)
    int busyProcesses = 0;            // CPU-bound processes running alongside
    bool paused = false;              // measured with the simulation paused
    double preemptionsPerSecond = 0;  // the ticking thread switched out while runnable
    // With the loop on a thread of its own: the priority it got; else "".
    const char* priority = "";
};

// What a probe's command line asks for: "[seconds] [--baseline] [--load N]
// [--slow-motion D] [--paused]" (the last three are read by RunPacingProbe itself).
struct ProbeOptions {
    double seconds = 5.0;
    bool baseline = false;  // measure a bare window at the same rate first
};
ProbeOptions ParseProbeOptions(int argc, char** argv, double defaultSeconds = 5.0);

// Runs a bare window paced like `like` through the probe and prints it as the
// baseline (the ceiling this machine allows in the same run).
void RunBaseline(const shell::DemoWindow& like, double seconds);

// Shows `window` (already constructed by the caller), lets the event loop run
// for `seconds`, and reports on the ticks it took. With "--load N" on the
// command line, N CPU-bound child processes run for the length of the probe
// (and are ended after it), so figures under load are measured alike.
PacingReport RunPacingProbe(shell::DemoWindow& window, double seconds);

// How late a thread that only sleeps to absolute deadlines (`stepsPerSecond`
// a second, through the same counter and sleep as the windows) wakes: the
// floor any pacing on this machine, now, stands on. Reads "--load N" as above.
Jitter RunWakeProbe(double seconds, double stepsPerSecond);

// Prints the report as one readable block.
void PrintPacingReport(const QString& name, const PacingReport& report);

}  // namespace benchsupport
