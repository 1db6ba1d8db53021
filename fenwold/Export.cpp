#include "Export.h"

#include <cmath>
#include <numbers>

namespace fenwold {

namespace {

shell::CsvTable StepResponseTable(const FenwoldModel& m) {
    shell::CsvTable table;
    table.Header = {"time (s)", "target (units)", "position (units)", "velocity (units/s)",
                    "force (units)"};
    for (std::size_t column = 0; column < m.Run.size(); ++column) {
        const PlotColumn& c = m.Run[column];
        // A column is recorded after the step that ends it: step 10 x column
        // counted from 0, so 10 x column + 1 steps into the run.
        const double steps = double(kStepsPerColumn * column + 1);
        table.AddRow({steps * m.Load.StepTime, c.Target, c.Position, c.Velocity, c.Force});
    }
    return table;
}

shell::CsvTable BodeTable(const FenwoldModel& m) {
    shell::CsvTable table;
    table.Header = {"load",
                    "frequency (Hz)",
                    "angular frequency (rad/s)",
                    "ratio of force to position error",
                    "ratio (dB)",
                    "phase (degrees, force after error is positive)"};
    for (std::size_t k = 0; k < kBodeCases.size(); ++k) {
        for (const BodePoint& p : m.Bode[k]) {
            table.AddRow({kBodeCases[k].Title, p.Frequency, 2 * std::numbers::pi * p.Frequency,
                          p.Ratio, 20 * std::log10(p.Ratio), p.Phase});
        }
    }
    return table;
}

}  // namespace

std::vector<shell::CsvTable> ExportTables(const FenwoldModel& m) {
    std::vector<shell::CsvTable> tables{StepResponseTable(m)};
    // Until the button is pressed the Bode plots show only their axes.
    if (m.BodeMeasured) tables.push_back(BodeTable(m));
    return tables;
}

std::string ExportCsv(const FenwoldModel& m) {
    return shell::WriteCsv(ExportTables(m));
}

}  // namespace fenwold
