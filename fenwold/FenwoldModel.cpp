#include "FenwoldModel.h"

#include <algorithm>

namespace fenwold {

FenwoldModel Start(std::uint32_t) {
    FenwoldModel m;
    Apply(m, Inputs{});
    m.Load.PositionReference = 0;
    m.Load.PreviousPosition = 0;
    m.Load.StepTime = 0.0005;
    return m;
}

void SetPlotColumns(FenwoldModel& m, int columns) {
    m.PlotColumns = columns;
}

namespace {

// `value` held between the values of a slider's two ends; a value the
// slider gives is inside and stays as it is (the scalings only rise or fall).
double Held(double value, SliderRange range, double (*at)(int)) {
    const double a = at(range.Min), b = at(range.Max);
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

}  // namespace

void Apply(FenwoldModel& m, const Inputs& in) {
    SetPositionGain(m, Held(in.PositionGain, kPositionGainRange, PositionGainAt));
    SetVelocityGain(m, Held(in.VelocityGain, kVelocityGainRange, VelocityGainAt));
    SetLoadMass(m, Held(in.LoadMass, kLoadMassRange, LoadMassAt));
    SetSpring(m, Held(in.Spring, kSpringRange, SpringAt));
    SetDamping(m, Held(in.Damping, kDampingRange, DampingAt));
    SetTargetSetting(m, Held(in.TargetSetting, kTargetRange, TargetSettingAt));
    SetPlotColumns(m, std::clamp(in.PlotColumns, 0, kMostPlotColumns));
}

void Apply(FenwoldModel& m, const Requests& asked) {
    if (asked.MeasureBode) MeasureBode(m);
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

TickEvents Tick(FenwoldModel& m, const Inputs& in) {
    Apply(m, in);
    if (m.PlotColumns <= 0) return {};
    RunStepResponse(m.Load, m.PlotColumns, m.Run);
    return {.RunSimulated = true};
}

void MeasureBode(FenwoldModel& m) {
    m.Bode = MeasureBodePlots(m.Load);
    m.BodeMeasured = true;
}

}  // namespace fenwold
