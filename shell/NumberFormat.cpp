/*
 * Makes number text use the C locale throughout the process.
 */
#include "NumberFormat.h"

#include <QLocale>
#include <clocale>

namespace shell {

void WriteNumbersWithAPoint() {
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
}

}  // namespace shell
