/*
 * Paints measured Bode curves onto images: a grid with decibels on the left, degrees on the right
 * and a logarithmic frequency axis below, then the amplitude in red and the phase in blue. Grid
 * and curves each derive their geometry from the picture's logical size and the scale, so they
 * line up only when both get the same scale. The axes must go first, because they fill the whole
 * picture and would erase curves already there.
 */
#include "BodePlots.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Canvas.h"
#include "Colors.h"
#include "DesignScale.h"
#include "NumberFormat.h"
#include "Widgets.h"

namespace fenwold {

// Later values are computed from earlier ones, and C++ initialises members in the order the class
// declares them, not the order of this list, so that declaration must keep the margins before the
// edges and the edges before the plot sizes.
BodeGeometry::BodeGeometry(int w, int h, double scale)
    : Margin(shell::Scaled(kBodeMargin, scale)),
      Top(shell::Scaled(kBodeTopMargin, scale)),
      XRight(w - 1 - Margin),
      YBottom(h - 1 - Margin),
      PlotW(XRight - Margin),
      PlotH(YBottom - Top),
      RowStep(PlotH / 8),
      DecadeW(PlotW / 3),
      CurveShift(shell::Scaled(2, scale)) {}

void DrawBodeAxes(QImage& picture, int fontPixels, double scale) {
    const QSize size = shell::LogicalSize(picture);
    const BodeGeometry g(size.width(), size.height(), scale);
    const auto at = [scale](int designed) { return shell::Scaled(designed, scale); };
    // Grid lines are a pixel wide at the design's own scale and grow with it.
    const int line = at(1);
    QPainter p(&picture);
    p.fillRect(shell::LogicalRect(picture), shell::Q(shell::clCream));
    p.setPen(QPen(shell::Q(shell::clGray), line));
    p.setFont(shell::PixelFont("Arial", std::max(1, at(fontPixels))));
    const int h = shell::TextHeight(p) / 2;
    const char* degrees[] = {"-180", "", " -90", "", " 0", "", " 90", "", "+180"};
    // Nine lines bound eight rows, each worth 10 dB on the left and 45 degrees on the right: row 4
    // is both 40 dB and 0 degrees.
    for (int i = 0; i <= 8; ++i) {
        const int y = g.YBottom - i * g.RowStep;
        // Set again for each row, since the labels of the row before left the pen black.
        p.setPen(QPen(shell::Q(shell::clGray), line));
        p.drawLine(g.Margin, y, g.XRight, y);
        p.setPen(shell::Q(shell::clBlack));
        const QString decibels = shell::Format("%3.0f", i * 10.0);
        shell::TextOut(p, g.Margin - shell::TextWidth(p, decibels) - at(5), y - h, decibels);
        if (i % 2 == 0) shell::TextOut(p, g.XRight + at(5), y - h, degrees[i]);
    }
    // Axis titles turned to read upwards, each centred on the plot's height.
    //: Bode plot: title of the left scale, the amplitude ratio (red), read upwards
    const QString decibelsTitle = QCoreApplication::translate("fenwold", "Decibels");
    //: Bode plot: title of the right scale, the phase (blue), read upwards
    const QString degreesTitle = QCoreApplication::translate("fenwold", "Degrees");
    //: Bode plot: title of the frequency axis under the plot
    const QString axis = QCoreApplication::translate("fenwold", "Radians/Second");
    p.setPen(shell::Q(shell::clRed));
    shell::AngleTextOut(p, at(5),
                        shell::TextWidth(p, decibelsTitle) / 2 + (g.YBottom - g.PlotH / 2), 900,
                        decibelsTitle);
    p.setPen(shell::Q(shell::clBlue));
    shell::AngleTextOut(p, g.XRight + at(20),
                        shell::TextWidth(p, degreesTitle) / 2 + g.PlotH / 2 + g.Top, 900,
                        degreesTitle);
    p.setPen(shell::Q(shell::clBlack));
    shell::TextOut(p, g.PlotW / 2 + g.Margin - shell::TextWidth(p, axis) / 2, g.YBottom + at(20),
                   axis);
    // Three decades, 0.1 to 100 rad/s, with lines at 1..9 times each power of ten.
    const int yTop = g.YBottom - 8 * g.RowStep;
    for (int i = 0; i <= 3; ++i) {
        for (int j = 1; j <= 9; ++j) {
            // Adding i moves one decade right: i = 1, j = 2 gives 1.301 decades from the left
            // edge, which is 2 rad/s.
            const int x = shell::ToPixel((std::log10(double(j)) + i) * g.DecadeW) + g.Margin;
            p.setPen(QPen(shell::Q(shell::clGray), line));
            p.drawLine(x, yTop, x, g.YBottom);
            if (j == 1) {
                p.setPen(shell::Q(shell::clBlack));
                const QString label = shell::Format("%3.1f", std::pow(10.0, i - 1));
                shell::TextOut(p, x - shell::TextWidth(p, label) / 2, g.YBottom + at(5), label);
                // The last decade mark, 100 rad/s, only closes the grid; its multiples would fall
                // outside the plot.
                if (i == 3) break;
            }
        }
    }
}

BodeMarks MarksOf(const BodeGeometry& g, const BodePoint& pt) {
    const double omega = 2 * std::numbers::pi * pt.Frequency;
    BodeMarks m;
    // The factor 10 puts 0.1 rad/s at the left margin, as log10(1) is 0; 13 rad/s lands at 2.114
    // of the three decades.
    m.X = shell::ToPixel(std::log10(10 * omega) * g.PlotW / 3) + g.Margin;
    // A ratio of 100 is 40 dB, half of the 80 dB height.
    m.AmplitudeY =
        g.YBottom - shell::ToPixel(std::log10(pt.Ratio) * 20 * g.PlotH / 80) + g.CurveShift;
    // Y grows downwards, so a positive phase, where the force crosses after the error, goes below
    // the middle: 90 lands on the row labelled -90.
    m.PhaseY =
        shell::ToPixel(double(pt.Phase) * g.PlotH / 360) + (g.YBottom - g.PlotH / 2) + g.CurveShift;
    return m;
}

QString RatioLabel(double ratio) {
    // A zero error sum makes the ratio infinite or NaN.
    if (!std::isfinite(ratio)) return "-";
    // Zero has no logarithm to count digits from.
    if (ratio == 0) return "0.0";
    // Digits before the point, used to round to four significant ones: 123.456 has 3, is scaled by
    // 10 to 1234.56, rounded to 1235 and shown as 123.5.
    const int digits = int(std::floor(std::log10(std::fabs(ratio)))) + 1;
    const double scale = std::pow(10.0, 4 - digits);
    return shell::Format("%.1f", shell::RoundHalfEven(ratio * scale) / scale);
}

void DrawBodeCurves(QImage& picture, const BodeCurve& curve, int fontPixels, double scale) {
    const QSize size = shell::LogicalSize(picture);
    const BodeGeometry g(size.width(), size.height(), scale);
    const auto at = [scale](int designed) { return shell::Scaled(designed, scale); };
    QPainter p(&picture);
    p.setFont(shell::PixelFont("Arial", std::max(1, at(fontPixels))));
    const QPen red(shell::Q(shell::clRed), at(2)), blue(shell::Q(shell::clBlue), at(2));
    const QColor cream = shell::Q(shell::clCream);
    BodeMarks previous{0, 0, 0};
    for (int i = 0; i < kBodeFrequencies; ++i) {
        const BodeMarks m = MarksOf(g, curve[i]);
        if (i == 0 || i == kBodeFrequencies - 1) {
            p.setPen(red);
            shell::TextOut(p, m.X + at(10), m.AmplitudeY - at(15), RatioLabel(curve[i].Ratio),
                           &cream);
            p.setPen(blue);
            shell::TextOut(p, m.X - at(5), m.PhaseY - at(15), QString::number(curve[i].Phase),
                           &cream);
        }
        // The first point has no predecessor, so the zeros in previous are never drawn from.
        if (i > 0) {
            p.setPen(red);
            p.drawLine(previous.X, previous.AmplitudeY, m.X, m.AmplitudeY);
            p.setPen(blue);
            p.drawLine(previous.X, previous.PhaseY, m.X, m.PhaseY);
        }
        previous = m;
    }
}

void DrawBodePlots(const std::array<QImage*, 3>& pictures, const std::array<BodeCurve, 3>& curves,
                   int fontPixels, double scale) {
    for (size_t c = 0; c < pictures.size(); ++c) {
        // A skipped picture does not shift the others: each keeps the curve of its own index.
        if (!pictures[c] || pictures[c]->isNull()) continue;
        DrawBodeAxes(*pictures[c], fontPixels, scale);
        DrawBodeCurves(*pictures[c], curves[c], fontPixels, scale);
    }
}

}  // namespace fenwold
