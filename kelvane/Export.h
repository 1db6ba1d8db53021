#pragma once
// Kelvane's data as CSV: the error graph's points (one per cycle end) and the
// weights of the three systems as they stand.

#include <string>
#include <vector>

#include "Csv.h"
#include "Reorg.h"

namespace kelvane {

std::vector<shell::CsvTable> ExportTables(const ReorgModel& m);
std::string ExportCsv(const ReorgModel& m);

}  // namespace kelvane
