/*
 * Turns the model's graph history into CSV text, one row per stored entry in index order. It takes
 * no lock itself, and cell order must match the header.
 */
#include "Export.h"

#include "Csv.h"

namespace dravik {

std::string ExportCsv(const PendulumModel& m) {
    shell::CsvTable table;
    table.Header = {"tick (one row per graph column)", "time (s)", "bob position reference (m)",
                    "bob position (m)", "cart position (m)"};
    for (std::size_t i = 0; i < m.GraphHistory.Size(); ++i) {
        const GraphRow& row = m.GraphHistory[i];
        table.AddRow({row.Tick, row.Time, row.Reference, row.Bob, row.Cart});
    }
    return shell::WriteCsv({table});
}

}  // namespace dravik
