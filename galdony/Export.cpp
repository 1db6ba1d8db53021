#include "Export.h"

#include <vector>

#include "Csv.h"

namespace galdony {

namespace {

// One row per recorded step: its simulated time, then per system R, P
// (which is also Qi), E, Qo and D, then EV 1 to 3.
shell::CsvTable SignalTable(const ThreeSystems& model) {
    shell::CsvTable table;
    table.Header = {"step", "time after the step (s)"};
    for (int k = 1; k <= 3; ++k)
        for (const char* name : {"R", "P = Qi", "E", "Qo", "D"})
            table.Header.push_back(std::string(name) + " system " + std::to_string(k));
    for (int j = 1; j <= 3; ++j) table.Header.push_back("EV " + std::to_string(j));
    for (std::size_t i = 0; i < model.Record.Size(); ++i) {
        const SignalRow& r = model.Record[i];
        std::vector<shell::CsvCell> cells{r.Step, double(r.Step) * model.Dt};
        for (int k = 1; k <= 3; ++k)
            for (double v : {r.R[k], r.P[k], r.E[k], r.Qo[k], r.D[k]}) cells.emplace_back(v);
        for (int j = 1; j <= 3; ++j) cells.emplace_back(r.EV[j]);
        table.AddRow(cells);
    }
    return table;
}

// The weights in use now: one row per system.
shell::CsvTable WeightTable(const ThreeSystems& model) {
    shell::CsvTable table;
    table.Header = {"system"};
    for (const char* kind : {"input weight", "output weight"})
        for (int j = 1; j <= 3; ++j)
            table.Header.push_back(std::string(kind) + " EV " + std::to_string(j));
    for (int k = 1; k <= 3; ++k) {
        const SystemType& s = model.Systems[k];
        std::vector<shell::CsvCell> cells{k};
        for (int j = 1; j <= 3; ++j) cells.emplace_back(s.InWeights[j]);
        for (int j = 1; j <= 3; ++j) cells.emplace_back(s.OutWeights[j]);
        table.AddRow(cells);
    }
    return table;
}

}  // namespace

std::string ExportCsv(const ThreeSystems& model) {
    return shell::WriteCsv({SignalTable(model), WeightTable(model)});
}

}  // namespace galdony
