// What Fenwold tells a screen reader: the pictures described from the model,
// and the keys F1 lists.
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Accessibility.h"
#include "BodePlots.h"
#include "MainForm.h"
#include "NumberFormat.h"
#include "Widgets.h"

namespace fenwold {

namespace {
QString OneDecimal(double v) {
    return shell::Format("%.1f", v);
}
// Seconds of simulated time per plotted column.
constexpr double kColumnSeconds = 0.005;
}  // namespace

void TMainForm::DescribeForScreenReaders() {
    shell::DescribePicture(DiagramImage, tr("Picture of the load"),
                           [this] { return LoadDescription(); });
    shell::DescribePicture(TimePlotPaint, tr("Time plot of the step response"),
                           [this] { return TimePlotDescription(); });
    for (int k = 0; k < 3; ++k) {
        const QString title = QCoreApplication::translate("fenwold", kBodeTitles[k]);
        //: screen-reader name of a Bode plot; %1 is the load's title, as above the plot
        shell::DescribePicture(BodePaint[k], tr("Bode plot, %1").arg(title),
                               [this, k] { return BodeDescription(k); });
    }
    shell::InstallKeysHelp(this, OwnKeys());
}

QString TMainForm::LoadDescription() const {
    const TwoLevelLoad& load = model_.Load;
    return tr("A mass on a spring and a damper, pushed by the controller's force. "
              "Load mass %1, spring %2, damping %3.")
        .arg(OneDecimal(load.LoadMass), OneDecimal(load.Spring), OneDecimal(load.Damping));
}

QString TMainForm::TimePlotDescription() const {
    const std::vector<PlotColumn>& run = model_.Run;
    // Comes first because back() and the dereferenced peak below both need at least one column.
    if (run.empty()) return tr("Empty: no run yet.");
    const PlotColumn& last = run.back();
    // Compares magnitudes but keeps the sign: positions 3, -7 and 5 give a peak of -7.0.
    const auto peak = std::max_element(run.begin(), run.end(), [](const auto& a, const auto& b) {
        return std::fabs(a.Position) < std::fabs(b.Position);
    });
    // Times are column counts at 0.005 s each, so a run of 400 columns reads as 2.00 seconds.
    return tr("The target steps to %1 at %2 seconds; %3 seconds shown. Position (red) peaks "
              "at %4; at the end position %5, velocity %6, force %7.")
        .arg(shell::Format("%.0f", model_.Load.TargetSetting),
             shell::Format("%.2f", kTargetStepColumn * kColumnSeconds),
             shell::Format("%.2f", double(run.size()) * kColumnSeconds), OneDecimal(peak->Position),
             OneDecimal(last.Position), OneDecimal(last.Velocity), OneDecimal(last.Force));
}

QString TMainForm::BodeDescription(int loadCase) const {
    const BodeCurve& curve = model_.Bode[static_cast<size_t>(loadCase)];
    if (curve.front().Frequency == 0) return tr("Empty axes: not measured yet.");
    const auto at = [](const BodePoint& point) {
        //: one marked point of a Bode plot, for a screen reader (two fill the sentence below)
        return tr("at %1 radians per second, ratio %2 and phase %3 degrees")
            .arg(OneDecimal(2 * std::numbers::pi * point.Frequency), RatioLabel(point.Ratio),
                 QString::number(point.Phase));
    };
    //: a Bode plot for a screen reader: %1 its lowest frequency's point, %2 its highest's
    return tr("Force over position error: %1; %2.").arg(at(curve.front()), at(curve.back()));
}

// One slider position is 5 units of target, so the page step of ten positions set in MakeTrack
// gives the 50 named here.
QStringList TMainForm::OwnKeys() {
    return {tr("Left, Right on a gain or load slider: one step down, up"),
            tr("Up, Down on Adjust Ref. Pos.: target 5 higher, lower"),
            tr("Page Up, Page Down on Adjust Ref. Pos.: target 50 higher, lower"),
            tr("Space on Update Bode Plots: measure the three loads (the window waits)")};
}

}  // namespace fenwold
