// Runs the real Ardenwick window with the Control Pad away from the middle and
// reports its achieved rate, jitter and CPU use ("[seconds]
// [--baseline] [--load N] [--paused]", see PacingProbe.h). With "--paused" the
// window stands paused all along: what it costs while a lecture holds it.
#include <QApplication>
#include <QSlider>
#include <QString>

#include "LectureTools.h"
#include "MainForm.h"
#include "PacingProbe.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    const auto options = benchsupport::ParseProbeOptions(argc, argv);
    ardenwick::TMainForm form;
    form.MouseTrack->setValue(-250);
    for (int i = 1; i < argc; ++i)
        if (QString::fromLocal8Bit(argv[i]) == "--paused") form.Tools()->TogglePause();
    if (options.baseline) benchsupport::RunBaseline(form, options.seconds);
    benchsupport::PrintPacingReport("Ardenwick",
                                    benchsupport::RunPacingProbe(form, options.seconds));
    return 0;
}
