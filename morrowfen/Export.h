#pragma once
// The strip chart's data as CSV: one row per step of the latest minute and
// more, with its simulated time and every signal the chart can draw.

#include <string>

#include "SingleLoop.h"

namespace morrowfen {

std::string ExportCsv(const SingleLoop& loop);

}  // namespace morrowfen
