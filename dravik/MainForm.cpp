#include "MainForm.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <algorithm>

#include "CheckedFormat.h"
#include "Controls.h"
#include "DesignScale.h"
#include "Export.h"
#include "FinalSize.h"
#include "FirstDifference.h"
#include "Rounding.h"
#include "Widgets.h"

namespace dravik {

namespace {

bool SteadyForceOn(const PendulumModel& m) {
    return m.ExtForce == 1.0;
}

// A dotted frame drawn over the pendulum picture around the reference tick
// while the picture has the keyboard focus: what the arrow keys move, and
// where the mouse grabs it. It lets the mouse through to the picture.
class FocusMark : public QWidget {
  public:
    explicit FocusMark(QWidget* picture) : QWidget(picture) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        // Placed by the window from the tick, not by the design's scaling.
        setProperty(shell::kOwnScaleProperty, true);
        hide();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int width = shell::Scaled(1, shell::DesignScaleOf(this));
        p.setPen(QPen(Qt::black, width, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        const int in = width / 2;
        p.drawRect(rect().adjusted(in, in, in - width, in - width));
    }
};

}  // namespace

TMainForm::TMainForm(QWidget* parent) : shell::DemoWindow(parent) {
    SetProgram("Dravik", 0);
    BuildLayout();
    // Designed for a 1280 x 800 screen: a larger one draws it larger.
    UseDesignScale(shell::FitScale(shell::ScreenSize(), QSize(1280, 800)));
    ScaleFrameLines();
    shell::SetSmallestClientSize(this, SmallestClientSize());
    Pictures.Scale = DesignScale();
    TickFocus = new FocusMark(Display);
    ShowStartButtons(Model);
    // Sets the first remembered positions; the pictures have no size yet.
    DrawPendulum(PoseOf(Model));
    // Room for the frames of a long stall of the window's thread.
    showing_.reserve(1024);

    Display->OnMousePress = [this](QMouseEvent* e) { DisplayMousePress(e); };
    Display->OnMouseMove = [this](QMouseEvent* e) { DisplayMouseMove(e); };
    Display->OnMouseRelease = [this](QMouseEvent*) { grabOffset_ = 0; };
    Display->setMouseTracking(true);  // the cursor shows where the tick can be grabbed
    connect(ControlTogBtn, &QPushButton::clicked, this, &TMainForm::ControlTogBtnClick);
    connect(ForceTogBtn, &QPushButton::clicked, this, &TMainForm::ForceTogBtnClick);
    connect(ImpulseBtn, &QPushButton::clicked, this, &TMainForm::ImpulseBtnClick);
    connect(SpinEditImpL, &QSpinBox::valueChanged, this, &TMainForm::SpinEditImpLChange);
    connect(ResetBtn, &QPushButton::clicked, this, &TMainForm::ResetBtnClick);
    UseTimeline(History);
    UseProgramButtons({AboutBtn,
                       {tr("Dravik Demonstration"), "Dravik", "1.10", "10/11/2009"},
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
            if (on != controlOn_ && !settling_) ControlTogBtn->click();
        },
        start.ControlOn);
    Controls().AddToggle(
        "force", [this] { return forceOn_; },
        [this](bool on) {
            if (on != forceOn_ && !settling_) ForceTogBtn->click();
        },
        SteadyForceOn(start));
}

void TMainForm::FirstCallSetup() {
    LayOutPictures(PendulumDisplay::kFirstTrackOffset);
    CopyToScreen();
    // The graph's width (and what the controls posted) reaches the model
    // before its first step, as every later change does: the model after no
    // tick is the start's, the first moment one can go back to.
}

void TMainForm::TakeInputs() {
    const int pressesBefore = Model.PressesTaken;
    History.Deliver();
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
                                      bool pendulumOnly) const {
    ShownTick shown{PoseOf(m), events, pendulumOnly};
    shown.ControlOn = m.ControlOn;
    shown.SteadyForce = SteadyForceOn(m);
    shown.PressesTaken = m.PressesTaken;
    shown.Replayed = History.Replaying();
    return shown;
}

void TMainForm::TakeTick(bool singleStep) {
    const TickEvents events = Tick(Model, inputs_);
    const bool pendulumOnly = !events.Frame && (singleStep || SlowMotionShowsPendulum(Model));
    if (events.Frame || pendulumOnly || events.ImpulseStarts || events.ImpulseEnds)
        frames_.Post(Shown(Model, events, pendulumOnly));
}

bool TMainForm::SlowMotionShowsPendulum(const PendulumModel& m) const {
    const int slowMotion = Loop().SlowMotion();
    // StepCount has counted this tick: the frames come where it was a
    // multiple of StepsPerFrame before.
    return slowMotion > 1 && (m.StepCount - 1) % (StepsPerFrame / slowMotion) == 0;
}

void TMainForm::ShowTicks() {
    settling_ = false;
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
    // A replay ignores the window's presses: none of them is on its way.
    if (tick.Replayed) pressesPosted_ = tick.PressesTaken;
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
    PlaceFocusMark();
}

void TMainForm::PlaceFocusMark() {
    // It follows the tick whether shown or not, so that two windows showing
    // the same picture have it in the same place.
    const QRect area = Pictures.TickGrabArea() & Display->rect();
    if (TickFocus->geometry() != area) TickFocus->setGeometry(area);
    const bool shown = keyboardFocus_ && Display->hasFocus() && !Pictures.DisplayBitmap.isNull();
    if (TickFocus->isVisible() != shown) TickFocus->setVisible(shown);
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    shell::DemoWindow::resizeEvent(event);
    if (rescaling_) return;  // DesignScaleChanged lays the window out itself
    DockPanels();
    LayOutPictures(PendulumDisplay::kResizeTrackOffset);
}

void TMainForm::DesignScaleChanged() {
    // The new smallest size first, and the frame the window is shown in
    // sized to it at once, so that no later resize clears the pictures the
    // shell draws next from the model.
    // A spin box keeps the size it reckoned from its edit's font before that
    // font was scaled: it reckons again.
    QEvent fontChange(QEvent::FontChange);
    QCoreApplication::sendEvent(SpinEditImpL, &fontChange);
    rescaling_ = true;
    shell::SetSmallestClientSize(this, SmallestClientSize());
    if (auto* frame = qobject_cast<QScrollArea*>(window())) {
        // Its scroll bars come or go with the new size, which sizes the
        // window again: twice is enough for both.
        for (int pass = 0; pass < 2; ++pass) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            frame->setWidgetResizable(true);
        }
    }
    rescaling_ = false;
    // Then as a resize does, at the new scale; the track stays where the
    // latest layout put it, so that a return to the former scale shows the
    // window as it was.
    ScaleFrameLines();
    DockPanels();
    // Back at the designed lettering at the size of the first layout, the
    // window is laid out as the first call laid it out.
    const bool asFirst = LetteringPercent() == 100 && size() == FirstLayoutSize();
    LayOutPictures(asFirst ? PendulumDisplay::kFirstTrackOffset : trackOffset_);
}

void TMainForm::LayOutPictures(int trackOffset) {
    trackOffset_ = trackOffset;
    Pictures.Ratio = Display->PictureRatio();
    Pictures.Scale = DesignScale();
    Pictures.LayoutDisplay(Display->size(), Scaled(trackOffset));
    Pictures.LayoutGraph(GraphDisplay->size());
    const int columns = Pictures.GraphWidth();
    Mailbox.Change([columns](Inputs& in) { in.GraphWidth = columns; });
    PlaceFocusMark();
}

void TMainForm::DisplayMousePress(QMouseEvent* event) {
    // Pressed on the tick or near it, the drag carries the tick as it was
    // grabbed; pressed elsewhere, the tick comes to the mouse.
    const QPoint at = event->position().toPoint();
    const bool onTick = event->button() == Qt::LeftButton && Pictures.TickGrabArea().contains(at);
    grabOffset_ = onTick ? Pictures.RefX - at.x() : 0;
}

void TMainForm::DisplayMouseMove(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) {
        const bool overTick = Pictures.TickGrabArea().contains(event->position().toPoint());
        if (overTick)
            Display->setCursor(Qt::SizeHorCursor);
        else
            Display->unsetCursor();
        return;
    }
    MoveReferenceTo(shell::ToPixel(event->position().x()) + grabOffset_);
}

void TMainForm::MoveReferenceTo(int x) {
    // The picture draws model pixels (PixelsPerMetre) at the design scale.
    SetReference(shell::ToPixel((x - Pictures.MidX) / Pictures.Scale));
}

int TMainForm::ReferenceOnPicture() const {
    return Pictures.MidX + shell::ToPixel(reference_ * Pictures.Scale);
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
    // At start the Control button's caption has a leading space, which the
    // button's own toggling does not write: the same caption for translators.
    if (m.ControlOn) ControlTogBtn->setText(QLatin1Char(' ') + tr("Turn &Control OFF"));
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

void TMainForm::ShowModelState() {
    frames_.Clear();
    showing_.clear();
    if (Model.ControlSwitched)
        ShowControl(Model.ControlOn);
    else
        ShowStartButtons(Model);
    ShowForce(SteadyForceOn(Model));
    pressesPosted_ = Model.PressesTaken;
    reference_ = inputs_.MouseRefX;
    settling_ = true;
    Pictures.RedrawGraph(Model);
    RedrawPendulum();
    // Both pictures go to the screen whole.
    Pictures.TakeDisplayDirty();
    Pictures.TakeGraphDirty();
    Display->update();
    GraphDisplay->update();
    PlaceFocusMark();
}

void TMainForm::RedrawPendulum() {
    // Ticks counted as the model counts them (TicksElapsed, from its start).
    const std::int64_t elapsed = Model.TicksElapsed;
    const MarkerRecord& markers = Model.Markers;
    // The latest two frames: the latest erased the one before, and its
    // reference mark, drawn over it, cut where the one before had its mark.
    // Frames come at most StepsPerFrame ticks apart.
    std::int64_t from = elapsed - 2 * StepsPerFrame - 1;
    // The markers still shown (a running impulse's, those another followed),
    // from the frame before the oldest on: the frames after it cut into it.
    if (markers.OldestShown >= 0) from = std::min(from, markers.OldestShown - StepsPerFrame - 1);
    // Within this run (since its fresh start) and the kept past.
    const std::int64_t now = History.Now();
    const std::int64_t runStart = now - elapsed;
    const std::int64_t fromTick =
        std::max(runStart + std::max<std::int64_t>(from, 0), History.Oldest());
    from = fromTick - runStart;

    // What the picture showed before: the latest two frames drawn by then
    // (the record of the graph's columns holds each frame's pose), and where
    // the latest marker was drawn (an impulse's last step erases it there):
    // as the tick before reckoned it, or, where none before is kept, as now.
    // The first frame since the start erased what the start left.
    const PendulumPose startPose = PoseOf(Start(Seed()));
    Pictures.StartOver(startPose);
    const auto& columns = Model.GraphHistory;
    std::size_t before = columns.Size();
    while (before > 0 && columns[before - 1].Tick > from) --before;
    for (std::size_t i = before >= 2 ? before - 2 : 0; i < before; ++i)
        DrawPendulum(PoseOf(columns[i]));
    const auto markFrom = [this](const MarkerRecord& record) {
        Pictures.MarkX = record.Drawn >= 0 ? Pictures.ScreenX(record.DrawnBobX) : 0;
        Pictures.MarkY = record.Drawn >= 0 ? Pictures.ScreenY(record.DrawnBobY) : 0;
    };
    markFrom(markers);
    bool markTick = fromTick > std::max(runStart, History.Oldest());

    // Then every tick after it, drawn as ShowTicks drew it.
    const std::int64_t first = markTick ? fromTick - 1 : fromTick;
    History.Recompute(first, now, [&](const PendulumModel& m, const TickEvents& events) {
        if (markTick) {
            markTick = false;
            return markFrom(m.Markers);
        }
        if (m.Markers.Cleared == m.TicksElapsed - 1) {
            // A fresh start (Restart), or the Reset button (ResetBtnClick), before this tick.
            if (m.TicksElapsed == 1)
                Pictures.StartOver(startPose);
            else
                Pictures.ClearDisplay();
        }
        const PendulumPose pose = PoseOf(m);
        if (events.Frame || SlowMotionShowsPendulum(m)) DrawPendulum(pose);
        Pictures.DrawImpulseMarker(pose, events.ImpulseStarts, events.ImpulseEnds);
    });
}

void TMainForm::Restart(std::uint32_t seed) {
    settling_ = false;
    const PendulumModel start = Start(seed);
    ShowStartButtons(start);
    pressesPosted_ = 0;
    // What the old run left undrawn goes with it; the pictures as the
    // constructor and the first call leave them: the remembered positions
    // from the start pose, both pictures laid out anew and white.
    frames_.Clear();
    Pictures = PendulumDisplay();
    Pictures.Scale = DesignScale();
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
