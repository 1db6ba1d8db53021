// Construction of the Fenwold window's controls at their designed positions
// (790 x 536 client); TMainForm scales them to the screen afterwards.

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "BodePlots.h"
#include "MainForm.h"
#include "Controls.h"
#include "Widgets.h"

namespace fenwold {

namespace {

QGroupBox* MakeGroup(QWidget* parent, const QString& title, const QRect& geometry) {
    auto* box = new QGroupBox(title, parent);
    box->setGeometry(geometry);
    return box;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& geometry) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    return label;
}

QSlider* MakeTrack(QWidget* parent, Qt::Orientation orientation, int minimum, int maximum,
                   int designed, const QRect& geometry) {
    auto* track = new QSlider(orientation, parent);
    track->setRange(minimum, maximum);
    track->setValue(designed);
    track->setTickPosition(QSlider::NoTicks);
    track->setGeometry(geometry);
    return track;
}

QLineEdit* MakeBox(QWidget* parent, const QRect& geometry) {
    auto* box = shell::MakeValueBox(parent, geometry, "0", parent->font());
    box->setAlignment(Qt::AlignLeft);
    return box;
}

// A panel with a lowered one-pixel bevel.
QFrame* MakeLoweredPanel(QWidget* parent, const QRect& geometry, shell::TColor colour) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setGeometry(geometry);
    shell::SetBackground(panel, colour);
    return panel;
}

QFrame* MakeSwatch(QWidget* parent, const QRect& geometry, shell::TColor colour) {
    auto* swatch = new QFrame(parent);
    swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
    swatch->setGeometry(geometry);
    shell::SetBackground(swatch, colour);
    return swatch;
}

}  // namespace

void TMainForm::BuildControlPanel() {
    ControlBox = MakeGroup(this, "Control Panel", QRect(0, 0, 225, 536));

    ProgramBox = MakeGroup(ControlBox, "Program", QRect(8, 16, 209, 78));
    InstructionBtn = new QPushButton("Instructions...", ProgramBox);
    InstructionBtn->setGeometry(10, 20, 189, 24);
    AboutBtn = new QPushButton("About...", ProgramBox);
    AboutBtn->setGeometry(10, 48, 92, 24);
    ExitBtn = new QPushButton("Exit", ProgramBox);
    ExitBtn->setGeometry(107, 48, 92, 24);

    GainBox = MakeGroup(ControlBox, "Adjust Gains", QRect(8, 98, 209, 98));
    MakeLabel(GainBox, "Position Gain", QRect(10, 16, 150, 16));
    PosGainTrack = MakeTrack(GainBox, Qt::Horizontal, 10, 200, 10, QRect(4, 32, 150, 22));
    PosGainEdit = MakeBox(GainBox, QRect(156, 32, 45, 22));
    MakeLabel(GainBox, "Velocity Gain", QRect(10, 56, 150, 16));
    VelGainTrack = MakeTrack(GainBox, Qt::Horizontal, 1, 100, 2, QRect(4, 72, 150, 22));
    VelGainEdit = MakeBox(GainBox, QRect(156, 72, 45, 22));

    LoadParamsBox = MakeGroup(ControlBox, "Adjust Load Parameters", QRect(8, 200, 209, 138));
    MakeLabel(LoadParamsBox, "Mass", QRect(10, 16, 150, 16));
    MassTrack = MakeTrack(LoadParamsBox, Qt::Horizontal, 0, 200, 0, QRect(4, 32, 150, 22));
    MassEdit = MakeBox(LoadParamsBox, QRect(156, 32, 45, 22));
    MakeLabel(LoadParamsBox, "Spring", QRect(10, 56, 150, 16));
    SpringTrack = MakeTrack(LoadParamsBox, Qt::Horizontal, 0, 250, 0, QRect(4, 72, 150, 22));
    SpringEdit = MakeBox(LoadParamsBox, QRect(156, 72, 45, 22));
    MakeLabel(LoadParamsBox, "Damping", QRect(10, 96, 150, 16));
    DampingTrack = MakeTrack(LoadParamsBox, Qt::Horizontal, 0, 1000, 20, QRect(4, 112, 150, 22));
    DampingEdit = MakeBox(LoadParamsBox, QRect(156, 112, 45, 22));

    // Made square by ArrangePanels once the window has its final size.
    DiagramPanel = MakeLoweredPanel(ControlBox, QRect(17, 344, 191, 186), shell::clWhite);
    DiagramImage = new ProportionalImage(DiagramPanel);
    DiagramImage->setGeometry(DiagramPanel->contentsRect());
}

void TMainForm::BuildTimePlotBox() {
    TimePlotBox = MakeGroup(MainPanel, "Time Plot", QRect(0, 0, 565, 308));
    TimePlotCtrlPanel = new QWidget(TimePlotBox);
    TimePlotCtrlPanel->setGeometry(8, 18, 140, 282);

    auto* key = MakeGroup(TimePlotCtrlPanel, "Key", QRect(0, 0, 140, 86));
    MakeSwatch(key, QRect(10, 22, 16, 12), shell::clRed);
    MakeLabel(key, "Position", QRect(32, 20, 86, 16));
    MakeSwatch(key, QRect(10, 42, 16, 12), shell::clLime);
    MakeLabel(key, "Velocity", QRect(32, 40, 86, 16));
    MakeSwatch(key, QRect(10, 62, 16, 12), shell::clBlue);
    MakeLabel(key, "Force", QRect(32, 60, 86, 16));
    MakeSwatch(TimePlotCtrlPanel, QRect(2, 96, 16, 12), shell::clBlack);
    MakeLabel(TimePlotCtrlPanel, "Reference Position", QRect(22, 94, 118, 16));

    auto* target = MakeGroup(TimePlotCtrlPanel, "Adjust Target", QRect(0, 116, 140, 166));
    TargetPosEdit = MakeBox(target, QRect(8, 56, 50, 22));
    auto* caption = MakeLabel(target, "Adjust Ref. Pos.", QRect(8, 84, 70, 36));
    caption->setWordWrap(true);
    // The top of the slider is -20 (target +100), its bottom +20 (target -100).
    TargetTrack = MakeTrack(target, Qt::Vertical, -20, 20, 0, QRect(100, 16, 30, 144));
    TargetTrack->setInvertedAppearance(true);

    // Widened by ArrangePanels to the right edge of the box less one gap.
    TimePlotPanel = new QFrame(TimePlotBox);
    TimePlotPanel->setGeometry(156, 18, 401, 282);
    shell::SetBackground(TimePlotPanel, shell::clCream);
    TimePlotPaint = new shell::PaintBox(TimePlotPanel);
    TimePlotPaint->setGeometry(TimePlotPanel->contentsRect());
}

void TMainForm::BuildBodePlotsBox() {
    BodePlotsBox = MakeGroup(MainPanel, "Bode Plots", QRect(0, 308, 565, 228));
    BodeUpDateBtn = new QPushButton("Update Bode Plots", BodePlotsBox);
    BodeUpDateBtn->setGeometry(8, 18, 140, 24);
    for (int k = 0; k < 3; ++k) {
        // Spaced evenly by ArrangePanels; these Lefts are placeholders.
        const int left = 8 + k * 244;
        BodeLabel[k] = MakeLabel(BodePlotsBox, kBodeCases[k].Title, QRect(left, 48, 236, 16));
        BodePanel[k] = MakeLoweredPanel(BodePlotsBox, QRect(left, 66, 236, 236), shell::clCream);
        BodePaint[k] = new shell::PaintBox(BodePanel[k]);
        BodePaint[k]->setGeometry(BodePanel[k]->contentsRect());
    }
}

}  // namespace fenwold
