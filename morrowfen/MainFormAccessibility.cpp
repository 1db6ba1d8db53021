// What Morrowfen tells a screen reader: the pictures described from the model,
// and the keys F1 lists.
#include <QListWidget>
#include <QSlider>

#include "Accessibility.h"
#include "MainForm.h"
#include "NumberFormat.h"
#include "Widgets.h"

namespace morrowfen {

namespace {
// A signal as its counter shows it, less the padding.
QString Shown(double v) {
    return shell::Format("%.2f", v);
}
}  // namespace

void TMainForm::DescribeForScreenReaders() {
    shell::DescribePicture(Diagram, tr("Live diagram of the control loop"),
                           [this] { return DiagramDescription(); });
    shell::DescribePicture(GraphSpace, tr("Graph of the loop's signals"),
                           [this] { return GraphDescription(); });
    shell::InstallKeysHelp(this, OwnKeys());
}

QString TMainForm::DiagramDescription() const {
    QString state = Model.Paused        ? tr("paused")
                    : Model.NormalSpeed ? tr("normal speed")
                                        : tr("slow speed");
    if (Model.AutoDisturbance) state += tr(", automatic disturbance");
    return tr("One control loop, %1. Reference %2, perception %3, error %4, output %5, "
              "feedback %6, input %7, disturbance %8.")
        .arg(state, Shown(Model.Reference), Shown(Model.Perception), Shown(Model.Error),
             Shown(Model.OutputQuantity), Shown(Model.FeedbackQuantity), Shown(Model.InputQuantity),
             Shown(Model.Disturbance));
}

QString TMainForm::GraphDescription() const {
    const std::array<double, kSignals> values = SignalValues(Model);
    const std::array<bool, kSignals> plotted = PlottedSignals();
    QStringList traces;
    for (int s = 0; s < kSignals; ++s)
        if (plotted[s]) traces << tr("%1 %2").arg(kSignalStyles[s].Item, Shown(values[s]));
    if (traces.isEmpty()) traces << tr("no signal");
    return tr("Signals over time, newest on the right, %1 pixels per unit: %2.")
        .arg(shell::Format("%.2f", LoopGraph::ScaleForPosition(SetScale->value())),
             traces.join(", "));
}

QStringList TMainForm::OwnKeys() {
    return {tr("Up, Down in Variables to Plot: previous, next signal"),
            tr("Space in Variables to Plot: plot the signal or stop plotting it"),
            tr("Up, Down on Amplitude: larger, smaller traces")};
}

}  // namespace morrowfen
