// Runs the real Dravik window (6000 steps a second) with the pendulum moving
// and reports its achieved rate, jitter and CPU use ("[seconds]
// [--baseline] [--load N]", see PacingProbe.h).
#include <QApplication>

#include "MainForm.h"
#include "PacingProbe.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    QApplication::setApplicationName("Dravik");
    const auto options = benchsupport::ParseProbeOptions(argc, argv);
    dravik::TMainForm form;
    // Keeps the pendulum moving while measured (the model takes it at its first call).
    form.Controls().Find("reference")->MoveTo(150);
    if (options.baseline) benchsupport::RunBaseline(form, options.seconds);
    benchsupport::PrintPacingReport("Dravik", benchsupport::RunPacingProbe(form, options.seconds));
    return 0;
}
