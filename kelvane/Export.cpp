/*
 * Flattens the model into two tables, the error history and the present weights, and writes them
 * as one CSV text. The builders only read the model, and each adds its cells in the order of its
 * header.
 */
#include "Export.h"

#include <cmath>

namespace kelvane {

namespace {

shell::CsvTable ErrorTable(const CycleHistory& history) {
    shell::CsvTable table;
    table.Header = {"cycle end (since the input weights were drawn)",
                    "RMS error (as the graph plots it)",
                    "mean squared error (of the last decided cycle)", "red tick (1 = reorganized)"};
    for (std::size_t i = 0; i < history.Size(); ++i) {
        const CyclePoint& p = history[i];
        // The root is taken of the error raised to the floor, while the third column holds the
        // error before raising, so squaring the second column need not give the third.
        table.AddRow({p.CycleEnd, std::sqrt(p.GraphMSE), p.CycleMSE, p.ReorgTick ? 1 : 0});
    }
    return table;
}

shell::CsvTable WeightsTable(const ReorgModel& m) {
    shell::CsvTable table;
    table.Header = {"system (numbered as in the table)"};
    for (const char* kind : {"input weight", "output weight", "reorganization weight"})
        for (int j = 1; j <= 3; ++j)
            table.Header.push_back(std::string(kind) + " EV " + std::to_string(j));
    for (int k = 1; k <= 3; ++k) {
        const ReorgSystemType& s = m.Systems[k];
        // Systems are stored from index 1 but numbered from 0 in the table: k = 1 gives row 0.
        std::vector<shell::CsvCell> row{k - 1};
        for (int j = 1; j <= 3; ++j) row.emplace_back(s.InWeights[j]);
        for (int j = 1; j <= 3; ++j) row.emplace_back(s.OutWeights[j]);
        for (int j = 1; j <= 3; ++j) row.emplace_back(m.ReorgWeights[k][j]);
        table.AddRow(row);
    }
    return table;
}

}  // namespace

std::vector<shell::CsvTable> ExportTables(const ReorgModel& m) {
    return {ErrorTable(m.History), WeightsTable(m)};
}

std::string ExportCsv(const ReorgModel& m) {
    return shell::WriteCsv(ExportTables(m));
}

}  // namespace kelvane
