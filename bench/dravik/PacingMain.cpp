// Runs the real Dravik window for five seconds (offscreen or under a display)
// and reports its achieved rate against 6000 steps a second, its tick-start
// jitter and its CPU use. With "--baseline" it first measures a bare window
// with an empty tick at the same rate, the ceiling this machine allows now.
#include <QApplication>
#include <cstdlib>
#include <cstring>

#include "DemoWindow.h"
#include "MainForm.h"
#include "PacingProbe.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    QApplication::setApplicationName("Dravik");
    double seconds = 5.0;
    bool baseline = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--baseline") == 0)
            baseline = true;
        else if (std::atof(argv[i]) > 0)
            seconds = std::atof(argv[i]);
    }
    if (baseline) {
        benchsupport::BareWindow bare({dravik::TMainForm::kStepsPerSecond,
                                       shell::WaitEvents::Inside, shell::WaitEnd::AtLeast});
        benchsupport::PrintPacingReport("Bare window", benchsupport::RunPacingProbe(bare, seconds));
    }
    dravik::TMainForm form;
    form.Model.MouseRefX = 150;  // keep the pendulum moving while measured
    benchsupport::PrintPacingReport("Dravik", benchsupport::RunPacingProbe(form, seconds));
    return 0;
}
