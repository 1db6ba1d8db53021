#pragma once
// printf-style number display and the integer arithmetic of pixel positions.

#include <QString>
#include <cmath>
#include <cstdio>

namespace shell {

// Formats one number with a printf format such as "%7.2f" or "%8d".
template <typename T>
QString Format(const char* format, T value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return QString::fromLatin1(buffer);
}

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
