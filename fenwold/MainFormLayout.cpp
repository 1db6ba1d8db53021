// Construction of the Fenwold window's controls at their designed positions
// (790 x 536 client); TMainForm scales them to the screen afterwards.

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <tuple>

#include "Accessibility.h"
#include "BodePlots.h"
#include "Controls.h"
#include "MainForm.h"
#include "Widgets.h"

namespace fenwold {

namespace {

QLineEdit* MakeBox(QWidget* parent, const QRect& geometry) {
    return shell::MakeValueBox(parent, geometry, "0", parent->font());
}

// Track bars here keep the page step of ten positions.
QSlider* MakeTrack(QWidget* parent, Qt::Orientation orientation, int minimum, int maximum,
                   int designed, const QRect& geometry) {
    return shell::MakeTrackBar(parent, orientation, geometry, minimum, maximum, designed, 10);
}

// The plain box frame draws the outline and the background colour fills it. The parent owns the
// swatch, so callers may ignore the returned pointer.
QFrame* MakeSwatch(QWidget* parent, const QRect& geometry, shell::TColor colour) {
    auto* swatch = new QFrame(parent);
    swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
    swatch->setGeometry(geometry);
    shell::SetBackground(swatch, colour);
    return swatch;
}

}  // namespace

void TMainForm::BuildControlPanel() {
    ControlBox = shell::MakeGroupBox(this, tr("Control Panel"), QRect(0, 0, 225, 536));

    ProgramBox = shell::MakeGroupBox(
        ControlBox, tr("Program", "group box: the program's own buttons"), QRect(8, 20, 209, 76));
    InstructionBtn = shell::MakeButton(ProgramBox, tr("Instructions..."), QRect(10, 20, 189, 24));
    AboutBtn = shell::MakeButton(ProgramBox, tr("About..."), QRect(10, 48, 92, 24));
    ExitBtn = shell::MakeButton(ProgramBox, tr("Exit"), QRect(107, 48, 92, 24));

    //: slider caption: the controller's gain on the position error
    const QString positionGain = tr("Position Gain");
    //: slider caption: the controller's gain on the velocity error
    const QString velocityGain = tr("Velocity Gain");
    //: slider caption: the load's mass
    const QString mass = tr("Mass");
    //: slider caption: the load's spring constant
    const QString spring = tr("Spring");
    //: slider caption: the load's damping
    const QString damping = tr("Damping");
    GainBox = shell::MakeGroupBox(ControlBox, tr("Adjust Gains"), QRect(8, 100, 209, 100));
    auto* posGainCaption = shell::MakeLabel(GainBox, positionGain, QRect(10, 20, 150, 14));
    PosGainTrack = MakeTrack(GainBox, Qt::Horizontal, 10, 200, 10, QRect(4, 34, 150, 22));
    PosGainEdit = MakeBox(GainBox, QRect(156, 34, 45, 22));
    auto* velGainCaption = shell::MakeLabel(GainBox, velocityGain, QRect(10, 58, 150, 14));
    VelGainTrack = MakeTrack(GainBox, Qt::Horizontal, 1, 100, 2, QRect(4, 72, 150, 22));
    VelGainEdit = MakeBox(GainBox, QRect(156, 72, 45, 22));

    LoadParamsBox =
        shell::MakeGroupBox(ControlBox, tr("Adjust Load Parameters"), QRect(8, 204, 209, 140));
    auto* massCaption = shell::MakeLabel(LoadParamsBox, mass, QRect(10, 20, 150, 14));
    MassTrack = MakeTrack(LoadParamsBox, Qt::Horizontal, 0, 200, 0, QRect(4, 34, 150, 22));
    MassEdit = MakeBox(LoadParamsBox, QRect(156, 34, 45, 22));
    auto* springCaption = shell::MakeLabel(LoadParamsBox, spring, QRect(10, 58, 150, 14));
    SpringTrack = MakeTrack(LoadParamsBox, Qt::Horizontal, 0, 250, 0, QRect(4, 72, 150, 22));
    SpringEdit = MakeBox(LoadParamsBox, QRect(156, 72, 45, 22));
    auto* dampingCaption = shell::MakeLabel(LoadParamsBox, damping, QRect(10, 96, 150, 14));
    DampingTrack = MakeTrack(LoadParamsBox, Qt::Horizontal, 0, 1000, 20, QRect(4, 112, 150, 22));
    DampingEdit = MakeBox(LoadParamsBox, QRect(156, 112, 45, 22));
    const std::tuple<QSlider*, QLineEdit*, QString, QLabel*> named[] = {
        {PosGainTrack, PosGainEdit, positionGain, posGainCaption},
        {VelGainTrack, VelGainEdit, velocityGain, velGainCaption},
        {MassTrack, MassEdit, mass, massCaption},
        {SpringTrack, SpringEdit, spring, springCaption},
        {DampingTrack, DampingEdit, damping, dampingCaption},
    };
    for (const auto& [track, box, name, caption] : named) {
        shell::NameControl(track, name, caption);
        //: screen-reader name of a slider's value box; %1 is the slider's caption
        shell::NameControl(box, tr("%1 value").arg(name));
    }

    // Made square by ArrangePanels once the window has its final size.
    DiagramPanel = shell::MakeLoweredPanel(ControlBox, QRect(17, 350, 191, 180), shell::clWhite);
    DiagramImage = new ProportionalImage(DiagramPanel);
    DiagramImage->setGeometry(DiagramPanel->contentsRect());
}

void TMainForm::BuildTimePlotBox() {
    TimePlotBox = shell::MakeGroupBox(MainPanel, tr("Time Plot"), QRect(0, 0, 565, 308));
    // Two pixels wider and taller than its groups, which it does not show:
    // their edges, rounded at a scale in the panel, stay inside it.
    TimePlotCtrlPanel = new QWidget(TimePlotBox);
    TimePlotCtrlPanel->setGeometry(8, 18, 142, 284);

    auto* key = shell::MakeGroupBox(TimePlotCtrlPanel,
                                    tr("Key", "group box: the colours of the time plot's traces"),
                                    QRect(0, 0, 140, 86));
    MakeSwatch(key, QRect(10, 22, 16, 12), shell::clRed);
    shell::MakeLabel(key, tr("Position", "time plot key: the red trace"), QRect(32, 20, 86, 16));
    MakeSwatch(key, QRect(10, 42, 16, 12), shell::clLime);
    shell::MakeLabel(key, tr("Velocity", "time plot key: the green trace"), QRect(32, 40, 86, 16));
    MakeSwatch(key, QRect(10, 62, 16, 12), shell::clBlue);
    shell::MakeLabel(key, tr("Force", "time plot key: the blue trace"), QRect(32, 60, 86, 16));
    MakeSwatch(TimePlotCtrlPanel, QRect(2, 96, 16, 12), shell::clBlack);
    shell::MakeLabel(TimePlotCtrlPanel,
                     tr("Reference Position", "time plot key: the black trace, the target"),
                     QRect(22, 94, 118, 16));

    auto* target =
        shell::MakeGroupBox(TimePlotCtrlPanel, tr("Adjust Target"), QRect(0, 116, 140, 166));
    TargetPosEdit = MakeBox(target, QRect(8, 56, 50, 22));
    //: caption of the target slider, in two lines beside it ("Ref. Pos.": reference position)
    const QString adjustTarget = tr("Adjust Ref. Pos.");
    auto* caption = shell::MakeLabel(target, adjustTarget, QRect(8, 84, 70, 36));
    caption->setWordWrap(true);
    // The top of the slider is -20 (target +100), its bottom +20 (target -100).
    TargetTrack = MakeTrack(target, Qt::Vertical, -20, 20, 0, QRect(100, 16, 30, 144));
    shell::NameControl(TargetTrack, adjustTarget, caption);
    shell::NameControl(TargetPosEdit, tr("Target position value"));

    // Widened by ArrangePanels to the right edge of the box less one gap.
    TimePlotPanel = new QFrame(TimePlotBox);
    TimePlotPanel->setGeometry(156, 18, 401, 282);
    shell::SetBackground(TimePlotPanel, shell::clCream);
    TimePlotPaint = new shell::PaintBox(TimePlotPanel);
    TimePlotPaint->setGeometry(TimePlotPanel->contentsRect());
}

void TMainForm::BuildBodePlotsBox() {
    BodePlotsBox = shell::MakeGroupBox(MainPanel, tr("Bode Plots"), QRect(0, 308, 565, 228));
    BodeUpDateBtn = shell::MakeButton(BodePlotsBox, tr("Update Bode Plots"), QRect(8, 18, 140, 24));
    for (int k = 0; k < 3; ++k) {
        // Spaced evenly by ArrangePanels; these Lefts are placeholders.
        const int left = 8 + k * 244;
        BodeLabel[k] =
            shell::MakeLabel(BodePlotsBox, QCoreApplication::translate("fenwold", kBodeTitles[k]),
                             QRect(left, 48, 236, 16));
        BodePanel[k] =
            shell::MakeLoweredPanel(BodePlotsBox, QRect(left, 66, 236, 236), shell::clCream);
        BodePaint[k] = new shell::PaintBox(BodePanel[k]);
        BodePaint[k]->setGeometry(BodePanel[k]->contentsRect());
    }
}

}  // namespace fenwold
