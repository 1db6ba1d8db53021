// Ardenwick's window at run time: the step, the object's drawing, the
// counter and status of a run, and the handlers of the buttons.
#include "MainForm.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QSlider>

#include "AboutBox.h"
#include "GrUtils5Raster.h"
#include "InstructForm.h"
#include "ModelingForm.h"
#include "NumberFormat.h"
#include "Widgets.h"

namespace ardenwick {

using namespace shell;

void TMainForm::SetupDemo() {
    Graphics->SetUpForTheObject();
    Run->SetupDemo();
}

void TMainForm::StepDemo() {
    const StepEvent event = Run->Tick({ModelingForm->isVisible()});
    DrawObject();
    switch (event) {
        case StepEvent::Counted:
        case StepEvent::RecordingBegan:
        case StepEvent::RunComplete:
            ShowRecordStep(event);
            break;
        case StepEvent::Analysed:
            ShowAnalysis();
            break;
        case StepEvent::FitRefreshed:
            ModelingForm->DrawModel(kModelScale);
            break;
        case StepEvent::None:
            break;
    }
}

void TMainForm::DrawObject() {
    const ObjectValues& object = Run->Object;
    GrUtils5& g = *Graphics;
    // Stored in 16 bits as the unit keeps them (wrapping beyond any real window).
    g.RadiusX = static_cast<std::int16_t>(object.Radii.X);
    g.RadiusY = static_cast<std::int16_t>(object.Radii.Y);
    g.RadiusZ = static_cast<std::int16_t>(object.Radii.Z);
    g.ObjectColor = object.Color;
    g.MakeSphere(ObjectFaces);
    g.RotateFaces(ObjectFaces, 'x', object.TiltAngle, 0, 0, 0);
    g.ProjectFaces(ObjectFaces, object.OffsetX, 0, 0);
    QImage& bitmap = ObjectPaint->Picture;
    ClearBitmap(clBlack, bitmap);
    DrawFaces(g, ObjectFaces, bitmap);
    ObjectPaint->update();
}

void TMainForm::ShowRecordStep(StepEvent event) {
    shell::ShowInBox(ETcounter, Format("%3d", static_cast<int>(Run->ElapsedSeconds)));
    if (event == StepEvent::RecordingBegan) {
        SetStatus("Recording", clLime);
    } else if (event == StepEvent::RunComplete) {
        StatusBox->setText("Plotting");
    }
}

void TMainForm::SetStatus(const QString& text, TColor colour) {
    SetBackground(StatusBox, colour);
    StatusBox->setText(text);
}

void TMainForm::StartBtnClick() {
    if (!Run->Start()) return;
    StatusBox->setText("Started");
    SetHighlight(-1);
    GraphsShowRun = false;
    ClearGraphs();
    // The run is held with the Control Pad: a keyboard user is there at once.
    MouseTrack->setFocus(Qt::OtherFocusReason);
}

void TMainForm::ResetToStart() {
    if (ModelingForm->isVisible()) ModelingForm->reject();
    Run->Restart();
    Sliders.MoveTo(MouseTrack, 0);
    SetStatus("Practice", clRed);
    ETcounter->setText("0");
    for (GraphGroup* g : {&PositionGroup, &AxisGroup, &ShapeGroup})
        for (QLineEdit* box : g->Edits) box->clear();
    SetHighlight(-1);
    GraphsShowRun = false;
    ClearGraphs();
    ObjectPaint->Picture.fill(Qt::black);
    ObjectPaint->update();
    ModelingForm->ResetToStart();
}

void TMainForm::ResetBtnClick() {
    if (!Run->Abort()) return;
    SetStatus("Practice", clRed);
}

void TMainForm::ModelBtnClick() {
    const FitOpening opening = Run->OpenModelFit();
    if (opening == FitOpening::Refused) return;
    if (opening == FitOpening::AnalysedThenOpen) ShowAnalysis();
    ModelingForm->Characteristic.SetItemIndex(Run->ChosenCharacteristic);
    // Running, the next step draws the model's curve; paused, no step
    // comes, so the window opens on it drawn here.
    if (IsPaused()) {
        Run->RefreshModel();
        ModelingForm->DrawModel(kModelScale);
    }
    ModelingForm->ShowModal();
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

}  // namespace ardenwick
