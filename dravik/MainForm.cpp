#include "MainForm.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>

#include "AboutBox.h"
#include "NumberFormat.h"
#include "Widgets.h"

namespace dravik {

TMainForm::TMainForm(QWidget* parent) : shell::DemoWindow(parent) {
    BuildLayout();
    AboutBox = new shell::TAboutBox({"Dravik Demonstration", "Dravik", "1.10", "10/11/2009"}, this);

    Model.MouseRefX = 0;
    Model.StepCount = 0;
    InitPendulum(Model);
    Model.ImpulseLength = DefaultImpulseLength;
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

    // Pending events are handled inside the wait, between two steps.
    StartLoop({kStepsPerSecond, shell::WaitEvents::Inside, shell::WaitEnd::AtLeast});
}

void TMainForm::FirstCallSetup() {
    Pictures.Ratio = Display->PictureRatio();
    Pictures.LayoutDisplay(Display->size(), PendulumDisplay::kFirstTrackOffset);
    Pictures.LayoutGraph(GraphDisplay->size());
    Display->update(Pictures.TakeDisplayDirty());
    GraphDisplay->update(Pictures.TakeGraphDirty());
}

void TMainForm::SimulationTick() {
    StepModel(Model);
    if (Model.StepCount % kStepsPerFrame == 0) DrawFrame();
    Pictures.DrawImpulseMarker(Model);
    ImpulseCountdown(Model);
    ++Model.StepCount;
}

void TMainForm::DrawFrame() {
    Pictures.DrawPendulumFrame(Model);
    Pictures.DrawReferenceTick(Model);
    if (Pictures.DrawGraphColumn(Model)) Model.StepCount = 0;
    // Copy only what changed: a full copy of the display costs more than a period.
    Display->update(Pictures.TakeDisplayDirty());
    GraphDisplay->update(Pictures.TakeGraphDirty());
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    shell::DemoWindow::resizeEvent(event);
    FormResize();
}

void TMainForm::FormResize() {
    // The layout has already given the paint boxes their new sizes.
    Pictures.Ratio = Display->PictureRatio();
    Pictures.LayoutDisplay(Display->size(), PendulumDisplay::kResizeTrackOffset);
    Pictures.LayoutGraph(GraphDisplay->size());
}

void TMainForm::DisplayMouseMove(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    Model.MouseRefX = shell::ToPixel(event->position().x()) - Pictures.MidX;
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
    Model.ImpulseLength = value;
}

void TMainForm::ResetBtnClick() {
    Pictures.ClearDisplay();
    ResetModel(Model);
    SpinEditImpL->setValue(Model.ImpulseLength);
    ControlTogBtn->setText("Turn &Control OFF");
    ForceTogBtn->setText("Turn &Force ON");
}

void TMainForm::AboutBtnClick() {
    AboutBox->ShowCentred();
}

void TMainForm::ExitBtnClick() {
    QApplication::quit();
}

}  // namespace dravik
