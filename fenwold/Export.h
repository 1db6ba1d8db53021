#pragma once
// Fenwold's data as CSV: the step response the time plot shows (every trace
// with its time) and, once measured, the Bode points of the three loads.

#include <string>
#include <vector>

#include "Csv.h"
#include "FenwoldModel.h"

namespace fenwold {

std::vector<shell::CsvTable> ExportTables(const FenwoldModel& m);
std::string ExportCsv(const FenwoldModel& m);

}  // namespace fenwold
