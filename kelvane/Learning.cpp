/*
 * Puts the steps of a learning run in order: a tick moves the references, closes a finished cycle,
 * steps the systems and then carries out a requested reorganization. A decision's red tick is
 * therefore counted at the following cycle end.
 */
#include "Learning.h"

namespace kelvane {

void StartLearning(ReorgModel& m, const std::function<void()>& afterDraw) {
    if (m.Reseed) m.Reseed(m.Random);
    NewInputWeights(m, afterDraw);  // which also sets both counters to 0
    m.CycleMSE = kStartCycleMSE;
}

bool Tick(ReorgModel& m, const TickInputs& in) {
    const bool cycleEnd = AdvanceReferences(m, in.Pattern, in.Mouse);
    if (cycleEnd) EndCycle(m);
    StepSystems(m);
    if (m.ReorgRequested) Reorganize(m, m.Random.AsFunction());
    return cycleEnd;
}

void EndCycle(ReorgModel& m) {
    // Filled before the counters move and before this tick's step changes the model: the first
    // cycle end after a start records 0 iterations here, while its point in History gets 1.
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
    m.History.Add({m.Iterations, r.CycleMSE, r.GraphMSE, r.ReorgTick});
}

WeightsRecord RecordWeights(const ReorgModel& m) {
    WeightsRecord w;
    for (int k = 1; k <= 3; ++k) {
        w.In[k] = m.Systems[k].InWeights;
        w.Out[k] = m.Systems[k].OutWeights;
        w.Reorg[k] = m.ReorgWeights[k];
    }
    w.Determinant = Determinant(m);
    w.Iterations = m.Iterations;
    return w;
}

}  // namespace kelvane
