// Ardenwick's window at run time: the step, the object's drawing, the
// counter and status of a run, the handlers of the buttons and what their
// requests did, and the fresh start.
#include "MainForm.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QSlider>
#include <utility>

#include "FirstDifference.h"
#include "GrUtils5Raster.h"
#include "ModelingForm.h"
#include "NumberFormat.h"
#include "Widgets.h"

namespace ardenwick {

using namespace shell;

void TMainForm::StepDemo() {
    const StepEvent event = Tick(*Run, inputs_).Step;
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
    // Posed for the picture as it is: a layout between two steps (a new
    // lettering size while paused) shows the object at once as the next step will.
    QImage& bitmap = ObjectPaint->Picture;
    const QSize box = bitmap.deviceIndependentSize().toSize();
    const ObjectValues object = Run->ObjectIn(box.width(), box.height());
    GrUtils5& g = *Graphics;
    // Stored in 16 bits as the unit keeps them (wrapping beyond any real window).
    g.RadiusX = static_cast<std::int16_t>(object.Radii.X);
    g.RadiusY = static_cast<std::int16_t>(object.Radii.Y);
    g.RadiusZ = static_cast<std::int16_t>(object.Radii.Z);
    g.ObjectColor = object.Color;
    g.MakeSphere(ObjectFaces);
    g.RotateFaces(ObjectFaces, 'x', object.TiltAngle, 0, 0, 0);
    g.ProjectFaces(ObjectFaces, object.OffsetX, 0, 0);
    ClearBitmap(clBlack, bitmap);
    DrawFaces(g, ObjectFaces, bitmap);
    ObjectPaint->update();
}

void TMainForm::ShowRecordStep(StepEvent event) {
    shell::ShowInBox(ETcounter, Format("%3d", static_cast<int>(Run->ElapsedSeconds)));
    if (event == StepEvent::RecordingBegan) {
        SetStatus(tr("Recording", "run status"), clLime);
    } else if (event == StepEvent::RunComplete) {
        StatusBox->setText(tr("Plotting", "run status"));
    }
}

void TMainForm::TakeInputs() {
    // The session from a fresh start (start-up, a reset, a set-up) is kept
    // as a recording, so a finished run can be saved and replayed. It is
    // armed here, before the delivery with the fresh start, once the
    // controls stand where the fresh start put them; a recording the user
    // started, or a replay, keeps the deliveries to itself.
    if (std::exchange(sessionDue_, false) && !History.RecordingOn() && !History.Replaying())
        History.ArmRecording(CurrentSetup(), /*shown=*/false);
    History.Deliver();
    ShowAnswers();
}

void TMainForm::ShowModelState() {
    const ObjectRun& run = *Run;
    if (run.Stepped) {
        DrawObject();
    } else {
        ObjectPaint->Picture.fill(Qt::black);
        ObjectPaint->update();
    }
    // The status follows the run state, in the colour the object takes:
    // red until recording begins, lime from then to the analysis (a run
    // started right after the last sample keeps the lime of the one before).
    QString status = tr("Practice", "run status");
    if (run.RunState == rsRunning)
        status = run.RunCounter < 0 ? tr("Started", "run status") : tr("Recording", "run status");
    else if (run.RunState == rsPlotting)
        status = tr("Plotting", "run status");
    SetStatus(status, run.ObjectColor);
    ETcounter->setText(run.Counted ? Format("%3d", static_cast<int>(run.ElapsedSeconds))
                                   : QString("0"));
    // The graphs and the highlight show the analysed run until the next
    // Start; the correlations stay until a fresh start.
    GraphsShowRun = run.RunState == rsAnalysed;
    if (GraphsShowRun)
        PlotGraphs();
    else
        ClearGraphs();
    if (run.HasAnalysis) {
        ShowCorrelations();
    } else {
        for (GraphGroup* g : {&PositionGroup, &AxisGroup, &ShapeGroup})
            for (QLineEdit* box : g->Edits) box->clear();
    }
    SetHighlight(GraphsShowRun ? run.AnalysisChoice : -1);
    ModelingForm->ShowModelState();
}

void TMainForm::SetStatus(const QString& text, TColor colour) {
    SetBackground(StatusBox, colour);
    StatusBox->setText(text);
}

void TMainForm::StartBtnClick() {
    Mailbox.Ask([](Requests& r) { r.Start = true; });
}

void TMainForm::ResetBtnClick() {
    Mailbox.Ask([](Requests& r) { r.Abort = true; });
}

void TMainForm::ModelBtnClick() {
    Mailbox.Ask([](Requests& r) { r.FitModel = true; });
    // The model window opens only on a complete run, which the model knows:
    // the request is handed over now, between two steps, and answered.
    TakeInputsNow();
    const FitOpening opening = CopyBetweenTicks(Run->Answered.Fit);
    if (opening == FitOpening::Open || opening == FitOpening::AnalysedThenOpen)
        ModelingForm->ShowModal();
}

void TMainForm::ShowAnswers() {
    const RequestAnswers& answered = Run->Answered;
    if (answered.Aborted) SetStatus(tr("Practice", "run status"), clRed);
    if (answered.Started) {
        StatusBox->setText(tr("Started", "run status"));
        SetHighlight(-1);
        GraphsShowRun = false;
        ClearGraphs();
        // The run is held with the Control Pad: a keyboard user is there at once.
        MouseTrack->setFocus(Qt::OtherFocusReason);
    }
    if (answered.Fit == FitOpening::AnalysedThenOpen) ShowAnalysis();
    if (answered.Fit == FitOpening::Open || answered.Fit == FitOpening::AnalysedThenOpen) {
        ModelingForm->InitModelFit();
        // Running, the next step draws the model's curve; paused, no step
        // comes, so the window opens on it drawn here.
        if (IsPaused()) ModelingForm->DrawModel(kModelScale);
    }
    if (answered.FitRedrawn) ModelingForm->DrawModel(kModelScale);
}

void TMainForm::Restart(std::uint32_t seed) {
    if (ModelingForm->isVisible()) ModelingForm->reject();
    ModelingForm->ResetToStart();
    SetStatus(tr("Practice", "run status"), clRed);
    ETcounter->setText("0");
    for (GraphGroup* g : {&PositionGroup, &AxisGroup, &ShapeGroup})
        for (QLineEdit* box : g->Edits) box->clear();
    SetHighlight(-1);
    GraphsShowRun = false;
    ClearGraphs();
    ObjectPaint->Picture.fill(Qt::black);
    ObjectPaint->update();
    Mailbox.Restart(seed);
    sessionDue_ = true;
}

std::string TMainForm::ModelDifference(const shell::DemoWindow& other) const {
    const auto* twin = dynamic_cast<const TMainForm*>(&other);
    if (!twin) return "the other window is not Ardenwick's";
    return FirstDifference(*Run, *twin->Run);
}

}  // namespace ardenwick
