// Runs the real Galdony window for five seconds (offscreen or under a display)
// with its references in conflict, and reports its achieved rate, tick-start
// jitter and CPU use.
#include <QApplication>
#include <QSlider>
#include <cstdlib>

#include "MainForm.h"
#include "PacingProbe.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    galdony::TMainForm form;
    form.RefTrackBars[1]->setValue(500);
    form.RefTrackBars[2]->setValue(-500);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
    const auto report = benchsupport::RunPacingProbe(form, seconds > 0 ? seconds : 5.0);
    benchsupport::PrintPacingReport("Galdony", report);
    return 0;
}
