#include "MainForm.h"

#include <QApplication>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>

#include "AboutBox.h"
#include "Export.h"
#include "NumberFormat.h"
#include "Widgets.h"

namespace dravik {

TMainForm::TMainForm(QWidget* parent) : shell::DemoWindow(parent) {
    BuildLayout();
    AboutBox = new shell::TAboutBox({"Dravik Demonstration", "Dravik", "1.10", "10/11/2009"}, this);

    // The model starts with no reference offset, no impulse and the default length.
    InitPendulum(Model);
    // Sets the first remembered positions; the pictures have no size yet.
    Pictures.DrawPendulumFrame(Model);
    Pictures.DrawReferenceTick(Model);

    Display->OnMouseMove = [this](QMouseEvent* e) { DisplayMouseMove(e); };
    connect(ControlTogBtn, &QPushButton::clicked, this, &TMainForm::ControlTogBtnClick);
    connect(ForceTogBtn, &QPushButton::clicked, this, &TMainForm::ForceTogBtnClick);
    connect(ImpulseBtn, &QPushButton::clicked, this, &TMainForm::ImpulseBtnClick);
    connect(SpinEditImpL, &QSpinBox::valueChanged, this, &TMainForm::SpinEditImpLChange);
    connect(ResetBtn, &QPushButton::clicked, this, &TMainForm::ResetBtnClick);
    connect(AboutBtn, &QPushButton::clicked, this, &TMainForm::AboutBtnClick);
    connect(ExitBtn, &QPushButton::clicked, this, &TMainForm::ExitBtnClick);
    MakeAccessible();

    // Pending events are handled inside the wait, between two steps.
    StartLoop({kStepsPerSecond, shell::WaitEvents::Inside, shell::WaitEnd::AtLeast});
    // The picture is the display panel: pendulum, graph and their captions.
    InstallTools({DisplayPanel, Qt::TopRightCorner, "Dravik", [this] { return ExportCsv(Model); }});
}

void TMainForm::FirstCallSetup() {
    LayOutPictures(PendulumDisplay::kFirstTrackOffset);
    Display->update(Pictures.TakeDisplayDirty());
    GraphDisplay->update(Pictures.TakeGraphDirty());
}

void TMainForm::SimulationTick() {
    TakeTick(false);
}

void TMainForm::SingleStep() {
    TakeTick(true);
}

void TMainForm::TakeTick(bool singleStep) {
    const TickEvents events = Tick(Model);
    if (events.Frame)
        DrawFrame(events);
    else if (singleStep || SlowMotionShowsPendulum())
        ShowPendulum();
    Pictures.DrawImpulseMarker(Model, events.ImpulseStarts, events.ImpulseEnds);
}

bool TMainForm::SlowMotionShowsPendulum() const {
    const int slowMotion = Loop().SlowMotion();
    // StepCount has counted this tick: the frames come where it was a
    // multiple of StepsPerFrame before.
    return slowMotion > 1 && (Model.StepCount - 1) % (StepsPerFrame / slowMotion) == 0;
}

void TMainForm::ShowPendulum() {
    Pictures.DrawPendulumFrame(Model);
    Pictures.DrawReferenceTick(Model);
    Display->update(Pictures.TakeDisplayDirty());
}

void TMainForm::DrawFrame(const TickEvents& events) {
    Pictures.DrawPendulumFrame(Model);
    Pictures.DrawReferenceTick(Model);
    Pictures.DrawGraphColumn(Model, events.GraphColumn);
    if (events.GraphWrapped) Pictures.ClearGraph();
    // Copy only what changed: a full copy of the display costs more than a period.
    Display->update(Pictures.TakeDisplayDirty());
    GraphDisplay->update(Pictures.TakeGraphDirty());
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    shell::DemoWindow::resizeEvent(event);
    DockPanels();
    LayOutPictures(PendulumDisplay::kResizeTrackOffset);
}

void TMainForm::LayOutPictures(int trackOffset) {
    Pictures.Ratio = Display->PictureRatio();
    Pictures.LayoutDisplay(Display->size(), trackOffset);
    Pictures.LayoutGraph(GraphDisplay->size());
    SetGraphWidth(Model, Pictures.GraphWidth());
}

void TMainForm::DisplayMouseMove(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    MoveReferenceTo(shell::ToPixel(event->position().x()));
}

void TMainForm::MoveReferenceTo(int x) {
    SetMouseReference(Model, x - Pictures.MidX);
}

void TMainForm::ControlTogBtnClick() {
    ToggleControl(Model);
    ControlTogBtn->setText(Model.ControlOn ? "Turn &Control OFF" : "Turn &Control ON");
}

void TMainForm::ForceTogBtnClick() {
    ForceTogBtn->setText(Model.ExtForce == 0 ? "Turn &Force OFF" : "Turn &Force ON");
    ToggleForce(Model);
}

void TMainForm::ImpulseBtnClick() {
    StartImpulse(Model);
}

void TMainForm::SpinEditImpLChange(int value) {
    SetImpulseLength(Model, value);
    SpeakImpulseLength();
}

void TMainForm::ResetBtnClick() {
    Pictures.ClearDisplay();
    ResetModel(Model);
    SpinEditImpL->setValue(Model.ImpulseLength);
    ControlTogBtn->setText("Turn &Control OFF");
    ForceTogBtn->setText("Turn &Force ON");
}

void TMainForm::ResetToStart() {
    // As the constructor and the first call leave them: the remembered
    // positions from the upright start, both pictures laid out anew and white.
    Model = PendulumModel();
    InitPendulum(Model);
    Pictures = PendulumDisplay();
    Pictures.DrawPendulumFrame(Model);
    Pictures.DrawReferenceTick(Model);
    LayOutPictures(PendulumDisplay::kFirstTrackOffset);
    Display->update(Pictures.TakeDisplayDirty());
    GraphDisplay->update(Pictures.TakeGraphDirty());
    SpinEditImpL->setValue(Model.ImpulseLength);
    ControlTogBtn->setText(kControlOffStartCaption);
    ForceTogBtn->setText("Turn &Force ON");
}

void TMainForm::AboutBtnClick() {
    AboutBox->ShowCentred();
}

void TMainForm::ExitBtnClick() {
    QApplication::quit();
}

}  // namespace dravik
