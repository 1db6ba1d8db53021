/*
 * Turns model points into picture pixels. The setters work out each angle's cosine and sine once
 * and store them in the view, so Project3D needs no trigonometry of its own; the rotations must
 * therefore be set before points are projected.
 */
#include "Projection.h"

#include <cmath>
#include <numbers>

#include "Rounding.h"

namespace kelvane {

namespace {

void SetAngle(double degrees, double& c, double& s) {
    const double angle = degrees * std::numbers::pi / 180;
    c = std::cos(angle);
    s = std::sin(angle);
}

}  // namespace

void View3D::SetRotateX(double degrees) {
    SetAngle(degrees, cx, sx);
}
void View3D::SetRotateY(double degrees) {
    SetAngle(degrees, cy, sy);
}
void View3D::SetRotateZ(double degrees) {
    SetAngle(degrees, cz, sz);
}

void View3D::Set(const ViewSettings& settings) {
    SetRotateX(settings.RotateX);
    SetRotateY(settings.RotateY);
    SetRotateZ(settings.RotateZ);
    SizeOffset = settings.SizeOffset;
}

ProjectedPoint Project3D(const View3D& v, double x, double y, double z) {
    const double y1 = v.cx * y + v.sx * z;
    const double z1 = -v.sx * y + v.cx * z;
    const double x2 = v.cz * x + v.sz * y1;
    const double y2 = -v.sz * x + v.cz * y1;
    const double x3 = v.cy * x2 + v.sy * z1;
    const double z3 = -v.sy * x2 + v.cy * z1;
    if (z3 == -v.EyeDistance) return {0, 0, true};
    const double q = v.EyeDistance + z3 + v.SizeOffset;
    // Written as a negation so that a NaN divisor is rejected too.
    if (!(q > 0)) return {0, 0, false};
    // Nearest integer (halves to even, clamped), then halved toward zero.
    const int dx = shell::ToPixel(x3 * v.EyeDistance / q * v.Scale) / 2;
    // With EyeDistance 1000, SizeOffset 0 and Scale 1, y2 = 125 at depth 0 gives 125, then 62;
    // subtracting it puts a larger y2 at a smaller Y.
    const int dy = shell::ToPixel(y2 * v.EyeDistance / q * v.Scale) / 2;
    return {v.CX + dx, v.CY - dy, true};
}

}  // namespace kelvane
