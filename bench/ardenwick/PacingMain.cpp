// Runs the real Ardenwick window with the Control Pad away from the middle and
// reports its achieved rate, jitter and CPU use ("[seconds]
// [--baseline] [--load N] [--slow D] [--paused]", see PacingProbe.h).
#include <QApplication>
#include <QSlider>

#include "MainForm.h"
#include "PacingProbe.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    const auto options = benchsupport::ParseProbeOptions(argc, argv);
    ardenwick::TMainForm form;
    form.MouseTrack->setValue(-250);
    if (options.baseline) benchsupport::RunBaseline(form, options.seconds);
    benchsupport::PrintPacingReport("Ardenwick",
                                    benchsupport::RunPacingProbe(form, options.seconds));
    return 0;
}
