#pragma once
// Galdony's data as CSV: the signals of the last minute of steps and the
// weights in use.

#include <string>

#include "ThreeSystems.h"

namespace galdony {

std::string ExportCsv(const ThreeSystems& model);

}  // namespace galdony
