// Runs the real Fenwold window (4 runs a second) and reports its achieved rate,
// jitter and CPU use ("[seconds] [--baseline] [--load N]", see
// PacingProbe.h; eight seconds unless told).
#include <QApplication>

#include "MainForm.h"
#include "PacingProbe.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    const auto options = benchsupport::ParseProbeOptions(argc, argv, 8.0);
    fenwold::TMainForm form;
    if (options.baseline) benchsupport::RunBaseline(form, options.seconds);
    benchsupport::PrintPacingReport("Fenwold", benchsupport::RunPacingProbe(form, options.seconds));
    return 0;
}
