// Runs the real Fenwold window for eight seconds (offscreen or under a
// display) and reports its achieved rate against 4 runs a second, its
// tick-start jitter and its CPU use.
#include <QApplication>
#include <cstdlib>

#include "MainForm.h"
#include "PacingProbe.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    fenwold::TMainForm form;
    const double seconds = argc > 1 ? std::atof(argv[1]) : 8.0;
    const auto report = benchsupport::RunPacingProbe(form, seconds > 0 ? seconds : 8.0);
    benchsupport::PrintPacingReport("Fenwold", report);
    return 0;
}
