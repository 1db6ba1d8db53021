#include "BodePlots.h"

#include <QPainter>
#include <cmath>
#include <numbers>

#include "Canvas.h"
#include "Colors.h"
#include "NumberFormat.h"
#include "Widgets.h"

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
        int phase = shell::ToPixel((crossing[k].Force - crossing[k].Error) * f * 360);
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
    load.Damping = loadCase.Damping;
    load.LoadMass = loadCase.LoadMass;
    load.Spring = loadCase.Spring;
    load.TotalMass = load.BaseMass + load.LoadMass;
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

void DrawBodeAxes(QImage& picture, int fontPixels) {
    const BodeGeometry g(picture.width(), picture.height());
    QPainter p(&picture);
    p.fillRect(picture.rect(), shell::Q(shell::clCream));
    p.setPen(QPen(shell::Q(shell::clGray), 1));
    p.setFont(shell::PixelFont("Arial", fontPixels));
    const int h = shell::TextHeight(p, "0") / 2;
    const char* degrees[] = {"-180", "", " -90", "", " 0", "", " 90", "", "+180"};
    for (int i = 0; i <= 8; ++i) {
        const int y = g.YBottom - i * g.RowStep;
        p.setPen(shell::Q(shell::clGray));
        p.drawLine(40, y, g.XRight, y);
        p.setPen(shell::Q(shell::clBlack));
        const QString decibels = shell::Format("%3.0f", i * 10.0);
        shell::TextOut(p, 40 - shell::TextWidth(p, decibels) - 5, y - h, decibels);
        if (i % 2 == 0) shell::TextOut(p, g.XRight + 5, y - h, degrees[i]);
    }
    // Axis titles turned to read upwards, each centred on the plot's height.
    p.setPen(shell::Q(shell::clRed));
    shell::AngleTextOut(p, 5, shell::TextWidth(p, "Decibels") / 2 + (g.YBottom - g.PlotH / 2), 900,
                        "Decibels");
    p.setPen(shell::Q(shell::clBlue));
    shell::AngleTextOut(p, g.XRight + 20, shell::TextWidth(p, "Degrees") / 2 + g.PlotH / 2 + 20,
                        900, "Degrees");
    p.setPen(shell::Q(shell::clBlack));
    const QString axis = "Radians/Second";
    shell::TextOut(p, g.PlotW / 2 + 40 - shell::TextWidth(p, axis) / 2, g.YBottom + 20, axis);
    // Three decades, 0.1 to 100 rad/s, with lines at 1..9 times each power of ten.
    const int yTop = g.YBottom - 8 * g.RowStep;
    for (int i = 0; i <= 3; ++i) {
        for (int j = 1; j <= 9; ++j) {
            const int x = shell::ToPixel((std::log10(double(j)) + i) * g.DecadeW) + 40;
            p.setPen(shell::Q(shell::clGray));
            p.drawLine(x, yTop, x, g.YBottom);
            if (j == 1) {
                p.setPen(shell::Q(shell::clBlack));
                const QString label = shell::Format("%3.1f", std::pow(10.0, i - 1));
                shell::TextOut(p, x - shell::TextWidth(p, label) / 2, g.YBottom + 5, label);
                if (i == 3) break;
            }
        }
    }
}

BodeMarks MarksOf(const BodeGeometry& g, const BodePoint& pt) {
    const double omega = 2 * std::numbers::pi * pt.Frequency;
    BodeMarks m;
    m.X = shell::ToPixel(std::log10(10 * omega) * g.PlotW / 3) + 40;
    m.AmplitudeY = g.YBottom - shell::ToPixel(std::log10(pt.Ratio) * 20 * g.PlotH / 80) + 2;
    m.PhaseY = shell::ToPixel(double(pt.Phase) * g.PlotH / 360) + (g.YBottom - g.PlotH / 2) + 2;
    return m;
}

QString RatioLabel(double ratio) {
    if (!std::isfinite(ratio)) return "-";
    if (ratio == 0) return "0.0";
    const int digits = int(std::floor(std::log10(std::fabs(ratio)))) + 1;
    const double scale = std::pow(10.0, 4 - digits);
    return shell::Format("%.1f", shell::RoundHalfEven(ratio * scale) / scale);
}

void DrawBodeCurves(QImage& picture, const BodeCurve& curve, int fontPixels) {
    const BodeGeometry g(picture.width(), picture.height());
    QPainter p(&picture);
    p.setFont(shell::PixelFont("Arial", fontPixels));
    const QPen red(shell::Q(shell::clRed), 2), blue(shell::Q(shell::clBlue), 2);
    const QColor cream = shell::Q(shell::clCream);
    BodeMarks previous{0, 0, 0};
    for (int i = 0; i < kBodeFrequencies; ++i) {
        const BodeMarks m = MarksOf(g, curve[i]);
        if (i == 0 || i == kBodeFrequencies - 1) {
            p.setPen(red);
            shell::TextOut(p, m.X + 10, m.AmplitudeY - 15, RatioLabel(curve[i].Ratio), &cream);
            p.setPen(blue);
            shell::TextOut(p, m.X - 5, m.PhaseY - 15, QString::number(curve[i].Phase), &cream);
        }
        if (i > 0) {
            p.setPen(red);
            p.drawLine(previous.X, previous.AmplitudeY, m.X, m.AmplitudeY);
            p.setPen(blue);
            p.drawLine(previous.X, previous.PhaseY, m.X, m.PhaseY);
        }
        previous = m;
    }
}

void ComputeBodePlots(TwoLevelLoad& load, const std::array<QImage*, 3>& pictures, int fontPixels) {
    const double damping = load.Damping, loadMass = load.LoadMass, spring = load.Spring;
    ResetLoadState(load);
    const std::array<BodeCurve, 3> curves = MeasureBodeCases(load);
    for (size_t c = 0; c < kBodeCases.size(); ++c) {
        if (!pictures[c] || pictures[c]->isNull()) continue;
        DrawBodeAxes(*pictures[c], fontPixels);
        DrawBodeCurves(*pictures[c], curves[c], fontPixels);
    }
    load.Damping = damping;
    load.LoadMass = loadMass;
    load.Spring = spring;
    load.TotalMass = load.BaseMass + load.LoadMass;
}

}  // namespace fenwold
