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
#include <numbers>

#include "AboutBox.h"
#include "ArmPicture.h"
#include "Canvas.h"
#include "Controls.h"
#include "DragPanel.h"
#include "NumberFormat.h"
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
    AboutBox = new shell::TAboutBox({"Zolkin Demonstration", "Zolkin", "1.00", "9/16/2008"}, this);
    ConnectHandlers();
    ArrangePanels();
    FormResize();
    StartLoop({kStepsPerSecond, shell::WaitEvents::Inside, shell::WaitEnd::AtLeast});
}

TMainForm::~TMainForm() = default;

void TMainForm::ConnectHandlers() {
    connect(AboutBtn, &QPushButton::clicked, this, &TMainForm::AboutBtnClick);
    connect(ExitBtn, &QPushButton::clicked, this, &TMainForm::ExitBtnClick);
    connect(GainResetBtn, &QPushButton::clicked, this, &TMainForm::GainResetBtnClick);
    connect(TargetZTrack, &QSlider::valueChanged, this, &TMainForm::TargetZTrackChange);
    connect(RotateHorizTrack, &QSlider::valueChanged, this, &TMainForm::RotateHorizTrackChange);
    connect(RotateVertTrack, &QSlider::valueChanged, this, &TMainForm::RotateVertTrackChange);
    connect(PitchTrack, &QSlider::valueChanged, this, &TMainForm::PitchTrackChange);
    connect(YawTrack, &QSlider::valueChanged, this, &TMainForm::YawTrackChange);
    connect(RollTrack, &QSlider::valueChanged, this, &TMainForm::RollTrackChange);
    connect(ShoulderTrack, &QSlider::valueChanged, this, &TMainForm::ShoulderTrackChange);
    connect(KoTrack, &QSlider::valueChanged, this, &TMainForm::KoTrackChange);
    connect(KvTrack, &QSlider::valueChanged, this, &TMainForm::KvTrackChange);
    connect(KdTrack, &QSlider::valueChanged, this, &TMainForm::KdTrackChange);
    TargetPanel->OnMouseMove = [this](QMouseEvent* e) {
        TargetPanelMouseMove(e->buttons(), shell::ToPixel(std::floor(e->position().x())),
                             shell::ToPixel(std::floor(e->position().y())));
    };
    RtDisplayPaint->OnPaint = [this] { RtDisplayPaintPaint(); };
}

// ---- Hooks of the paced loop ------------------------------------------------------

void TMainForm::FirstCallSetup() {
    // Maximizing resizes the window, which runs FormResize.
    setWindowState(windowState() | Qt::WindowMaximized);
    FormResize();
    InitArm();
    InitArmGraphics(Arm, ArmPaintBox->width() * 1.5 / 713);
}

void TMainForm::InitArm() {
    Control.HandPitchR = PitchYawFromPosition(PitchTrack->value());
    Control.HandYawR = PitchYawFromPosition(YawTrack->value());
    Control.HandRollR = RollFromPosition(RollTrack->value());
    Control.ShoulderRollR = RollFromPosition(ShoulderTrack->value());
    Arm.TargetZ = TargetZTrack->value();
    Arm.ViewYaw = PitchYawFromPosition(RotateHorizTrack->value());
    Arm.ViewPitch = PitchYawFromPosition(RotateVertTrack->value());
    zolkin::InitArm(Control);
    SetDefaultGains();
}

void TMainForm::SimulationTick() {
    // The picture shows the joint angles of the step before; this step's
    // control then works from what was just measured.
    DrawArm(Arm, ArmPaintBox->Picture);
    ArmPaintBox->update();
    StepArm(Control, Arm);
    WriteDebugLabels();
}

void TMainForm::WriteDebugLabels() {
    static const char* const kTexts[12] = {
        "Hand Pitch R    = ", "Hand Pitch       = ", "Hand Roll R     = ",  "Hand Roll        = ",
        "Hand Yaw R      = ", "Hand Yaw         = ", "Wrist Pitch R   = ",  "Wrist Pitch      = ",
        "Elbow Pitch R   = ", "Elbow Pitch      = ", "Shoulder Pitch R = ", "Shoulder Pitch    = "};
    const double values[12] = {Control.HandPitchR,
                               Control.HandPitchP,
                               Control.HandRollR,
                               Control.HandRollP,
                               Control.HandYawR,
                               Control.HandYawP,
                               Control.Joints[5].Reference,
                               Control.Joints[5].Angle,
                               Control.Joints[3].Reference,
                               Control.Joints[3].Angle,
                               Control.Joints[1].Reference,
                               Control.Joints[1].Angle};
    for (int i = 0; i < 12; ++i)
        DebugLabels[i]->setText(kTexts[i] + Format("%4.2f", values[i] * kRadToDeg));
}

// ---- Resizing -------------------------------------------------------------------

void TMainForm::resizeEvent(QResizeEvent* event) {
    shell::DemoWindow::resizeEvent(event);
    ArrangePanels();
    FormResize();
}

void TMainForm::FormResize() {
    ArmPaintBox->SizePictureToBox();
    ArmPaintBox->Picture.fill(shell::Q(shell::clGray));
    RotateVertTrack->move(RotateVertTrack->x(),
                          DisplayRtPanel->height() / 2 - RotateVertTrack->height() / 2);
    RotateHorizTrack->move(
        (DisplayBotPanel->width() - DisplayRtPanel->width()) / 2 - RotateHorizTrack->width() / 2,
        RotateHorizTrack->y());
    RotateViewHorizLabel->move(
        RotateHorizTrack->x() + RotateHorizTrack->width() / 2 - RotateViewHorizLabel->width() / 2,
        RotateViewHorizLabel->y());
    InitArmGraphics(Arm, ArmPaintBox->width() * 1.5 / 713);
    RtDisplayPaint->update();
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
    const int w = TargetPanel->width(), h = TargetPanel->height();
    if (X < 0 || X >= w || Y < 0 || Y >= h) return;
    Arm.TargetX = w / 2 - X;
    Arm.TargetY = h / 2 - Y;
}

void TMainForm::TargetZTrackChange(int position) {
    Arm.TargetZ = position;
}

void TMainForm::RotateHorizTrackChange(int position) {
    Arm.ViewYaw = PitchYawFromPosition(position);
}

void TMainForm::RotateVertTrackChange(int position) {
    Arm.ViewPitch = PitchYawFromPosition(position);
}

void TMainForm::PitchTrackChange(int position) {
    Control.HandPitchR = PitchYawFromPosition(position);
}

void TMainForm::YawTrackChange(int position) {
    Control.HandYawR = PitchYawFromPosition(position);
}

void TMainForm::RollTrackChange(int position) {
    Control.HandRollR = RollFromPosition(position);
}

void TMainForm::ShoulderTrackChange(int position) {
    Control.ShoulderRollR = RollFromPosition(position);
}

void TMainForm::KoTrackChange(int position) {
    Control.Ko = position * 0.01;
    KoLabel->setText("Ko = " + Format("%4.2f", Control.Ko));
}

void TMainForm::KvTrackChange(int position) {
    Control.Kv = position * 0.1;
    KvLabel->setText("Kv = " + Format("%4.2f", Control.Kv));
}

void TMainForm::KdTrackChange(int position) {
    Control.Kd = position * 0.05;
    KdLabel->setText("Kd = " + Format("%4.2f", Control.Kd));
}

void TMainForm::GainResetBtnClick() {
    SetDefaultGains();
}

void TMainForm::SetDefaultGains() {
    zolkin::SetDefaultGains(Control);
    KoTrack->setValue(int(shell::RoundHalfEven(Control.Ko * 100)));
    KvTrack->setValue(int(shell::RoundHalfEven(Control.Kv * 10)));
    KdTrack->setValue(int(shell::RoundHalfEven(Control.Kd * 20)));
    KoLabel->setText("Ko = " + Format("%4.2f", Control.Ko));
    KvLabel->setText("Kv = " + Format("%4.2f", Control.Kv));
    KdLabel->setText("Kd = " + Format("%4.2f", Control.Kd));
}

}  // namespace zolkin
