/*
 * Writes the recorded poses as one CSV table, a row per pose in the order the record holds them.
 * The header and the rows are built by separate loops that have to agree on the column order.
 */
#include "Export.h"

#include <vector>

#include "Csv.h"

namespace zolkin {

std::string ExportCsv(const ArmSimulation& model) {
    // One row per recorded pose, as the picture of its step shows it.
    shell::CsvTable table;
    table.Header = {"steps before the pose", "time (s)"};
    for (const JointRec& joint : JointChain)
        table.Header.push_back(joint.Name + std::string(" (rad)"));
    for (const char* point : {"hand", "target"})
        for (const char* axis : {"X", "Y", "Z"})
            table.Header.push_back(std::string(point) + " " + axis + " (arm units)");
    // Each row has 2 + 14 + 6 = 22 cells, matching the header. Time is derived from the step
    // count: step 120 at Dt 1/60 is 2 s.
    for (std::size_t i = 0; i < model.Record.Size(); ++i) {
        const PoseRow& r = model.Record[i];
        std::vector<shell::CsvCell> cells{r.Step, double(r.Step) * model.Control.Dt};
        for (double angle : r.JointAngle) cells.emplace_back(angle);
        for (const Point3& p : {r.Hand, r.Target})
            for (double v : {p.X, p.Y, p.Z}) cells.emplace_back(v);
        table.AddRow(cells);
    }
    return shell::WriteCsv({table});
}

}  // namespace zolkin
