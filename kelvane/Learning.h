#pragma once
// The learning run as the window drives it, without the window: the start for
// a seed, what the controls give each tick and the one-shot requests, one tick
// in the exact order of updates, and the end of a cycle with its error floor
// and counters. A headless run calls these in the same order and gets the
// same numbers.

#include <cstdint>

#include "Projection.h"
#include "Reorg.h"

namespace kelvane {

// What the controls give the ticks, in the model's units; the defaults are
// where the controls start.
struct Inputs {
    RefPattern Pattern = RefPattern::Lissajous;
    MouseRefPositions Mouse;  // the three reference sliders, read by the Mouse pattern
    bool GlobalMode = false;  // "Reorganization Mode": Global, else Local
    double DetLow = kStartDetLow;
    bool Fast = false;  // "Simulation Speed": Fast, else Slow
    // The 3-D view: it changes nothing in the learning; each tick's dots are
    // drawn in it (and the model keeps it for that).
    ViewSettings View;
    friend bool operator==(const Inputs&, const Inputs&) = default;
};

// The one-shot actions; the default asks for nothing.
struct Requests {
    bool NewInputWeights = false;  // "Get New Weights"
    friend bool operator==(const Requests&, const Requests&) = default;
};

// What a tick did that the window shows.
struct TickEvents {
    bool CycleEnd = false;  // a cycle ended: LastCycleEnd holds what the displays show
    friend bool operator==(const TickEvents&, const TickEvents&) = default;
};

// The model right after start-up from `seed`: created (drawing from the
// generator's default seed), then StartLearning with the seeds seed, seed + 1,
// and so on.
ReorgModel Start(std::uint32_t seed);

// The controls' values into the model (the mode, the determinant range, the
// speed, the view), the numbers held to their sliders' ranges (a recording
// edited by hand may hold any). Choosing Slow after Fast ends the current
// cycle, once.
void Apply(ReorgModel& m, const Inputs& in);
void Apply(ReorgModel& m, const Requests& asked);

// One tick: the inputs applied and the tick counted, the references of `in`
// (the mouse-operated ones held to their sliders' range);
// at a cycle end, EndCycle; then the step (with the decision when the cycle
// has ended).
TickEvents Tick(ReorgModel& m, const Inputs& in);

// The first call's start: seeds Random, draws input weights in the
// determinant range and starts with both counters at 0 and CycleMSE at
// 1,000,000.
void StartLearning(ReorgModel& m);

// The end of a cycle: records what the displays show in LastCycleEnd, raises
// CycleMSE to its floor, counts the red tick a decision has left and the
// finished cycle, keeps the graph's point in History and the tick's count in
// LastCycleEndStep (the one before in CycleEndStepBefore).
void EndCycle(ReorgModel& m);

}  // namespace kelvane
