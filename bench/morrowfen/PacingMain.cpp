// Runs the real Morrowfen window for five seconds (offscreen or under a
// display) and reports its achieved rate, tick-start jitter and CPU use.
#include <QApplication>

#include "MainForm.h"
#include "PacingProbe.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    morrowfen::TMainForm form;
    form.SetGraphsClick();
    const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
    const auto report = benchsupport::RunPacingProbe(form, seconds > 0 ? seconds : 5.0);
    benchsupport::PrintPacingReport("Morrowfen", report);
    return 0;
}
