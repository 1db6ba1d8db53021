#include "FenwoldModel.h"

#include <algorithm>

namespace fenwold {

void SetFixedValues(FenwoldModel& m) {
    m.Load.PositionReference = 0;
    m.Load.PreviousPosition = 0;
    m.Load.StepTime = 0.0005;
}

void SetPlotColumns(FenwoldModel& m, int columns) {
    m.PlotColumns = columns;
}

void RunStepResponse(TwoLevelLoad& load, int columns, std::vector<PlotColumn>& run) {
    run.resize(static_cast<size_t>(std::max(columns, 0)));
    ResetLoadState(load);
    load.PreviousPosition = 0;
    // Every run starts with zero force, so every run is the same whatever ran
    // before it (an earlier run or the Bode measurement).
    load.Force = 0;
    const int lastStep = kStepsPerColumn * (columns - 1);
    for (int c = 0; c <= lastStep; ++c) {
        StepTwoLevel(load);
        if (c % kStepsPerColumn != 0) continue;
        const int column = c / kStepsPerColumn;
        // Set after this step, so the new target acts from the next step on.
        load.Target = column < kTargetStepColumn ? 0 : load.TargetSetting;
        run[static_cast<size_t>(column)] = {load.Target, load.Position, load.Velocity, load.Force};
    }
}

void Tick(FenwoldModel& m) {
    if (m.PlotColumns <= 0) return;
    RunStepResponse(m.Load, m.PlotColumns, m.Run);
}

void MeasureBode(FenwoldModel& m) {
    m.Bode = MeasureBodePlots(m.Load);
    m.BodeMeasured = true;
}

}  // namespace fenwold
