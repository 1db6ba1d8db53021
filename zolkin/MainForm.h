#pragma once
// Zolkin's main window: draws the arm and the target sixty times a second,
// takes the target drag and slider, the two view sliders and the hand and
// shoulder sliders. A gain group and a diagnostic panel are built and wired
// but never shown. Every control posts to the input mailbox; the loop hands
// the model what they posted before each tick.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "ArmSimulation.h"
#include "DemoWindow.h"
#include "InputMailbox.h"

class QFrame;
class QGroupBox;
class QLabel;
class QMouseEvent;
class QPushButton;
class QSlider;

namespace shell {
class PaintBox;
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
    ArmSimulation Model = Start(0);
    // What the controls posted, taken before every tick.
    shell::InputMailbox<Inputs, Requests> Mailbox;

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

    // Handlers.
    void TargetPanelMouseMove(Qt::MouseButtons buttons, int X, int Y);
    // An arrow key on the target area: the target moves as a drag of (dx, dy) would.
    void TargetPanelArrowKey(int dx, int dy);
    // The gains' sliders back to the positions of their defaults.
    void GainResetBtnClick();
    void RtDisplayPaintPaint();
    // The caption drawn turned beside the vertical view slider.
    static QString RotateVertCaption();

    // A fresh start from `seed`: the picture empty until the first step, the
    // diagnostic labels cleared, the restart posted.
    void Restart(std::uint32_t seed) override;
    std::string ModelDifference(const shell::DemoWindow& other) const override;

    // Rewrites the twelve diagnostic labels.
    void WriteDebugLabels();
    // Lays the panels out from the client size, then sizes the picture to its
    // box, re-centres the two view sliders under and beside it and posts the
    // picture's width, to which the arm is scaled.
    void DockPanels();

    // The window maximizes itself (or the frame it is in) in its first idle
    // call, so it shows normally.
    void ShowAtStart() override { window()->show(); }

  protected:
    // Maximizes the window and lays it out, taking no step; the model takes
    // the controls' values and the picture's width before its first step.
    void FirstCallSetup() override;
    void TakeInputs() override;
    void SimulationTick() override;
    // The arm as the moment's tick drew it, the diagnostic labels and the
    // target area's description, from the model as it is now.
    void ShowModelState() override;
    // While paused, a change of the view, the target or the picture's size
    // draws the standing arm again, once the model has it, in the pose the
    // picture shows; nothing of the simulation changes.
    void ShowTicks() override;
    // Docks the panels again for the new size.
    void resizeEvent(QResizeEvent* event) override;
    // The design at a new lettering size: docked again for the window's
    // size, the picture's width posted (so the arm is drawn to it) and the
    // smallest size taken anew.
    void DesignScaleChanged() override;

  private:
    void BuildLayout();
    void BuildControlPanel();
    void BuildDisplayPanel();
    void BuildArmControls();
    void ConnectHandlers();
    // Every control into the table, with its key and start position.
    void AddControls();
    // Posts a change of the target's X and Y (a drag, a key, a set-up) and
    // says where the target now is.
    void PostTarget(const std::function<void(Inputs&)>& change);
    // Names for the controls, descriptions of the pictures, and F1.
    void SetUpAccessibility();
    // A designed length at the window's design scale.
    int Scaled(int v) const;
    // The width of the picture's wrist lines at that scale.
    int WristLineWidth() const { return std::max(1, Scaled(1)); }
    // The smallest client size that shows every control whole (see the layout).
    QSize SmallestClientSize() const;

    Inputs inputs_;  // what the last delivery handed the model
    // A control changed what the standing arm's picture shows.
    bool redrawDue_ = false;
    // The recent past, to go back in. A tick costs about 40 us of model work
    // (posing the arm is nearly all of it), and a copy of the model about
    // 0.65 MB, nearly all of it the minute of poses it records. A copy every
    // 2 s (120 ticks) for 62 s keeps 33 copies, about 21 MB, and going back
    // recomputes at most 120 ticks, about 5 ms; a copy every second would
    // take twice the memory for no visible gain.
    shell::Timeline<ArmSimulation, Inputs, Requests> History{
        Model, inputs_, Mailbox, &Start, {.KeepEvery = 120, .Span = 60 * 60 + 120}};
};

}  // namespace zolkin
