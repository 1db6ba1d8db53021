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
    AboutBox.MakeWith([this] {
        return new shell::TAboutBox({"Dravik Demonstration", "Dravik", "1.10", "10/11/2009"}, this);
    });

    // The model starts with no reference offset, no impulse and the default length.
    InitPendulum(Model);
    // Sets the first remembered positions; the pictures have no size yet.
    DrawPendulum(PoseOf(Model));
    // Room for the ticks of a long stall of the window's thread, so that a
    // tick seldom allocates.
    unshown_.reserve(1024);
    showing_.reserve(1024);

    Display->OnMouseMove = [this](QMouseEvent* e) { DisplayMouseMove(e); };
    connect(ControlTogBtn, &QPushButton::clicked, this, &TMainForm::ControlTogBtnClick);
    connect(ForceTogBtn, &QPushButton::clicked, this, &TMainForm::ForceTogBtnClick);
    connect(ImpulseBtn, &QPushButton::clicked, this, &TMainForm::ImpulseBtnClick);
    connect(SpinEditImpL, &QSpinBox::valueChanged, this, &TMainForm::SpinEditImpLChange);
    connect(ResetBtn, &QPushButton::clicked, this, &TMainForm::ResetBtnClick);
    connect(AboutBtn, &QPushButton::clicked, this, &TMainForm::AboutBtnClick);
    connect(ExitBtn, &QPushButton::clicked, this, &TMainForm::ExitBtnClick);
    MakeAccessible();

    // The steps run on a thread of its own, at real-time priority where the
    // system grants it; input takes the model lock, so it acts between two
    // steps. (Under test services the window's own idle calls step it, with
    // events handled inside the wait, between two steps.)
    StartLoop({kStepsPerSecond, shell::WaitEvents::Inside, shell::WaitEnd::AtLeast,
               /*SpinOnly=*/false, /*OwnThread=*/true, /*RealTime=*/true});
    // The picture is the display panel: pendulum, graph and their captions.
    InstallTools({DisplayPanel, Qt::TopRightCorner, "Dravik", [this] { return ExportCsv(Model); }});
}

TMainForm::~TMainForm() {
    StopLoop();
}

void TMainForm::FirstCallSetup() {
    LayOutPictures(PendulumDisplay::kFirstTrackOffset);
    CopyToScreen();
}

void TMainForm::SimulationTick() {
    TakeTick(false);
}

void TMainForm::SingleStep() {
    TakeTick(true);
}

void TMainForm::TakeTick(bool singleStep) {
    const TickEvents events = Tick(Model);
    const bool pendulumOnly = !events.Frame && (singleStep || SlowMotionShowsPendulum());
    if (events.Frame || pendulumOnly || events.ImpulseStarts || events.ImpulseEnds)
        unshown_.push_back({PoseOf(Model), events, pendulumOnly});
}

bool TMainForm::SlowMotionShowsPendulum() const {
    const int slowMotion = Loop().SlowMotion();
    // StepCount has counted this tick: the frames come where it was a
    // multiple of StepsPerFrame before.
    return slowMotion > 1 && (Model.StepCount - 1) % (StepsPerFrame / slowMotion) == 0;
}

void TMainForm::ShowTicks() {
    {
        auto lock = LockModel();
        if (unshown_.empty()) return;
        std::swap(showing_, unshown_);
    }
    for (const ShownTick& tick : showing_) {
        if (tick.Events.Frame)
            DrawFrame(tick);
        else if (tick.PendulumOnly)
            DrawPendulum(tick.Pose);
        Pictures.DrawImpulseMarker(tick.Pose, tick.Events.ImpulseStarts, tick.Events.ImpulseEnds);
    }
    showing_.clear();
    CopyToScreen();
}

void TMainForm::DrawPendulum(const PendulumPose& pose) {
    Pictures.DrawPendulumFrame(pose);
    Pictures.DrawReferenceTick(pose);
}

void TMainForm::DrawFrame(const ShownTick& tick) {
    DrawPendulum(tick.Pose);
    Pictures.DrawGraphColumn(tick.Pose, tick.Events.GraphColumn);
    if (tick.Events.GraphWrapped) Pictures.ClearGraph();
}

void TMainForm::CopyToScreen() {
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
    auto lock = LockModel();
    SetGraphWidth(Model, Pictures.GraphWidth());
}

void TMainForm::DisplayMouseMove(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    MoveReferenceTo(shell::ToPixel(event->position().x()));
}

void TMainForm::MoveReferenceTo(int x) {
    auto lock = LockModel();
    SetMouseReference(Model, x - Pictures.MidX);
}

void TMainForm::ControlTogBtnClick() {
    auto lock = LockModel();
    ToggleControl(Model);
    ControlTogBtn->setText(Model.ControlOn ? "Turn &Control OFF" : "Turn &Control ON");
}

void TMainForm::ForceTogBtnClick() {
    auto lock = LockModel();
    ForceTogBtn->setText(Model.ExtForce == 0 ? "Turn &Force OFF" : "Turn &Force ON");
    ToggleForce(Model);
}

void TMainForm::ImpulseBtnClick() {
    auto lock = LockModel();
    StartImpulse(Model);
}

void TMainForm::SpinEditImpLChange(int value) {
    auto lock = LockModel();
    SetImpulseLength(Model, value);
    SpeakImpulseLength();
}

void TMainForm::ResetBtnClick() {
    auto lock = LockModel();
    // What the old run left undrawn is dropped with it.
    unshown_.clear();
    Pictures.ClearDisplay();
    ResetModel(Model);
    SpinEditImpL->setValue(Model.ImpulseLength);
    ControlTogBtn->setText("Turn &Control OFF");
    ForceTogBtn->setText("Turn &Force ON");
}

void TMainForm::ResetToStart() {
    // As the constructor and the first call leave them: the remembered
    // positions from the upright start, both pictures laid out anew and white.
    auto lock = LockModel();
    unshown_.clear();
    Model = PendulumModel();
    InitPendulum(Model);
    Pictures = PendulumDisplay();
    DrawPendulum(PoseOf(Model));
    LayOutPictures(PendulumDisplay::kFirstTrackOffset);
    CopyToScreen();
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
