// Runs the real Dravik window for five seconds (offscreen or under a display)
// and reports its achieved rate against 6000 steps a second, its tick-start
// jitter and its CPU use.
#include <QApplication>
#include <cstdlib>

#include "MainForm.h"
#include "PacingProbe.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    QApplication::setApplicationName("Dravik");
    dravik::TMainForm form;
    form.Model.MouseRefX = 150;  // keep the pendulum moving while measured
    const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
    const auto report = benchsupport::RunPacingProbe(form, seconds > 0 ? seconds : 5.0);
    benchsupport::PrintPacingReport("Dravik", report);
    return 0;
}
