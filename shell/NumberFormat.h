#pragma once
// printf-style number display for the windows; the rounding and the format
// check themselves are toolkit-free (core/Rounding.h, core/CheckedFormat.h).
// Every number on screen is written with a point, whatever the user's locale:
// WriteNumbersWithAPoint() sets that once at start.

#include <QString>

#include "CheckedFormat.h"
#include "Rounding.h"

namespace shell {

// Numbers as the windows and their formats are designed: the C library's
// numeric formats (printf, which the user's LC_NUMERIC would otherwise give a
// comma or a multi-byte separator) and Qt's default locale (spin boxes) both
// write a point and plain digits. The QApplication constructor sets the C
// library's locale from the environment, so this runs after it, before any
// other thread starts.
void WriteNumbersWithAPoint();

// Formats one value with a printf format such as "%7.2f" or "%8d"; the format
// must be a literal whose one conversion fits the value's type.
template <typename T>
QString Format(CheckedFormat<std::type_identity_t<T>> format, T value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format.Text(), value);
    return QString::fromUtf8(buffer);
}

}  // namespace shell
