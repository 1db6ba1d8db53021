#pragma once
// Bode plots measured by simulation: for three fixed loads and 13 frequencies
// the closed loop follows a sinusoidal target, and the ratio and phase of the
// controller's force to its position error are read from the signals.

#include <QImage>
#include <QString>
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
};
using BodeCurve = std::array<BodePoint, kBodeFrequencies>;

// Simulates the 13 frequencies for one load with the gains in `load`. Leaves
// the case's load parameters in `load`. Each simulation starts with zero force.
BodeCurve MeasureBodeCase(TwoLevelLoad& load, const BodeCase& loadCase);

// The three cases of kBodeCases with the gains in `load`, simulated side by
// side; each curve is exactly what MeasureBodeCase gives for its case. Leaves
// the state of the last case in `load`.
std::array<BodeCurve, 3> MeasureBodeCases(TwoLevelLoad& load);

// The plot area of a Bode picture of width w and height h, in pixels.
struct BodeGeometry {
    int XRight, YBottom, PlotW, PlotH, RowStep, DecadeW;
    explicit BodeGeometry(int w, int h)
        : XRight(w - 1 - 40),
          YBottom(h - 1 - 40),
          PlotW(XRight - 40),
          PlotH(YBottom - 20),
          RowStep(PlotH / 8),
          DecadeW(PlotW / 3) {}
};

// Draws the empty plot: grid, the decibel and degree scales, the three titles.
// `fontPixels` is the lettering height (13 px for 10 pt, 11 px for 8 pt).
void DrawBodeAxes(QImage& picture, int fontPixels);

// Pixel positions of one point's amplitude (red) and phase (blue) marks.
struct BodeMarks {
    int X, AmplitudeY, PhaseY;
};
BodeMarks MarksOf(const BodeGeometry& g, const BodePoint& p);

// Draws both curves of one measured case over its axes, with the values of
// the first and last points written beside them.
void DrawBodeCurves(QImage& picture, const BodeCurve& curve, int fontPixels);

// The amplitude ratio as written beside a point: rounded to four significant
// digits and shown with one decimal.
QString RatioLabel(double ratio);

// The whole measurement: every case's axes and curves into its picture, then
// the load parameters put back as they were.
void ComputeBodePlots(TwoLevelLoad& load, const std::array<QImage*, 3>& pictures, int fontPixels);

}  // namespace fenwold
