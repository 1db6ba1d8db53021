// Runs the real Zolkin window with the target moving every second and reports
// its achieved rate, jitter and CPU use ("[seconds] [--baseline]
// [--load N]", see PacingProbe.h).
#include <QApplication>
#include <QTimer>

#include "MainForm.h"
#include "PacingProbe.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    const auto options = benchsupport::ParseProbeOptions(argc, argv);
    zolkin::TMainForm form;
    // Move the target every second so the arm keeps moving while measured.
    QTimer mover;
    int place = 0;
    QObject::connect(&mover, &QTimer::timeout, [&] {
        ++place;
        form.Mailbox.Change([place](zolkin::Inputs& in) {
            in.TargetX = place % 2 ? 60 : -60;
            in.TargetY = place % 3 ? 80 : -50;
        });
    });
    mover.start(1000);
    if (options.baseline) benchsupport::RunBaseline(form, options.seconds);
    benchsupport::PrintPacingReport("Zolkin", benchsupport::RunPacingProbe(form, options.seconds));
    return 0;
}
