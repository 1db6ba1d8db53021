#include "MainForm.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "CheckedFormat.h"
#include "Export.h"
#include "FirstDifference.h"
#include "Rounding.h"
#include "Widgets.h"

namespace dravik {

namespace {

bool SteadyForceOn(const PendulumModel& m) {
    return m.ExtForce == 1.0;
}

}  // namespace

TMainForm::TMainForm(QWidget* parent) : shell::DemoWindow(parent) {
    SetProgram("Dravik", 0);
    Model = Start(Seed());
    BuildLayout();
    ShowStartButtons(Model);
    // Sets the first remembered positions; the pictures have no size yet.
    DrawPendulum(PoseOf(Model));
    // Room for the frames of a long stall of the window's thread.
    showing_.reserve(1024);

    Display->OnMouseMove = [this](QMouseEvent* e) { DisplayMouseMove(e); };
    connect(ControlTogBtn, &QPushButton::clicked, this, &TMainForm::ControlTogBtnClick);
    connect(ForceTogBtn, &QPushButton::clicked, this, &TMainForm::ForceTogBtnClick);
    connect(ImpulseBtn, &QPushButton::clicked, this, &TMainForm::ImpulseBtnClick);
    connect(SpinEditImpL, &QSpinBox::valueChanged, this, &TMainForm::SpinEditImpLChange);
    connect(ResetBtn, &QPushButton::clicked, this, &TMainForm::ResetBtnClick);
    UseProgramButtons({AboutBtn,
                       {"Dravik Demonstration", "Dravik", "1.10", "10/11/2009"},
                       nullptr,
                       false,
                       ExitBtn});
    AddControls();
    MakeAccessible();

    // The steps run on a thread of its own, at real-time priority where the
    // system grants it; input goes through the mailbox, so it acts between
    // two steps. (Under test services the window's own idle calls step it,
    // with events handled inside the wait, between two steps.)
    StartLoop({kStepsPerSecond, shell::WaitEvents::Inside, shell::WaitEnd::AtLeast,
               /*SpinOnly=*/false, /*OwnThread=*/true, /*RealTime=*/true});
    // The picture is the display panel: pendulum, graph and their captions.
    InstallTools({DisplayPanel, Qt::TopRightCorner, "Dravik",
                  [this] { return ExportCsv(CopyBetweenTicks(Model)); }});
}

TMainForm::~TMainForm() {
    StopLoop();
}

void TMainForm::AddControls() {
    shell::ControlRow reference;
    reference.Key = "reference";  // metres right of the display's centre
    reference.Min = -kReferenceRange;
    reference.Max = kReferenceRange;
    reference.Start = Inputs{}.MouseRefX;
    reference.Position = [this] {
        return std::clamp(reference_, -kReferenceRange, kReferenceRange);
    };
    reference.MoveTo = [this](int pixels) { SetReference(pixels); };
    reference.Text = [](int pixels) { return shell::FormatText("%.3f", pixels / PixelsPerMetre); };
    reference.Value = [](int pixels) { return pixels / PixelsPerMetre; };
    Controls().Add(std::move(reference));
    Controls().AddSpin("impulse-length", SpinEditImpL, Inputs{}.ImpulseLength);
    const PendulumModel start = Start(Seed());
    Controls().AddToggle(
        "control", [this] { return controlOn_; },
        [this](bool on) {
            if (on != controlOn_) ControlTogBtn->click();
        },
        start.ControlOn);
    Controls().AddToggle(
        "force", [this] { return forceOn_; },
        [this](bool on) {
            if (on != forceOn_) ForceTogBtn->click();
        },
        SteadyForceOn(start));
}

void TMainForm::FirstCallSetup() {
    LayOutPictures(PendulumDisplay::kFirstTrackOffset);
    CopyToScreen();
    // The model takes the graph's width (and what the controls posted) now,
    // so that a description read before the first tick sees it.
    TakeInputs();
}

void TMainForm::TakeInputs() {
    const int pressesBefore = Model.PressesTaken;
    inputs_ = shell::DeliverTo(Model, Mailbox, &Start);
    // The switches follow presses taken while no tick follows (paused) too.
    if (Model.PressesTaken != pressesBefore) frames_.Post(Shown(Model, {}, false));
}

void TMainForm::SimulationTick() {
    TakeTick(false);
}

void TMainForm::SingleStep() {
    TakeTick(true);
}

TMainForm::ShownTick TMainForm::Shown(const PendulumModel& m, const TickEvents& events,
                                      bool pendulumOnly) {
    return {PoseOf(m), events, pendulumOnly, m.ControlOn, SteadyForceOn(m), m.PressesTaken};
}

void TMainForm::TakeTick(bool singleStep) {
    const TickEvents events = Tick(Model, inputs_);
    const bool pendulumOnly = !events.Frame && (singleStep || SlowMotionShowsPendulum());
    if (events.Frame || pendulumOnly || events.ImpulseStarts || events.ImpulseEnds)
        frames_.Post(Shown(Model, events, pendulumOnly));
}

bool TMainForm::SlowMotionShowsPendulum() const {
    const int slowMotion = Loop().SlowMotion();
    // StepCount has counted this tick: the frames come where it was a
    // multiple of StepsPerFrame before.
    return slowMotion > 1 && (Model.StepCount - 1) % (StepsPerFrame / slowMotion) == 0;
}

void TMainForm::ShowTicks() {
    frames_.TakeAll(showing_);
    if (showing_.empty()) return;
    for (const ShownTick& tick : showing_) {
        if (tick.Events.Frame)
            DrawFrame(tick);
        else if (tick.PendulumOnly)
            DrawPendulum(tick.Pose);
        Pictures.DrawImpulseMarker(tick.Pose, tick.Events.ImpulseStarts, tick.Events.ImpulseEnds);
    }
    FollowButtons(showing_.back());
    showing_.clear();
    CopyToScreen();
}

void TMainForm::FollowButtons(const ShownTick& tick) {
    if (tick.PressesTaken != pressesPosted_) return;  // a press is still on its way
    if (tick.ControlOn != controlOn_) ShowControl(tick.ControlOn);
    if (tick.SteadyForce != forceOn_) ShowForce(tick.SteadyForce);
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
    const int columns = Pictures.GraphWidth();
    Mailbox.Change([columns](Inputs& in) { in.GraphWidth = columns; });
}

void TMainForm::DisplayMouseMove(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    MoveReferenceTo(shell::ToPixel(event->position().x()));
}

void TMainForm::MoveReferenceTo(int x) {
    SetReference(x - Pictures.MidX);
}

void TMainForm::SetReference(int pixels) {
    reference_ = pixels;
    Mailbox.Change([pixels](Inputs& in) { in.MouseRefX = pixels; });
}

void TMainForm::Post(Press press) {
    ++pressesPosted_;
    Mailbox.Ask([press](Requests& r) { r.Presses.push_back(press); });
}

void TMainForm::ShowControl(bool on) {
    controlOn_ = on;
    ControlTogBtn->setText(on ? tr("Turn &Control OFF") : tr("Turn &Control ON"));
}

void TMainForm::ShowForce(bool on) {
    forceOn_ = on;
    ForceTogBtn->setText(on ? tr("Turn &Force OFF") : tr("Turn &Force ON"));
}

void TMainForm::ShowStartButtons(const PendulumModel& m) {
    ShowControl(m.ControlOn);
    if (m.ControlOn) ControlTogBtn->setText(tr(kControlOffStartCaption));
    ShowForce(SteadyForceOn(m));
}

void TMainForm::ControlTogBtnClick() {
    ShowControl(!controlOn_);
    Post(Press::Control);
}

void TMainForm::ForceTogBtnClick() {
    // What the press leaves where no impulse runs; FollowButtons corrects it
    // where one does.
    ShowForce(!forceOn_);
    Post(Press::Force);
}

void TMainForm::ImpulseBtnClick() {
    Post(Press::Impulse);
}

void TMainForm::SpinEditImpLChange(int value) {
    Mailbox.Change([value](Inputs& in) { in.ImpulseLength = value; });
    SpeakImpulseLength();
}

void TMainForm::ResetBtnClick() {
    Pictures.ClearDisplay();
    // The controls the Reset button puts back, posted before the press so
    // that no step after the reset runs with the old ones: the reference and
    // the impulse length at their start, both switches as the reset leaves them.
    const Inputs start;
    SetReference(start.MouseRefX);
    SpinEditImpL->setValue(start.ImpulseLength);
    Post(Press::Reset);
    PendulumModel reset = Start(Seed());
    ResetModel(reset);  // sets the switches' fields whatever the state before
    ShowControl(reset.ControlOn);
    ShowForce(SteadyForceOn(reset));
}

void TMainForm::Restart(std::uint32_t seed) {
    const PendulumModel start = Start(seed);
    ShowStartButtons(start);
    pressesPosted_ = 0;
    // What the old run left undrawn goes with it; the pictures as the
    // constructor and the first call leave them: the remembered positions
    // from the start pose, both pictures laid out anew and white.
    frames_.Clear();
    Pictures = PendulumDisplay();
    DrawPendulum(PoseOf(start));
    LayOutPictures(PendulumDisplay::kFirstTrackOffset);
    CopyToScreen();
    Mailbox.Restart(seed);
}

std::string TMainForm::ModelDifference(const shell::DemoWindow& other) const {
    const auto* form = dynamic_cast<const TMainForm*>(&other);
    if (!form) return "the other window is not Dravik's";
    return shell::FirstDifference(CopyBetweenTicks(Model), form->CopyBetweenTicks(form->Model));
}

}  // namespace dravik
