#pragma once
// The drawing of the Bode plots: the axes of each load's picture and the
// measured curves over them (the measurement itself is BodeMeasure).

#include <QImage>
#include <QString>
#include <array>

#include "BodeMeasure.h"

namespace fenwold {

// Pixels between a Bode picture's edge and its plot on the left, right and
// bottom, where the scales are written (the top margin is 20).
inline constexpr int kBodeMargin = 40;

// The plot area of a Bode picture of width w and height h, in pixels.
struct BodeGeometry {
    int XRight, YBottom, PlotW, PlotH, RowStep, DecadeW;
    explicit BodeGeometry(int w, int h)
        : XRight(w - 1 - kBodeMargin),
          YBottom(h - 1 - kBodeMargin),
          PlotW(XRight - kBodeMargin),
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

// Every case's axes and measured curve into its picture (a missing or null
// picture is skipped): what the Bode button shows after the measurement.
void DrawBodePlots(const std::array<QImage*, 3>& pictures, const std::array<BodeCurve, 3>& curves,
                   int fontPixels);

}  // namespace fenwold
