// Zolkin's window at run time: creation, the loop's hooks, a fresh start,
// resizing and the angled caption.
#include "MainForm.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <functional>
#include <numbers>
#include <utility>

#include "ArmPicture.h"
#include "Canvas.h"
#include "Controls.h"
#include "DesignScale.h"
#include "DragPanel.h"
#include "Export.h"
#include "FinalSize.h"
#include "FirstDifference.h"
#include "NumberFormat.h"
#include "Spoken.h"
#include "Widgets.h"

namespace zolkin {

using shell::Format;

namespace {
constexpr int kDesignScreenWidth = 1280;
constexpr int kCaptionGap = 5;  // between the vertical view slider and its caption
constexpr double kRadToDeg = 180 / std::numbers::pi;
}  // namespace

TMainForm::TMainForm(QWidget* parent) : shell::DemoWindow(parent) {
    SetProgram("Zolkin", 0);
    BuildLayout();
    const int screenWidth = shell::ScreenSize(QSize(kDesignScreenWidth, 800)).width();
    UseDesignScale(shell::FitScale(screenWidth, kDesignScreenWidth));
    shell::SetSmallestClientSize(this, SmallestClientSize());
    UseProgramButtons({AboutBtn,
                       {tr("Zolkin Demonstration"), "Zolkin", "1.00", "9/16/2008"},
                       nullptr,
                       false,
                       ExitBtn});
    ConnectHandlers();
    AddControls();
    UseTimeline(History);
    SetUpAccessibility();
    DockPanels();
    StartLoop({kStepsPerSecond, shell::WaitEvents::Inside, shell::WaitEnd::AtLeast});
    // The arm is drawn right of the picture's middle-left shoulder; the top
    // left corner stays grey in every view the sliders give.
    InstallTools({ArmPaintBox, Qt::TopLeftCorner, "Zolkin",
                  [this] { return ExportCsv(CopyBetweenTicks(Model)); }});
}

TMainForm::~TMainForm() = default;

// ---- Hooks of the paced loop ------------------------------------------------------

void TMainForm::FirstCallSetup() {
    // Maximizing resizes the window (through the frame it is in), which
    // docks the panels again. The controls' values and the picture's width
    // reach the model before its first step, as every later change does: the
    // model after no tick is the start's.
    QWidget* shown = window();
    shown->setWindowState(shown->windowState() | Qt::WindowMaximized);
    DockPanels();
}

void TMainForm::TakeInputs() {
    History.Deliver();
}

void TMainForm::SimulationTick() {
    // The model senses the pose of the last step's joint angles and steps
    // from it; the picture shows that pose.
    Tick(Model, inputs_);
    DrawArm(Model.Arm, ArmPaintBox->Picture, WristLineWidth());
    ArmPaintBox->update();
    if (DebugPanel->isVisible()) WriteDebugLabels();
}

void TMainForm::ShowTicks() {
    if (!redrawDue_) return;
    redrawDue_ = false;
    // Before the first step there is no pose to show; running, the tick drew it.
    if (!IsPaused() || LoopState() == 0 || Model.Record.Size() == 0) return;
    DrawArm(PoseShown(Model), ArmPaintBox->Picture, WristLineWidth());
    ArmPaintBox->update();
}

void TMainForm::ShowModelState() {
    // The picture is drawn again at once: nothing waits to be redrawn, unless
    // the picture took a width the model has not yet been handed (a new
    // lettering size): the standing arm is drawn to it once the model has it.
    redrawDue_ = Mailbox.Pending().PictureWidth != inputs_.PictureWidth;
    // No step since the (fresh) start: the picture is grey and the labels
    // empty, as a restart leaves them. Else the arm as the moment's tick
    // posed and drew it.
    if (Model.Record.Size() == 0) {
        ArmPaintBox->Picture.fill(shell::Q(shell::clGray));
        for (QLabel* label : DebugLabels) label->clear();
    } else {
        DrawArm(Model.Arm, ArmPaintBox->Picture, WristLineWidth());
        if (DebugPanel->isVisible()) WriteDebugLabels();
    }
    ArmPaintBox->update();
    TargetPanel->setAccessibleDescription(TargetAreaDescription(inputs_));
}

void TMainForm::Restart(std::uint32_t seed) {
    redrawDue_ = false;
    ArmPaintBox->Picture.fill(shell::Q(shell::clGray));
    ArmPaintBox->update();
    for (QLabel* label : DebugLabels) label->clear();
    Mailbox.Restart(seed);
}

std::string TMainForm::ModelDifference(const shell::DemoWindow& other) const {
    const auto* twin = dynamic_cast<const TMainForm*>(&other);
    if (!twin) return "not a Zolkin window";
    return shell::FirstDifference(Model, twin->Model);
}

void TMainForm::WriteDebugLabels() {
    // Each name is padded with spaces to the column of its "=" in English.
    // The padding is not part of the translated text: a longer name in
    // another language only moves its own "=" along.
    struct Row {
        struct {
            const char* Source;
            const char* Comment;
        } Name;
        int Width;
    };
    static constexpr Row kRows[12] = {
        {QT_TRANSLATE_NOOP3("zolkin::TMainForm", "Hand Pitch R",
                            "diagnostic label: reference angle"),
         15},
        {QT_TRANSLATE_NOOP3("zolkin::TMainForm", "Hand Pitch", "diagnostic label: actual angle"),
         16},
        {QT_TRANSLATE_NOOP3("zolkin::TMainForm", "Hand Roll R",
                            "diagnostic label: reference angle"),
         15},
        {QT_TRANSLATE_NOOP3("zolkin::TMainForm", "Hand Roll", "diagnostic label: actual angle"),
         16},
        {QT_TRANSLATE_NOOP3("zolkin::TMainForm", "Hand Yaw R", "diagnostic label: reference angle"),
         15},
        {QT_TRANSLATE_NOOP3("zolkin::TMainForm", "Hand Yaw", "diagnostic label: actual angle"), 16},
        {QT_TRANSLATE_NOOP3("zolkin::TMainForm", "Wrist Pitch R",
                            "diagnostic label: reference angle"),
         15},
        {QT_TRANSLATE_NOOP3("zolkin::TMainForm", "Wrist Pitch", "diagnostic label: actual angle"),
         16},
        {QT_TRANSLATE_NOOP3("zolkin::TMainForm", "Elbow Pitch R",
                            "diagnostic label: reference angle"),
         15},
        {QT_TRANSLATE_NOOP3("zolkin::TMainForm", "Elbow Pitch", "diagnostic label: actual angle"),
         16},
        {QT_TRANSLATE_NOOP3("zolkin::TMainForm", "Shoulder Pitch R",
                            "diagnostic label: reference angle"),
         16},
        {QT_TRANSLATE_NOOP3("zolkin::TMainForm", "Shoulder Pitch",
                            "diagnostic label: actual angle"),
         17}};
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
    for (int i = 0; i < 12; ++i) {
        const QString name = QCoreApplication::translate("zolkin::TMainForm", kRows[i].Name.Source,
                                                         kRows[i].Name.Comment);
        //: A diagnostic label: an angle's name (padded by the program) and its value in degrees.
        DebugLabels[i]->setText(tr("%1 = %2").arg(name.leftJustified(kRows[i].Width),
                                                  Format("%4.2f", values[i] * kRadToDeg)));
    }
}

// ---- Resizing -------------------------------------------------------------------

void TMainForm::resizeEvent(QResizeEvent* event) {
    shell::DemoWindow::resizeEvent(event);
    DockPanels();
}

void TMainForm::DesignScaleChanged() {
    shell::SetSmallestClientSize(this, SmallestClientSize());
    DockPanels();
}

QString TMainForm::RotateVertCaption() {
    //: Caption drawn turned upwards beside the slider that tilts the view.
    return tr("Rotate View About Horizontal Axis");
}

void TMainForm::RtDisplayPaintPaint() {
    RtDisplayPaint->SizePictureToBox();
    QImage& picture = RtDisplayPaint->Picture;
    picture.fill(shell::Q(shell::clBtnFace));
    QPainter p(&picture);
    p.setFont(RtDisplayPaint->font());
    p.setPen(Qt::black);
    const QString caption = RotateVertCaption();
    const int x = RotateVertTrack->x() + RotateVertTrack->width() + Scaled(kCaptionGap);
    const int y =
        shell::TextWidth(p, caption) / 2 + RotateVertTrack->y() + RotateVertTrack->height() / 2;
    shell::AngleTextOut(p, x, y, 900, caption);
}

}  // namespace zolkin
