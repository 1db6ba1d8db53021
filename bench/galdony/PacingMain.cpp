// Runs the real Galdony window with its references in conflict and reports its
// achieved rate, jitter and CPU use ("[seconds] [--baseline]
// [--load N]", see PacingProbe.h).
#include <QApplication>
#include <QSlider>

#include "MainForm.h"
#include "PacingProbe.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    const auto options = benchsupport::ParseProbeOptions(argc, argv);
    galdony::TMainForm form;
    form.RefTrackBars[1]->setValue(500);
    form.RefTrackBars[2]->setValue(-500);
    if (options.baseline) benchsupport::RunBaseline(form, options.seconds);
    benchsupport::PrintPacingReport("Galdony", benchsupport::RunPacingProbe(form, options.seconds));
    return 0;
}
