#pragma once
// printf-style number display for the windows; the rounding and the format
// check themselves are toolkit-free (core/Rounding.h, core/CheckedFormat.h).

#include <QString>

#include "CheckedFormat.h"
#include "Rounding.h"

namespace shell {

// Formats one value with a printf format such as "%7.2f" or "%8d"; the format
// must be a literal whose one conversion fits the value's type.
template <typename T>
QString Format(CheckedFormat<std::type_identity_t<T>> format, T value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format.Text(), value);
    return QString::fromLatin1(buffer);
}

}  // namespace shell
