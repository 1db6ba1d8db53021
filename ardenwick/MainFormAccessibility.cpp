// What Ardenwick's window tells a screen reader: names for its controls, the
// object and the three graphs described from the model, the analysis result
// announced, and the keys F1 lists.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include "Accessibility.h"
#include "MainForm.h"
#include "NumberFormat.h"
#include "Widgets.h"

namespace ardenwick {

namespace {

// A correlation as its box shows it.
QString Shown(double value) {
    return shell::Format("%4.2f", value);
}

}  // namespace

// Reads the captions of the group boxes and labels while naming the controls, so those widgets
// must exist before it runs. The pictures get functions instead of fixed text, so that a
// description is put together from Run's state when it is asked for.
void TMainForm::MakeAccessible() {
    using shell::NameControl;
    NameControl(MouseTrack, tr("Control Pad slider"));
    NameControl(ETcounter, tr("Run time in seconds"));
    NameControl(StatusBox, tr("Run status"));
    // The middle row reads "Disturbance vs Mouse" in every group: its group tells it apart.
    for (GraphGroup* g : {&PositionGroup, &AxisGroup, &ShapeGroup})
        for (int r = 0; r < 3; ++r) {
            const QString label = g->Labels[r]->text();
            //: Name of a correlation box: its group (a characteristic), then its row's label.
            const QString middle = tr("%1: %2", "group: correlation").arg(g->Box->title(), label);
            // Only row 1 takes the group's title in front; the outer rows' labels go in as they
            // are. The label widget is passed along with the name.
            NameControl(g->Edits[r], r == 1 ? middle : label, g->Labels[r]);
        }

    shell::DescribePicture(ObjectPaint, tr("Object", "screen-reader name of the object picture"),
                           [this] { return ObjectDescription(); });
    const GraphGroup* groups[] = {&PositionGroup, &AxisGroup, &ShapeGroup};
    // Each function captures k by value, since by reference it would be left with a loop variable
    // that no longer exists.
    for (int k = 0; k < 3; ++k)
        //: Name of a graph picture; %1 is its characteristic.
        shell::DescribePicture(groups[k]->Graph, tr("%1 graph").arg(groups[k]->Box->title()),
                               [this, k] { return GraphDescription(k); });
    Announcements = std::make_unique<shell::Announcer>(this);
    shell::InstallKeysHelp(this, OwnKeys());
}

QString TMainForm::ObjectDescription() const {
    const ObjectRun& r = *Run;
    QString state;
    switch (r.RunState) {
        case rsPractice:
            state = tr("Practice", "run status");
            break;
        // Adding 59 before dividing rounds the remaining delay up at 60 steps a second: a
        // RunCounter of -120 gives 179 / 60 = 2, -61 gives 2, -60 gives 1 and -1 still gives 1, so
        // the countdown does not reach 0 s.
        case rsRunning:
            // The delay counts down in whole seconds; then the recorded seconds count up.
            state = r.RunCounter < 0
                        ? tr("Started, recording begins in %1 s").arg((59 - r.RunCounter) / 60)
                        : tr("Recording, %1 of 60 s").arg(r.ElapsedSeconds);
            break;
        case rsPlotting:
            state = tr("Plotting", "run status");
            break;
        // An analysed run reads as practice with its result added. A negative AnalysisChoice means
        // no characteristic was chosen, and it must not reach CharacteristicName, which would
        // index before its array.
        case rsAnalysed:
            state = r.AnalysisChoice >= 0
                        ? tr("Practice; the last run's controlled characteristic: %1")
                              .arg(CharacteristicName(r.AnalysisChoice))
                        : tr("Practice; the last run showed no controlled characteristic");
            break;
    }
    return tr("%1. Position %2 (-1000 to 1000), axis orientation %3 (-1000 to 1000), "
              "shape %4 (-800 to 800); Control Pad %5 (-600 to 600).")
        .arg(state)
        .arg(r.PositionValue)
        .arg(r.AxisValue)
        .arg(r.ShapeValue)
        .arg(r.MouseValue);
}

// The characteristic must be 0 to 2, as it indexes the groups and the correlation table unchecked.
// The run state is tested first so that correlations are given only while the graphs show the
// analysed run, even if Corr still holds earlier figures.
QString TMainForm::GraphDescription(int characteristic) const {
    const GraphGroup* groups[] = {&PositionGroup, &AxisGroup, &ShapeGroup};
    const GraphGroup& g = *groups[characteristic];
    const QString name = CharacteristicName(characteristic);
    if (Run->RunState == rsRunning) return tr("%1 graph: empty while a run records.").arg(name);
    if (Run->RunState != rsAnalysed)
        return tr("%1 graph: empty until a run is recorded.").arg(name);
    const Correlations& c = Run->Corr;
    // Rows follow the characteristic and columns the labels from top to bottom, so the two orders
    // must stay matched: characteristic 1 with r = 2 reads CorrAxisMouse under the third label of
    // AxisGroup.
    const double values[3][3] = {{c.CorrPosDist, c.CorrDist1Mouse, c.CorrPosMouse},
                                 {c.CorrAxisDist, c.CorrDist2Mouse, c.CorrAxisMouse},
                                 {c.CorrShapeDist, c.CorrDist3Mouse, c.CorrShapeMouse}};
    QStringList rows;
    for (int r = 0; r < 3; ++r) {
        //: One correlation of a graph description: its label, then its value.
        rows << tr("%1 %2", "correlation and value")
                    .arg(g.Labels[r]->text(), Shown(values[characteristic][r]));
    }
    //: Between the correlations of a graph description.
    const QString correlations = rows.join(tr(", ", "list separator"));
    if (Run->AnalysisChoice == characteristic) {
        return tr("%1 graph of the last run: the characteristic in black, its disturbance "
                  "in green, the Control Pad in red. %2. Highlighted yellow: the controlled "
                  "characteristic.")
            .arg(name, correlations);
    }
    return tr("%1 graph of the last run: the characteristic in black, its disturbance "
              "in green, the Control Pad in red. %2.")
        .arg(name, correlations);
}

QString TMainForm::AnalysisAnnouncement() const {
    const int k = Run->AnalysisChoice;
    if (k < 0) return tr("Analysis result: no characteristic was controlled; none is highlighted.");
    const Correlations& c = Run->Corr;
    // Holds the middle correlation of each group, indexed by characteristic, so the figure
    // announced is the one GraphDescription gives in its second row.
    const double opposed[] = {c.CorrDist1Mouse, c.CorrDist2Mouse, c.CorrDist3Mouse};
    return tr("Analysis result: the controlled characteristic is %1, highlighted yellow "
              "(Disturbance vs Mouse %2).")
        .arg(CharacteristicName(k), Shown(opposed[k]));
}

QString TMainForm::CharacteristicName(int characteristic) {
    const QString names[] = {tr("Position", "characteristic of the object"),
                             tr("Axis Orientation", "characteristic of the object"),
                             tr("Shape", "characteristic of the object")};
    return names[characteristic];
}

QStringList TMainForm::OwnKeys() {
    // The step sizes come from the constants, while the ends -600 and 600 are written into the
    // text and must be changed by hand with the slider's range.
    return {tr("Up, Down on the Control Pad: move it %1 units; hold to keep it moving")
                .arg(kPadKeyStep),
            tr("Page Up, Page Down on the Control Pad: move it %1 units").arg(kPadPageStep),
            tr("Home, End on the Control Pad: to its top (-600), its bottom (600)"),
            tr("Start: a run begins and the focus goes to the Control Pad")};
}

}  // namespace ardenwick
