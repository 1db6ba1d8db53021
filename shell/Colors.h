#pragma once
// The colour values (core/ColorValues.h) as the toolkit's colours.

#include <QColor>

#include "ColorValues.h"

namespace shell {

inline QColor ToQColor(TColor c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
inline TColor FromQColor(const QColor& c) {
    return Rgb(c.red(), c.green(), c.blue());
}
inline QColor Q(TColor c) {
    return ToQColor(c);
}

}  // namespace shell
