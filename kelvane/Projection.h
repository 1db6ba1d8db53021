#pragma once
// The rotation and perspective of Kelvane's 3-D view, from model space to
// picture pixels. No Qt.

namespace kelvane {

// The view as its sliders set it: the rotations about X, Y and Z in degrees,
// and the size offset.
struct ViewSettings {
    double RotateX = 20, RotateY = 20, RotateZ = 0;
    double SizeOffset = 0;
    friend bool operator==(const ViewSettings&, const ViewSettings&) = default;
};

// The sliders' ranges: each rotation -180..180 degrees, the size offset -500..10000.
inline constexpr double kMostRotation = 180;
inline constexpr double kLeastSizeOffset = -500, kMostSizeOffset = 10000;

struct View3D {
    // cos and sin of the rotations about X, Y and Z.
    double cx = 1, sx = 0, cy = 1, sy = 0, cz = 1, sz = 0;
    double EyeDistance = 1000;  // distance of the eye in the perspective
    double SizeOffset = 0;      // added to the depth; larger values draw smaller
    int CX = 0, CY = 0;         // centre of the picture
    double Scale = 1;           // picture pixels per designed pixel (the window's scale)

    // Sets one rotation from an angle in degrees (a track bar position).
    void SetRotateX(double degrees);
    void SetRotateY(double degrees);
    void SetRotateZ(double degrees);
    // All three rotations and the size offset; the centre stays.
    void Set(const ViewSettings& settings);
};

struct ProjectedPoint {
    int X = 0, Y = 0;
    // False when the perspective divisor is zero or negative (behind the
    // eye): such a point is not drawn, and neither is an edge that ends there.
    bool Drawable = true;
};

// Rotates about X, then Z, then Y, and projects. Every coordinate is clamped
// before it becomes a pixel.
ProjectedPoint Project3D(const View3D& view, double x, double y, double z);

}  // namespace kelvane
