// Runs the real Kelvane window (offscreen or under a display) and reports its
// achieved rate, tick-start jitter and CPU use at "Fast" (60,000 ticks a
// second) or, with "--slow", at "Slow" (100). With "--baseline" it first
// measures a bare window with an empty tick at the same rate: the ceiling
// this machine allows in the same run.
#include <QApplication>
#include <QRadioButton>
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
    bool baseline = false, slow = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--baseline") == 0)
            baseline = true;
        else if (std::strcmp(argv[i], "--slow") == 0)
            slow = true;
        else if (std::atof(argv[i]) > 0)
            seconds = std::atof(argv[i]);
    }
    const double rate = slow ? kelvane::TMainForm::kSlowRate : kelvane::TMainForm::kFastRate;
    if (baseline) {
        benchsupport::BareWindow bare({rate, shell::WaitEvents::None, shell::WaitEnd::AtLeast});
        benchsupport::PrintPacingReport("Bare window", benchsupport::RunPacingProbe(bare, seconds));
    }
    kelvane::TMainForm form;
    if (!slow) form.SpeedRadio.Items[0]->click();
    benchsupport::PrintPacingReport(slow ? "Kelvane Slow" : "Kelvane Fast",
                                    benchsupport::RunPacingProbe(form, seconds));
    return 0;
}
