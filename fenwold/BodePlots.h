#pragma once
// The drawing of the Bode plots: the axes of each load's picture and the
// measured curves over them (the measurement itself is BodeMeasure).

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <array>
#include <string_view>

#include "BodeMeasure.h"

namespace fenwold {

// The titles of kBodeCases as the window shows them, in the same order,
// marked for the translators: where one is shown it is looked up with
// QCoreApplication::translate("fenwold", kBodeTitles[k]). The model and the
// export keep the English of kBodeCases.
inline constexpr std::array<const char*, 3> kBodeTitles{
    //: title over a Bode plot: the load is a spring alone (force proportional to position)
    QT_TRANSLATE_NOOP("fenwold", "Proportional Load"),
    //: title over a Bode plot: the load is a damper alone (position the integral of force)
    QT_TRANSLATE_NOOP("fenwold", "Single-Integral Load"),
    //: title over a Bode plot: the load is a mass alone (position the double integral of force)
    QT_TRANSLATE_NOOP("fenwold", "Double-Integral Load"),
};
static_assert(
    [] {
        for (std::size_t k = 0; k < kBodeTitles.size(); ++k)
            if (std::string_view(kBodeTitles[k]) != kBodeCases[k].Title) return false;
        return kBodeTitles.size() == kBodeCases.size();
    }(),
    "kBodeTitles is kBodeCases' titles in their order");

// Designed pixels between a Bode picture's edge and its plot on the left,
// right and bottom, where the scales are written, and above it.
inline constexpr int kBodeMargin = 40;
inline constexpr int kBodeTopMargin = 20;

// The plot area of a Bode picture of width w and height h, in pixels, with
// its margins at `scale` of their design (the lettering in them grows alike).
struct BodeGeometry {
    int Margin, Top, XRight, YBottom, PlotW, PlotH, RowStep, DecadeW;
    int CurveShift;  // the curves lie this far below their values' rows
    explicit BodeGeometry(int w, int h, double scale = 1.0);
};

// Draws the empty plot: grid, the decibel and degree scales, the three axis
// titles (translated, context "fenwold").
// `fontPixels` is the designed lettering height (13 px for 10 pt, 11 px for
// 8 pt); the lettering, its gaps, the margins and the lines are drawn at
// `scale` of their design.
void DrawBodeAxes(QImage& picture, int fontPixels, double scale = 1.0);

// Pixel positions of one point's amplitude (red) and phase (blue) marks.
struct BodeMarks {
    int X, AmplitudeY, PhaseY;
};
BodeMarks MarksOf(const BodeGeometry& g, const BodePoint& p);

// Draws both curves of one measured case over its axes, with the values of
// the first and last points written beside them.
void DrawBodeCurves(QImage& picture, const BodeCurve& curve, int fontPixels, double scale = 1.0);

// The amplitude ratio as written beside a point: rounded to four significant
// digits and shown with one decimal.
QString RatioLabel(double ratio);

// Every case's axes and measured curve into its picture (a missing or null
// picture is skipped): what the Bode button shows after the measurement.
void DrawBodePlots(const std::array<QImage*, 3>& pictures, const std::array<BodeCurve, 3>& curves,
                   int fontPixels, double scale = 1.0);

}  // namespace fenwold
