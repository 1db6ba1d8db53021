#pragma once
// The learning run as the window drives it, without the window: the start on
// the first call, one tick in the window's order, and the end of a cycle with
// its error floor and counters. A headless run calls these in the same order
// and gets the same numbers.

#include <functional>

#include "Reorg.h"

namespace kelvane {

// What the controls give a tick: the chosen pattern and the positions of the
// three mouse-operated reference sliders, read once per tick.
struct TickInputs {
    RefPattern Pattern = RefPattern::Lissajous;
    MouseRefPositions Mouse;
};

// The first call: seeds Random, draws input weights in the determinant range
// (`afterDraw` as for NewInputWeights) and starts with both counters at 0 and
// CycleMSE at 1,000,000.
void StartLearning(ReorgModel& m, const std::function<void()>& afterDraw = nullptr);

// One tick: the references of `in`; at a cycle end, EndCycle; then the step
// (with the decision when the cycle has ended). Returns whether the cycle
// ended, so that the window shows LastCycleEnd.
bool Tick(ReorgModel& m, const TickInputs& in);

// The end of a cycle: records what the displays show in LastCycleEnd, raises
// CycleMSE to its floor, counts the red tick a decision has left and the
// finished cycle, and keeps the graph's point in History.
void EndCycle(ReorgModel& m);

// The weights table's numbers as they stand.
WeightsRecord RecordWeights(const ReorgModel& m);

}  // namespace kelvane
