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

struct PacingReport {
    double seconds = 0;         // wall time measured
    long steps = 0;             // simulation ticks taken
    double stepsPerSecond = 0;  // achieved rate
    double targetRate = 0;      // the loop's StepsPerSecond
    double jitterP50Us = 0;     // |gap between tick starts - period|, median, microseconds
    double jitterP99Us = 0;     // the same, 99th percentile
    double cpuPerWall = 0;      // process CPU seconds per wall second
    double tickCpuPerWall = 0;  // of that, the ticks themselves (model and drawing)
    int busyProcesses = 0;      // CPU-bound processes running alongside
};

// Shows `window` (already constructed by the caller), lets the event loop run
// for `seconds`, and reports on the ticks it took. With "--load N" on the
// command line, N CPU-bound child processes run for the length of the probe
// (and are ended after it), so figures under load are measured alike.
PacingReport RunPacingProbe(shell::DemoWindow& window, double seconds);

// Prints the report as one readable block.
void PrintPacingReport(const QString& name, const PacingReport& report);

}  // namespace benchsupport
