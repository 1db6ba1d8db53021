#pragma once
// Zolkin's data as CSV: the arm's poses over the last minute of steps.

#include <string>

#include "ArmSimulation.h"

namespace zolkin {

std::string ExportCsv(const ArmSimulation& model);

}  // namespace zolkin
