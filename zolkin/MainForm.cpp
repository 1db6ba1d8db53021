// Zolkin's window at run time: creation, the loop's hooks, resizing, the
// angled caption and the control handlers.
#include "MainForm.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <functional>
#include <numbers>
#include <utility>

#include "AboutBox.h"
#include "ArmPicture.h"
#include "Canvas.h"
#include "Controls.h"
#include "DragPanel.h"
#include "Export.h"
#include "FinalSize.h"
#include "NumberFormat.h"
#include "Spoken.h"
#include "Widgets.h"

namespace zolkin {

using shell::Format;

namespace {
constexpr int kDesignScreenWidth = 1280;
constexpr double kRadToDeg = 180 / std::numbers::pi;
}  // namespace

TMainForm::TMainForm(QWidget* parent) : shell::DemoWindow(parent) {
    BuildLayout();
    const int screenWidth = shell::ScreenSize(QSize(kDesignScreenWidth, 800)).width();
    scale_ = double(screenWidth) / kDesignScreenWidth;
    shell::ScaleToScreen(this, screenWidth, kDesignScreenWidth);
    shell::SetSmallestClientSize(this, SmallestClientSize());
    AboutBox.MakeWith([this] {
        return new shell::TAboutBox({"Zolkin Demonstration", "Zolkin", "1.00", "9/16/2008"}, this);
    });
    ConnectHandlers();
    BindSliders();
    SetUpAccessibility();
    DockPanels();
    StartLoop({kStepsPerSecond, shell::WaitEvents::Inside, shell::WaitEnd::AtLeast});
    // The arm is drawn right of the picture's middle-left shoulder; the top
    // left corner stays grey in every view the sliders give.
    InstallTools({ArmPaintBox, Qt::TopLeftCorner, "Zolkin", [this] { return ExportCsv(Model); }});
}

TMainForm::~TMainForm() = default;

void TMainForm::ConnectHandlers() {
    connect(AboutBtn, &QPushButton::clicked, this, &TMainForm::AboutBtnClick);
    connect(ExitBtn, &QPushButton::clicked, this, &TMainForm::ExitBtnClick);
    connect(GainResetBtn, &QPushButton::clicked, this, &TMainForm::GainResetBtnClick);
    TargetPanel->OnMouseMove = [this](QMouseEvent* e) {
        TargetPanelMouseMove(e->buttons(), shell::ToPixel(std::floor(e->position().x())),
                             shell::ToPixel(std::floor(e->position().y())));
    };
    TargetPanel->OnArrowKey = [this](int dx, int dy) { TargetPanelArrowKey(dx, dy); };
    RtDisplayPaint->OnPaint = [this] { RtDisplayPaintPaint(); };
}

namespace {

// A slider bound to a model setter; none of Zolkin's sliders has a value box,
// so each says its value as `speak` gives it.
shell::SliderBinding Binding(QSlider* track, std::function<double(int)> scale,
                             std::function<void(double)> set,
                             std::function<QString(double)> speak = DegreesText) {
    return {track, std::move(scale), std::move(set), nullptr, nullptr, std::move(speak)};
}

QString Gain(double k) {
    return Format("%4.2f", k).trimmed();
}

// A gain's caption: the name and the value with two decimals.
QString GainCaption(const char* name, double value) {
    return name + Format("%4.2f", value);
}

}  // namespace

void TMainForm::BindSliders() {
    ArmSimulation& m = Model;
    Sliders.Add(Binding(
        TargetZTrack, [](int p) { return double(TargetZForPosition(p)); },
        [this](double z) {
            Model.SetTargetZ(int(z));
            RedrawIfPaused();
        },
        UnitsText));
    Sliders.Add(Binding(RotateHorizTrack, AngleForPosition, [this](double a) {
        Model.SetViewYaw(a);
        RedrawIfPaused();
    }));
    Sliders.Add(Binding(RotateVertTrack, AngleForPosition, [this](double a) {
        Model.SetViewPitch(a);
        RedrawIfPaused();
    }));
    Sliders.Add(Binding(PitchTrack, AngleForPosition, [&m](double a) { m.SetHandPitch(a); }));
    Sliders.Add(Binding(YawTrack, AngleForPosition, [&m](double a) { m.SetHandYaw(a); }));
    Sliders.Add(Binding(RollTrack, RollForPosition, [&m](double a) { m.SetHandRoll(a); }));
    Sliders.Add(Binding(ShoulderTrack, RollForPosition, [&m](double a) { m.SetShoulderRoll(a); }));
    // The gains' captions are labels above their sliders.
    Sliders.Add(Binding(
        KoTrack, KoForPosition,
        [this](double k) {
            Model.SetKo(k);
            KoLabel->setText(GainCaption("Ko = ", k));
        },
        Gain));
    Sliders.Add(Binding(
        KvTrack, KvForPosition,
        [this](double k) {
            Model.SetKv(k);
            KvLabel->setText(GainCaption("Kv = ", k));
        },
        Gain));
    Sliders.Add(Binding(
        KdTrack, KdForPosition,
        [this](double k) {
            Model.SetKd(k);
            KdLabel->setText(GainCaption("Kd = ", k));
        },
        Gain));
}

// ---- Hooks of the paced loop ------------------------------------------------------

void TMainForm::FirstCallSetup() {
    // Maximizing resizes the window, which docks the panels again.
    setWindowState(windowState() | Qt::WindowMaximized);
    DockPanels();
    // The sliders into the model, then the joints at rest and the default gains.
    Sliders.ApplyAll();
    Model.Start();
    SetDefaultGains();
}

void TMainForm::SimulationTick() {
    // The model senses the pose of the last step's joint angles and steps
    // from it; the picture shows that pose.
    Tick(Model);
    DrawArm(Model.Arm, ArmPaintBox->Picture);
    ArmPaintBox->update();
    if (DebugPanel->isVisible()) WriteDebugLabels();
}

void TMainForm::RedrawIfPaused() {
    // Before the first step there is no pose to show.
    if (!IsPaused() || LoopState() == 0 || Model.Record.Size() == 0) return;
    // The pose the picture shows (the last one recorded), on a copy: the
    // model keeps every value the next tick starts from.
    ArmModel shown = Model.Arm;
    shown.JointAngle = Model.Record.Newest().JointAngle;
    PoseArm(shown);
    DrawArm(shown, ArmPaintBox->Picture);
    ArmPaintBox->update();
}

void TMainForm::ResetToStart() {
    if (LoopState() == 0) return;  // not started yet
    Model = ArmSimulation();
    Model.SetPictureWidth(ArmPaintBox->width());
    const std::pair<QSlider*, SliderPositions> starts[] = {{TargetZTrack, kTargetZPositions},
                                                           {RotateHorizTrack, kViewYawPositions},
                                                           {RotateVertTrack, kViewPitchPositions},
                                                           {PitchTrack, kHandPitchPositions},
                                                           {YawTrack, kHandYawPositions},
                                                           {RollTrack, kHandRollPositions},
                                                           {ShoulderTrack, kShoulderRollPositions},
                                                           {KoTrack, kKoPositions},
                                                           {KvTrack, kKvPositions},
                                                           {KdTrack, kKdPositions}};
    for (const auto& [track, positions] : starts) Sliders.MoveTo(track, positions.Start);
    Model.Start();
    SetDefaultGains();
    ArmPaintBox->Picture.fill(shell::Q(shell::clGray));
    ArmPaintBox->update();
    for (QLabel* label : DebugLabels) label->clear();
    TargetPanel->setAccessibleDescription(TargetAreaDescription(Model.Arm));
}

void TMainForm::WriteDebugLabels() {
    static const char* const kTexts[12] = {
        "Hand Pitch R    = ", "Hand Pitch       = ", "Hand Roll R     = ",  "Hand Roll        = ",
        "Hand Yaw R      = ", "Hand Yaw         = ", "Wrist Pitch R   = ",  "Wrist Pitch      = ",
        "Elbow Pitch R   = ", "Elbow Pitch      = ", "Shoulder Pitch R = ", "Shoulder Pitch    = "};
    const ArmControl& c = Model.Control;
    const double values[12] = {c.HandPitchR,
                               c.HandPitchP,
                               c.HandRollR,
                               c.HandRollP,
                               c.HandYawR,
                               c.HandYawP,
                               c.Joints[5].Reference,
                               c.Joints[5].Angle,
                               c.Joints[3].Reference,
                               c.Joints[3].Angle,
                               c.Joints[1].Reference,
                               c.Joints[1].Angle};
    for (int i = 0; i < 12; ++i)
        DebugLabels[i]->setText(kTexts[i] + Format("%4.2f", values[i] * kRadToDeg));
}

// ---- Resizing -------------------------------------------------------------------

void TMainForm::resizeEvent(QResizeEvent* event) {
    shell::DemoWindow::resizeEvent(event);
    DockPanels();
}

void TMainForm::RtDisplayPaintPaint() {
    RtDisplayPaint->SizePictureToBox();
    QImage& picture = RtDisplayPaint->Picture;
    picture.fill(shell::Q(shell::clBtnFace));
    QPainter p(&picture);
    p.setFont(RtDisplayPaint->font());
    p.setPen(Qt::black);
    const QString caption = "Rotate View About Horizontal Axis";
    const int x = RotateVertTrack->x() + RotateVertTrack->width() + 5;
    const int y =
        shell::TextWidth(p, caption) / 2 + RotateVertTrack->y() + RotateVertTrack->height() / 2;
    shell::AngleTextOut(p, x, y, 900, caption);
}

// ---- Handlers -------------------------------------------------------------------

void TMainForm::AboutBtnClick() {
    AboutBox->ShowCentred();
}

void TMainForm::ExitBtnClick() {
    close();
}

void TMainForm::TargetPanelMouseMove(Qt::MouseButtons buttons, int X, int Y) {
    if (!(buttons & Qt::LeftButton)) return;
    Model.DragTarget(X, Y, TargetPanel->width(), TargetPanel->height());
    RedrawIfPaused();
}

void TMainForm::TargetPanelArrowKey(int dx, int dy) {
    Model.MoveTargetBy(dx, dy, TargetPanel->width(), TargetPanel->height());
    RedrawIfPaused();
    // Said at once, so that each press is heard.
    TargetPanel->setAccessibleDescription(TargetAreaDescription(Model.Arm));
}

void TMainForm::GainResetBtnClick() {
    SetDefaultGains();
}

void TMainForm::SetDefaultGains() {
    Model.SetDefaultGains();
    const ArmControl& c = Model.Control;
    Sliders.MoveTo(KoTrack, KoPosition(c.Ko));
    Sliders.MoveTo(KvTrack, KvPosition(c.Kv));
    Sliders.MoveTo(KdTrack, KdPosition(c.Kd));
}

}  // namespace zolkin
