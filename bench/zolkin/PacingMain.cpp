// Runs the real Zolkin window for five seconds (offscreen or under a display)
// with the target moving, and reports its achieved rate against 60 steps a
// second, its tick-start jitter and its CPU use. With "--baseline" it first
// measures a bare window with an empty tick at the same rate, the ceiling
// this machine allows now.
#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <cstring>

#include "DemoWindow.h"
#include "MainForm.h"
#include "PacingProbe.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    double seconds = 5.0;
    bool baseline = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--baseline") == 0)
            baseline = true;
        else if (std::atof(argv[i]) > 0)
            seconds = std::atof(argv[i]);
    }
    if (baseline) {
        benchsupport::BareWindow bare({zolkin::TMainForm::kStepsPerSecond,
                                       shell::WaitEvents::Inside, shell::WaitEnd::AtLeast});
        benchsupport::PrintPacingReport("Bare window", benchsupport::RunPacingProbe(bare, seconds));
    }
    zolkin::TMainForm form;
    // Move the target every second so the arm keeps moving while measured.
    QTimer mover;
    int place = 0;
    QObject::connect(&mover, &QTimer::timeout, [&] {
        ++place;
        form.Arm.TargetX = place % 2 ? 60 : -60;
        form.Arm.TargetY = place % 3 ? 80 : -50;
    });
    mover.start(1000);
    benchsupport::PrintPacingReport("Zolkin", benchsupport::RunPacingProbe(form, seconds));
    return 0;
}
