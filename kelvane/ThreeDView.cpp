#include "ThreeDView.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Colors.h"
#include "Widgets.h"

namespace kelvane {

namespace {

constexpr QRgb kGray = 0xFF808080;
constexpr int kDotPen = 2;

constexpr int kCorners[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};

QRgb Opaque(shell::TColor c) {
    return 0xFF000000u | shell::ToQColor(c).rgb();
}

}  // namespace

void ThreeDView::SetSize(QSize logical, qreal ratio) {
    Picture = shell::MakePicture(logical, ratio);
    View.CX = logical.width() / 2;
    View.CY = logical.height() / 2;
    Clear();
    MakeStamp();
}

void ThreeDView::Clear() {
    Picture.fill(kGray);
    right_ = left_ - 1;
}

QRect ThreeDView::Drawn() const {
    if (right_ < left_) return {};
    return QRect(QPoint(left_, top_), QPoint(right_, bottom_)) &
           QRect(QPoint(0, 0), Picture.deviceIndependentSize().toSize());
}

void ThreeDView::Touch(int left, int top, int right, int bottom) {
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
    static constexpr int kEdges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                          {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    ProjectedPoint p[8];
    for (int i = 0; i < 8; ++i)
        p[i] = Project3D(View, kCorners[i][0] * kCubeHalf, kCorners[i][1] * kCubeHalf,
                         kCorners[i][2] * kCubeHalf);
    QPainter painter(&Picture);
    painter.setPen(QPen(Qt::black, kDotPen));
    for (const auto& e : kEdges) {
        const ProjectedPoint &a = p[e[0]], &b = p[e[1]];
        // An edge with an end behind the eye has no sensible line; the rest
        // are clipped by the picture.
        if (!(a.Drawable && b.Drawable)) continue;
        painter.drawLine(a.X, a.Y, b.X, b.Y);
        Touch(std::min(a.X, b.X) - kDotPen, std::min(a.Y, b.Y) - kDotPen,
              std::max(a.X, b.X) + kDotPen, std::max(a.Y, b.Y) + kDotPen);
    }
}

int ThreeDView::SmallestSide(const View3D& view) {
    View3D centred = view;
    centred.CX = centred.CY = 0;
    int reach = 0;
    for (const auto& c : kCorners) {
        const ProjectedPoint p =
            Project3D(centred, c[0] * kCubeHalf, c[1] * kCubeHalf, c[2] * kCubeHalf);
        if (p.Drawable) reach = std::max({reach, std::abs(p.X), std::abs(p.Y)});
    }
    return 2 * (reach + kDotPen) + 1;
}

void ThreeDView::SetView(const ViewSettings& settings) {
    if (settings == settings_) return;
    settings_ = settings;
    View.Set(settings);
}

void ThreeDView::PlotDots(const TickDots& d) {
    PlotDot(d.R[1], d.R[2], d.R[3], Opaque(shell::clWhite));
    PlotDot(d.P[1], d.P[2], d.P[3], Opaque(shell::clYellow));
    PlotDot(d.EV[1], d.EV[2], d.EV[3], Opaque(shell::clAqua));
}

void ThreeDView::PlotDot(double x, double y, double z, QRgb colour) {
    const ProjectedPoint p = Project3D(View, x, y, z);
    if (!p.Drawable) return;
    if (0 <= p.X && p.X < 2 * View.CX && 0 <= p.Y && p.Y < 2 * View.CY) WriteDot(p.X, p.Y, colour);
}

void ThreeDView::PaintDot(QPainter& painter, int X, int Y, QRgb colour) {
    painter.setPen(QPen(QColor::fromRgb(colour), kDotPen));
    painter.setBrush(QColor::fromRgb(kGray));
    painter.drawEllipse(QRect(QPoint(X - 1, Y - 1), QPoint(X + 1, Y + 1)));
}

// Records which device pixels the painter's dot covers, and in which colour,
// by drawing one into a small scratch picture at the picture's pixel ratio.
void ThreeDView::MakeStamp() {
    constexpr int kSide = 16, kCentre = 8;
    constexpr QRgb kPen = 0xFFFF0000, kUntouched = 0xFF0000FF;
    const qreal ratio = Picture.devicePixelRatio();
    QImage scratch = shell::MakePicture(QSize(kSide, kSide), ratio);
    scratch.fill(kUntouched);
    {
        QPainter painter(&scratch);
        PaintDot(painter, kCentre, kCentre, kPen);
    }
    const int origin = static_cast<int>(std::lround(kCentre * ratio));
    stamp_.clear();
    for (int y = 0; y < scratch.height(); ++y)
        for (int x = 0; x < scratch.width(); ++x) {
            const QRgb c = scratch.pixel(x, y);
            if (c != kUntouched) stamp_.push_back({x - origin, y - origin, c == kPen});
        }
}

void ThreeDView::WriteDot(int X, int Y, QRgb colour) {
    Touch(X - 3, Y - 3, X + 3, Y + 3);  // the dot's stamp lies within 3 pixels
    const qreal ratio = Picture.devicePixelRatio();
    const int ox = static_cast<int>(std::lround(X * ratio));
    const int oy = static_cast<int>(std::lround(Y * ratio));
    const int w = Picture.width(), h = Picture.height();
    const qsizetype stride = Picture.bytesPerLine() / 4;
    QRgb* bits = reinterpret_cast<QRgb*>(Picture.bits());
    for (const StampPixel& s : stamp_) {
        const int x = ox + s.dx, y = oy + s.dy;
        if (x < 0 || y < 0 || x >= w || y >= h) continue;
        bits[y * stride + x] = s.pen ? colour : kGray;
    }
}

}  // namespace kelvane
