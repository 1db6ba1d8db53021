#pragma once
// Zolkin's main window: draws the arm and the target sixty times a second,
// takes the target drag and slider, the two view sliders and the hand and
// shoulder sliders. A gain group and a diagnostic panel are built and wired
// but never shown.

#include <array>

#include "ArmSimulation.h"
#include "Bindings.h"
#include "DemoWindow.h"
#include "Later.h"

class QFrame;
class QGroupBox;
class QLabel;
class QMouseEvent;
class QPushButton;
class QSlider;

namespace shell {
class PaintBox;
class TAboutBox;
}  // namespace shell

namespace zolkin {

class DragPanel;

class TMainForm : public shell::DemoWindow {
    Q_OBJECT
  public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    static constexpr double kStepsPerSecond = 60;

    // The arm, its target and view, and its control (read by tests and benchmarks).
    ArmSimulation Model;

    // Left column.
    QGroupBox *ControlPanel, *GroupBox1, *GainBox, *TargetBox;
    QPushButton *AboutBtn, *ExitBtn, *GainResetBtn;
    QLabel *KoLabel, *KvLabel, *KdLabel, *Label1;
    QSlider *KoTrack, *KvTrack, *KdTrack, *TargetZTrack;
    DragPanel* TargetPanel;
    QFrame* Panel2;
    // Centre.
    QGroupBox* DisplayPanel;
    QFrame *DisplayMainPanel, *DisplayBotPanel, *DisplayRtPanel;
    shell::PaintBox *ArmPaintBox, *RtDisplayPaint;
    QSlider *RotateHorizTrack, *RotateVertTrack;
    QLabel* RotateViewHorizLabel;
    // Right column.
    QGroupBox *ArmControls, *HandPanel, *ReachPanel;
    QLabel *PitchLabel, *YawLabel, *RollLabel, *ShoulderLabel;
    QSlider *PitchTrack, *YawTrack, *RollTrack, *ShoulderTrack;
    QFrame* DebugPanel;
    // The diagnostic labels, top to bottom.
    std::array<QLabel*, 12> DebugLabels{};

    shell::Later<shell::TAboutBox> AboutBox;

    // Every slider, scaled into the model's units and handed to its setter.
    shell::SliderBindings Sliders;

    // Handlers.
    void AboutBtnClick();
    void ExitBtnClick();
    void TargetPanelMouseMove(Qt::MouseButtons buttons, int X, int Y);
    // An arrow key on the target area: the target moves as a drag of (dx, dy) would.
    void TargetPanelArrowKey(int dx, int dy);
    void GainResetBtnClick();
    void RtDisplayPaintPaint();

    // Everything as the first call left it: the arm at rest, the gains, the
    // target, the view and the hand and shoulder sliders at their start
    // positions, the picture empty until the first step.
    void ResetToStart() override;
    // While paused, a change of the view or the target (or of the picture's
    // size) draws the standing arm again, in the pose the picture shows;
    // nothing of the simulation changes.
    void RedrawIfPaused();

    // The gains to their defaults, with their sliders and captions.
    void SetDefaultGains();
    // Rewrites the twelve diagnostic labels.
    void WriteDebugLabels();
    // Lays the panels out from the client size, then sizes the picture to its
    // box, re-centres the two view sliders under and beside it and rescales
    // the arm to the picture's width.
    void DockPanels();

    // The window maximizes itself in its first idle call, so it shows normally.
    void ShowAtStart() override { show(); }

  protected:
    void FirstCallSetup() override;
    void SimulationTick() override;
    // Docks the panels again for the new size.
    void resizeEvent(QResizeEvent* event) override;

  private:
    void BuildLayout();
    void BuildControlPanel();
    void BuildDisplayPanel();
    void BuildArmControls();
    void ConnectHandlers();
    void BindSliders();
    // Names for the controls, descriptions of the pictures, and F1.
    void SetUpAccessibility();
    int Scaled(int v) const;
    // The smallest client size that shows every control whole (see the layout).
    QSize SmallestClientSize() const;

    double scale_ = 1.0;  // screen width / 1280
};

}  // namespace zolkin
