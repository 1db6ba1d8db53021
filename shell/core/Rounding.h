#pragma once
// The integer arithmetic of the models and of pixel positions: rounding with
// halves to even, and the one safe way from a double to a pixel.

#include <cmath>

namespace shell {

// Rounds to the nearest integer, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline double RoundHalfEven(double v) {
    const double r = std::round(v);  // halves away from zero
    if (std::fabs(v - std::trunc(v)) == 0.5) return 2.0 * std::round(v / 2.0);
    return r;
}

// Largest magnitude a coordinate may have before it reaches an int or the painter.
constexpr double kPixelLimit = 1.0e6;

// Clamps to +-kPixelLimit (NaN to 0) and rounds halves to even: the only safe
// way from a double to a pixel coordinate.
inline int ToPixel(double v) {
    if (std::isnan(v)) return 0;
    if (v > kPixelLimit) v = kPixelLimit;
    if (v < -kPixelLimit) v = -kPixelLimit;
    return static_cast<int>(RoundHalfEven(v));
}

}  // namespace shell
