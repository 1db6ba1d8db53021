#pragma once
// Three control systems that learn their output weights by reorganization.
// Each perceives a fixed weighted sum of three environmental variables and
// acts on all three through output weights that drift in a random direction
// at a speed set by the last cycle's error; a system whose error did not fall
// over a cycle picks a new direction. Plain state and free functions, no Qt;
// the whole tick, its inputs and the start are in Learning.h.

#include <cstdint>

#include "Array1to3.h"
#include "CycleHistory.h"
#include "Projection.h"
#include "Uniform.h"

namespace kelvane {

using shell::Array1to3;

// One control system.
struct ReorgSystemType {
    double P = 0;                  // perceptual signal
    double R = 0;                  // reference, set by the pattern
    double E = 0;                  // error, R - P
    double Qo = 0;                 // output, held within +-1000
    double Gain = 600;             // output gain
    double SlowFactor = 0.1;       // slowing factor of the leaky output
    Array1to3<double> InWeights;   // for EV 1..3; a unit vector
    Array1to3<double> OutWeights;  // to EV 1..3; learned
    friend bool operator==(const ReorgSystemType&, const ReorgSystemType&) = default;
};

// The reference patterns, in the order of the "Signal Reference Pattern" items.
enum class RefPattern { Lissajous = 0, CrossAxes = 1, Mouse = 2 };
// How many there are, for reading a recorded pattern (FieldText.h).
constexpr int EnumCount(RefPattern) {
    return 3;
}

// Positions of the three mouse-operated reference sliders (-125..125).
constexpr int kMouseRefLimit = 125;
struct MouseRefPositions {
    int X = 0, Y = 0, Z = 0;
    friend bool operator==(const MouseRefPositions&, const MouseRefPositions&) = default;
};

// The numbers of the weights table at one moment, [system][variable].
struct WeightsRecord {
    Array1to3<Array1to3<double>> In, Reorg, Out;
    double Determinant = 0;  // of the input weights
    int Iterations = 0;      // the table shows the determinant when this is a multiple of 20
    friend bool operator==(const WeightsRecord&, const WeightsRecord&) = default;
};

// What a cycle end shows, as it stood when the cycle ended: the displays run
// after the tick's step, which has moved the output weights on by then (and,
// at a decision, drawn new reorganization weights).
struct CycleEndRecord {
    double CycleMSE = 0;      // the RMS box shows its root, from before the floor
    double GraphMSE = 0;      // raised to the floor: the error graph plots its root
    bool ReorgTick = false;   // the graph's point carries a red tick
    int Iterations = 0;       // cycles finished before this one
    int Reorganizations = 0;  // red ticks before this one's
    WeightsRecord Weights;
    friend bool operator==(const CycleEndRecord&, const CycleEndRecord&) = default;
};

constexpr double kRefAmplitude = 125;
constexpr double kOutputLimit = 1000;
constexpr double kDetRangeWidth = 0.09;
constexpr double kStartCycleMSE = 1000000;
constexpr double kCycleMSEFloor = 0.001;
constexpr double kStartDetLow = 0.4;

struct ReorgModel {
    Array1to3<ReorgSystemType> Systems;
    Array1to3<Array1to3<double>> ReorgWeights;  // [system][variable], each in [-1, 1)
    Array1to3<double> EV;                       // environmental variables
    double Dt = 1.0 / 600;                      // one pattern period is 1
    double Phase = 0;                           // radians into the pattern
    bool CycleEnd = false;
    bool ReorgRequested = false;
    double SumSq = 0;               // sum of E1^2 + E2^2 + E3^2 over the cycle
    Array1to3<double> SystemSumSq;  // the same per system
    // SumSq * Dt of the last decided cycle, raised to a floor at cycle ends.
    double CycleMSE = 1000000;
    Array1to3<double> PrevError;  // what the last decision compared against
    double DriftRate = 0.000002;
    double DriftCap = 20;  // largest CycleMSE used as drift speed
    bool GlobalMode = false;
    bool ReorgTick = false;        // a decision reorganized; the next cycle end counts a red tick
    int Iterations = 0;            // finished cycles since the last draw of input weights
    int Reorganizations = 0;       // red ticks counted since then
    double DetLow = kStartDetLow;  // lower end of the accepted determinant range
    // "Fast" is chosen; choosing "Slow" ends the current cycle (EndCycleForSlow).
    bool Fast = false;
    CycleEndRecord LastCycleEnd;
    CycleHistory History;  // the error graph's points since the input weights were drawn
    // Draws of input weights since the start, and the weights table as the
    // latest one left it: the new input weights beside the output weights of
    // the run it ended (the table shows those until the next cycle end).
    int InputWeightDraws = 0;
    WeightsRecord DrawnWeights;
    // The program's one generator. Creation draws from it before it is ever
    // seeded; it is seeded with NextSeed at the start and after every draw
    // of input weights, each time with the next number from the start's seed.
    shell::Uniform Random;
    std::uint32_t NextSeed = 0;
    // The view the last tick's dots were drawn in (the inputs'), so that the
    // 3-D picture of past ticks can be drawn again as it was.
    ViewSettings View;
    // Ticks since the start, and their count at the last cycle end and at
    // the one before it (0: none since the start): the 3-D picture being
    // drawn holds the dots since the last cycle end, the finished one those
    // of the cycle before.
    std::int64_t Steps = 0;
    std::int64_t LastCycleEndStep = 0;
    std::int64_t CycleEndStepBefore = 0;

    friend bool operator==(const ReorgModel&, const ReorgModel&) = default;
};

// The determinant slider (1..9) gives the lower end of the range.
constexpr double DetLowFromPosition(int position) {
    return position / 10.0;
}
// The slider's position for a lower end.
constexpr int DetPositionOf(double detLow) {
    return static_cast<int>(detLow * 10 + 0.5);
}

// Clears the flags, draws the reorganization weights, sets each system's
// constants and draws unit input weights with zero output weights, all from
// Random.
void InitReorgModel(ReorgModel& m);

// Pattern functions: set the three references, advance Phase by 2*pi*Dt and
// set CycleEnd from the advanced phase.
void LissajousRefs(ReorgModel& m);
void CrossAxesRefs(ReorgModel& m);
void MouseRefs(ReorgModel& m, const MouseRefPositions& mouse);

// Runs the pattern of `pattern`; when it ends the cycle, sets Phase to 0 and
// asks for a decision at the end of this tick's step. Returns CycleEnd.
bool AdvanceReferences(ReorgModel& m, RefPattern pattern, const MouseRefPositions& mouse);

// One step of the three systems: drift of the output weights, outputs,
// environmental variables and error sums.
void StepSystems(ReorgModel& m);
// StepSystems and, when requested, Reorganize drawing from `uniform`.
void StepReorgModel(ReorgModel& m, const shell::UniformFn& uniform);

// The decision at the end of a cycle (Local: per system; Global: together).
void Reorganize(ReorgModel& m, const shell::UniformFn& uniform);

// Unit-length random input weights for all three systems.
void NewUnitWeights(ReorgModel& m, const shell::UniformFn& uniform);

// Determinant of the input-weight matrix (rows are systems), first-row expansion.
double Determinant(const ReorgModel& m);

// True when `d` lies in [DetLow, DetLow + 0.09).
bool DeterminantInRange(double DetLow, double d);

// Draws input weights from Random until their determinant is in range,
// reseeds Random (ReseedRandom), records the table as it then stands in
// DrawnWeights and counts the draw, then starts the run again: Phase 0, both
// counters 0, output weights 0, no cycle in History.
void NewInputWeights(ReorgModel& m);

// Seeds Random with NextSeed and counts NextSeed on.
void ReseedRandom(ReorgModel& m);

// The weights table's numbers as they stand.
WeightsRecord RecordWeights(const ReorgModel& m);

void ClearOutWeights(ReorgModel& m);

// "Slow" chosen: ends the current cycle at the next tick, with all outputs at 0.
void EndCycleForSlow(ReorgModel& m);

}  // namespace kelvane
