#pragma once
// Ardenwick's data as CSV tables, from the model alone.
//
// The first table holds the recorded run, one row per sample: its time on the
// run's clock (the counter's seconds: sample n is taken n / 60 s after
// recording began, 1/60 s to 60 s), the object's three characteristics, the
// Control Pad and the three disturbances. A complete run (plotting or
// analysed) gives all 3600 samples and a second table with its correlations
// and the characteristic the analysis chooses. A run being recorded gives the
// samples taken so far and no correlations. With no samples to give
// (practice, an aborted run, the start delay) the first table is one row of
// the object as the latest step left it, without a time.

#include <string>
#include <vector>

#include "Csv.h"
#include "ObjectRun.h"

namespace ardenwick {

// How many samples of the current run the export gives: all of a complete
// run, those taken so far of a run being recorded, otherwise none.
int ExportedSamples(const ObjectRun& run);

std::vector<shell::CsvTable> ExportTables(const ObjectRun& run);
std::string ExportCsv(const ObjectRun& run);

}  // namespace ardenwick
