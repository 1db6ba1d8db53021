// What Morrowfen tells a screen reader: the pictures described from the model,
// and the keys F1 lists.
#include <QCoreApplication>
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
    // The text is passed as a function, not a string, since it depends on the model's state when
    // it is asked for. The picture widgets must already exist here, so the constructor calls this
    // after building the panels.
    shell::DescribePicture(Diagram, tr("Live diagram of the control loop"),
                           [this] { return DiagramDescription(); });
    shell::DescribePicture(GraphSpace, tr("Graph of the loop's signals"),
                           [this] { return GraphDescription(); });
    shell::InstallKeysHelp(this, OwnKeys());
}

QString TMainForm::DiagramDescription() const {
    //: The loop's state in the diagram's description.
    QString state = Model.Paused        ? tr("paused")
                    : Model.NormalSpeed ? tr("normal speed")
                                        : tr("slow speed");
    //: The loop's state (paused, normal speed or slow speed), then that the
    //: disturbance runs by itself.
    if (Model.AutoDisturbance) state = tr("%1, automatic disturbance").arg(state);
    //: A screen reader's description of the block diagram: %1 the loop's state,
    //: then each signal's value.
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
    for (int s = 0; s < kSignals; ++s) {
        if (!plotted[s]) continue;
        const QString name = QCoreApplication::translate("morrowfen", kSignalStyles[s].Item);
        //: A plotted signal in the graph's description: its name (%1), its value (%2).
        traces << tr("%1 %2").arg(name, Shown(values[s]));
    }
    //: The graph's description when it plots no signal.
    if (traces.isEmpty()) traces << tr("no signal");
    //: A screen reader's description of the strip chart: %1 its scale, %2 the
    //: plotted signals with their values.
    return tr("Signals over time, newest on the right, %1 pixels per unit: %2.")
        .arg(shell::Format("%.2f", LoopGraph::ScaleForPosition(SetScale->value())),
             //: Between two plotted signals in the graph's description.
             traces.join(tr(", ", "separator of a list")));
}

// Fixed texts, not derived from the controls: a change to their key handling needs a matching edit
// here.
QStringList TMainForm::OwnKeys() {
    return {tr("Up, Down in Variables to Plot: previous, next signal"),
            tr("Space in Variables to Plot: plot the signal or stop plotting it"),
            tr("Up, Down on Amplitude: larger, smaller traces")};
}

}  // namespace morrowfen
