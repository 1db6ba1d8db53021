/*
 * Keeps a grey picture onto which a wire cube and small dots are projected through one shared
 * View. Cube edges go through QPainter; a dot is painted once into a scratch image, and its pixels
 * are then copied for each plotted point. That stamp depends on the pixel ratio and the scale, so
 * SetSize and SetScale rebuild it, and no dot shows before SetSize has run. Drawing also widens a
 * box of touched logical pixels, which Clear empties and Drawn reports.
 */
#include "ThreeDView.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Colors.h"
#include "DesignScale.h"
#include "Widgets.h"

namespace kelvane {

namespace {

constexpr QRgb kGray = 0xFF808080;
// Designed sizes: the pen of the cube and the dots, and a dot's radius.
constexpr int kDotPen = 2, kDotRadius = 1;

constexpr int kCorners[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};

QRgb Opaque(shell::TColor c) {
    return 0xFF000000u | shell::ToQColor(c).rgb();
}

}  // namespace

void ThreeDView::SetSize(QSize logical, qreal ratio) {
    // The picture comes first: Clear fills it and MakeStamp reads its pixel ratio.
    Picture = shell::MakePicture(logical, ratio);
    View.CX = logical.width() / 2;
    View.CY = logical.height() / 2;
    Clear();
    MakeStamp();
}

void ThreeDView::SetScale(double scale) {
    if (scale == View.Scale) return;
    View.Scale = scale;
    // Before SetSize only the scale is kept; the stamp is made at it later.
    if (Picture.isNull()) return;
    Clear();
    MakeStamp();
}

void ThreeDView::Clear() {
    Picture.fill(kGray);
    right_ = left_ - 1;
}

QRect ThreeDView::Drawn() const {
    if (right_ < left_) return {};
    // Edges and dots near the border touch beyond the picture, so the box is cut to it.
    return QRect(QPoint(left_, top_), QPoint(right_, bottom_)) &
           QRect(QPoint(0, 0), Picture.deviceIndependentSize().toSize());
}

void ThreeDView::Touch(int left, int top, int right, int bottom) {
    // After Clear the box still holds old coordinates, so the first touch replaces them instead of
    // merging.
    if (right_ < left_) {
        left_ = left, top_ = top, right_ = right, bottom_ = bottom;
        return;
    }
    left_ = std::min(left_, left);
    top_ = std::min(top_, top);
    right_ = std::max(right_, right);
    bottom_ = std::max(bottom_, bottom);
}

void ThreeDView::DrawCube() {
    if (Picture.isNull()) return;
    // Corners 4 to 7 repeat 0 to 3 at the other z, so the last four edges join i to i + 4.
    static constexpr int kEdges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                          {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    ProjectedPoint p[8];
    for (int i = 0; i < 8; ++i)
        p[i] = Project3D(View, kCorners[i][0] * kCubeHalf, kCorners[i][1] * kCubeHalf,
                         kCorners[i][2] * kCubeHalf);
    const int pen = shell::Scaled(kDotPen, View.Scale);
    QPainter painter(&Picture);
    painter.setPen(QPen(Qt::black, pen));
    for (const auto& e : kEdges) {
        const ProjectedPoint &a = p[e[0]], &b = p[e[1]];
        // An edge with an end behind the eye has no sensible line; the rest
        // are clipped by the picture.
        if (!(a.Drawable && b.Drawable)) continue;
        painter.drawLine(a.X, a.Y, b.X, b.Y);
        Touch(std::min(a.X, b.X) - pen, std::min(a.Y, b.Y) - pen, std::max(a.X, b.X) + pen,
              std::max(a.Y, b.Y) + pen);
    }
}

int ThreeDView::SmallestSide(const View3D& view) {
    View3D centred = view;
    // Centred on 0, the projected X and Y are plain offsets from the centre.
    centred.CX = centred.CY = 0;
    int reach = 0;
    for (const auto& c : kCorners) {
        const ProjectedPoint p =
            Project3D(centred, c[0] * kCubeHalf, c[1] * kCubeHalf, c[2] * kCubeHalf);
        if (p.Drawable) reach = std::max({reach, std::abs(p.X), std::abs(p.Y)});
    }
    // A reach of 264 with a pen of 2 gives 533: centre 266, with 266 pixels on either side.
    return 2 * (reach + shell::Scaled(kDotPen, view.Scale)) + 1;
}

void ThreeDView::SetView(const ViewSettings& settings) {
    // Compared with the last settings given, not with View, so changes made directly to View go
    // unnoticed here.
    if (settings == settings_) return;
    settings_ = settings;
    View.Set(settings);
}

void ThreeDView::PlotDots(const TickDots& d) {
    // Where dots overlap, the later call covers the earlier one.
    PlotDot(d.R[1], d.R[2], d.R[3], Opaque(shell::clWhite));
    PlotDot(d.P[1], d.P[2], d.P[3], Opaque(shell::clYellow));
    PlotDot(d.EV[1], d.EV[2], d.EV[3], Opaque(shell::clAqua));
}

void ThreeDView::PlotDot(double x, double y, double z, QRgb colour) {
    const ProjectedPoint p = Project3D(View, x, y, z);
    if (!p.Drawable) return;
    // The bound is twice the centre, not the width: at width 41, CX is 20 and column 40 gets no
    // dot.
    if (0 <= p.X && p.X < 2 * View.CX && 0 <= p.Y && p.Y < 2 * View.CY) WriteDot(p.X, p.Y, colour);
}

void ThreeDView::PaintDot(QPainter& painter, int X, int Y, QRgb colour, double scale) {
    const int r = shell::Scaled(kDotRadius, scale);
    painter.setPen(QPen(QColor::fromRgb(colour), shell::Scaled(kDotPen, scale)));
    painter.setBrush(QColor::fromRgb(kGray));
    painter.drawEllipse(QRect(QPoint(X - r, Y - r), QPoint(X + r, Y + r)));
}

int ThreeDView::DotReach() const {
    // The circle's radius and its whole pen width: the pen's outer half and
    // the painter's rounding lie within it.
    return shell::Scaled(kDotRadius, View.Scale) + shell::Scaled(kDotPen, View.Scale);
}

// Records which device pixels the painter's dot covers, and in which colour,
// by drawing one into a small scratch picture at the picture's pixel ratio.
void ThreeDView::MakeStamp() {
    // Room enough for the dot and its pen at any scale (16 pixels at 1).
    const int centre = std::max(8, 2 * DotReach() + 2), side = 2 * centre;
    // Both differ from kGray, so exact comparison can tell pen, brush and background apart.
    constexpr QRgb kPen = 0xFFFF0000, kUntouched = 0xFF0000FF;
    const qreal ratio = Picture.devicePixelRatio();
    QImage scratch = shell::MakePicture(QSize(side, side), ratio);
    scratch.fill(kUntouched);
    {
        QPainter painter(&scratch);
        PaintDot(painter, centre, centre, kPen, View.Scale);
    }
    // Rounded as in WriteDot, so offsets carry over: at ratio 1.5 centre 8 becomes 12, and X = 15
    // becomes 23.
    const int origin = static_cast<int>(std::lround(centre * ratio));
    stamp_.clear();
    for (int y = 0; y < scratch.height(); ++y)
        for (int x = 0; x < scratch.width(); ++x) {
            const QRgb c = scratch.pixel(x, y);
            if (c != kUntouched) stamp_.push_back({x - origin, y - origin, c == kPen});
        }
}

void ThreeDView::WriteDot(int X, int Y, QRgb colour) {
    const int reach = DotReach();  // the dot's stamp lies within it
    // At scale 1 the reach is 3, so a dot at (15, 10) touches 12 to 18 by 7 to 13.
    Touch(X - reach, Y - reach, X + reach, Y + reach);
    const qreal ratio = Picture.devicePixelRatio();
    const int ox = static_cast<int>(std::lround(X * ratio));
    const int oy = static_cast<int>(std::lround(Y * ratio));
    const int w = Picture.width(), h = Picture.height();
    const qsizetype stride = Picture.bytesPerLine() / 4;
    // bits() detaches a picture whose data is shared with a copy, so the pointer is fetched for
    // each dot and not kept.
    QRgb* bits = reinterpret_cast<QRgb*>(Picture.bits());
    for (const StampPixel& s : stamp_) {
        const int x = ox + s.dx, y = oy + s.dy;
        // The centre is inside the picture, but the stamp around it may hang over an edge.
        if (x < 0 || y < 0 || x >= w || y >= h) continue;
        bits[y * stride + x] = s.pen ? colour : kGray;
    }
}

}  // namespace kelvane
