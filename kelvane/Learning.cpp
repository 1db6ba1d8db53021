#include "Learning.h"

#include <algorithm>

namespace kelvane {

ReorgModel Start(std::uint32_t seed) {
    ReorgModel m;
    InitReorgModel(m);
    m.NextSeed = seed;
    StartLearning(m);
    return m;
}

namespace {

// A value a slider gives is inside its range and stays as it is.
ViewSettings HeldView(const ViewSettings& view) {
    const auto rotation = [](double degrees) {
        return std::clamp(degrees, -kMostRotation, kMostRotation);
    };
    return {rotation(view.RotateX), rotation(view.RotateY), rotation(view.RotateZ),
            std::clamp(view.SizeOffset, kLeastSizeOffset, kMostSizeOffset)};
}

MouseRefPositions HeldMouse(const MouseRefPositions& mouse) {
    const auto position = [](int p) { return std::clamp(p, -kMouseRefLimit, kMouseRefLimit); };
    return {position(mouse.X), position(mouse.Y), position(mouse.Z)};
}

}  // namespace

void Apply(ReorgModel& m, const Inputs& in) {
    m.GlobalMode = in.GlobalMode;
    // The slider's range: a range no determinant of unit weights reaches
    // (a recording edited by hand) would have the weights drawn for ever.
    m.DetLow = std::clamp(in.DetLow, DetLowFromPosition(1), DetLowFromPosition(9));
    if (m.Fast && !in.Fast) EndCycleForSlow(m);
    m.Fast = in.Fast;
    m.View = HeldView(in.View);
}

void Apply(ReorgModel& m, const Requests& asked) {
    if (asked.NewInputWeights) NewInputWeights(m);
}

void StartLearning(ReorgModel& m) {
    ReseedRandom(m);
    NewInputWeights(m);  // which also sets both counters to 0
    m.CycleMSE = kStartCycleMSE;
}

TickEvents Tick(ReorgModel& m, const Inputs& in) {
    Apply(m, in);
    ++m.Steps;
    const bool cycleEnd = AdvanceReferences(m, in.Pattern, HeldMouse(in.Mouse));
    if (cycleEnd) EndCycle(m);
    StepSystems(m);
    if (m.ReorgRequested) Reorganize(m, m.Random.AsFunction());
    return {cycleEnd};
}

void EndCycle(ReorgModel& m) {
    CycleEndRecord& r = m.LastCycleEnd;
    r.CycleMSE = m.CycleMSE;
    r.Iterations = m.Iterations;
    r.Reorganizations = m.Reorganizations;
    r.Weights = RecordWeights(m);
    // The raised value is also the drift speed of this tick's step.
    if (m.CycleMSE < kCycleMSEFloor) m.CycleMSE = kCycleMSEFloor;
    r.GraphMSE = m.CycleMSE;
    r.ReorgTick = m.ReorgTick;
    if (m.ReorgTick) {
        ++m.Reorganizations;
        m.ReorgTick = false;
    }
    ++m.Iterations;
    m.CycleEndStepBefore = m.LastCycleEndStep;
    m.LastCycleEndStep = m.Steps;
    m.History.Add({m.Iterations, r.CycleMSE, r.GraphMSE, r.ReorgTick});
}

}  // namespace kelvane
