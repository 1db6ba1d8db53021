// Ardenwick's window at run time: the step, the object's drawing, the
// recording and the handlers of the buttons and the Control Pad.
#include "MainForm.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QSlider>
#include <cmath>

#include "AboutBox.h"
#include "GrUtils5Raster.h"
#include "InstructForm.h"
#include "ModelingForm.h"
#include "NumberFormat.h"
#include "Widgets.h"

namespace ardenwick {

using namespace shell;

void TMainForm::SetupDemo() {
    Graphics->ObjectColor = clRed;
    Random.SeedFromClock();
    GrUtils5& g = *Graphics;
    g.InitTrigTables();
    g.ViewDistance = 1860;
    g.RotateScale = 0.7;
    g.VertsPerFace = 4;
    g.BandCount = 8;
    g.SegmentCount = 8;
    const float half = static_cast<float>(std::sqrt(2.0) / 2);
    g.LightVector = {half, 0, -half};
    Random.SeedFromClock();
    Run->Setup();
}

void TMainForm::StepDemo() {
    DrawObject();
    switch (Run->RunState) {
        case rsRunning:
            Run->AnalysisDone = false;
            RecordStep();
            break;
        case rsPlotting:
            if (!Run->AnalysisDone) {
                AnalyseRun();
                Run->AnalysisDone = true;
            }
            break;
        case rsAnalysed:
            if (ModelingForm->isVisible()) ModelingForm->RefreshModel();
            break;
        case rsPractice:
            break;
    }
}

void TMainForm::DrawObject() {
    Run->ReadCharacteristics();
    QImage& bitmap = ObjectPaint->Picture;
    const QSize size = bitmap.deviceIndependentSize().toSize();
    const ObjectRadii radii = ObjectRun::Radii(Run->ShapeValue, size.height() / 3);
    GrUtils5& g = *Graphics;
    // Stored in 16 bits as the unit keeps them (wrapping beyond any real window).
    g.RadiusX = static_cast<std::int16_t>(radii.X);
    g.RadiusY = static_cast<std::int16_t>(radii.Y);
    g.RadiusZ = static_cast<std::int16_t>(radii.Z);
    g.MakeSphere(ObjectFaces);
    g.RotateFaces(ObjectFaces, 'x', 2 * Run->AxisValue, 0, 0, 0);
    g.ProjectFaces(ObjectFaces, Run->PositionValue * size.width() / 2600, 0, 0);
    ClearBitmap(clBlack, bitmap);
    DrawFaces(g, ObjectFaces, bitmap);
    ObjectPaint->update();
}

void TMainForm::RecordStep() {
    const RecordEvent event = Run->RecordStep();
    shell::ShowInBox(ETcounter, Format("%3d", static_cast<int>(Run->ElapsedSeconds)));
    if (event == RecordEvent::RecordingBegan) {
        Graphics->ObjectColor = clLime;
        SetStatus("Recording", clLime);
    } else if (event == RecordEvent::RunComplete) {
        StatusBox->setText("Plotting");
    }
}

void TMainForm::SetStatus(const QString& text, TColor colour) {
    SetBackground(StatusBox, colour);
    StatusBox->setText(text);
}

void TMainForm::MouseTrackChange(int position) {
    Run->MouseValue = position;
}

void TMainForm::StartBtnClick() {
    if (!Run->Start()) return;
    StatusBox->setText("Started");
    SetHighlight(-1);
    GraphsShowRun = false;
    ClearGraphs();
}

void TMainForm::ResetBtnClick() {
    if (!Run->Abort()) return;
    SetStatus("Practice", clRed);
    Graphics->ObjectColor = clRed;
}

void TMainForm::ModelBtnClick() {
    if (!Run->CanFitModel()) return;
    // A run completed in the last step has not been analysed yet; the model
    // window would mark it analysed and fit a stale choice, so the analysis
    // runs first.
    if (Run->RunState == rsPlotting && !Run->AnalysisDone) {
        AnalyseRun();
        Run->AnalysisDone = true;
    }
    ModelingForm->Characteristic.SetItemIndex(Run->ChosenCharacteristic);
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
