// The widgets of Zolkin's main window, designed at 995 x 659 for a screen
// 1280 wide: the control panel on the left (265 wide), the arm controls on
// the right (217 wide) and the display panel between them.
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <cmath>

#include "ArmPicture.h"
#include "Controls.h"
#include "DesignScale.h"
#include "Dock.h"
#include "DragPanel.h"
#include "MainForm.h"
#include "Widgets.h"

namespace zolkin {

using shell::MakeLabel;

namespace {

constexpr int kControlPanelWidth = 265;
constexpr int kArmControlsWidth = 217;
constexpr int kBotPanelHeight = 72;
constexpr int kRtPanelWidth = 79;
constexpr int kPanel2Height = 55;
constexpr int kTargetBoxTop = 118;
constexpr int kColumnMargin = 8;      // round the target box in the left column
constexpr int kGroupCaptionTop = 20;  // of a group's contents below its caption
constexpr int kDisplayTop = 18;       // of the display panel's strips below its caption
constexpr int kDisplayMargin = 6;     // round the display panel's strips
constexpr int kPictureFrame = 1;      // the sunken frame round the arm picture
// The smallest arm picture, across and down: the arm whole at a size still
// worth watching. The view sliders beside and under it are as long as it,
// up to their designed length.
constexpr int kSmallestPicture = 240;
constexpr int kViewSliderLength = 401;

// The narrowest arm picture that shows the shoulder whole, a few pixels in
// from the left edge: the arm is drawn a fixed number of pixels left of the
// picture's middle (the projection's offset at the shoulder's depth), while
// its thickness grows with the picture's width.
int NarrowestArmPicture() {
    constexpr int kRoom = 2;
    const double shift =
        -kProjectOffsetX * double(kArmViewDistance) / (kArmViewDistance + kProjectOffsetZ);
    const int shoulder = std::max(ArmRows[0].HalfY, ArmRows[0].HalfZ);
    int width = 1;
    while (width / 2 - shift - shoulder * DrawScaleForWidth(width) < kRoom) ++width;
    return width;
}

QSlider* Track(QWidget* parent, Qt::Orientation o, const QRect& r, SliderPositions positions,
               int ticks) {
    QSlider* track =
        shell::MakeTrackBar(parent, o, r, positions.Min, positions.Max, positions.Start);
    track->setTickPosition(o == Qt::Horizontal ? QSlider::TicksBelow : QSlider::TicksRight);
    track->setTickInterval(ticks);
    return track;
}

// A frame of the layout: raised with a one-pixel bevel, or plain.
QFrame* Panel(QWidget* parent, QFrame::Shadow shadow) {
    auto* panel = new QFrame(parent);
    if (shadow != QFrame::Plain) {
        panel->setFrameStyle(QFrame::Panel | shadow);
        panel->setLineWidth(1);
    }
    return panel;
}

}  // namespace

int TMainForm::Scaled(int v) const {
    return shell::Scaled(v, DesignScale());
}

void TMainForm::BuildLayout() {
    setWindowTitle(tr("Zolkin Demo", "window title"));
    shell::SetBackground(this, shell::clBtnFace);
    setFont(shell::PixelFont("Arial", 13));
    resize(995, 659);
    BuildControlPanel();
    BuildDisplayPanel();
    BuildArmControls();
}

void TMainForm::BuildControlPanel() {
    ControlPanel = shell::MakeGroupBox(this, tr("Control Panel", "group box: the left column"),
                                       {0, 0, kControlPanelWidth, 659});

    GroupBox1 = shell::MakeGroupBox(ControlPanel, tr("Program", "group box: About and Exit"),
                                    {8, 20, 249, 90});
    shell::SetTextColour(GroupBox1, shell::clRed);
    AboutBtn = shell::MakeButton(GroupBox1, tr("About . . ."), {16, 24, 217, 25});
    ExitBtn = shell::MakeButton(GroupBox1, tr("Exit"), {16, 56, 217, 25});
    for (QPushButton* b : {AboutBtn, ExitBtn}) shell::SetTextColour(b, shell::clBlack);

    // Built and wired, never shown.
    GainBox = shell::MakeGroupBox(ControlPanel, tr("Gain Settings"), {8, kTargetBoxTop, 249, 204});
    KoLabel = MakeLabel(GainBox, "", {16, 20, 160, 16});
    KoTrack = Track(GainBox, Qt::Horizontal, {8, 36, 233, 30}, kKoPositions, 150);
    KvLabel = MakeLabel(GainBox, "", {16, 70, 160, 16});
    KvTrack = Track(GainBox, Qt::Horizontal, {8, 86, 233, 30}, kKvPositions, 300);
    KdLabel = MakeLabel(GainBox, "", {16, 120, 160, 16});
    KdTrack = Track(GainBox, Qt::Horizontal, {8, 136, 233, 30}, kKdPositions, 20);
    GainResetBtn = shell::MakeButton(
        GainBox, tr("Reset to Defaults", "button: the gains back to their defaults"),
        {16, 172, 217, 25});
    GainBox->hide();

    TargetBox = shell::MakeGroupBox(ControlPanel, tr("Target Position Controls"),
                                    {8, kTargetBoxTop, 249, 659 - kTargetBoxTop - 8});
    TargetPanel = new DragPanel(
        tr("Target X and Y (Drag)", "caption of the area dragged to move the target"), TargetBox);
    shell::SetBackground(TargetPanel, shell::clTeal);
    Panel2 = Panel(TargetBox, QFrame::Raised);
    Label1 = MakeLabel(Panel2, tr("Target Z", "slider caption: the target's distance along Z"),
                       {8, 2, 120, 16});
    TargetZTrack = Track(Panel2, Qt::Horizontal, {4, 18, 225, 33}, kTargetZPositions, 15);
}

void TMainForm::BuildDisplayPanel() {
    DisplayPanel =
        shell::MakeGroupBox(this, tr("Display Panel"), {kControlPanelWidth, 0, 513, 659});
    DisplayMainPanel = shell::MakeLoweredPanel(DisplayPanel, {}, shell::clBtnFace);
    ArmPaintBox = new shell::PaintBox(DisplayMainPanel);
    ArmPaintBox->Beyond = shell::Q(shell::clGray);

    DisplayBotPanel = Panel(DisplayPanel, QFrame::Plain);
    RotateHorizTrack = Track(DisplayBotPanel, Qt::Horizontal, {0, 4, kViewSliderLength, 33},
                             kViewYawPositions, 100);
    RotateViewHorizLabel = MakeLabel(
        DisplayBotPanel,
        tr("Rotate View About Vertical Axis", "caption under the slider that turns the view"),
        {0, 42, 0, 16});
    RotateViewHorizLabel->adjustSize();

    DisplayRtPanel = Panel(DisplayPanel, QFrame::Plain);
    RtDisplayPaint = new shell::PaintBox(DisplayRtPanel);
    RtDisplayPaint->Beyond = shell::Q(shell::clBtnFace);
    // Made after the paint box, which draws its turned caption beside it,
    // so it lies on top of it.
    RotateVertTrack = Track(DisplayRtPanel, Qt::Vertical, {8, 0, 33, kViewSliderLength},
                            kViewPitchPositions, 100);
    RotateVertTrack->setProperty(shell::kOverlayProperty, true);
}

void TMainForm::BuildArmControls() {
    ArmControls = shell::MakeGroupBox(this, tr("Arm Controls"), {778, 0, kArmControlsWidth, 659});

    HandPanel = shell::MakeGroupBox(ArmControls, tr("Hand", "group box: the hand's three sliders"),
                                    {8, 20, 201, 190});
    PitchLabel =
        MakeLabel(HandPanel, tr("Pitch", "slider caption: the hand's pitch"), {12, 20, 120, 16});
    PitchTrack = Track(HandPanel, Qt::Horizontal, {6, 36, 189, 33}, kHandPitchPositions, 200);
    YawLabel = MakeLabel(HandPanel, tr("Yaw", "slider caption: the hand's yaw"), {12, 76, 120, 16});
    YawTrack = Track(HandPanel, Qt::Horizontal, {6, 92, 189, 33}, kHandYawPositions, 200);
    RollLabel =
        MakeLabel(HandPanel, tr("Roll", "slider caption: the hand's roll"), {12, 132, 120, 16});
    RollTrack = Track(HandPanel, Qt::Horizontal, {6, 148, 189, 33}, kHandRollPositions, 200);

    ReachPanel = shell::MakeGroupBox(ArmControls, tr("Arm", "group box: the shoulder slider"),
                                     {8, 218, 201, 80});
    ShoulderLabel = MakeLabel(
        ReachPanel, tr("Shoulder Roll", "slider caption: the shoulder's roll"), {12, 20, 120, 16});
    ShoulderTrack =
        Track(ReachPanel, Qt::Horizontal, {6, 36, 189, 33}, kShoulderRollPositions, 200);

    // Built, never shown; while it is shown its labels follow every step.
    DebugPanel = shell::MakeLoweredPanel(ArmControls, {8, 306, 201, 12 * 18 + 8}, shell::clBtnFace);
    for (int i = 0; i < 12; ++i)
        DebugLabels[i] = MakeLabel(DebugPanel, "", {6, 4 + i * 18, 190, 16});
    DebugPanel->hide();
}

QSize TMainForm::SmallestClientSize() const {
    // Across: the two columns, and the display panel wide enough for the arm
    // picture at its smallest and for the horizontal view slider's caption
    // centred under it beside the right strip (the slider is as long as the
    // picture is wide).
    const int smallestPicture = Scaled(kSmallestPicture) + 2 * kPictureFrame;
    const int underPicture = std::max({RotateViewHorizLabel->width(),
                                       NarrowestArmPicture() + 2 * kPictureFrame, smallestPicture});
    const int displayWidth = 2 * Scaled(kDisplayMargin) + underPicture + Scaled(kRtPanelWidth);
    const int width = Scaled(kControlPanelWidth) + displayWidth + Scaled(kArmControlsWidth);

    // Down: the tallest of the three columns. The right strip beside the
    // picture at its smallest holds the turned caption of the vertical view
    // slider (as long as the strip is tall) along it; the target's drag
    // panel is at least as tall as it is wide; the arm controls end with the
    // Arm group.
    const int captionLength =
        QFontMetrics(RtDisplayPaint->font()).horizontalAdvance(RotateVertCaption());
    const int besidePicture = std::max(captionLength, smallestPicture);
    const int displayHeight =
        Scaled(kDisplayTop) + besidePicture + Scaled(kBotPanelHeight) + Scaled(kDisplayMargin);
    const int dragWidth = Scaled(kControlPanelWidth) - 4 * Scaled(kColumnMargin);
    const int leftHeight = Scaled(kTargetBoxTop) + Scaled(kGroupCaptionTop) + dragWidth +
                           Scaled(kPanel2Height) + 2 * Scaled(kColumnMargin);
    const int rightHeight = ReachPanel->geometry().bottom() + 1 + Scaled(kColumnMargin);
    return {width, std::max({displayHeight, leftHeight, rightHeight})};
}

void TMainForm::DockPanels() {
    // The two columns take their widths, the display panel the rest.
    shell::Dock window(rect());
    window.Left(ControlPanel, Scaled(kControlPanelWidth));
    window.Right(ArmControls, Scaled(kArmControlsWidth));
    window.Fill(DisplayPanel);

    // The target box fills the left column below the Program group, inside a
    // margin; Panel2 lies along its bottom and the drag panel fills the rest.
    shell::Dock column(ControlPanel->rect());
    column.Top(Scaled(kTargetBoxTop));
    column.Left(Scaled(kColumnMargin));
    column.Right(Scaled(kColumnMargin));
    column.Bottom(Scaled(kColumnMargin));
    column.Fill(TargetBox);
    shell::Dock target(TargetBox->rect());
    target.Top(Scaled(kGroupCaptionTop));
    target.Left(Scaled(kColumnMargin));
    target.Right(Scaled(kColumnMargin));
    target.Bottom(Scaled(kColumnMargin));
    target.Bottom(Panel2, Scaled(kPanel2Height));
    target.Fill(TargetPanel);

    // Inside the display panel's frame: the bottom strip across, the right
    // strip above it, the picture in the rest.
    shell::Dock display(DisplayPanel->rect());
    display.Top(Scaled(kDisplayTop));
    display.Left(Scaled(kDisplayMargin));
    display.Right(Scaled(kDisplayMargin));
    display.Bottom(Scaled(kDisplayMargin));
    display.Bottom(DisplayBotPanel, Scaled(kBotPanelHeight));
    display.Right(DisplayRtPanel, Scaled(kRtPanelWidth));
    display.Fill(DisplayMainPanel);
    ArmPaintBox->setGeometry(kPictureFrame, kPictureFrame,
                             std::max(1, DisplayMainPanel->width() - 2 * kPictureFrame),
                             std::max(1, DisplayMainPanel->height() - 2 * kPictureFrame));
    shell::Dock(DisplayRtPanel->rect()).Fill(RtDisplayPaint);

    // The picture takes its box's size and shows the last pose there at once
    // (drawn to the new width once the model has it); the view sliders
    // centre on it.
    ArmPaintBox->SizePictureToBox();
    if (Model.Record.Size() == 0)
        ArmPaintBox->Picture.fill(shell::Q(shell::clGray));
    else
        DrawArm(Model.Arm, ArmPaintBox->Picture, WristLineWidth());
    const int sliderLength = Scaled(kViewSliderLength);
    RotateVertTrack->resize(RotateVertTrack->width(),
                            std::min(sliderLength, DisplayRtPanel->height()));
    RotateHorizTrack->resize(
        std::min(sliderLength, DisplayBotPanel->width() - DisplayRtPanel->width()),
        RotateHorizTrack->height());
    RotateVertTrack->move(RotateVertTrack->x(),
                          DisplayRtPanel->height() / 2 - RotateVertTrack->height() / 2);
    RotateHorizTrack->move(
        (DisplayBotPanel->width() - DisplayRtPanel->width()) / 2 - RotateHorizTrack->width() / 2,
        RotateHorizTrack->y());
    RotateViewHorizLabel->move(
        RotateHorizTrack->x() + RotateHorizTrack->width() / 2 - RotateViewHorizLabel->width() / 2,
        RotateViewHorizLabel->y());
    const int pictureWidth = ArmPaintBox->width();
    Mailbox.Change([pictureWidth](Inputs& in) { in.PictureWidth = pictureWidth; });
    redrawDue_ = true;
    RtDisplayPaint->update();
}

}  // namespace zolkin
