// Galdony's window at run time: the loop hooks, the control handlers and the
// refresh of the boxes.
#include "MainForm.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QSlider>

#include "AboutBox.h"
#include "Controls.h"
#include "Dock.h"
#include "InstructForm.h"
#include "NumberFormat.h"
#include "Widgets.h"

namespace galdony {

using shell::Format;

// Setup deferred to the loop's first call; the order of its steps matters because each relies on
// the state left by the one before.
void TMainForm::FirstCallSetup() {
    DockPanels();
    DiagramPaint->SizePictureToBox();
    // Seeding must come before Start, which saves the generator for later restarts and then draws
    // from it.
    SeedRandom(Model.Random);
    Model.Start();
    ShowWeights();
    // The controls take their places before the lines are drawn, since the lines are laid out from
    // the controls' positions.
    ArrangeDiagram(DiagramBox->width(), DiagramBox->height());
    DrawDiagram();
    DiagramPaint->update();
}

// The step comes first, so the boxes show the signals it has just produced. A step never alters
// the weights, so their boxes are left alone.
void TMainForm::SimulationTick() {
    Tick(Model);
    ShowValues();
}

void TMainForm::ResetToStart() {
    if (LoopState() == 0) return;  // not started yet
    Model.Restart();
    // Restart has already set the model's references and disturbances to 0; this brings the
    // sliders into line.
    for (int k = 1; k <= 3; ++k) {
        Sliders.MoveTo(RefTrackBars[k], 0);
        Sliders.MoveTo(DTrackBars[k], 0);
    }
    // The sliders wrote their boxes; until the first step every value box is empty.
    for (int k = 1; k <= 3; ++k)
        for (QLineEdit* box :
             {REdits[k], PEdits[k], EEdits[k], QiEdits[k], QoEdits[k], EVEdits[k], DEdits[k]})
            box->clear();
    // The first weights are back in the model, while the boxes may still show later ones from
    // Change.
    ShowWeights();
}

// EV and the outputs keep their values; the next step is the first to use the new weights.
void TMainForm::NewWeightsBtnClick() {
    Model.NewWeights();
    ShowWeights();
}

void TMainForm::InstructionBtnClick() {
    InstructForm->ShowInstructions();
}

void TMainForm::AboutBtnClick() {
    AboutBox->ShowCentred();
}

void TMainForm::ExitBtnClick() {
    QApplication::quit();
}

void TMainForm::ShowWeights() {
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= 3; ++j) {
            // The width of 5 is a minimum: 0.57735 shows as "0.577" and -0.57735 takes six
            // characters, "-0.577".
            shell::ShowInBox(InWeightEdits[k][j], Format("%5.3f", Model.Systems[k].InWeights[j]));
            shell::ShowInBox(OutWeightEdits[k][j], Format("%5.3f", Model.Systems[k].OutWeights[j]));
        }
}

void TMainForm::ShowValues() {
    for (int k = 1; k <= 3; ++k) {
        const SystemType& s = Model.Systems[k];
        const QString p = Format("%5.1f", s.P);
        shell::ShowInBox(PEdits[k], p);
        shell::ShowInBox(QiEdits[k], p);
        shell::ShowInBox(REdits[k], Format("%5.1f", s.R));
        shell::ShowInBox(EEdits[k], Format("%5.1f", s.E));
        shell::ShowInBox(QoEdits[k], Format("%5.1f", s.Qo));
        shell::ShowInBox(DEdits[k], Format("%5.1f", s.D));
        shell::ShowInBox(EVEdits[k], Format("%5.1f", Model.EV[k]));
    }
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

// Reads the model, not the boxes, so after a reset it gives zeros although the boxes are empty.
QString TMainForm::DiagramDescription() const {
    const QString colours[] = {QString(), tr("yellow"), tr("red"), tr("green")};
    const auto shown = [](double v) { return Format("%.1f", v); };
    QStringList parts;
    for (int k = 1; k <= 3; ++k) {
        const SystemType& s = Model.Systems[k];
        // Passing all seven strings to one arg call replaces the markers in a single pass, so
        // inserted text is not searched for markers.
        parts << tr("System %1 (%2): reference %3, perception %4, error %5, output %6, "
                    "disturbance %7.")
                     .arg(QString::number(k), colours[k], shown(s.R), shown(s.P), shown(s.E),
                          shown(s.Qo), shown(s.D));
    }
    parts << tr("Environmental variables: EV 1 %1, EV 2 %2, EV 3 %3.")
                 .arg(shown(Model.EV[1]), shown(Model.EV[2]), shown(Model.EV[3]));
    return parts.join(' ');
}

// These amounts restate the slider's steps and range divided by 100, so they must change together
// with TrackBar and kSliderEnd.
QStringList TMainForm::OwnKeys() {
    return {tr("Left, Right on a Reference or Disturbance slider: change it by 0.01"),
            tr("Page Up, Page Down on such a slider: change it by 0.10"),
            tr("Home, End on such a slider: -9.99, +9.99"),
            tr("Space on Change: new random weights")};
}

// Subtracting this point turns box coordinates into picture coordinates: with an origin of (2,
// 18), box point (70, 90) is picture point (68, 72).
QPoint TMainForm::PictureOrigin() const {
    return DiagramPaint->pos();
}

}  // namespace galdony
