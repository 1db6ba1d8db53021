// The Bode measurement: the closed loop simulated on a sinusoidal target at
// each frequency, and the ratio and phase read from its signals.
#include "BodeMeasure.h"

#include <cmath>
#include <numbers>

#include "Rounding.h"

namespace fenwold {

namespace {

constexpr int kCyclesPerFrequency = 8;

// Zero crossings of the last cycle, kept across the frequencies of one load:
// a frequency whose last cycle has no crossing reuses the previous time.
struct Crossings {
    double Error = 0, Force = 0;
};

// Simulates one frequency for every load in `lanes` side by side, each for 8
// full cycles of a sinusoidal target of amplitude 200 from rest and zero force.
// The lanes share the time and the target and never mix otherwise, so each
// gets exactly the numbers it would get alone; interleaving them lets the
// processor overlap the otherwise serial chains of the steps.
template <size_t N>
void MeasureFrequency(std::array<TwoLevelLoad, N>& lanes, double f,
                      std::array<Crossings, N>& crossings, std::array<BodePoint, N>& points) {
    // Local copies whose addresses never escape stay in registers across the
    // calls to sin, instead of being stored and reloaded around each call.
    std::array<TwoLevelLoad, N> s = lanes;
    std::array<Crossings, N> crossing = crossings;
    std::array<double, N> sumError2{}, sumForce2{}, previousError{}, previousForce{};
    for (TwoLevelLoad& lane : s) {
        lane.Velocity = 0;
        lane.Target = 0;
        lane.Position = 0;
        // No force is carried over from the previous frequency.
        lane.Force = 0;
    }
    const double omega = 2 * std::numbers::pi * f;
    const double stepTime = s[0].StepTime;
    double t = 0;
    int cycles = 0;
    while (cycles < kCyclesPerFrequency) {
        const double target = 200 * std::sin(omega * t);
        for (size_t k = 0; k < N; ++k) {
            TwoLevelLoad& l = s[k];
            l.Target = target;
            StepTwoLevel(l);
            sumError2[k] += l.PositionError * l.PositionError;
            sumForce2[k] += l.Force * l.Force;
            if (cycles == kCyclesPerFrequency - 1) {
                // Downward crossings; a later one in the cycle overwrites an earlier one.
                if (l.PositionError < 0 && previousError[k] >= 0) crossing[k].Error = t;
                previousError[k] = l.PositionError;
                if (l.Force < 0 && previousForce[k] >= 0) crossing[k].Force = t;
                previousForce[k] = l.Force;
            }
        }
        t += stepTime;
        if (f * t >= 1) t = 0;
        if (t == 0) ++cycles;
    }
    for (size_t k = 0; k < N; ++k) {
        points[k].Frequency = f;
        points[k].Ratio = std::sqrt(sumForce2[k] / sumError2[k]);
        // Crossing times lie within a cycle of this or an earlier frequency: the
        // phase is finite and a few hundred degrees at most.
        int phase = static_cast<int>(
            shell::RoundHalfEven((crossing[k].Force - crossing[k].Error) * f * 360));
        if (phase > 180) phase -= 360;
        points[k].Phase = phase;
    }
    lanes = s;
    crossings = crossing;
}

// Measures the 13 frequencies for each lane, whose load parameters are set.
template <size_t N>
std::array<BodeCurve, N> MeasureLanes(std::array<TwoLevelLoad, N>& lanes) {
    const double ratioStep = std::pow(130.0, 1.0 / 12.0);
    double f = kLowestAngularFrequency / (2 * std::numbers::pi);
    std::array<Crossings, N> crossings{};
    std::array<BodeCurve, N> curves;
    for (int i = 0; i < kBodeFrequencies; ++i) {
        std::array<BodePoint, N> points;
        MeasureFrequency(lanes, f, crossings, points);
        for (size_t k = 0; k < N; ++k) curves[k][i] = points[k];
        f *= ratioStep;
    }
    return curves;
}

void SetCase(TwoLevelLoad& load, const BodeCase& loadCase) {
    SetLoad(load, {loadCase.Damping, loadCase.LoadMass, loadCase.Spring});
}

}  // namespace

BodeCurve MeasureBodeCase(TwoLevelLoad& load, const BodeCase& loadCase) {
    SetCase(load, loadCase);
    std::array<TwoLevelLoad, 1> lane{load};
    const BodeCurve curve = MeasureLanes(lane)[0];
    load = lane[0];
    return curve;
}

std::array<BodeCurve, 3> MeasureBodeCases(TwoLevelLoad& load) {
    std::array<TwoLevelLoad, 3> lanes{load, load, load};
    for (size_t c = 0; c < lanes.size(); ++c) SetCase(lanes[c], kBodeCases[c]);
    const std::array<BodeCurve, 3> curves = MeasureLanes(lanes);
    load = lanes.back();
    return curves;
}

std::array<BodeCurve, 3> MeasureBodePlots(TwoLevelLoad& load) {
    const LoadParameters sliderLoad = LoadOf(load);
    ResetLoadState(load);
    const std::array<BodeCurve, 3> curves = MeasureBodeCases(load);
    SetLoad(load, sliderLoad);
    return curves;
}

}  // namespace fenwold
