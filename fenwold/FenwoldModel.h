#pragma once
// Everything Fenwold simulates: the controller and its load, the latest run of
// the time plot (simulated again from rest on every tick) and the latest Bode
// measurement, with the slider scalings in the units the window shows.

#include <array>
#include <cstdint>
#include <vector>

#include "BodeMeasure.h"
#include "TwoLevelLoad.h"

namespace fenwold {

// Slider positions in the units of the boxes beside them.
constexpr double PositionGainAt(int position) {
    return position * 0.1;
}
constexpr double VelocityGainAt(int position) {
    return position * 5.0;
}
constexpr double LoadMassAt(int position) {
    return position * 0.1;
}
constexpr double SpringAt(int position) {
    return position;
}
constexpr double DampingAt(int position) {
    return position * 0.1;
}
// The target slider runs from -20 at the top to 20 at the bottom. The product
// is taken in integers: a double product would make the middle -0.
constexpr double TargetSettingAt(int position) {
    return -5 * position;
}

// The sliders' positions right after start-up (Inputs' defaults are their values).
inline constexpr int kPositionGainStart = 15;
inline constexpr int kVelocityGainStart = 12;
inline constexpr int kLoadMassStart = 0;
inline constexpr int kSpringStart = 0;
inline constexpr int kDampingStart = 0;
inline constexpr int kTargetStart = -20;

// The sliders' ranges of positions (the target's top is its minimum).
struct SliderRange {
    int Min, Max;
};
inline constexpr SliderRange kPositionGainRange{10, 200};
inline constexpr SliderRange kVelocityGainRange{1, 100};
inline constexpr SliderRange kLoadMassRange{0, 200};
inline constexpr SliderRange kSpringRange{0, 250};
inline constexpr SliderRange kDampingRange{0, 1000};
inline constexpr SliderRange kTargetRange{-20, 20};

// The widest time plot Apply takes from the layout, in columns.
inline constexpr int kMostPlotColumns = 16384;

// Steps per plotted column (one column is 10 x 0.0005 s = 0.005 s).
inline constexpr int kStepsPerColumn = 10;
// The target stays 0 before this column and is the target setting from it on.
inline constexpr int kTargetStepColumn = 30;

// The signals at the end of one column of the time plot.
struct PlotColumn {
    double Target = 0;
    double Position = 0;
    double Velocity = 0;
    double Force = 0;

    friend bool operator==(const PlotColumn&, const PlotColumn&) = default;
};

struct FenwoldModel {
    TwoLevelLoad Load;
    int PlotColumns = 0;              // width of the time plot; 0 until it is laid out
    std::vector<PlotColumn> Run;      // the latest run, one entry per column
    std::array<BodeCurve, 3> Bode{};  // the latest measurement of the three loads
    bool BodeMeasured = false;        // Bode holds a measurement (the button was pressed)

    friend bool operator==(const FenwoldModel&, const FenwoldModel&) = default;
};

// What a tick takes from the window: the six sliders' values in the units of
// their boxes, and the width of the time plot in columns (from its layout).
struct Inputs {
    double PositionGain = PositionGainAt(kPositionGainStart);
    double VelocityGain = VelocityGainAt(kVelocityGainStart);
    double LoadMass = LoadMassAt(kLoadMassStart);
    double Spring = SpringAt(kSpringStart);
    double Damping = DampingAt(kDampingStart);
    double TargetSetting = TargetSettingAt(kTargetStart);
    int PlotColumns = 0;

    friend bool operator==(const Inputs&, const Inputs&) = default;
};

// The one-shot actions: "Update Bode Plots".
struct Requests {
    bool MeasureBode = false;

    friend bool operator==(const Requests&, const Requests&) = default;
};

// What the window draws after a tick.
struct TickEvents {
    bool RunSimulated = false;  // Run holds a new run (never while the plot has no width)

    friend bool operator==(const TickEvents&, const TickEvents&) = default;
};

// The state right after start-up: the load at rest, the sliders' start values,
// position reference 0, previous position 0 and the step time; no run and no
// Bode measurement. There is no randomness: the seed changes nothing.
FenwoldModel Start(std::uint32_t seed);

inline void SetPositionGain(FenwoldModel& m, double gain) {
    m.Load.PositionGain = gain;
}
inline void SetVelocityGain(FenwoldModel& m, double gain) {
    m.Load.VelocityGain = gain;
}
inline void SetLoadMass(FenwoldModel& m, double mass) {
    m.Load.LoadMass = mass;
}
inline void SetSpring(FenwoldModel& m, double spring) {
    m.Load.Spring = spring;
}
inline void SetDamping(FenwoldModel& m, double damping) {
    m.Load.Damping = damping;
}
inline void SetTargetSetting(FenwoldModel& m, double target) {
    m.Load.TargetSetting = target;
}
void SetPlotColumns(FenwoldModel& m, int columns);

// The controls' values into the model, each held to what its slider gives
// (a recording edited by hand may hold any number) and the plot's width to
// 0..kMostPlotColumns.
void Apply(FenwoldModel& m, const Inputs& in);
// What was asked: the Bode measurement with the gains the model now has.
void Apply(FenwoldModel& m, const Requests& asked);

// The step response for `columns` columns (10 x (columns - 1) + 1 steps) from
// rest and zero force into `run`. After the step that ends each column the
// target for the following steps is set, and the column records the signals.
void RunStepResponse(TwoLevelLoad& load, int columns, std::vector<PlotColumn>& run);

// One tick: the inputs applied, then the whole time plot simulated again with
// them. Nothing runs while the plot has no width.
TickEvents Tick(FenwoldModel& m, const Inputs& in);

// The Bode button: the three loads measured with the current gains; the
// sliders' load is put back afterwards.
void MeasureBode(FenwoldModel& m);

}  // namespace fenwold
