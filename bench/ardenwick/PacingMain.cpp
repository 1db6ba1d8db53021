// Runs the real Ardenwick window for five seconds (offscreen or under a
// display) with the Control Pad away from the middle, and reports its achieved
// rate against 60 steps a second, its tick-start jitter and its CPU use.
#include <QApplication>
#include <QSlider>
#include <cstdlib>

#include "MainForm.h"
#include "PacingProbe.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    ardenwick::TMainForm form;
    form.MouseTrack->setValue(-250);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
    const auto report = benchsupport::RunPacingProbe(form, seconds > 0 ? seconds : 5.0);
    benchsupport::PrintPacingReport("Ardenwick", report);
    return 0;
}
