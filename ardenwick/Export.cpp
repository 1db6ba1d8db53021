/*
 * Chooses which tables describe the current state of a run, fills them and hands them to the CSV
 * writer. ExportedSamples makes the decision and ExportTables follows it: no samples gives the
 * object's present values, a partial run its rows, a complete run its rows and correlations.
 * Nothing here changes the run.
 */
#include "Export.h"

#include <algorithm>

namespace ardenwick {

namespace {

// A double, so that dividing the integer n + 1 by it keeps the fraction: n = 89 gives 1.5 s, not
// 1.
constexpr double kStepsPerSecond = 60;

// The value columns, the same in the run and in the one row of the object now.
const std::vector<std::string> kValueHeader = {"position (-1000..1000)",
                                               "axis orientation (-1000..1000)",
                                               "shape (-800..800)",
                                               "control pad (-600..600)",
                                               "position disturbance (-600..600)",
                                               "axis disturbance (-600..600)",
                                               "shape disturbance (-600..600)"};

shell::CsvTable RunTable(const ObjectRun& run, int samples) {
    shell::CsvTable table;
    table.Header = {"run time (s)"};
    table.Header.insert(table.Header.end(), kValueHeader.begin(), kValueHeader.end());
    const RecordedRun& d = run.Data;
    for (int n = 0; n < samples; ++n) {
        const auto i = static_cast<std::size_t>(n);
        // The values must stay in the order of kValueHeader, as nothing but position ties a value
        // to its column. The same holds for ObjectNowTable.
        table.AddRow({(n + 1) / kStepsPerSecond, d.PositionData[i], d.AxisData[i], d.ShapeData[i],
                      d.MouseData[i], d.Dist1Data[i], d.Dist2Data[i], d.Dist3Data[i]});
    }
    return table;
}

shell::CsvTable ObjectNowTable(const ObjectRun& run) {
    shell::CsvTable table{kValueHeader, {}};
    table.AddRow({run.PositionValue, run.AxisValue, run.ShapeValue, run.MouseValue, run.Dist1,
                  run.Dist2, run.Dist3});
    return table;
}

shell::CsvTable CorrelationTable(const RecordedRun& data) {
    // Computed from the record itself, so a run completed by the latest step
    // and not yet analysed gives what its analysis will show.
    const Correlations c = ComputeCorrelations(data);
    // Compared with 0, 1 and 2 below, so at most one row is marked 1.
    const int chosen = ChooseCharacteristic(c);
    shell::CsvTable table{
        {"characteristic", "characteristic vs disturbance (-1..1)",
         "disturbance vs control pad (-1..1)", "characteristic vs control pad (-1..1)",
         "controlled (1: highlighted yellow)"},
        {}};
    table.AddRow({"position", c.CorrPosDist, c.CorrDist1Mouse, c.CorrPosMouse, int(chosen == 0)});
    table.AddRow(
        {"axis orientation", c.CorrAxisDist, c.CorrDist2Mouse, c.CorrAxisMouse, int(chosen == 1)});
    table.AddRow({"shape", c.CorrShapeDist, c.CorrDist3Mouse, c.CorrShapeMouse, int(chosen == 2)});
    return table;
}

}  // namespace

int ExportedSamples(const ObjectRun& run) {
    // Tested before the state, so a complete run gives its full length whatever its counter says.
    if (run.CanFitModel()) return kSamples;
    if (run.RunState != rsRunning) return 0;
    // A counter at or below 0 gives no samples and one past the end gives kSamples, which keeps
    // RunTable's indices within the recorded series.
    return static_cast<int>(std::clamp<std::int64_t>(run.RunCounter, 0, kSamples));
}

std::vector<shell::CsvTable> ExportTables(const ObjectRun& run) {
    const int samples = ExportedSamples(run);
    // Comes first so that a run without samples yields a row of present values instead of a table
    // with only a header.
    if (samples == 0) return {ObjectNowTable(run)};
    if (!run.CanFitModel()) return {RunTable(run, samples)};
    return {RunTable(run, samples), CorrelationTable(run.Data)};
}

std::string ExportCsv(const ObjectRun& run) {
    return shell::WriteCsv(ExportTables(run));
}

}  // namespace ardenwick
