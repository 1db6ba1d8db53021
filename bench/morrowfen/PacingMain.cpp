// Runs the real Morrowfen window with its graphs showing and reports its
// achieved rate, jitter and CPU use ("[seconds] [--baseline]
// [--load N]", see PacingProbe.h).
#include <QApplication>

#include "MainForm.h"
#include "PacingProbe.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    const auto options = benchsupport::ParseProbeOptions(argc, argv);
    morrowfen::TMainForm form;
    form.SetGraphsClick();
    if (options.baseline) benchsupport::RunBaseline(form, options.seconds);
    benchsupport::PrintPacingReport("Morrowfen",
                                    benchsupport::RunPacingProbe(form, options.seconds));
    return 0;
}
