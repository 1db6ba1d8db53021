// The widgets of Zolkin's main window, designed at 995 x 659 for a screen
// 1280 wide: the control panel on the left (265 wide), the arm controls on
// the right (217 wide) and the display panel between them.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <cmath>

#include "Controls.h"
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

QSlider* Track(QWidget* parent, Qt::Orientation o, const QRect& r, int lo, int hi, int position,
               int ticks) {
    QSlider* track = shell::MakeTrackBar(parent, o, r, lo, hi, position);
    track->setTickPosition(o == Qt::Horizontal ? QSlider::TicksBelow : QSlider::TicksRight);
    track->setTickInterval(ticks);
    return track;
}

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
    return static_cast<int>(std::lround(v * scale_));
}

void TMainForm::BuildLayout() {
    setWindowTitle("Zolkin Demo");
    shell::SetBackground(this, shell::clBtnFace);
    setFont(shell::PixelFont("Arial", 13));
    resize(995, 659);
    BuildControlPanel();
    BuildDisplayPanel();
    BuildArmControls();
}

void TMainForm::BuildControlPanel() {
    ControlPanel = shell::MakeGroupBox(this, "Control Panel", {0, 0, kControlPanelWidth, 659});

    GroupBox1 = shell::MakeGroupBox(ControlPanel, "Program", {8, 20, 249, 90});
    shell::SetTextColour(GroupBox1, shell::clRed);
    AboutBtn = shell::MakeButton(GroupBox1, "About . . .", {16, 24, 217, 25});
    ExitBtn = shell::MakeButton(GroupBox1, "Exit", {16, 56, 217, 25});
    for (QPushButton* b : {AboutBtn, ExitBtn}) shell::SetTextColour(b, shell::clBlack);

    // Built and wired, never shown.
    GainBox = shell::MakeGroupBox(ControlPanel, "Gain Settings", {8, kTargetBoxTop, 249, 204});
    KoLabel = MakeLabel(GainBox, "", {16, 20, 160, 16});
    KoTrack = Track(GainBox, Qt::Horizontal, {8, 36, 233, 30}, 0, 1500, 30, 150);
    KvLabel = MakeLabel(GainBox, "", {16, 70, 160, 16});
    KvTrack = Track(GainBox, Qt::Horizontal, {8, 86, 233, 30}, 0, 3000, 1300, 300);
    KdLabel = MakeLabel(GainBox, "", {16, 120, 160, 16});
    KdTrack = Track(GainBox, Qt::Horizontal, {8, 136, 233, 30}, 0, 200, 0, 20);
    GainResetBtn = shell::MakeButton(GainBox, "Reset to Defaults", {16, 172, 217, 25});
    GainBox->hide();

    TargetBox = shell::MakeGroupBox(ControlPanel, "Target Position Controls",
                                    {8, kTargetBoxTop, 249, 659 - kTargetBoxTop - 8});
    TargetPanel = new DragPanel("Target X andY (Drag)", TargetBox);
    shell::SetBackground(TargetPanel, shell::clTeal);
    Panel2 = Panel(TargetBox, QFrame::Raised);
    Label1 = MakeLabel(Panel2, "Target Z", {8, 2, 120, 16});
    TargetZTrack = Track(Panel2, Qt::Horizontal, {4, 18, 225, 33}, 200, 320, 250, 15);
}

void TMainForm::BuildDisplayPanel() {
    DisplayPanel = shell::MakeGroupBox(this, "Display Panel", {kControlPanelWidth, 0, 513, 659});
    DisplayMainPanel = Panel(DisplayPanel, QFrame::Sunken);
    ArmPaintBox = new shell::PaintBox(DisplayMainPanel);
    ArmPaintBox->Beyond = shell::Q(shell::clGray);

    DisplayBotPanel = Panel(DisplayPanel, QFrame::Plain);
    RotateHorizTrack =
        Track(DisplayBotPanel, Qt::Horizontal, {0, 4, 401, 33}, -500, 500, -250, 100);
    RotateViewHorizLabel =
        MakeLabel(DisplayBotPanel, "Rotate View About Vertical Axis", {0, 42, 0, 16});
    RotateViewHorizLabel->adjustSize();

    DisplayRtPanel = Panel(DisplayPanel, QFrame::Plain);
    RtDisplayPaint = new shell::PaintBox(DisplayRtPanel);
    RtDisplayPaint->Beyond = shell::Q(shell::clBtnFace);
    // Made after the paint box, so it lies on top of it.
    RotateVertTrack = Track(DisplayRtPanel, Qt::Vertical, {8, 0, 33, 401}, -500, 500, 0, 100);
}

void TMainForm::BuildArmControls() {
    ArmControls = shell::MakeGroupBox(this, "Arm Controls", {778, 0, kArmControlsWidth, 659});

    HandPanel = shell::MakeGroupBox(ArmControls, "Hand", {8, 20, 201, 190});
    PitchLabel = MakeLabel(HandPanel, "Pitch", {12, 20, 120, 16});
    PitchTrack = Track(HandPanel, Qt::Horizontal, {6, 36, 189, 33}, -1000, 1000, 0, 200);
    YawLabel = MakeLabel(HandPanel, "Yaw", {12, 76, 120, 16});
    YawTrack = Track(HandPanel, Qt::Horizontal, {6, 92, 189, 33}, -1000, 1000, 0, 200);
    RollLabel = MakeLabel(HandPanel, "Roll", {12, 132, 120, 16});
    RollTrack = Track(HandPanel, Qt::Horizontal, {6, 148, 189, 33}, -1000, 1000, -500, 200);

    ReachPanel = shell::MakeGroupBox(ArmControls, "Arm", {8, 218, 201, 80});
    ShoulderLabel = MakeLabel(ReachPanel, "Shoulder Roll", {12, 20, 120, 16});
    ShoulderTrack = Track(ReachPanel, Qt::Horizontal, {6, 36, 189, 33}, -1000, 1000, 0, 200);

    // Built and rewritten after every step, never shown.
    DebugPanel = Panel(ArmControls, QFrame::Sunken);
    DebugPanel->setGeometry(8, 306, 201, 12 * 18 + 8);
    for (int i = 0; i < 12; ++i)
        DebugLabels[i] = MakeLabel(DebugPanel, "", {6, 4 + i * 18, 190, 16});
    DebugPanel->hide();
}

void TMainForm::ArrangePanels() {
    // Aligned panels: the two columns take their widths, the display panel the rest.
    const int w = width(), h = height();
    const int left = std::min(Scaled(kControlPanelWidth), w);
    const int right = std::min(Scaled(kArmControlsWidth), std::max(0, w - left));
    ControlPanel->setGeometry(0, 0, left, h);
    ArmControls->setGeometry(w - right, 0, right, h);
    DisplayPanel->setGeometry(left, 0, std::max(0, w - left - right), h);

    // Target box: the rest of the left column; the drag panel fills it above Panel2.
    const int boxTop = Scaled(kTargetBoxTop);
    TargetBox->setGeometry(Scaled(8), boxTop, std::max(0, left - Scaled(16)),
                           std::max(0, h - boxTop - Scaled(8)));
    const int inner = std::max(0, TargetBox->width() - Scaled(16));
    const int p2 = Scaled(kPanel2Height);
    Panel2->setGeometry(Scaled(8), std::max(Scaled(20), TargetBox->height() - Scaled(8) - p2),
                        inner, p2);
    TargetPanel->setGeometry(Scaled(8), Scaled(20), inner, std::max(0, Panel2->y() - Scaled(20)));

    // Display panel: bottom strip across, right strip above it, the picture in the rest.
    const int m = Scaled(6), top = Scaled(18);
    const int iw = std::max(0, DisplayPanel->width() - 2 * m);
    const int ih = std::max(0, DisplayPanel->height() - top - m);
    const int bot = std::min(Scaled(kBotPanelHeight), ih);
    const int rt = std::min(Scaled(kRtPanelWidth), iw);
    DisplayBotPanel->setGeometry(m, top + ih - bot, iw, bot);
    DisplayRtPanel->setGeometry(m + iw - rt, top, rt, ih - bot);
    DisplayMainPanel->setGeometry(m, top, iw - rt, ih - bot);
    ArmPaintBox->setGeometry(1, 1, std::max(1, DisplayMainPanel->width() - 2),
                             std::max(1, DisplayMainPanel->height() - 2));
    RtDisplayPaint->setGeometry(0, 0, DisplayRtPanel->width(), DisplayRtPanel->height());
}

}  // namespace zolkin
