/*
 * Turns the loop's recorded history into CSV text, as a single table with rows in the history's
 * index order.
 */
#include "Export.h"

#include <vector>

#include "Csv.h"

namespace morrowfen {

std::string ExportCsv(const SingleLoop& loop) {
    shell::CsvTable table;
    // The signals have no physical unit; the counters show them in plain units.
    table.Header = {"step (one row per step)",  "time (s)",
                    "reference signal (units)", "perceptual signal (units)",
                    "error signal (units)",     "input quantity (units)",
                    "output quantity (units)",  "feedback quantity (units)",
                    "disturbance (units)"};
    for (std::size_t i = 0; i < loop.History.Size(); ++i) {
        const SignalRow& row = loop.History[i];
        std::vector<shell::CsvCell> cells{row.Step, row.Time};
        // Values are appended by position, so the header's signal names must keep the same order
        // and number. An empty history adds no rows.
        for (double v : row.Values) cells.emplace_back(v);
        table.AddRow(cells);
    }
    return shell::WriteCsv({table});
}

}  // namespace morrowfen
