// Galdony's window at run time: the loop hooks, the control handlers and the
// refresh of the boxes.
#include "MainForm.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QSlider>

#include "AboutBox.h"
#include "Controls.h"
#include "InstructForm.h"
#include "NumberFormat.h"
#include "Widgets.h"

namespace galdony {

using shell::Format;

void TMainForm::FirstCallSetup() {
    AlignPanels();
    DiagramPaint->SizePictureToBox();
    Random.SeedFromClock();
    Model.NewWeights(Random.AsFunction());
    ShowWeights();
    ArrangeDiagram(DiagramBox->width(), DiagramBox->height());
    DrawDiagram();
    DiagramPaint->update();
}

void TMainForm::SimulationTick() {
    StepSystems(Model);
    ShowValues();
}

void TMainForm::RefTrackBarChange(int k) {
    Model.SetReference(k, RefTrackBars[k]->value());
    shell::ShowInBox(REdits[k], Format("%5.1f", Model.Systems[k].R));
}

void TMainForm::DTrackBarChange(int k) {
    Model.SetDisturbance(k, DTrackBars[k]->value());
    shell::ShowInBox(DEdits[k], Format("%5.1f", Model.Systems[k].D));
}

void TMainForm::NewWeightsBtnClick() {
    Model.NewWeights(Random.AsFunction());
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
    AlignPanels();
}

// The control panel is docked to the left at its scaled width and the diagram
// box fills the rest; the paint box fills the diagram box inside its frame.
// Only the alignment follows the window: the picture and the diagram controls
// keep what the first call gave them.
void TMainForm::AlignPanels() {
    const int controlWidth = ControlBox->width();
    ControlBox->setGeometry(0, 0, controlWidth, height());
    DiagramBox->setGeometry(controlWidth, 0, std::max(0, width() - controlWidth), height());
    DiagramPaint->setGeometry(DiagramBox->contentsRect());
}

QPoint TMainForm::PictureOrigin() const {
    return DiagramPaint->pos();
}

}  // namespace galdony
