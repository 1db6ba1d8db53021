// Runs the real Kelvane window at "Fast" (60,000 ticks a second; the default,
// or "--fast") or, with "--slow", at "Slow" (100), and reports its achieved
// rate, jitter and CPU use ("[seconds] [--fast | --slow] [--baseline]
// [--load N]", see PacingProbe.h).
#include <QApplication>
#include <QRadioButton>
#include <cstring>

#include "MainForm.h"
#include "PacingProbe.h"
#include "Widgets.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::InitApplication(app);
    const auto options = benchsupport::ParseProbeOptions(argc, argv);
    bool slow = false;
    for (int i = 1; i < argc; ++i) slow = slow || std::strcmp(argv[i], "--slow") == 0;
    kelvane::TMainForm form;
    if (!slow) {
        form.SpeedRadio.Items[0]->click();
        form.TakeInputsNow();  // the rate the probe reads before the loop runs
    }
    if (options.baseline) benchsupport::RunBaseline(form, options.seconds);
    benchsupport::PrintPacingReport(slow ? "Kelvane Slow" : "Kelvane Fast",
                                    benchsupport::RunPacingProbe(form, options.seconds));
    return 0;
}
