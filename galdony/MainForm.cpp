// Galdony's window at run time: the loop hooks, the restart, the control
// handlers and the refresh of the boxes.
#include "MainForm.h"

#include <QGroupBox>
#include <QLineEdit>

#include "Controls.h"
#include "Dock.h"
#include "FinalSize.h"
#include "FirstDifference.h"
#include "NumberFormat.h"
#include "Widgets.h"

namespace galdony {

using shell::Format;

void TMainForm::FirstCallSetup() {
    DockPanels();
    DiagramPaint->SizePictureToBox();
    ShowWeights(Model);
    ArrangeDiagram(DiagramBox->width(), DiagramBox->height());
    DrawDiagram();
    DiagramPaint->update();
}

void TMainForm::SimulationTick() {
    ShowValues(Tick(Model, inputs_).Signals);
}

void TMainForm::ShowTicks() {
    ShowWeights(Model);
}

void TMainForm::ShowModelState() {
    // The sliders first, as they stood then: they write their own boxes,
    // which the model's then overwrite. The shell then finds them in place.
    if (const std::vector<int>* shown = History.ControlsAt(History.Now())) MoveControlsTo(*shown);
    ShowWeights(Model);
    if (Model.Steps == 0)
        ClearValues();
    else
        ShowValues(Model.Record.Newest());
    // A reference or disturbance box shows its slider's value from the first
    // step on (and before it once the slider has been moved away from 0),
    // also a value handed over after the step, while paused.
    for (int k = 1; k <= 3; ++k)
        for (auto [track, box] :
             {std::pair{RefTrackBars[k], REdits[k]}, {DTrackBars[k], DEdits[k]}}) {
            if (Model.Steps == 0 && track->value() == 0) continue;
            shell::ShowInBox(box, Format("%5.1f", SliderValue(track->value())));
        }
    DiagramPaint->update();
}

void TMainForm::Restart(std::uint32_t seed) {
    ClearValues();
    ShowWeights(Start(seed));
    Mailbox.Restart(seed);
}

void TMainForm::ResetToStart() {
    shell::DemoWindow::ResetToStart();
    ClearValues();
}

std::string TMainForm::ModelDifference(const shell::DemoWindow& other) const {
    return shell::FirstDifference(Model, dynamic_cast<const TMainForm&>(other).Model);
}

void TMainForm::NewWeightsBtnClick() {
    Mailbox.Ask([](Requests& asked) { asked.NewWeights = true; });
}

void TMainForm::ShowWeights(const ThreeSystems& model) {
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= 3; ++j) {
            shell::ShowInBox(InWeightEdits[k][j], Format("%5.3f", model.Systems[k].InWeights[j]));
            shell::ShowInBox(OutWeightEdits[k][j], Format("%5.3f", model.Systems[k].OutWeights[j]));
        }
}

void TMainForm::ShowValues(const SignalRow& after) {
    for (int k = 1; k <= 3; ++k) {
        const QString p = Format("%5.1f", after.P[k]);
        shell::ShowInBox(PEdits[k], p);
        shell::ShowInBox(QiEdits[k], p);
        shell::ShowInBox(REdits[k], Format("%5.1f", after.R[k]));
        shell::ShowInBox(EEdits[k], Format("%5.1f", after.E[k]));
        shell::ShowInBox(QoEdits[k], Format("%5.1f", after.Qo[k]));
        shell::ShowInBox(DEdits[k], Format("%5.1f", after.D[k]));
        shell::ShowInBox(EVEdits[k], Format("%5.1f", after.EV[k]));
    }
}

void TMainForm::ClearValues() {
    for (int k = 1; k <= 3; ++k)
        for (QLineEdit* box :
             {REdits[k], PEdits[k], EEdits[k], QiEdits[k], QoEdits[k], EVEdits[k], DEdits[k]})
            box->clear();
}

void TMainForm::DesignScaleChanged() {
    controlWidth_ = ControlBox->width();
    MeasureDiagram();
    // A window smaller than its new smallest size grows to it (and lays out
    // in its resize); either way it is laid out for its size once more.
    SetSmallestClientSize(this, SmallestClientSize());
    DockPanels();
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    DemoWindow::resizeEvent(event);
    DockPanels();
}

void TMainForm::DockPanels() {
    shell::Dock dock(rect());
    dock.Left(ControlBox, controlWidth_);
    dock.Fill(DiagramBox);
    DiagramPaint->setGeometry(DiagramBox->contentsRect());
    // A resize may arrive before the first call; then only the panels are placed, and
    // FirstCallSetup does the rest.
    if (LoopState() == 0) return;
    DiagramPaint->SizePictureToBox();
    ArrangeDiagram(DiagramBox->width(), DiagramBox->height());
    DrawDiagram();
    DiagramPaint->update();
}

QString TMainForm::DiagramDescription() const {
    const QString colours[] = {QString(),
                               //: Spoken colour of system 1's blocks, put into "System %1 (%2)".
                               tr("yellow"),
                               //: Spoken colour of system 2's blocks, put into "System %1 (%2)".
                               tr("red"),
                               //: Spoken colour of system 3's blocks, put into "System %1 (%2)".
                               tr("green")};
    const auto shown = [](double v) { return Format("%.1f", v); };
    const ThreeSystems model = CopyBetweenTicks(Model);
    QStringList parts;
    for (int k = 1; k <= 3; ++k) {
        const SystemType& s = model.Systems[k];
        //: Spoken description of one system: %1 its number, %2 its colour, then its
        //: signals' values.
        parts << tr("System %1 (%2): reference %3, perception %4, error %5, output %6, "
                    "disturbance %7.")
                     .arg(QString::number(k), colours[k], shown(s.R), shown(s.P), shown(s.E),
                          shown(s.Qo), shown(s.D));
    }
    //: Spoken description; EV 1 to EV 3 are the diagram's names of the variables.
    parts << tr("Environmental variables: EV 1 %1, EV 2 %2, EV 3 %3.")
                 .arg(shown(model.EV[1]), shown(model.EV[2]), shown(model.EV[3]));
    return parts.join(' ');
}

// These amounts restate the slider's steps and range divided by 100, so they must change together
// with TrackBar and kSliderEnd.
QStringList TMainForm::OwnKeys() {
    return {tr("Left, Right on a Reference or Disturbance slider: change it by 0.01"),
            tr("Page Up, Page Down on such a slider: change it by 0.10"),
            tr("Home, End on such a slider: -9.99, +9.99"),
            //: "Change" is the caption of the button in the Weights box.
            tr("Space on Change: new random weights")};
}

// Subtracting this point turns box coordinates into picture coordinates: with an origin of (2,
// 18), box point (70, 90) is picture point (68, 72).
QPoint TMainForm::PictureOrigin() const {
    return DiagramPaint->pos();
}

}  // namespace galdony
