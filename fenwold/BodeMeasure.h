#pragma once
// Bode plots measured by simulation: for three fixed loads and 13 frequencies
// the closed loop follows a sinusoidal target, and the ratio and phase of the
// controller's force to its position error are read from the signals.

#include <array>

#include "TwoLevelLoad.h"

namespace fenwold {

// One load measured for the Bode plots; it replaces the slider values meanwhile.
struct BodeCase {
    const char* Title;
    double Damping;
    double LoadMass;
    double Spring;
};

inline constexpr std::array<BodeCase, 3> kBodeCases{{
    {"Proportional Load", 0, 0, 250},
    {"Single-Integral Load", 100, 0, 0},
    {"Double-Integral Load", 0, 20, 0},
}};

inline constexpr int kBodeFrequencies = 13;
// 0.1 rad/s is the lowest angular frequency; each next is 130^(1/12) times higher.
inline constexpr double kLowestAngularFrequency = 0.1;

// What one frequency's simulation gives.
struct BodePoint {
    double Frequency = 0;  // cycles per second
    double Ratio = 0;      // rms force / rms position error over all 8 cycles
    int Phase = 0;         // degrees, force crossing after error crossing is positive, (-360, 180]

    friend bool operator==(const BodePoint&, const BodePoint&) = default;
};
using BodeCurve = std::array<BodePoint, kBodeFrequencies>;

// Simulates the 13 frequencies for one load with the gains in `load`. Leaves
// the case's load parameters in `load`. Each simulation starts with zero force.
BodeCurve MeasureBodeCase(TwoLevelLoad& load, const BodeCase& loadCase);

// The threads a measurement uses: one per processor, at least one.
unsigned BodeThreads();

// The three cases of kBodeCases with the gains in `load`, the frequencies
// shared out between `threads` threads (1: all on the calling thread). Each
// curve is exactly what MeasureBodeCase gives for its case, whatever the
// number of threads. Leaves the state of the last case in `load`.
std::array<BodeCurve, 3> MeasureBodeCases(TwoLevelLoad& load, unsigned threads = BodeThreads());

// The window's measurement: the load put at rest, the three cases measured
// with its gains, then its own load parameters put back; the rest of the
// state is what the last case left.
std::array<BodeCurve, 3> MeasureBodePlots(TwoLevelLoad& load, unsigned threads = BodeThreads());

}  // namespace fenwold
