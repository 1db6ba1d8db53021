#pragma once
// The time graph's data as CSV: one row per graph column of the latest
// GraphHistoryColumns (over three minutes), with its simulated time and the
// three traces' positions.

#include <string>

#include "Pendulum.h"

namespace dravik {

std::string ExportCsv(const PendulumModel& m);

}  // namespace dravik
